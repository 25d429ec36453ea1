/*
 * Builds a practice window for setting the photon count. The constructor places labels, a
 * digit-only text box and a scroll bar in twips. Load colours the labels, sets the bar's range and
 * paint scale, and shows 5000. Paint prints the instructions, and KeyDown steps the box with the
 * arrow keys. The bar's handlers and the arrow keys both write to the box through showNumber,
 * which also moves the caret to the end. Only Load sets n.
 */
#include "twoslit/helpwindow.h"

#include "common/clock.h"
#include "common/keys.h"
#include "common/language.h"
#include "common/math/numtext.h"

#include <utility>

namespace twoslit {

namespace {

const QString Meiryo = QStringLiteral("メイリオ");
constexpr qm::Color LabelColor = qm::RGB(240, 240, 200);
constexpr qm::Color PointerBlue = qm::RGB(0, 0, 192);

// Sized to its caption and placed at the given twip position.
qm::Label* HelpLabel(QWidget* parent, const QString& caption, double leftTw, double topTw)
{
    auto* l = new qm::Label(parent, caption);
    qm::SetFontOf(l, Meiryo, 12);
    l->setAutoSize(true);
    qm::PlaceTw(l, leftTw, topTw);
    return l;
}

struct PaintedLine {
    double x, y;
    const char* text;
};

// Positions are in the paint scale set in Load. The sub-items under [2] are indented by one unit.
const PaintedLine Lines[] = {
    {0, -0.4, QT_TRANSLATE_NOOP("twoslit", "フォトンの個数を指定する方法は，いくつかあります。")},
    {0, 1, QT_TRANSLATE_NOOP("twoslit", "[1] テキストボックスの中の数値を書き換える。")},
    {0, 2, QT_TRANSLATE_NOOP("twoslit", "[2] 水平スクロールバーを使う（マウス操作だけで済みます）。")},
    {1, 3, QT_TRANSLATE_NOOP("twoslit", " [2A] 左右のボタン Ａ をクリックしてみて下さい。")},
    {1, 4, QT_TRANSLATE_NOOP("twoslit", " [2B] 左右の Ｂ と書いてある部分をクリックしてみて下さい。")},
    {1, 5, QT_TRANSLATE_NOOP("twoslit", " [2C] 真中のつまみ Ｃ をマウスで つかんで左右に動かしてみて下さい。")},
    {0, 6, QT_TRANSLATE_NOOP("twoslit", "[3] キーボードの矢印キー（←，→）を押してみて下さい")},
    {0, 7.5, QT_TRANSLATE_NOOP("twoslit", "このうちのどれか気に入った方法を使って，個数を指定します。")},
};

} // namespace

PhotonCountHelp::PhotonCountHelp(QWidget* owner) : qm::Form(QStringLiteral("frmTwoslitHelp"), owner)
{
    setCaption(qm::Tr("twoslit", "フォトン個数を指定するには"));
    setBorder(qm::Border::Sizable, true);
    setClientSize(10800, 5800);
    setFontSpec(Meiryo, 12);
    setBackColor(qm::RGB(192, 240, 240));
    // Lets the form's KeyDown see arrow presses before the focused control does.
    KeyPreview = true;

    lblHead = HelpLabel(this, qm::Tr("twoslit", "フォトンの個数を指定するには ･･･"), 795, 285);
    txtN = new qm::TextBox(this);
    qm::SetFontOf(txtN, QStringLiteral("Arial"), 14.25);
    qm::PlaceTw(txtN, 1890, 4335, 975, 420);
    Label1 = HelpLabel(this, qm::Tr("twoslit", "← これを，テキストボックスと言います。"), 3075, 4440);
    hsbN = new qm::HScrollBar(this);
    // Lets the scroll bar take the keyboard focus.
    hsbN->setFocusPolicy(Qt::StrongFocus);
    qm::PlaceTw(hsbN, 1470, 4860, 1785, 315);
    Label2 = HelpLabel(this, qm::Tr("twoslit", "← これを，水平スクロールバーと言います。"), 3435, 4905);
    for (qm::Label* l : {Label1, Label2})
        qm::SetForeColor(l, PointerBlue);

    // Twip positions just below the scroll bar, which spans 1470…3255. The two A's mark its ends,
    // the two B's the stretches beside the thumb, and C the middle near 2325.
    const std::array<std::pair<const char16_t*, std::pair<double, double>>, 5> letters{{
        {u"A", {1515, 5235}}, {u"A", {3060, 5235}}, {u"B", {1950, 5205}}, {u"B", {2700, 5190}}, {u"C", {2325, 5250}}}};
    for (std::size_t i = 0; i < letters.size(); ++i) {
        partLetters[i] = HelpLabel(this, QString::fromUtf16(letters[i].first), letters[i].second.first,
                                   letters[i].second.second);
        qm::SetFontOf(partLetters[i], QStringLiteral("Arial"), 12);
        partLetters[i]->setObjectName(QStringLiteral("partLetters(%1)").arg(i));
    }

    const std::pair<QWidget*, const char*> names[] = {
        {lblHead, "lblHead"}, {txtN, "txtN"}, {Label1, "Label1"}, {hsbN, "hsbN"}, {Label2, "Label2"}};
    for (auto [w, name] : names)
        w->setObjectName(QString::fromLatin1(name));

    // Digits and backspace pass through. Any other typed key is cancelled by zeroing it, with a
    // beep.
    txtN->KeyPress = [](int& keyAscii) {
        if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == qm::vbKeyBack)
            return;
        keyAscii = 0;
        qm::Beep();
    };
    // Scroll shares the handler, so dragging the thumb updates the box continuously, not only on
    // release.
    hsbN->Change = [this] { showNumber(hsbN->Value()); };
    hsbN->Scroll = hsbN->Change;
}

void PhotonCountHelp::Load()
{
    for (qm::Label* l : findChildren<qm::Label*>())
        l->setBackColor(LabelColor);
    // Moved to a quarter of the width here, once the window's width is known.
    qm::PlaceTw(lblHead, 0.25 * Width(), 285);
    hsbN->setRange(100, 10000, 10, 100);
    // The scale in which Paint prints Lines: x from −1 to 20, y from −3 to 13.
    surface().Scale(-1, -3, 20, 13);
    n = 5000;
    // The box is written directly as well, so it shows 5000 whatever the bar's setter does.
    hsbN->setValueTo(int(n));
    showNumber(double(n));
}

void PhotonCountHelp::Paint()
{
    qm::Surface& s = surface();
    for (const PaintedLine& line : Lines) {
        s.CurrentX = line.x;
        s.CurrentY = line.y;
        s.Print(qm::Tr("twoslit", line.text));
    }
}

// The arrows step the number in the box by 10 within 100 … 10000; the scroll
// bar stays where it is. The keys are used up here, so that the box's caret and
// the bar do not move as well.
void PhotonCountHelp::KeyDown(int& keyCode, int /*shift*/)
{
    if (keyCode == qm::vbKeyRight) {
        const double v = qm::Val(txtN->Text().toStdString());
        // For example, 5000 becomes 5010. A value of 9990 or more is left as it is.
        if (v < 9990)
            showNumber(v + 10);
        // Zeroed whether or not the number changed, so the key never reaches the box or the bar.
        keyCode = 0;
    } else if (keyCode == qm::vbKeyLeft) {
        const double v = qm::Val(txtN->Text().toStdString()) - 10;
        // Steps only while the result stays above 100.
        if (v > 100)
            showNumber(v);
        keyCode = 0;
    }
}

void PhotonCountHelp::showNumber(double value)
{
    txtN->setTextValue(QString::fromStdString(qm::NumStr(value)));
    // Puts the caret after the last digit, so typing goes on from the end.
    txtN->setSelStart(int(txtN->Text().size()));
}

} // namespace twoslit
