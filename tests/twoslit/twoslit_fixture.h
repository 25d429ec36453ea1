#pragma once
// A fresh twoslit window for each test, the student's ways of setting the count,
// and readings of the screen and histogram pictures.
#include "tests/support/driver.h"
#include "twoslit/mainwindow.h"

#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

using twoslit::MainWindow;

class Twoslit : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces the text of the count's box by typing, as the student does.
    void TypeCount(const QString& text);
    // Types the count and presses Enter; with the jump clock the whole run is
    // over when this returns.
    void RunWith(const QString& text);
    // Plays the script and ends the program after its last step.
    void Play(qmtest::Script& s, double limitSeconds = 120);

    QImage ScreenImage() const { return win->Pic->surface().image().copy(); }
    QImage HistoImage() const { return win->Histo->surface().image().copy(); }
    // The texts printed on a surface since it was last cleared.
    static QStringList Texts(qm::Surface& s);

    std::unique_ptr<MainWindow> win;
    // The sounds played, by their theme names ("bell" for a beep).
    QStringList sounds;
};

// Pixels of colour c in the image, in all or in rows top … bottom.
int CountColor(const QImage& img, qm::Color c);
int CountColorInRows(const QImage& img, qm::Color c, int top, int bottom);
// The rightmost column of colour c in row y, or −1.
int RightmostOf(const QImage& img, qm::Color c, int y);

// The pixel row of height y (metres) in a picture of h rows, −Y on top.
double RowOf(double y, int h);
