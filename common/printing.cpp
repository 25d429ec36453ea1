#include "common/printing.h"

#include "common/fonts.h"
#include "common/glyphs.h"
#include "common/shared.h"
#include "common/surface.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace qm {
namespace {

const QString& Meiryo()
{
    static const QString name = QStringLiteral("メイリオ");
    return name;
}

// The code page in which the programs' texts were written.
constexpr const char* JapaneseCodePage = "windows-31j";

// Prints in a variable face with its baseline where Times would put it, `lift` units
// higher. The stand-ins for Bookman and Century reserve much more room above their
// letters than the faces they replace, which would drop a variable below its
// neighbours and an h below its bar.
void PrintVariable(Surface& s, const QString& face, double& x, double y, const QString& text, double lift = 0)
{
    FontGuard keep(s);
    s.FontName = QStringLiteral("Times New Roman");
    const double times = Ascent(s);
    s.FontName = face;
    PrintAt(s, x, y - lift - (Ascent(s) - times), text);
}

} // namespace

void PrintAt(Surface& s, double& x, double y, const QString& text)
{
    s.CurrentX = x;
    s.CurrentY = y;
    s.Print(text);
    x = s.CurrentX;
}

void PrintInFont(Surface& s, const QString& fontName, double& x, double y, const QString& text)
{
    FontGuard keep(s);
    s.FontName = fontName;
    PrintAt(s, x, y, text);
}

void PrintGothic(Surface& s, double& x, double y, const QString& text)
{
    PrintInFont(s, QStringLiteral("ＭＳ ゴシック"), x, y, text);
}

void PrintText(Surface& s, double& x, double y, const QString& text)
{
    if (s.FontName != Meiryo()) {
        PrintAt(s, x, y, text);
        return;
    }
    QStringView rest(text);
    if (rest.startsWith(u'-')) {
        PrintCourier(s, x, y, QStringLiteral("-"));
        rest = rest.mid(1);
    }
    const double commaDrop = 0.15 * s.TextHeight(QStringLiteral("A"));
    while (!rest.isEmpty()) {
        const qsizetype comma = rest.indexOf(u'，');
        if (comma < 0) {
            PrintAt(s, x, y, rest.toString());
            return;
        }
        if (comma > 0)
            PrintAt(s, x, y, rest.left(comma).toString());
        PrintGothic(s, x, y + commaDrop, QStringLiteral("，"));
        rest = rest.mid(comma + 1);
    }
}

void PrintLine(Surface& s, double y, const QString& text)
{
    double x = 0;
    PrintText(s, x, y, text);
}

void PrintVar(Surface& s, double& x, double y, const QString& text)
{
    FontGuard keep(s);
    const double size = s.FontSize;
    s.FontItalic = true;
    if (BookmanFlag == 1) {
        s.FontSize = size * 1.1;
        PrintVariable(s, QStringLiteral("Bookman Old Style"), x, y, text);
        return;
    }
    s.FontSize = size * 1.15;
    s.FontBold = true;
    // Times draws a "v" that reads as the Greek nu; Century's is unmistakable.
    if (text == u"v")
        PrintVariable(s, QStringLiteral("Century"), x, y, text, 1);
    else
        PrintInFont(s, QStringLiteral("Times New Roman"), x, y, text);
}

void PrintCourier(Surface& s, double& x, double y, const QString& text)
{
    FontGuard keep(s);
    s.FontSize *= 1.2;
    PrintInFont(s, QStringLiteral("Courier New"), x, y, text);
}

void PrintArial(Surface& s, double& x, double y, const QString& text)
{
    FontGuard keep(s);
    s.FontSize *= 1.05;
    PrintInFont(s, QStringLiteral("Arial"), x, y, text);
}

void PrintSymbol(Surface& s, double& x, double y, const QString& text)
{
    PrintInFont(s, QStringLiteral("Symbol"), x, y, text);
}

void PrintSymbolItalic(Surface& s, double& x, double y, const QString& text)
{
    FontGuard keep(s);
    s.FontItalic = true;
    PrintSymbol(s, x, y, text);
}

void PrintMono(Surface& s, double& x, double y, const QString& text)
{
    const QString mono = QStringLiteral("Osaka－等幅");
    if (!FontExists(mono)) {
        PrintAt(s, x, y, text);
        return;
    }
    FontGuard keep(s);
    s.FontSize *= 1.2;
    PrintInFont(s, mono, x, y, text);
}

bool IsWideChar(const QString& text)
{
    if (text.isEmpty())
        return false;
    const QString first = Characters(text.left(2)).value(0);
    const auto flags = QStringConverter::Flag::Stateless;
    static QStringEncoder encode(JapaneseCodePage, flags);
    static QStringDecoder decode(JapaneseCodePage, flags);
    if (!encode.isValid() || !decode.isValid())
        return first.size() > 1 || first[0].unicode() >= 0x100;   // no code page tables: judge by Unicode
    const QByteArray bytes = encode.encode(first);
    // A character the code page lacks became "?" on the old platform: not wide.
    return bytes.size() == 2 && decode.decode(bytes) == first;
}

QStringList Characters(const QString& text)
{
    QStringList out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const qsizetype n = pair ? 2 : 1;
        out.append(text.mid(i, n));
        i += n;
    }
    return out;
}

} // namespace qm
