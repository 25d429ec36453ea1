#pragma once
// A fresh trough program for each window test, driven from the introduction on
// by a script of the student's keys and answers, and what the student then sees:
// the captions, the prompts, the texts and curves of the two pictures.
#include "common/comment.h"
#include "common/hitkey.h"
#include "common/numdialog.h"
#include "common/surface.h"
#include "tests/support/driver.h"
#include "tests/support/surfacereading.h"
#include "trough/mainwindow.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

// Failures show texts as texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace troughtest {

class TroughRun : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Starts the program with the script running beside it; returns once the
    // program has ended. The script should end it (End, Esc or a cancel).
    void Play(qmtest::Script& script);

    qm::Surface& Well() { return window->pic[1]->surface(); }
    qm::Surface& Diagram() { return window->pic[2]->surface(); }

    std::unique_ptr<trough::MainWindow> window;
    std::vector<std::string> sounds;

private:
    QTimer watchdog_;
};

inline qm::HitKeyDialog* Prompt() { return qmtest::Shown<qm::HitKeyDialog>(); }
inline bool PromptShown() { return Prompt() != nullptr; }
inline qm::NumInputDialog* HeightDialog() { return qmtest::Shown<qm::NumInputDialog>(); }
inline bool HeightDialogShown() { return HeightDialog() != nullptr; }
inline qm::CommentBox* Comment() { return qmtest::Shown<qm::CommentBox>(); }
inline bool CommentShown() { return Comment() != nullptr; }

// Any key at the prompt, here the space bar.
void PressOn();
// Empties the height box, types the text and presses Enter.
void AnswerHeight(const QString& text);

// Script steps: the four keys of the introduction, up to the height dialog.
void ThroughIntroduction(qmtest::Script& script);
// Script steps through every prompt of a run of a well with `states` bound
// states, the closing prompt included.
void ThroughStates(qmtest::Script& script, long states);

using qmtest::Texts;
// The run right after the first run that reads `text`, or nullptr.
const qm::TextRun* RunAfter(const qm::Surface& s, const QString& text, int skip = 1);

using qmtest::PixelOf;
using qmtest::ColourNear;

// The bound state n of a well of height V0, found independently of the program:
// bisection on ξ² + η(ξ)² = V0 along the branch η = ξ tan ξ or −ξ cot ξ.
double ExpectedXi(double V0, long n);

} // namespace troughtest
