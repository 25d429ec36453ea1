#pragma once
// A fresh springfilm window for each test, with its own folder for the speed
// file, the sounds it plays, and readings of the graph it draws.
#include "tests/support/driver.h"
#include "common/runtime.h"
#include "springfilm/mainwindow.h"

#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using springfilm::MainWindow;

class Springfilm : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A new run of the program in a new window, with the same speed folder.
    void Reopen();
    // Replaces the speed file with `text` (one line) for the next run.
    void WriteSpeedFile(const QString& text);
    QString SpeedFileText() const;

    // Plays the script and ends the program after its last step.
    void Play(qmtest::Script& s, double limitSeconds = 120);
    // Steps that turn the three pages and start the film with `key` (Qt::Key_X
    // for any key, Qt::Key_A for the inset).
    void StartFilm(qmtest::Script& s, int key = Qt::Key_X);

    // The film has drawn its frame at `phaseTime` or later and yields.
    std::function<bool()> FilmAt(double phaseTime) const;
    // The film has drawn `n` more frames since the condition was first asked.
    std::function<bool()> FramesLater(long n) const;

    QImage Graph() const { return win->Pic->surface().image().copy(); }
    // The texts printed on the graph since it was last cleared.
    std::vector<qm::TextRun> GraphRuns() const;
    // The newest run on the graph whose text contains `part`, or nullptr.
    const qm::TextRun* LastRunWith(const QString& part) const;

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<MainWindow> win;
    std::vector<std::string> sounds;
};

// The packet's density in closed form, for the window's current packet.
double ExpectedDensity(const springfilm::PacketState& p, double x);
// The exact probability of the interval −1.35 … −0.63 for the packet.
double ExpectedWindowProbability(const springfilm::PacketState& p);

// Every pixel in the curve colour lies on the frame's curve or in its hatching,
// and every grid point's own pixel is there: the picture shows this frame's
// curve and nothing left over from earlier frames.
::testing::AssertionResult ShowsCurveOf(const QImage& img, const MainWindow& w);
