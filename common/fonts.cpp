#include "common/fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QSet>
#include <utility>

namespace qm {
namespace {

// Metric-compatible stand-ins where one exists; the Japanese faces come from the
// IPA fonts, the rest from Liberation and the URW base fonts.
const QHash<QString, QString>& catalogue()
{
    static const QHash<QString, QString> table = {
        {QStringLiteral("メイリオ"), QStringLiteral("IPAexGothic")},
        {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic")},
        {QStringLiteral("Osaka－等幅"), QStringLiteral("IPAGothic")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("Bookman Old Style"), QStringLiteral("URW Bookman")},
        {QStringLiteral("Century"), QStringLiteral("C059")},
        // Greek and signs are mapped to Unicode first, then drawn in a real serif face.
        {QStringLiteral("Symbol"), QStringLiteral("Liberation Serif")},
    };
    return table;
}

QSet<QString>& hidden()
{
    static QSet<QString> names;
    return names;
}

bool familyInstalled(const QString& family)
{
    static const QSet<QString> families = [] {
        // Families that several foundries supply are listed as "Name [foundry]".
        QSet<QString> names;
        for (const QString& f : QFontDatabase::families())
            names.insert(f.section(QStringLiteral(" ["), 0, 0));
        return names;
    }();
    return families.contains(family);
}

// Symbol-font keys: Latin letters give Greek, codes above 127 give signs.
const QHash<char16_t, char16_t>& symbolTable()
{
    static const QHash<char16_t, char16_t> table = [] {
        QHash<char16_t, char16_t> t;
        const char16_t* upperKeys = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        const char16_t* upperGreek = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
        const char16_t* lowerKeys = u"abcdefghijklmnopqrstuvwxyz";
        const char16_t* lowerGreek = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
        for (int i = 0; i < 26; ++i) {
            t.insert(upperKeys[i], upperGreek[i]);
            t.insert(lowerKeys[i], lowerGreek[i]);
        }
        const std::pair<char16_t, char16_t> signs[] = {
            {0xA2, u'′'}, {0xA3, u'≤'}, {0xA5, u'∞'}, {0xAC, u'←'}, {0xAD, u'↑'},
            {0xAE, u'→'}, {0xAF, u'↓'}, {0xB0, u'°'}, {0xB1, u'±'}, {0xB2, u'″'},
            {0xB3, u'≥'}, {0xB4, u'×'}, {0xB6, u'∂'}, {0xB7, u'•'}, {0xB8, u'÷'},
            {0xB9, u'≠'}, {0xBA, u'≡'}, {0xBB, u'≈'}, {0xD6, u'√'}, {0xD7, u'⋅'},
            {0xE5, u'∑'}, {0xF2, u'∫'}, {0xF3, u'⌠'}, {0xF5, u'⌡'}, {0x2D, u'−'},
        };
        for (auto [key, sign] : signs)
            t.insert(key, sign);
        return t;
    }();
    return table;
}

} // namespace

QString FontFamilyFor(const QString& name)
{
    return catalogue().value(name, name);
}

std::optional<LineMetrics> DesignedLineMetrics(const QString& name)
{
    // The faces' own ascent and descent (their line spacing, as the old platform
    // measured a text's height). The Liberation faces already match theirs; the
    // Japanese stand-ins have much shorter lines than the faces they replace.
    static const QHash<QString, LineMetrics> table = {
        {QStringLiteral("メイリオ"), {1.0791, 0.4209}},
        {QStringLiteral("ＭＳ ゴシック"), {0.8594, 0.1406}},
        {QStringLiteral("Osaka－等幅"), {0.8594, 0.1406}},
        {QStringLiteral("Times New Roman"), {0.8911, 0.2163}},
        {QStringLiteral("Arial"), {0.9052, 0.2119}},
        {QStringLiteral("Courier New"), {0.8325, 0.3003}},
    };
    const auto it = table.constFind(name);
    if (it == table.constEnd())
        return std::nullopt;
    return *it;
}

bool FontExists(const QString& name)
{
    if (hidden().contains(name))
        return false;
    return familyInstalled(FontFamilyFor(name));
}

QFont MakeFont(const QString& name, double points, bool bold, bool italic)
{
    QFont f(FontFamilyFor(name));
    f.setPointSizeF(points > 0 ? points : 1.0);
    f.setBold(bold);
    f.setItalic(italic);
    f.setKerning(false);
    return f;
}

void SetFontHidden(const QString& name, bool hide)
{
    if (hide)
        hidden().insert(name);
    else
        hidden().remove(name);
}

bool IsSymbolFont(const QString& name) { return name == QStringLiteral("Symbol"); }

QString SymbolToUnicode(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        out.append(QChar(symbolTable().value(c.unicode(), c.unicode())));
    return out;
}

} // namespace qm
