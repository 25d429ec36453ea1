#pragma once
// A fresh skewspring program for each window test. The program runs inside its
// window's Load, so a test writes its script first and then starts the program,
// which returns once the program has ended.
#include "common/hitkey.h"
#include "common/numdialog.h"
#include "common/numoptdialog.h"
#include "skewspring/mainwindow.h"
#include "tests/support/driver.h"
#include "tests/support/surfacereading.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTimer>
#include <memory>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace skewtest {

class SkewRun : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Starts the script, then the program; returns when the program has ended.
    void Run(qmtest::Script& script);
    qm::Surface& Graph() { return window->pic->surface(); }

    std::unique_ptr<skewspring::MainWindow> window;
    QStringList sounds;

private:
    QTimer watchdog_;
};

inline qm::HitKeyDialog* Prompt() { return qmtest::Shown<qm::HitKeyDialog>(); }
inline bool PromptShown() { return Prompt() != nullptr; }
inline qm::NumDialog* ADialog() { return qmtest::Shown<qm::NumDialog>(); }
inline bool ADialogShown() { return ADialog() != nullptr; }
inline qm::NumOptDialog* EnergyDialog() { return qmtest::Shown<qm::NumOptDialog>(); }
inline bool EnergyDialogShown() { return EnergyDialog() != nullptr; }

// Puts the whole text into the dialog's box, as a paste would, and presses Enter.
void Answer(qm::NumEntryForm* dialog, const QString& text);
void PressAnyKey(qmtest::Script& script, int times);
// The introduction of the first visit up to the energy dialog, with A answered.
void FirstIntroduction(qmtest::Script& script, const QString& A);
using qmtest::Texts;
bool ColourNear(qm::Surface& s, double x, double y, qm::Color c, double reach);

inline const QString DingSound = QStringLiteral("bell");

} // namespace skewtest
