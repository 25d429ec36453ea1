// Prints every routine of the mathematical text at 12, 16 and 24 pt onto one
// picture and saves it as a PNG, so that a machine's fonts can be checked by eye:
// no boxes or missing glyphs, bars and exponents where they belong.
//   specimen out.png
#include "common/math/colors.h"
#include "common/fonts.h"
#include "common/markup.h"
#include "common/printing.h"
#include "common/shared.h"
#include "common/signs.h"
#include "common/surface.h"

#include <QApplication>
#include <QTextStream>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace qm;

namespace {

using Draw = std::function<void(Surface&, double&, double)>;

// One printed line of the specimen: its name at the left, and a drawing that is called once in
// each of the three size columns.
struct Row {
    QString label;
    Draw draw;
    // Before each column this is copied into BookmanFlag; 0 falls back to what main found
    // installed.
    long bookman = 0;   // 0: as installed; 1 or -1: force that branch
};

// The face set before each column's drawing, at that column's point size.
const QString Own = QStringLiteral("メイリオ");

// Wraps a fixed string in a Draw. PrintText moves x past the string, as every Draw must do.
Draw Text(QString t)
{
    return [t](Surface& s, double& x, double y) { PrintText(s, x, y, t); };
}

// Each lambda gets x by reference and leaves it just after what it drew, so the pieces follow one
// another along the line.
std::vector<Row> Rows()
{
    // Adds the width of "M" in the current font, so the gaps grow with each column's size.
    const auto gap = [](Surface& s, double& x) { x += s.TextWidth(QStringLiteral("M")); };
    std::vector<Row> rows;
    rows.push_back({"PrintText", Text(QStringLiteral("粒子の質量 = -1，2，3"))});
    rows.push_back({"PrintGothic / PrintMono", [](Surface& s, double& x, double y) {
        PrintGothic(s, x, y, QStringLiteral("ゴシック "));
        PrintMono(s, x, y, QStringLiteral("等幅 0123"));
    }});
    rows.push_back({"PrintCourier / PrintArial", [](Surface& s, double& x, double y) {
        PrintCourier(s, x, y, QStringLiteral("-x "));
        PrintArial(s, x, y, QStringLiteral("0123456789"));
    }});
    // Drawn twice, with the flag forced to 1 and then to -1. Both branches of PrintVar and PrintV0
    // then appear one above the other, whatever is installed.
    const Draw vars = [gap](Surface& s, double& x, double y) {
        PrintVar(s, x, y, QStringLiteral("x"));
        PrintAt(s, x, y, QStringLiteral("="));
        PrintVar(s, x, y, QStringLiteral("vt"));
        gap(s, x);
        PrintVar(s, x, y, QStringLiteral("v"));
        PrintText(s, x, y, QStringLiteral(","));
        PrintV0(s, x, y);
        gap(s, x);
        PrintOfX(s, x, y);
        gap(s, x);
        PrintFofX(s, x, y);
        gap(s, x);
        PrintVar(s, x, y, QStringLiteral("g"));
        PrintOfY(s, x, y);
    };
    rows.push_back({"PrintVar, V0 (Bookman)", vars, 1});
    rows.push_back({"PrintVar, V0 (no Bookman)", vars, -1});
    rows.push_back({"PrintSymbol", [](Surface& s, double& x, double y) {
        PrintSymbol(s, x, y, QStringLiteral("p e a b Y m ") + QChar(214) + QChar(0xB1) + QChar(0xA5));
        PrintText(s, x, y, QStringLiteral("  "));
        PrintSymbolItalic(s, x, y, QStringLiteral("a b"));
    }});
    rows.push_back({"PrintPi/PiItalic/Epsilon/E/Omega", [gap](Surface& s, double& x, double y) {
        PrintPi(s, x, y);
        gap(s, x);
        PrintPiItalic(s, x, y);
        gap(s, x);
        PrintEpsilon(s, x, y);
        gap(s, x);
        PrintE(s, x, y);
        gap(s, x);
        PrintOmega(s, x, y);
        PrintVar(s, x, y, QStringLiteral("t"));
    }});
    // Each factor gets its own PrintHbar followed by k, so the four results can be compared side
    // by side.
    const Draw hbars = [gap](Surface& s, double& x, double y) {
        for (double k : {0.27, 0.22, 0.2, 0.18}) {
            PrintHbar(s, x, y, k);
            PrintVar(s, x, y, QStringLiteral("k"));
            gap(s, x);
        }
    };
    rows.push_back({"PrintHbar .27 .22 .2 .18", hbars, 1});
    rows.push_back({"  the same, no Bookman", hbars, -1});
    rows.push_back({"PrintSup", [gap](Surface& s, double& x, double y) {
        PrintVar(s, x, y, QStringLiteral("x"));
        PrintSup(s, x, y, QStringLiteral("-2"));
        gap(s, x);
        PrintE(s, x, y);
        PrintSup(s, x, y, QStringLiteral("ikx"));
        gap(s, x);
        PrintVar(s, x, y, QStringLiteral("x"));
        PrintSquare(s, x, y);
        gap(s, x);
        // A superscript with a word, a space and a decimal, drawn with no base before it.
        PrintSup(s, x, y, QStringLiteral("Time: 1.5"));
    }});
    rows.push_back({"PrintSub", [gap](Surface& s, double& x, double y) {
        PrintVar(s, x, y, QStringLiteral("E"));
        PrintSub(s, x, y, QStringLiteral("max"));
        gap(s, x);
        PrintVar(s, x, y, QStringLiteral("p"));
        PrintSub(s, x, y, QStringLiteral("xy"));
        gap(s, x);
        PrintVar(s, x, y, QStringLiteral("S"));
        PrintSub(s, x, y, QStringLiteral("反射"));
        gap(s, x);
        PrintVar(s, x, y, QStringLiteral("k"));
        PrintSub(s, x, y, QStringLiteral("-1"));
    }});
    rows.push_back({"PrintIkx / PrintDx / primes", [gap](Surface& s, double& x, double y) {
        PrintIkx(s, x, y);
        gap(s, x);
        PrintDx(s, x, y);
        gap(s, x);
        PrintVar(s, x, y, QStringLiteral("f"));
        PrintPrime(s, x, y);
        PrintOfX(s, x, y);
        gap(s, x);
        PrintVar(s, x, y, QStringLiteral("f"));
        PrintDoublePrime(s, x, y);
        PrintOfX(s, x, y);
    }});
    rows.push_back({"PrintPsiXT / AbsPsiSquared", [gap](Surface& s, double& x, double y) {
        PrintPsiXT(s, x, y);
        gap(s, x);
        PrintAbsPsiSquared(s, x, y);
    }});
    rows.push_back({"PrintHalf / Sqrt / SqrtPi", [gap](Surface& s, double& x, double y) {
        PrintHalf(s, x, y);
        PrintVar(s, x, y, QStringLiteral("m"));
        PrintVar(s, x, y, QStringLiteral("v"));
        PrintSquare(s, x, y);
        gap(s, x);
        // start marks where the root sign begins; PrintSqrt draws a sign 2 "A" widths wide and
        // moves x past it.
        const double start = x;
        PrintSqrt(s, x, y, 2 * s.TextWidth(QStringLiteral("A")));
        // under is a second cursor 1.1 "A" widths into the sign. The radicand is printed there
        // without moving the row's own x.
        double under = start + s.TextWidth(QStringLiteral("A")) * 1.1;
        PrintVar(s, under, y, QStringLiteral("x"));
        gap(s, x);
        PrintSqrtPi(s, x, y);
    }});
    rows.push_back({"PrintArrow / DrawSegment", [](Surface& s, double& x, double y) {
        PrintArrow(s, x, y, clRed);
        PrintText(s, x, y, QStringLiteral("入射波"));
        PrintArrow(s, x, y, clBlue);
        PrintText(s, x, y, QStringLiteral("反射波"));
        const double h = s.TextHeight(QStringLiteral("A"));
        // A diagonal from 10 to 40 pixels past the text, rising from the line's bottom at y + h to
        // its top at y.
        DrawSegment(s, x + 10, y + h, x + 40, y);
    }});
    rows.push_back({"PrintMarkup", [](Surface& s, double& x, double y) {
        PrintMarkup(s, x, y, QStringLiteral("alpha beta omega pi epsln -pi j x-1"));
    }});
    rows.push_back({"PrintFraction", [gap](Surface& s, double& x, double y) {
        PrintFraction(s, x, y, QStringLiteral("1"), QStringLiteral("2"), 1.0);
        gap(s, x);
        PrintFractionSmall(s, x, y, QStringLiteral("1"), QStringLiteral("2"));
        gap(s, x);
        PrintFraction(s, x, y, QStringLiteral("y"), QStringLiteral("alpha"), 1.0);
        gap(s, x);
        PrintFraction(s, x, y, QStringLiteral("k"), QStringLiteral("x^2"), 1.0);
        gap(s, x);
        PrintFraction(s, x, y, QStringLiteral("a_n"), QStringLiteral("-pi"), 1.0);
    }});
    rows.push_back({"PrintNumber", [gap](Surface& s, double& x, double y) {
        // Covers a leading space, a missing leading zero, negatives and both signs of exponent.
        for (const char* t : {" .5", "-.25", "3.14", "-1.2E-07", "6.02E+23"}) {
            PrintNumber(s, x, y, QString::fromLatin1(t));
            gap(s, x);
        }
    }});
    rows.push_back({"PrintNumberE / PrintPow10", [gap](Surface& s, double& x, double y) {
        for (const char* t : {"1.5E-05", "-2.5E+20", "3E+00", "-.5"}) {
            PrintNumberE(s, x, y, QString::fromLatin1(t));
            gap(s, x);
        }
        PrintPow10(s, x, y);
    }});
    return rows;
}

// Which stand-in draws each face the programs ask for.
void PrintCatalogue(Surface& s, double y)
{
    // The faces the programs ask for; each one is listed with the family that draws it.
    const char* names[] = {"メイリオ", "ＭＳ ゴシック", "Osaka－等幅", "Times New Roman", "Arial",
                           "Courier New", "Bookman Old Style", "Century", "Symbol"};
    double x = 10;
    for (const char* n : names) {
        const QString name = QString::fromUtf8(n);
        // Missing faces are marked in the text and also printed in red.
        const QString line = name + " → " + FontFamilyFor(name) + (FontExists(name) ? "" : " (MISSING)");
        s.ForeColor = FontExists(name) ? clBlack : clRed;
        PrintAt(s, x, y, line);
        // PrintAt has already moved x past the line, so this only adds a 20-pixel gap before the
        // next name.
        x += 20;
    }
    // Back to black so that the header and the row labels are not tinted.
    s.ForeColor = clBlack;
}

} // namespace

int main(int argc, char** argv)
{
    // Unless the caller chose a platform, one is set before QApplication is built, because the
    // application reads the variable when it is created. This lets the tool run with no display.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    // The usage check comes after QApplication is constructed; a wrong argument count exits with
    // 2.
    if (argc != 2) {
        QTextStream(stderr) << "usage: specimen out.png\n";
        return 2;
    }
    // Encoded as 1 or -1, the same way as Row::bookman, so it can be assigned to BookmanFlag
    // directly.
    const long installedBookman = FontExists(QStringLiteral("Bookman Old Style")) ? 1 : -1;

    const std::vector<Row> rows = Rows();
    const double sizes[] = {12, 16, 24};
    const double labelWidth = 230, columnWidth[] = {420, 520, 720};
    const double top = 60, rowHeight = 82;
    // 230 + 420 + 520 + 720 + 20 gives 1910 pixels. The height is 60 + 82 per row + 20; with the
    // 19 rows of Rows() that is 1638.
    const int width = int(labelWidth + columnWidth[0] + columnWidth[1] + columnWidth[2] + 20);
    const int height = int(top + rowHeight * rows.size() + 20);

    Surface s(nullptr, QStringLiteral("specimen"));
    // Pixel size with a ratio of 1.0, and a pixel scale mode, so every coordinate used below is in
    // pixels.
    s.resizePixels(width, height, 1.0);
    s.setScaleMode(ScalePixels);
    s.BackColor = clWhite;
    s.Cls();

    s.FontName = QStringLiteral("Arial");
    s.FontSize = 9;
    PrintCatalogue(s, 6);
    double x = 10;
    // The header's second line states which Bookman branch the unforced rows take, below the font
    // catalogue at y 6.
    PrintAt(s, x, 26, QStringLiteral("Bookman: %1.  Grey lines: top of the text line and TextHeight(\"A\") below it.")
                          .arg(installedBookman == 1 ? "installed" : "missing (Times/Century branch)"));

    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        // The grey lines start at the row's top, 20 pixels into its band. For example, row 0 sits
        // at 80 and row 1 at 162.
        const double y = top + rowHeight * i + 20;
        s.FontName = QStringLiteral("Arial");
        s.FontSize = 9;
        // The previous row drew on the same surface, so the label font is fully reset here.
        s.FontBold = s.FontItalic = false;
        x = 10;
        PrintAt(s, x, y + 4, row.label);
        double left = labelWidth;
        for (int k = 0; k < 3; ++k) {
            s.FontName = Own;
            s.FontSize = sizes[k];
            const double h = s.TextHeight(QStringLiteral("A"));
            // The two grey guide lines end 20 pixels before the next column starts.
            s.Line(left, y, left + columnWidth[k] - 20, y, RGB(215, 215, 215));
            s.Line(left, y + h, left + columnWidth[k] - 20, y + h, RGB(215, 215, 215));
            BookmanFlag = row.bookman != 0 ? row.bookman : installedBookman;
            x = left;
            row.draw(s, x, y);
            left += columnWidth[k];
        }
    }
    // Once all rows are drawn, the global flag again matches the machine.
    BookmanFlag = installedBookman;
    // The image format follows the file name given; a failed save exits with 1.
    if (!s.image().save(QString::fromLocal8Bit(argv[1]))) {
        QTextStream(stderr) << "specimen: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
