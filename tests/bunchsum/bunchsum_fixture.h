#pragma once
// A fresh bunchsum program for each window test, driven from its start by a
// script of the student's keys, numbers and clicks, and what the student then
// sees: the introduction lines, the wave pictures and the sum.
#include "bunchsum/mainwindow.h"
#include "common/hitkey.h"
#include "common/surface.h"
#include "tests/support/driver.h"
#include "tests/support/surfacereading.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

// Failures show texts as texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace bunchsumtest {

class BunchsumRun : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Starts the program with the script running beside it; returns once the
    // program has ended. The script's last step should end it.
    void Play(qmtest::Script& script);
    // Restarts the fixture, for tables of cases that each play a whole program.
    void Restart();

    int Dings() const;
    bool Chimed() const;

    std::unique_ptr<bunchsum::MainWindow> win;
    std::vector<std::string> sounds;

private:
    QTimer watchdog_;
};

inline qm::HitKeyDialog* Prompt() { return qmtest::Shown<qm::HitKeyDialog>(); }
inline bool PromptShown() { return Prompt() != nullptr; }
// Any key at the prompt, here the space bar.
void PressOn();
// Script steps through the two introduction prompts and the start prompt.
void ThroughIntroduction(qmtest::Script& script);

// The fifteen waves are drawn and the program waits for the student's choice.
bool Choosing(const bunchsum::MainWindow& w);
// The explanation is shown and the program waits for Enter.
bool Explaining(const bunchsum::MainWindow& w);
// Types the number into the number box and presses Enter.
void Submit(bunchsum::MainWindow& w, const QString& number);

using qmtest::Texts;
using qmtest::PixelOf;
using qmtest::ColourNear;
using qmtest::CountColour;

} // namespace bunchsumtest
