/*
 * Builds the main window shared by the scattering programs and drives its experiments. Menu items
 * register keys and click handlers that call Choose, which hides the menu, shows the picture and
 * sets the experiment up; in the handler flow it then repeats runs until running_ changes. RunOnce
 * refuses re-entry through busy_, and Vis returns to the menu by clearing running_. ShowComment
 * stores its lines for PaintComment, which the comment box calls back.
 */
#include "common/scattering/scatterwindow.h"

#include "common/fonts.h"
#include "common/keys.h"
#include "common/math/numtext.h"
#include "common/printing.h"
#include "common/runtime.h"
#include "common/shared.h"

namespace qm {

namespace {

// Clears a flag when the scope ends, however it ends.
class BusyScope {
public:
    explicit BusyScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~BusyScope() { flag_ = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& flag_;
};

} // namespace

QString PlainNumber(double value)
{
    // NumStr may give ".5" or "-.5"; the zero goes after the sign, so "-.5" becomes "-0.5".
    QString text = QString::fromStdString(NumStr(value));
    if (text.startsWith(QLatin1Char('.')))
        text.prepend(QLatin1Char('0'));
    else if (text.startsWith(QStringLiteral("-.")))
        text.insert(1, QLatin1Char('0'));
    return text;
}

ScatterWindow::ScatterWindow(RunFlow flow, CommentStyle comments)
    : Form(QStringLiteral("mainWindow")), flow_(flow), commentStyle_(comments)
{
    setClientSize(11910, 8910);
    setBorder(Border::FixedDialog, false);
    setShowInTaskbar(false);
    setFontSpec(QStringLiteral("メイリオ"), 12);
    setBackColor(RGB(224, 224, 224));
    setEndsProgram(true);
    KeyPreview = true;
    surface().setScaleMode(ScalePixels);

    pic = new Picture(this, QStringLiteral("pic"));
    pic->surface().FontName = QStringLiteral("メイリオ");
    pic->surface().FontSize = 12;
    // The picture stays hidden until Choose shows it for an experiment.
    pic->hide();
}

ScatterWindow::~ScatterWindow() = default;

Label* ScatterWindow::MenuLabel(const QString& caption, double leftTw, double topTw, double points)
{
    auto* l = new Label(this, caption);
    SetFontOf(l, QStringLiteral("メイリオ"), points);
    l->setTransparent(true);
    l->setAutoSize(true);
    PlaceTw(l, leftTw, topTw);
    return l;
}

void ScatterWindow::AddMenuItem(int n, QWidget* widget, std::function<void()> choose,
                                std::initializer_list<int> moreKeys)
{
    // For n = 2 the keys are 2, numpad 2 and F2, all bound to the same choose.
    for (int key : {vbKey0 + n, vbKeyNumpad0 + n, vbKeyF1 + n - 1})
        keys_.push_back({key, choose});
    for (int key : moreKeys)
        keys_.push_back({key, choose});
    if (widget)
        AddMenuWidget(widget);
    // Only a Label or a Picture gets the click handler; any other widget is just shown and hidden
    // with the menu.
    if (auto* label = dynamic_cast<Label*>(widget))
        label->Click = choose;
    else if (auto* picture = dynamic_cast<Picture*>(widget))
        picture->Click = choose;
}

void ScatterWindow::AddMenuWidget(QWidget* widget) { menuWidgets_.push_back(widget); }

void ScatterWindow::KeyDown(int& keyCode, int /*shift*/)
{
    // Outside the menu the key is only recorded in LastKey.
    if (!MenuKeysLive()) {
        LastKey = keyCode;
        return;
    }
    // 0 on either row is checked before keys_: it switches paced drawing off (SlowDraw = 0), so
    // these keys never reach an item 0.
    if (keyCode == vbKey0 || keyCode == vbKeyNumpad0) {
        SlowDraw = 0;
        return;
    }
    // The first registered match wins when two items share a key.
    for (const MenuKey& k : keys_) {
        if (k.key == keyCode) {
            k.choose();
            return;
        }
    }
}

void ScatterWindow::Choose(ScatterExperiment& experiment, long mode)
{
    Mode = mode;
    running_ = &experiment;
    pic->setHeightPx(experiment.PicHeightPx());
    Invis();
    pic->show();
    experiment.SetUp();
    // In the timer flow the handler returns at once; otherwise runs repeat here until a run calls
    // BackToMenu, which clears running_, or the program ends.
    if (flow_ == RunFlow::Timer)
        return;
    // The runs live inside this handler; a cancelled dialog or the end leaves.
    while (running_ == &experiment && !Ended())
        RunOnce();
}

// A run sits in its dialog or its paced drawing for a long time; a timer tick
// that comes meanwhile must not start another run inside it.
void ScatterWindow::RunOnce()
{
    // A null running_ means the menu is showing; busy_ blocks a tick that arrives during a run's
    // dialog or paced wait.
    if (busy_ || !running_)
        return;
    // BusyScope clears busy_ however the run leaves.
    BusyScope busy(busy_);
    running_->Run();
}

void ScatterWindow::Paint()
{
    Surface& s = surface();
    s.Cls();
    // The instructions are redrawn from a cleared surface on every paint; the menu screen paints
    // nothing more.
    s.FontSize = InstructionFontSize;
    if (running_)
        running_->PaintInstructions(s);
}

void ScatterWindow::Invis()
{
    for (QWidget* w : menuWidgets_)
        w->hide();
    surface().Refresh();
}

void ScatterWindow::Vis()
{
    surface().Cls();
    pic->hide();
    Mode = MenuMode;
    // Clearing running_ ends the loop in Choose and makes RunOnce do nothing.
    running_ = nullptr;
    for (QWidget* w : menuWidgets_)
        w->show();
    surface().Refresh();
}

void ScatterWindow::ShowComment(const CommentText& lines)
{
    // The lines are kept for PaintComment; the box shows modally, so this returns only once the
    // strip is dismissed.
    commentLines_ = lines;
    CommentBox box(*this);
    if (commentStyle_.fontSize > 0)
        box.picCom->surface().FontSize = commentStyle_.fontSize;
    // The strip sits at the window's left, top × Height() down: with 0.74 and a height of 9000,
    // 6660 below Top().
    box.Move(Left(), Top() + commentStyle_.top * Height());
    box.Show(1);
}

void ScatterWindow::PaintComment(Picture& picCom)
{
    Surface& s = picCom.surface();
    const double w = s.TextWidth(QStringLiteral("A"));
    const double h = s.TextHeight(QStringLiteral("A"));
    // Line i stands at (i + lineOffset) × lineStep heights of "A": by default 0.81, 1.71 and 2.61.
    for (int i = 1; i <= 3; ++i) {
        double x = commentStyle_.left * w;
        const double y = (i + commentStyle_.lineOffset) * commentStyle_.lineStep * h;
        PrintText(s, x, y, commentLines_[static_cast<std::size_t>(i - 1)]);
    }
}

} // namespace qm
