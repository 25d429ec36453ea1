#pragma once
// A fresh hillfilm program for each window test, with its speed file in a folder
// of its own, and what a student does and reads in it.
#include "common/numdialog.h"
#include "common/runtime.h"
#include "common/surface.h"
#include "hillfilm/mainwindow.h"
#include "tests/support/driver.h"
#include "tests/support/surfacereading.h"
#include "tests/support/testclock.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Failures show texts as texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace hillfilmtest {

class HillfilmRun : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Shows the main window, as the program's start does; the program then waits for a key.
    hillfilm::MainWindow& Start();
    // Plays the script and ends the program once `ready` holds after its last
    // step: the program runs inside the event loop until it ends, so ending it is
    // what hands control back to the test. The window keeps what it showed.
    bool Play(qmtest::Script& script, std::function<bool()> ready);
    QString SpeedFile() const { return folder_.filePath(QStringLiteral("hillfilm.spd")); }
    qm::Surface& Graph() { return window->grph->surface(); }
    qm::Surface& Form() { return window->surface(); }

    std::unique_ptr<hillfilm::MainWindow> window;
    // The sound events played, in order.
    std::vector<std::string> sounds;

private:
    QTemporaryDir folder_;
    QTimer watchdog_;
};

inline qm::NumDialog* Dialog() { return qmtest::Shown<qm::NumDialog>(); }
inline bool DialogShown() { return Dialog() != nullptr; }

// Empties the number box with Down, types the text and presses Enter.
void Answer(const QString& text);
using qmtest::Texts;
// The text printed right after `label`, or empty.
QString TextAfter(const qm::Surface& s, const QString& label);

} // namespace hillfilmtest
