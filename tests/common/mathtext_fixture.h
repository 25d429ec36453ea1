#pragma once
// A bare 800 × 600 pixel surface in the windows' own font, for the mathematical
// text routines; it reads back the runs printed and the pixels drawn.
#include "common/fonts.h"
#include "common/shared.h"
#include "common/surface.h"

#include <QImage>
#include <QString>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace qmtest {

class MathText : public ::testing::Test {
protected:
    MathText() : s(nullptr, QStringLiteral("mathtext"))
    {
        s.resizePixels(800, 600, 1.0);
        s.setScaleMode(qm::ScalePixels);
        s.BackColor = qm::RGB(255, 255, 255);
        s.ForeColor = qm::RGB(0, 0, 0);
        s.Cls();
        s.FontName = QStringLiteral("メイリオ");
        s.FontSize = 12;
        savedBookman_ = qm::BookmanFlag;
        UseBookman(true);
    }
    ~MathText() override
    {
        qm::SetFontHidden(Bookman, false);
        qm::BookmanFlag = savedBookman_;
    }

    // Installs or hides the Bookman stand-in and sets BookmanFlag as start-up would.
    void UseBookman(bool installed)
    {
        qm::SetFontHidden(Bookman, !installed);
        qm::BookmanFlag = qm::FontExists(Bookman) ? 1 : -1;
    }

    std::vector<qm::TextRun> Runs() const { return {s.runs().begin(), s.runs().end()}; }

    // Where a printed run ends: its x plus its width in its own font.
    double End(const qm::TextRun& run)
    {
        qm::FontGuard keep(s);
        s.FontName = run.font;
        s.FontSize = run.size;
        s.FontBold = run.bold;
        s.FontItalic = run.italic;
        return run.x + s.TextWidth(run.text);
    }

    // Width and line height in the surface's current font.
    double W(const QString& t = QStringLiteral("A")) { return s.TextWidth(t); }
    double H(const QString& t = QStringLiteral("A")) { return s.TextHeight(t); }

    QImage Pixels() { return s.image().copy(); }

    inline static const QString Bookman = QStringLiteral("Bookman Old Style");
    qm::Surface s;

private:
    long savedBookman_ = 0;
};

// The lowest row with ink darker than mid-grey in the columns [x0, x1): the baseline of
// a glyph without descender.
inline int InkBottom(const QImage& img, int x0, int x1)
{
    for (int y = img.height() - 1; y >= 0; --y)
        for (int x = std::max(0, x0); x < std::min(img.width(), x1); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                return y;
    return -1;
}

} // namespace qmtest
