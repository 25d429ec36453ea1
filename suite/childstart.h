#pragma once
// Starting a program as a process of its own, with the size the launcher chose.
#include "common/language.h"

#include <QProcessEnvironment>
#include <QString>
#include <array>
#include <functional>

namespace suite {

// The sizes offered for the programs, in per cent, handed to each as QM_SIZE.
inline constexpr std::array<int, 3> ChildSizes{100, 150, 200};
inline constexpr char SizeVariable[] = "QM_SIZE";

// The offered size that a QM_SIZE text names; 100 for any other text.
int SizeFromText(const QString& text);

// `base` with QM_SIZE set to `percent`.
QProcessEnvironment EnvironmentWithSize(QProcessEnvironment base, int percent);

// The languages offered for the programs, handed to each as QM_LANG ("ja", "en").
inline constexpr char LanguageVariable[] = "QM_LANG";
QProcessEnvironment EnvironmentWithLanguage(QProcessEnvironment base, qm::Language language);

struct StartRequest {
    QString program;  // the program's name in the catalogue
    QString command;  // the executable found for it
    QProcessEnvironment environment;
};

// Starts a request; answers whether the process started. Tests put in one that
// records the request instead.
using Starter = std::function<bool(const StartRequest&)>;

// Starts the command detached, so it outlives the launcher and runs beside
// others it started.
bool StartDetached(const StartRequest& request);

} // namespace suite
