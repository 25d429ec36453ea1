// Shows one shared dialog over a main window, as a program would, and reports
// how much processor time the process takes while the student has not answered;
// optionally saves a picture of the window and the dialog.
//
//   bench_dialog_idle DIALOG [--cpu SECONDS] [--shot FILE.png]
//   DIALOG: num, input, opt, hitkey, comment, speed
#include "common/comment.h"
#include "common/controls.h"
#include "common/display.h"
#include "common/form.h"
#include "common/hitkey.h"
#include "common/numdialog.h"
#include "common/numoptdialog.h"
#include "common/printing.h"
#include "common/runtime.h"
#include "common/shared.h"
#include "common/signs.h"
#include "common/speed.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

namespace {

// User and system time of this process, in seconds.
double CpuSeconds()
{
    // Reads the Linux per-process stat file; if it cannot be opened the result is 0, so a
    // measurement then reports no processor time.
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // The last ')' is searched, so a ')' inside the command name cannot shift the fields.
    const QByteArray line = stat.readAll();
    // The fields after the command name, which is in parentheses.
    const QList<QByteArray> f = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // After the name, index 0 is the process state; indices 11 and 12 are the user and system
    // times in clock ticks, and sysconf gives the ticks per second.
    return (f.value(11).toDouble() + f.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

// A main window that also implements the three painter interfaces, drawing the prompts below.
class MainWindow : public qm::Form,
                   public qm::NumPromptPainter,
                   public qm::InputPromptPainter,
                   public qm::CommentPainter {
public:
    explicit MainWindow(QString dialog) : Form(QStringLiteral("mainWindow")), dialog_(std::move(dialog))
    {
        setBorder(qm::Border::FixedSingle, true, true);
        setCaption(QStringLiteral("共有ダイアログ"));
        setClientSize(794 * 15, 594 * 15);
        setEndsProgram(true);
        // The step-potential program's frame: a 50 ms timer whose tick asks.
        timer_ = new qm::TimerControl(this, 50);
        timer_->Timer = [this] {
            // The timer keeps ticking while ask() is inside a dialog, so busy_ stops a second
            // dialog from opening. Once the first dialog returns, the program ends.
            if (busy_)
                return;
            busy_ = true;
            ask();
            busy_ = false;
            qm::End();
        };
    }

    void PaintNum(qm::Picture& pic) override
    {
        qm::Surface& s = pic.surface();
        // x is kept in a variable and passed to each print call in turn, so the pieces are placed
        // in sequence along one line.
        double x = 1.5 * s.TextWidth(QStringLiteral("A"));
        const double y = 0.1 * s.TextHeight(QStringLiteral("A"));
        qm::PrintV0(s, x, y);
        qm::PrintText(s, x, y, QStringLiteral(" の値を指定して下さい"));
    }

    void PaintInput(qm::Picture& picNum) override
    {
        qm::Surface& s = picNum.surface();
        // Pixel scale, so the fixed y of 5 means 5 pixels from the top.
        s.setScaleMode(qm::ScalePixels);
        double x = 0;
        qm::PrintText(s, x, 5, QStringLiteral(" ポテンシャルの高さ "));
        qm::PrintV0(s, x, 5);
        qm::PrintText(s, x, 5, QStringLiteral(" ？ (＜36)"));
    }

    void PaintComment(qm::Picture& picCom) override
    {
        qm::Surface& s = picCom.surface();
        const QString lines[] = {QStringLiteral("これは，斥力のポテンシャル階段がとても高い場合です。"),
                                 QStringLiteral("波動関数は，ポテンシャル階段の中に ほとんど滲入できず，完全に"),
                                 QStringLiteral("反射されます。これは，古典力学での粒子の反射運動によく似ています。")};
        for (int i = 0; i < 3; ++i) {
            double x = 0.3 * s.TextWidth(QStringLiteral("A"));
            // Line i sits at (i + 0.9) × 0.9 text heights: 0.81, 1.71 and 2.61 for the three
            // lines.
            qm::PrintText(s, x, (i + 1 - 0.1) * 0.9 * s.TextHeight(QStringLiteral("A")), lines[i]);
        }
    }

    std::function<void(QWidget*)> whenShown;

protected:
    void Load() override
    {
        qm::InitDisplay(*this);
        CenterOnScreen();
    }

    void Paint() override
    {
        qm::Surface& s = surface();
        s.FontSize = 13.3;
        double x = s.TextWidth(QStringLiteral("A"));
        qm::PrintText(s, x, 2 * s.TextHeight(QStringLiteral("A")), QStringLiteral("  階段ポテンシャルの高さ "));
        qm::PrintV0(s, x, 2 * s.TextHeight(QStringLiteral("A")));
        qm::PrintText(s, x, 2 * s.TextHeight(QStringLiteral("A")),
                      QStringLiteral(" をいろいろに変えて, 平面波が ぶつかる様子を観察して下さい｡"));
    }

private:
    template <class D> void showOver(D& d, double leftPart, double topPart)
    {
        // Places the dialog at fractions of the main window's size from its top-left corner, for
        // example 0.65 and 0.22 for the num dialog.
        d.Move(Left() + leftPart * Width(), Top() + topPart * Height());
        // Queued before Show, so it runs when events are next processed, after the dialog is on
        // screen. With d as the context object, the call is dropped if the dialog is destroyed
        // first.
        QTimer::singleShot(0, &d, [this, &d] {
            if (whenShown)
                whenShown(&d);
        });
        d.Show(1);
    }

    void ask()
    {
        // An unknown name shows no dialog: ask returns at once and the timer ends the program.
        if (dialog_ == QLatin1String("num")) {
            qm::AllowMinus = qm::AllowPoint = 1;
            qm::NumDialog d(*this);
            d.hsbNum->setRange(0, 800, 1, 10);
            qm::NumMin = -4;
            qm::NumMax = 4;
            d.hsbNum->setValueTo(445);
            d.txtNum->setTextValue(QStringLiteral("0.45"));
            showOver(d, 0.65, 0.22);
        } else if (dialog_ == QLatin1String("input")) {
            qm::NumInputDialog d(*this);
            d.txtNum->setTextValue(QStringLiteral(" 7"));
            showOver(d, 0.05, 0.92);
        } else if (dialog_ == QLatin1String("opt")) {
            qm::Parity = 1;
            qm::NumOptDialog d;
            d.txtNum->setTextValue(QStringLiteral(" .5"));
            showOver(d, 0, 0.86);
        } else if (dialog_ == QLatin1String("hitkey")) {
            qm::HitKeyDialog d;
            showOver(d, 0, 0.7);
        } else if (dialog_ == QLatin1String("comment")) {
            qm::CommentBox d(*this);
            showOver(d, 0, 0.74);
        } else if (dialog_ == QLatin1String("speed")) {
            qm::SpeedDialog d;
            d.lblSpeedValue->setCaption(QStringLiteral("2.5"));
            showOver(d, 0.2, 0.25);
        }
    }

    QString dialog_;
    qm::TimerControl* timer_;
    bool busy_ = false;
};

// The main window with the dialog drawn over it where it stands.
void SaveShot(MainWindow& main, QWidget* dialog, const QString& file)
{
    QImage shot;
    // The offscreen platform has no screen to grab, so the shot is composed: the main window's
    // image with the dialog's image painted at its offset from the main window.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        shot = main.grab().toImage();
        QPainter p(&shot);
        const QRect at(dialog->geometry().topLeft() - main.geometry().topLeft(), dialog->size());
        p.drawPixmap(at.topLeft(), dialog->grab());
        // Where a window manager would put the dialog's frame.
        p.setPen(QColor(64, 64, 64));
        p.drawRect(at.adjusted(-1, -1, 0, 0));
    } else {
        // Otherwise the whole screen is grabbed, so anything else visible there is in the picture
        // too.
        shot = main.screen()->grabWindow(0).toImage();
    }
    shot.save(file);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_dialog_idle num|input|opt|hitkey|comment|speed [--cpu SECONDS] [--shot FILE]\n");
        return 2;
    }
    // Only positions above 0 count, because index 0 is the program's name. A flag without a value
    // reads as empty, so "--cpu" alone gives 0 seconds and no measurement.
    const int cpuAt = args.indexOf(QStringLiteral("--cpu"));
    const double seconds = cpuAt > 0 ? args.value(cpuAt + 1).toDouble() : 0;
    const int shotAt = args.indexOf(QStringLiteral("--shot"));
    const QString shotFile = shotAt > 0 ? args.value(shotAt + 1) : QString();

    MainWindow main(args[1]);
    // Runs for the dialog once it is shown. With a shot file the picture is taken 700 ms later,
    // and the program ends there unless a CPU measurement is still running.
    main.whenShown = [&](QWidget* dialog) {
        if (!shotFile.isEmpty())
            QTimer::singleShot(700, dialog, [&main, dialog, shotFile, seconds] {
                SaveShot(main, dialog, shotFile);
                if (seconds <= 0)
                    qm::End();
            });
        if (seconds > 0) {
            // The baseline is taken once the dialog is up, so start-up work is not counted. For
            // example, 0.050 s used over 10 s prints 0.50 % of one core.
            const double cpu0 = CpuSeconds();
            QTimer::singleShot(int(seconds * 1000), dialog, [cpu0, seconds] {
                const double used = CpuSeconds() - cpu0;
                std::printf("waiting %.1f s in the dialog took %.3f s of processor time: %.2f %% of one core\n",
                            seconds, used, 100.0 * used / seconds);
                qm::End();
            });
        }
    };
    main.Show();
    // The event loop runs only if End has not already been called by the time Show returns.
    if (!qm::Ended())
        app.exec();
    return 0;
}
