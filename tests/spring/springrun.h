#pragma once
// A fresh spring program for each window test, and what a student does in it:
// menu choices, key prompts answered, energies and factors typed into dialogs,
// and the sounds the program plays.
#include "common/hitkey.h"
#include "common/numdialog.h"
#include "common/numoptdialog.h"
#include "common/surface.h"
#include "spring/mainwindow.h"
#include "tests/support/driver.h"
#include "tests/support/surfacereading.h"
#include "tests/support/testclock.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTimer>
#include <memory>

// Failures show texts as texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace springtest {

class SpringRun : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Shows the main window, as the program's start does.
    spring::MainWindow& Start();
    // Runs the script until it is done and the program is back on its menu (or ended).
    bool RunBackToMenu(qmtest::Script& script);
    qm::Surface& Graph() { return window->pic[1]->surface(); }

    std::unique_ptr<spring::MainWindow> window;
    QStringList sounds;   // the sound events played, in order

private:
    QTimer watchdog_;
};

inline qm::HitKeyDialog* Prompt() { return qmtest::Shown<qm::HitKeyDialog>(); }
inline bool PromptShown() { return Prompt() != nullptr; }
inline qm::NumOptDialog* EnergyDialog() { return qmtest::Shown<qm::NumOptDialog>(); }
inline bool EnergyDialogShown() { return EnergyDialog() != nullptr; }
inline qm::NumInputDialog* ValueDialog() { return qmtest::Shown<qm::NumInputDialog>(); }
inline bool ValueDialogShown() { return ValueDialog() != nullptr; }

// Empties the box of the dialog shown, types the text and presses Enter.
void Answer(qm::NumEntryForm* dialog, const QString& text);

// Chooses the item, answers the introduction's key prompts, and stops at the
// first energy dialog (trial mode) or y dialog (completeness).
void ChooseAndPassIntroduction(qmtest::Script& script, spring::MainWindow& w, int menuKey, int prompts);

using qmtest::Texts;

// True when some pixel within `reach` user units of (x, y) has the colour.
bool ColourNear(qm::Surface& s, double x, double y, qm::Color c, double reach);

inline const QString DingSound = QStringLiteral("bell");
inline const QString TadaSound = QStringLiteral("service-login");

} // namespace springtest
