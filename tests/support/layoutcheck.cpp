#include "tests/support/layoutcheck.h"

#include "common/controls.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>

namespace qmtest {

namespace {

QString Describe(const qm::TextRun& r)
{
    return QStringLiteral("\"%1\" at (%2, %3)").arg(r.text).arg(r.ink.x()).arg(r.ink.y());
}

bool IsMark(const QString& text)
{
    const QString t = text.trimmed();
    return t.size() == 1 && !t.at(0).isLetterOrNumber();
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

} // namespace

QStringList RunProblems(const qm::Surface& s, const RunRules& rules)
{
    QStringList problems;
    const auto& runs = s.runs();
    qm::Surface& surface = const_cast<qm::Surface&>(s);
    const QImage& img = surface.image();
    const QRect picture(0, 0, int(img.width() / img.devicePixelRatio()), int(img.height() / img.devicePixelRatio()));
    const QRect allowed = picture.adjusted(-rules.tolerance, -rules.tolerance, rules.tolerance, rules.tolerance);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const qm::TextRun& a = runs[i];
        if (a.ink.isEmpty())
            continue;
        if (!allowed.contains(a.ink))
            problems << QStringLiteral("%1 leaves the picture %2").arg(Describe(a), s.name());
        for (std::size_t j = i + 1; j < runs.size(); ++j) {
            const qm::TextRun& b = runs[j];
            if (b.ink.isEmpty() || IsMark(a.text) || IsMark(b.text))
                continue;
            if (a.text == b.text && a.px == b.px && a.py == b.py)
                continue;
            if (Overlap(a.ink, b.ink, rules.tolerance))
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
