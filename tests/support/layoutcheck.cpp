#include "tests/support/layoutcheck.h"

#include "common/controls.h"
#include "common/fonts.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace qmtest {

namespace {

QString Describe(const qm::TextRun& r)
{
    return QStringLiteral("\"%1\" at (%2, %3)").arg(r.text).arg(r.ink.x()).arg(r.ink.y());
}

// Signs alone, without a letter or digit: the bars, dots and primes that signs
// are built from, and the fraction lines of a formula.
bool IsMark(const QString& text)
{
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// The run's ink without its leading and trailing blanks, which the surface's
// tight box still spans.
QRect BlankFreeInk(const qm::TextRun& r)
{
    qsizetype first = 0, last = r.text.size();
    while (first < last && r.text.at(first).isSpace())
        ++first;
    while (last > first && r.text.at(last - 1).isSpace())
        --last;
    if (first == 0 && last == r.text.size())
        return r.ink;
    if (first == last)
        return {};
    const QFontMetricsF fm(qm::MakeFont(r.font, r.size, r.bold, r.italic));
    return r.ink.adjusted(int(fm.horizontalAdvance(r.text.left(first))), 0,
                          -int(fm.horizontalAdvance(r.text.mid(last))), 0);
}

// An italic run leans over its right edge: the next run printed after it (an
// index, an exponent, the rest of the sentence) may touch its slanted top by a
// quarter of the italic's height, side by side, never above or under it.
bool LeansInto(const QRect& a, bool italic, const QRect& b, int tolerance)
{
    if (!italic || b.left() < a.left())
        return false;
    return a.intersected(b).width() <= std::max(tolerance, a.height() / 4);
}

// Indices are set at most 0.85 of their letter's size; a variable's face, set
// larger than the text beside it (1.15 times), does not make that text an index.
bool IsIndexSize(double index, double letter) { return index <= 0.86 * letter; }

// A subscript or exponent printed after its letter, smaller than it, may tuck
// under or over it as long as part of it sticks out.
bool TucksUnder(const qm::TextRun& a, const QRect& b, const qm::TextRun& next)
{
    return IsIndexSize(next.size, a.size) && b.left() >= a.ink.left() && a.ink.intersected(b).width() < b.width();
}

// A smaller run set against the end of a larger one, as the 0 of V0 or the 2 of
// a square: the index may tuck under the larger run's last glyph, but no more
// than half of it may lie under that run.
bool IsIndexOf(const qm::TextRun& index, const QRect& indexInk, const qm::TextRun& base, const QRect& baseInk)
{
    if (!IsIndexSize(index.size, base.size) || index.px <= base.px)
        return false;
    return 2 * indexInk.intersected(baseInk).width() <= indexInk.width();
}

// Overlap beyond the tolerance in both directions.
bool Overlap(const QRect& a, const QRect& b, int tolerance)
{
    const QRect i = a.intersected(b);
    return !i.isEmpty() && i.width() > tolerance && i.height() > tolerance;
}

// Where the label draws its text, in the window's coordinates; the blanks that
// lead or trail a one-line text leave no ink.
QRect TextRect(const QLabel& l, const QWidget& window)
{
    const QFontMetrics fm(l.font());
    const QRect inner = l.contentsRect();
    const QString t = l.text();
    QRect text = fm.boundingRect(inner, int(l.alignment()) | (l.wordWrap() ? int(Qt::TextWordWrap) : 0), t);
    if (!l.wordWrap() && !t.contains(QLatin1Char('\n'))) {
        qsizetype first = 0, last = t.size();
        while (first < last && t.at(first).isSpace())
            ++first;
        while (last > first && t.at(last - 1).isSpace())
            --last;
        text.adjust(fm.horizontalAdvance(t.left(first)), 0, -fm.horizontalAdvance(t.mid(last)), 0);
    }
    return QRect(l.mapTo(&window, text.topLeft()), text.size());
}

// The width a button has for the ink of its caption: a push button's whole
// width (the caption is centred and may touch the frame), an option button's
// beside its indicator.
int CaptionRoom(const QAbstractButton& b)
{
    if (!qobject_cast<const QRadioButton*>(&b))
        return b.width();
    QStyleOptionButton option;
    option.initFrom(&b);
    option.text = b.text();
    return b.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &b).width();
}

int WidestInk(const QFontMetrics& fm, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.tightBoundingRect(line).width());
    return widest;
}

// A label clips its text to itself. The ink of a one-line text, placed across as
// the label aligns it, must lie inside the label; the blank sides of wide signs
// such as 《 may stick out.
bool InkFitsLabel(const QLabel& l, int tolerance)
{
    const QString t = l.text();
    if (l.wordWrap() || t.contains(QLatin1Char('\n')) || t.trimmed().isEmpty())
        return true;
    const QFontMetrics fm(l.font());
    const QRect inner = l.contentsRect();
    const int advance = fm.horizontalAdvance(t);
    const Qt::Alignment across = l.alignment() & Qt::AlignHorizontal_Mask;
    const int left = across & Qt::AlignHCenter ? inner.left() + (inner.width() - advance) / 2
                     : across & Qt::AlignRight ? inner.right() + 1 - advance
                                               : inner.left();
    const QRect ink = fm.tightBoundingRect(t);
    return left + ink.left() >= inner.left() - tolerance && left + ink.right() <= inner.right() + tolerance;
}

} // namespace

QStringList RunProblems(const qm::Surface& s, const RunRules& rules)
{
    QStringList problems;
    const auto& runs = s.runs();
    qm::Surface& surface = const_cast<qm::Surface&>(s);
    const QImage& img = surface.image();
    const QRect picture(0, 0, int(img.width() / img.devicePixelRatio()), int(img.height() / img.devicePixelRatio()));
    const QRect allowed = picture.adjusted(-rules.tolerance, -rules.tolerance, rules.tolerance, rules.tolerance);
    std::vector<QRect> inks;
    for (const qm::TextRun& r : runs)
        inks.push_back(BlankFreeInk(r));
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const qm::TextRun& a = runs[i];
        if (inks[i].isEmpty())
            continue;
        if (!allowed.contains(inks[i]))
            problems << QStringLiteral("%1 leaves the picture %2").arg(Describe(a), s.name());
        for (std::size_t j = i + 1; j < runs.size(); ++j) {
            const qm::TextRun& b = runs[j];
            if (inks[j].isEmpty() || IsMark(a.text) || IsMark(b.text))
                continue;
            // Printed again at the same place (a number recoloured or counted on),
            // the later run covers the earlier on the opaque background.
            if (a.px == b.px && a.py == b.py)
                continue;
            if (j == i + 1 && (LeansInto(inks[i], a.italic, inks[j], rules.tolerance) || TucksUnder(a, inks[j], b)))
                continue;
            if (IsIndexOf(a, inks[i], b, inks[j]) || IsIndexOf(b, inks[j], a, inks[i]))
                continue;
            if (Overlap(inks[i], inks[j], rules.tolerance))
                problems << QStringLiteral("%1 overlaps %2 on %3").arg(Describe(a), Describe(b), s.name());
        }
    }
    return problems;
}

QStringList LabelProblems(const QWidget& window, int tolerance)
{
    QStringList problems;
    const QRect inside = window.rect().adjusted(-tolerance, -tolerance, tolerance, tolerance);
    const QList<QWidget*> children = window.findChildren<QWidget*>();
    for (const QWidget* w : children) {
        const auto* l = qobject_cast<const QLabel*>(w);
        if (!l || !l->isVisibleTo(&window) || l->text().trimmed().isEmpty())
            continue;
        const QRect text = TextRect(*l, window);
        const QString name = QStringLiteral("\"%1\"").arg(l->text());
        if (!inside.contains(text))
            problems << name + QStringLiteral(" runs off the window");
        for (const QWidget* other : children) {
            if (other == w || !other->isVisibleTo(&window) || other->parentWidget() != w->parentWidget() ||
                other->isAncestorOf(w) || w->isAncestorOf(other))
                continue;
            QRect box(other->mapTo(&window, QPoint(0, 0)), other->size());
            if (const auto* ol = qobject_cast<const QLabel*>(other)) {
                if (ol->text().trimmed().isEmpty())
                    continue;
                box = TextRect(*ol, window);
                // Each pair once.
                if (other < w)
                    continue;
            }
            if (Overlap(text, box, tolerance))
                problems << name + QStringLiteral(" runs into ") +
                                (qobject_cast<const QLabel*>(other)
                                     ? QStringLiteral("\"%1\"").arg(static_cast<const QLabel*>(other)->text())
                                     : other->objectName());
        }
    }
    return problems;
}

QStringList ClippedLabels(const QWidget& window, int tolerance)
{
    QStringList problems;
    for (const QLabel* l : window.findChildren<QLabel*>())
        if (l->isVisibleTo(&window) && !InkFitsLabel(*l, tolerance))
            problems << QStringLiteral("\"%1\" is cut off by its label").arg(l->text());
    return problems;
}

QStringList ButtonProblems(const QWidget& window)
{
    QStringList problems;
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(&window) || b->text().trimmed().isEmpty())
            continue;
        // The style keeps a margin of a few pixels on each side of the caption.
        constexpr int margin = 4;
        const QFontMetrics fm(b->font());
        if (fm.horizontalAdvance(b->text().trimmed()) > b->contentsRect().width() - 2 * margin)
            problems << QStringLiteral("\"%1\" is cut off by its button").arg(b->text());
    }
    return problems;
}

bool ReadsAsJapanese(const QString& text)
{
    static const QString formulaSigns = QStringLiteral("《》＝＋－（）＜＞");
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // The ideographic blank leaves no ink; formulas are spaced with it.
        const bool japanese = (u > 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) ||
                              (u >= 0xFF00 && u <= 0xFFEF);
        if (japanese && !formulaSigns.contains(c))
            return true;
    }
    return false;
}

QStringList JapaneseTexts(const qm::Surface& s)
{
    QStringList found;
    for (const qm::TextRun& r : s.runs())
        if (ReadsAsJapanese(r.text))
            found << QStringLiteral("%1 on %2").arg(Describe(r), s.name());
    return found;
}

QStringList JapaneseTexts(const QWidget& window)
{
    QStringList found;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window))
            continue;
        QString text;
        if (const auto* l = qobject_cast<const QLabel*>(w))
            text = l->text();
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            text = b->text();
        if (ReadsAsJapanese(text))
            found << QStringLiteral("\"%1\" on %2").arg(text, window.objectName());
    }
    return found;
}

QStringList CaptionProblems(const QWidget& window, int tolerance)
{
    QStringList problems;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window))
            continue;
        if (const auto* l = qobject_cast<const QLabel*>(w); l && !l->text().trimmed().isEmpty() && !l->wordWrap()) {
            const QRect text = TextRect(*l, window);
            const QRect own = QRect(l->mapTo(&window, l->contentsRect().topLeft()), l->contentsRect().size());
            if (!own.adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(text))
                problems << QStringLiteral("\"%1\" is cut off by its label").arg(l->text());
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty()) {
            if (WidestInk(b->fontMetrics(), b->text()) > CaptionRoom(*b) + tolerance)
                problems << QStringLiteral("\"%1\" is cut off by its button").arg(b->text());
        }
    }
    return problems;
}

QStringList PrintedUnderControls(const qm::Surface& s, const QWidget& window, int tolerance)
{
    QStringList problems;
    for (const qm::TextRun& r : s.runs()) {
        if (r.ink.isEmpty())
            continue;
        for (const QWidget* w : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const auto* l = qobject_cast<const QLabel*>(w);
            if (l && l->text().trimmed().isEmpty())
                continue;
            if (w->isVisibleTo(&window) && Overlap(r.ink, w->geometry(), tolerance))
                problems << QStringLiteral("%1 lies under %2").arg(Describe(r), w->objectName());
        }
    }
    return problems;
}

} // namespace qmtest
