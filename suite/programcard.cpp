/*
 * Draws one program as a card of fixed width and turns left clicks, Enter and Space on it into the
 * activated signal. All geometry comes from layout(), which stacks the picture box, the key square
 * with the title beside it, the line on what the program shows and the pages text down the card.
 * neededHeight, textsFit, pictureBoxPixels and paintEvent all read that one layout, so the size,
 * the fit check, the thumbnail scale and the drawing agree. Keyboard focus marks the current card:
 * focus changes only repaint, and paintEvent gives the focused card a heavier border and a tinted
 * fill.
 */
#include "suite/programcard.h"

#include "common/fonts.h"
#include "common/language.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace suite {
namespace {

constexpr int CardWidth = 260;
constexpr int Padding = 8;
constexpr int PictureHeight = 156;
constexpr int KeySide = 26;
constexpr int Gap = 4;
constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// The 10000-pixel-tall box only bounds the measurement, so wrapping depends on width alone. Empty
// text takes no height, but layout still adds the Gap after it.
int WrappedHeight(const QFont& font, int width, const QString& text)
{
    if (text.isEmpty())
        return 0;
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 10000), TextFlags, text).height();
}

} // namespace

// English takes the entry's summary and any other language its line. The choice is made once here,
// so a later change of language does not reach a card that already exists.
ProgramCard::ProgramCard(const ProgramEntry& entry, const QString& keyLabel, QWidget* parent)
    : QWidget(parent), entry_(entry), keyLabel_(keyLabel),
      line_(qm::CurrentLanguage() == qm::Language::English ? entry.summary : entry.line),
      titleFont_(qm::MakeFont(LauncherFace, 11, true)), textFont_(qm::MakeFont(LauncherFace, 10)),
      keyFont_(qm::MakeFont(LauncherFace, 12, true))
{
    // StrongFocus lets Tab and clicks give the card focus, which is what makes it current and
    // brings Enter and Space to keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(TitleOf(entry));
    setAccessibleDescription(line_);
    setFixedSize(CardWidth, neededHeight());
}

ProgramCard::Layout ProgramCard::layout() const
{
    // Measured at the card's designed width, so it holds before the card is sized.
    const int inner = CardWidth - 2 * Padding;
    Layout l;
    l.picture = QRect(Padding, Padding, inner, PictureHeight);
    // Example: the picture spans y 8 to 163, so the key and title row starts at 164 + 4 + 2 = 170.
    int y = l.picture.bottom() + 1 + Gap + 2;
    l.key = QRect(Padding, y, KeySide, KeySide);
    // Example: the key's right edge is 8 + 26 - 1 = 33, so the title starts at 40 and is 260 - 8 -
    // 40 = 212 pixels wide.
    const int titleLeft = l.key.right() + 1 + 6;
    const int titleWidth = CardWidth - Padding - titleLeft;
    const int titleHeight = WrappedHeight(titleFont_, titleWidth, TitleOf(entry_));
    // At least KeySide tall, so a one-line title is centred against the key square rather than
    // hugging its top.
    l.title = QRect(titleLeft, y, titleWidth, std::max(KeySide, titleHeight));
    y = l.title.bottom() + 1 + Gap;
    l.line = QRect(Padding, y, inner, WrappedHeight(textFont_, inner, line_));
    y = l.line.bottom() + 1 + Gap;
    l.pages = QRect(Padding, y, inner, WrappedHeight(textFont_, inner, entry_.pages));
    return l;
}

int ProgramCard::neededHeight() const
{
    // The Padding below the pages text mirrors the Padding above the picture.
    return layout().pages.bottom() + 1 + Padding;
}

bool ProgramCard::textsFit() const
{
    const Layout l = layout();
    // The layout is always measured at CardWidth, whatever the card's current size. A card made
    // narrower, or shorter than its texts need, fails here, even within the 4-pixel margin allowed
    // on each side.
    const QRect inside = rect().adjusted(Padding / 2, Padding / 2, -Padding / 2, -Padding / 2);
    for (const QRect& r : {l.key, l.title, l.line, l.pages})
        if (!inside.contains(r))
            return false;
    return true;
}

QSize ProgramCard::pictureBoxPixels() const
{
    // Example: the 244 x 156 box at a device pixel ratio of 2 is 488 x 312 pixels, the size a
    // thumbnail must have to look sharp.
    return layout().picture.size() * devicePixelRatioF();
}

void ProgramCard::setPicture(const QImage& picture)
{
    picture_ = picture;
    // With the ratio set, deviceIndependentSize in paintEvent gives logical pixels, so a 488 x 312
    // image at ratio 2 fills the 244 x 156 box.
    picture_.setDevicePixelRatio(devicePixelRatioF());
    update();
}

void ProgramCard::paintEvent(QPaintEvent*)
{
    const Layout l = layout();
    const bool current = hasFocus();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(current ? QColor(0x20, 0x60, 0xc0) : QColor(0xa0, 0xa0, 0xb0), current ? 3 : 1));
    p.setBrush(current ? QColor(0xe4, 0xee, 0xff) : QColor(Qt::white));
    // Inset by 1.5 so the 3-pixel border of the focused card is not clipped at the widget's edge.
    p.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 6, 6);

    if (hasPicture()) {
        const QSizeF shown = picture_.deviceIndependentSize();
        // A picture scaled with its shape kept is smaller than the box on one side. Example: a
        // 200-wide picture starts at x = 8 + (244 - 200) / 2 = 30.
        const QPointF at(l.picture.x() + (l.picture.width() - shown.width()) / 2,
                         l.picture.y() + (l.picture.height() - shown.height()) / 2);
        p.drawImage(at, picture_);
    } else {
        // No picture of this program yet: its title stands in the picture's place.
        p.setPen(QColor(0x60, 0x60, 0x80));
        p.setFont(qm::MakeFont(LauncherFace, 14, true));
        p.drawText(l.picture, Qt::AlignCenter | Qt::TextWordWrap, TitleOf(entry_));
    }

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x40, 0x90));
    p.drawRoundedRect(l.key, 4, 4);
    p.setPen(Qt::white);
    p.setFont(keyFont_);
    p.drawText(l.key, Qt::AlignCenter, keyLabel_);

    p.setPen(Qt::black);
    p.setFont(titleFont_);
    p.drawText(l.title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, TitleOf(entry_));
    p.setFont(textFont_);
    p.setPen(QColor(0x30, 0x30, 0x30));
    p.drawText(l.line, TextFlags, line_);
    p.setPen(QColor(0x1a, 0x4f, 0x8a));
    p.drawText(l.pages, TextFlags, entry_.pages);
}

void ProgramCard::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    // Return, the keypad's Enter and Space all activate. Other keys go to QWidget's handler, which
    // leaves them for the parent widget.
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit activated();
        return;
    default:
        QWidget::keyPressEvent(e);
    }
}

void ProgramCard::mousePressEvent(QMouseEvent* e)
{
    // Only a left press that began on this card arms the click. setFocus makes the card current
    // even if the press is never released over it.
    if (e->button() == Qt::LeftButton) {
        pressed_ = true;
        setFocus(Qt::MouseFocusReason);
    }
}

void ProgramCard::mouseReleaseEvent(QMouseEvent* e)
{
    // A release outside the card, or without a press of its own, cancels the click, as on a push
    // button.
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    if (click)
        emit activated();
}

// Focus decides the border and fill in paintEvent, so gaining or losing it only needs a repaint.
void ProgramCard::focusInEvent(QFocusEvent*) { update(); }
void ProgramCard::focusOutEvent(QFocusEvent*) { update(); }

} // namespace suite
