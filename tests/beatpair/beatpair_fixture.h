#pragma once
// A fresh beatpair window for each test, and readings of the curves in its pictures.
#include "tests/support/driver.h"
#include "beatpair/mainwindow.h"
#include "common/runtime.h"

#include <QImage>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using beatpair::MainWindow;

class Beatpair : public ::testing::Test {
protected:
    void SetUp() override
    {
        qmtest::FreshRun();
        win = std::make_unique<MainWindow>();
        win->Show();
    }
    void TearDown() override
    {
        qmtest::EndRun();
        win.reset();
    }
    // A new run of the program in a new window.
    void Reopen()
    {
        TearDown();
        SetUp();
    }

    // Plays the script (whose first step usually starts the animation) and ends
    // the program after its last step, which is what unwinds the animation.
    void Play(qmtest::Script& s, double limitSeconds = 120)
    {
        s.then([] { qm::End(); });
        s.start();
        qmtest::RunUntil([&] { return s.done(); }, limitSeconds);
    }

    // Script steps that bring the run from its start to `state` (1 .. 3) by the continue button.
    void StepTo(qmtest::Script& s, int state);

    std::function<bool()> InState(int state) const
    {
        return [this, state] { return win->RunState == state; };
    }
    // True once the frame on screen is at least `seconds` of simulated time later than now.
    std::function<bool()> SimulatedLater(double seconds) const
    {
        auto from = std::make_shared<double>(-1);
        return [this, from, seconds] {
            if (*from < 0)
                *from = win->SimTime;
            return win->SimTime >= *from + seconds - 1e-9;
        };
    }

    QImage Image(int i) const { return win->pic[i]->surface().image().copy(); }
    // Row of wave i (1, 2) at column x in the frame at simulated time t.
    double WaveRow(int i, double x, double t) const;
    // Row of the sum in pic(3).
    double SumRow(double x, double t) const;

    std::unique_ptr<MainWindow> win;
};

// The window as each frame left it, sampled on every pass of the event loop.
struct FrameSample {
    long frame;
    int phase;
    double clock;    // qm::clock() when the frame's wait began
    double sim;
    QString time;    // the time display
    bool question;
};

class Timeline {
public:
    explicit Timeline(const MainWindow& w);
    const std::vector<FrameSample>& frames() const { return frames_; }
    // The frames of one phase, in order.
    std::vector<FrameSample> ofPhase(int phase) const;

private:
    QTimer timer_;
    std::vector<FrameSample> frames_;
};

// Every pixel of colour `c` in column x lies near the curve through the expected
// rows, and every column has one close to its expected row.
::testing::AssertionResult OnCurve(const QImage& img, qm::Color c, const std::function<double(int)>& row,
                                   int columns);
// True when the picture holds nothing but its background.
bool Blank(const QImage& img);

// The rows of colour `c` in each column.
std::vector<std::vector<int>> RowsOf(const QImage& img, qm::Color c);
// Half the height the curve spans about `centre`, taken over a window of
// ±halfWindow columns: the envelope of a sum of waves.
std::vector<double> Envelope(const std::vector<std::vector<int>>& rows, double centre, int halfWindow);
// The middle of the curve's pixels in each column, less `centre`.
std::vector<double> Midline(const std::vector<std::vector<int>>& rows, double centre);
// The shift s (within ±maxShift, to a fraction of a column) for which b(x) best matches a(x − s).
double BestShift(const std::vector<double>& a, const std::vector<double>& b, int maxShift);
