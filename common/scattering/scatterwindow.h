#pragma once
// The main window shared by the scattering programs: the menu of experiments with
// its labels and keys, the drawing picture, the instruction lines of the running
// experiment, and the comment strip. Each program adds its own texts, its dialog
// and its experiments, and says whether runs follow each other on a timer or in a
// loop inside the handler that chose the experiment.
#include "common/comment.h"
#include "common/controls.h"
#include "common/form.h"
#include "common/numdialog.h"
#include "common/scattering/scatterhost.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace qm {

// Where and how the comment strip writes its lines.
struct CommentStyle {
    double top = 0.74;        // the strip's top, as a fraction of the window's height
    double fontSize = 0;      // the strip's own size when 0
    double left = 0.3;        // x of every line, in widths of "A"
    double lineOffset = -0.1; // line i stands at (i + lineOffset) × lineStep heights of "A"
    double lineStep = 0.9;
};

// A value as a dialog's box offers it unformatted: the shortest text, with a zero
// before a leading point ("0.5", "-1", "10").
QString PlainNumber(double value);

enum class RunFlow {
    Timer,     // a timer starts one run after another
    Handler,   // the handler that chose the experiment runs until the menu returns
};

class ScatterWindow : public Form, public NumPromptPainter, public CommentPainter, public ScatterHost {
public:
    ScatterWindow(RunFlow flow, CommentStyle comments);
    ~ScatterWindow() override;

    static constexpr long MenuMode = 0;
    long Mode = MenuMode;   // the program's number for the running experiment
    Picture* pic = nullptr;

    // Chooses an experiment as its menu item does: the menu gives way to the
    // picture; mode is the program's number for the experiment.
    void Choose(ScatterExperiment& experiment, long mode);
    // Hides the menu; Vis clears the window and brings the menu back.
    void Invis();
    void Vis();
    ScatterExperiment* running() const { return running_; }

    Picture& DrawingPicture() override { return *pic; }
    Form& HostWindow() override { return *this; }
    void ShowComment(const CommentText& lines) override;
    void BackToMenu() override { Vis(); }
    void PaintComment(Picture& picCom) override;

protected:
    // A menu label, transparent and sized to its caption, in the window's font.
    Label* MenuLabel(const QString& caption, double leftTw, double topTw, double points);
    // Item n of the menu: its digit, numeric-pad digit and function key, and the
    // widget clicked for it (hidden with the menu). Other keys may be added.
    void AddMenuItem(int n, QWidget* widget, std::function<void()> choose, std::initializer_list<int> moreKeys = {});
    // Shown and hidden with the menu, but chooses nothing.
    void AddMenuWidget(QWidget* widget);
    // Whether the menu's keys act; elsewhere a key is only kept in LastKey.
    virtual bool MenuKeysLive() const { return Mode == MenuMode; }
    // Runs the chosen experiment once, unless a run is still going on.
    void RunOnce();

    double InstructionFontSize = 13.3;

    void Paint() override;
    void KeyDown(int& keyCode, int shift) override;

private:
    struct MenuKey {
        int key;
        std::function<void()> choose;
    };
    RunFlow flow_;
    CommentStyle commentStyle_;
    CommentText commentLines_;
    std::vector<MenuKey> keys_;
    std::vector<QWidget*> menuWidgets_;
    ScatterExperiment* running_ = nullptr;
    bool busy_ = false;
};

} // namespace qm
