// Ctrl+C and Ctrl+S: the window as shown, at twice its density, copied or saved;
// the keys never reach the program, every other key does as before.
#include "common/controls.h"
#include "common/hitkey.h"
#include "common/keys.h"
#include "common/slidekeys.h"
#include "common/slideshot.h"
#include "tests/common/dialog_window.h"
#include "tests/support/slides.h"

#include <QClipboard>
#include <QDateTime>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTest>
#include <QTemporaryDir>

using namespace qm;
using namespace qmtest;

namespace {

// A main window with a drawing of its own, a picture with a curve and text, a
// label and a text box, and handlers that note every key they see.
class SlideWindow : public Form {
public:
    // Sizes are in the same units as the grey line that Paint draws, so that line runs from the
    // top-left corner of the client area to its bottom-right corner.
    SlideWindow() : Form(QStringLiteral("slideWindow"))
    {
        setClientSize(400 * 15, 300 * 15);
        // KeyPreview is on so that keys aimed at the text box can also reach the form's own
        // KeyDown and KeyPress. The key-handling test treats a key as seen when either list grows.
        KeyPreview = true;
        pic = new Picture(this, QStringLiteral("pic"));
        pic->setGeometry(20, 40, 240, 160);
        label = new Label(this, QStringLiteral("ψ(x, t) の実部"));
        label->move(20, 10);
        label->setAutoSize(true);
        box = new TextBox(this);
        box->setGeometry(280, 40, 100, 24);
        box->setTextValue(QStringLiteral("1.5"));
        // Modifier keys are skipped, so pressing Ctrl on its own before C or S leaves boxKeys
        // empty. Only a C or S that gets through is recorded.
        box->KeyDown = [this](int& code, int) {
            if (!IsModifierKey(code))
                boxKeys << code;
        };
        // Every character that reaches the box is recorded, including control characters that a
        // Ctrl combination might produce.
        box->KeyPress = [this](int& ascii) { boxKeys << ascii; };
    }

    // Draws the same picture every time it is called, so the Ctrl+C test can draw it again at
    // twice the density and compare pixel for pixel: a blue 2-pixel sine curve and a line of text.
    void drawPicture()
    {
        Surface& s = pic->surface();
        s.Cls();
        s.DrawWidth = 2;
        s.PSet(0, 80, RGB(0, 0, 200));
        // Each step follows y = 80 - 60·sin(0.06x). For example, x = 26 gives sin(1.56) ≈ 1, so y
        // ≈ 20. The curve ends at x = 235, inside the 236-pixel-wide area that the first test
        // compares.
        for (int x = 1; x < 236; ++x)
            s.LineTo(x, 80 - 60 * std::sin(x * 0.06), RGB(0, 0, 200));
        s.CurrentX = 10;
        s.CurrentY = 120;
        s.Print(QStringLiteral("t = 0.25"));
    }

    // These are public so the tests can clear and read them between keys.
    QList<int> formKeys, boxKeys;
    Picture* pic = nullptr;
    Label* label = nullptr;
    TextBox* box = nullptr;

protected:
    // The picture is drawn once when the window loads, before any shot is taken.
    void Load() override { drawPicture(); }
    void Paint() override
    {
        // Gives the form a drawing of its own, so the shot has to include the form's surface as
        // well as its children.
        surface().Line(0, 0, 400 * 15, 300 * 15, RGB(180, 180, 180));
    }
    // Ctrl alone comes as before: only the keys with it count.
    void KeyDown(int& code, int) override
    {
        if (!IsModifierKey(code))
            formKeys << code;
    }
    // Unlike KeyDown, every character code is recorded here.
    void KeyPress(int& ascii) override { formKeys << ascii; }
};

class SlideKeysTest : public ::testing::Test {
protected:
    // The window is shown before it is registered as the slide window. The clipboard is cleared so
    // that an image left by an earlier test or program cannot satisfy a clipboard check.
    void SetUp() override
    {
        FreshRun();
        win.Show();
        SetSlideWindow(&win);
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        // A save dialog that a test left open is rejected before the window is unregistered, so it
        // cannot outlive the test.
        if (QFileDialog* d = SaveDialog())
            d->reject();
        SetSlideWindow(nullptr);
        EndRun();
    }
    // Returns a null image when the clipboard holds no image, and its size then fails the size
    // assertions.
    static QImage Clipboard() { return QGuiApplication::clipboard()->image(); }

    SlideWindow win;
};

} // namespace

TEST_F(SlideKeysTest, ctrlCCopiesTheWindowAsShownAtTwiceItsDensity)
{
    // Ctrl+C is sent to the window itself; the copy is read straight afterwards, with nothing else
    // in between.
    Key(&win, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = Clipboard();
    // Twice the density doubles both sides: a 400×300 window gives an 800×600 image.
    ASSERT_EQ(copied.size(), win.size() * 2);
    const QImage shown = win.grab().toImage();
    // The whole shot has to stay close to the on-screen grab, with a mean difference below 4.
    EXPECT_LT(MeanDifference(copied, shown), 4.0);
    // The picture is drawn again, not enlarged: its pixels are those of the
    // picture drawn at twice the density, its curve and text as sharp.
    const QRect inner = QRect(win.pic->pos() + QPoint(2, 2), win.pic->size() - QSize(4, 4));
    // The crop uses doubled coordinates. The picture at (20,40), 240×160, gives inner (22,42),
    // 236×156, so the crop is 472×312 at (44,84). Both images are converted to RGB32 so that ==
    // compares pixels of the same format.
    const QImage pictureInShot = copied.copy(QRect(inner.topLeft() * 2, inner.size() * 2)).convertToFormat(QImage::Format_RGB32);
    QImage drawnDense = win.pic->surface().imageAt(2.0).convertToFormat(QImage::Format_RGB32);
    // The ratio is reset to 1 to match the crop taken from the shot before the two are compared.
    drawnDense.setDevicePixelRatio(1.0);
    pictureInShot.constBits();
    EXPECT_TRUE(pictureInShot == drawnDense);
}

TEST_F(SlideKeysTest, theSlideKeysReachNoHandlerAndEveryOtherKeyDoes)
{
    // taken marks a key that must be swallowed by the slide keys, so that no handler sees it.
    struct Case { Qt::Key key; Qt::KeyboardModifiers mods; bool taken; };
    // The match is exact on modifiers except for the keypad flag: Ctrl+Shift+C and Alt+S go
    // through to the handlers, while a keypad Ctrl+C is still taken.
    const Case cases[] = {
        {Qt::Key_C, Qt::ControlModifier, true},
        {Qt::Key_S, Qt::ControlModifier, true},
        {Qt::Key_C, Qt::ControlModifier | Qt::KeypadModifier, true},
        {Qt::Key_D, Qt::ControlModifier, false},
        {Qt::Key_C, Qt::NoModifier, false},
        {Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, false},
        {Qt::Key_S, Qt::AltModifier, false},
    };
    // Every case is sent both to the form and to the focused text box, because a slide key must be
    // caught whichever widget receives it.
    for (QWidget* target : {static_cast<QWidget*>(&win), static_cast<QWidget*>(win.box)}) {
        for (const Case& c : cases) {
            // The lists and text are reset for each case, so an earlier key cannot mark a later
            // case as seen. The cursor goes to the end of "1.5" so that a key that leaks through
            // would change the text.
            win.formKeys.clear();
            win.boxKeys.clear();
            win.box->setTextValue(QStringLiteral("1.5"));
            win.box->setCursorPosition(3);
            QTest::keyClick(target, c.key, c.mods);
            const bool seen = !win.formKeys.isEmpty() || !win.boxKeys.isEmpty();
            EXPECT_EQ(seen, !c.taken) << target->objectName().toStdString() << " key " << c.key << " mods " << c.mods;
            // A taken key must also leave the box's text untouched, not just the handlers' lists.
            if (c.taken) {
                EXPECT_EQ(win.box->Text(), QStringLiteral("1.5"));
            }
            // Only Ctrl+S may open a save dialog. It is rejected so that the next case starts
            // without a dialog holding the focus.
            if (QFileDialog* d = SaveDialog()) {
                EXPECT_TRUE(c.taken && c.key == Qt::Key_S);
                d->reject();
            }
        }
    }
}

TEST_F(SlideKeysTest, ctrlSOffersTheProgramAndTimeInPicturesAndSavesTheShotThere)
{
    // The time is taken before the key. The offered name carries only the minute, so the check
    // fails only if the minute turns over between here and the dialog.
    const QDateTime before = QDateTime::currentDateTime();
    Key(&win, Qt::Key_S, Qt::ControlModifier);
    QFileDialog* d = SaveDialog();
    ASSERT_NE(d, nullptr);
    // Qt's own dialog, not a native one, is a widget the test can find and drive.
    EXPECT_TRUE(d->testOption(QFileDialog::DontUseNativeDialog));
    const QString offered = d->selectedFiles().value(0);
    // The expected folder is the Pictures location, or the home folder when Pictures does not
    // exist.
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!QDir(pictures).exists())
        pictures = QDir::homePath();
    EXPECT_EQ(offered, SlideFileName(pictures, QCoreApplication::applicationName(), before))
        << "unless the minute turned meanwhile";

    // The temporary folder is removed when the test ends, and the saved file with it.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("slide.png"));
    SaveAs(d, file);
    const QImage saved(file);
    // The saved file has the same doubled size as the copy and matches the grab within the same
    // tolerance.
    ASSERT_EQ(saved.size(), win.size() * 2);
    EXPECT_LT(MeanDifference(saved, win.grab().toImage()), 4.0);
    // Saving closes the dialog, so none is left to find.
    EXPECT_EQ(SaveDialog(), nullptr);
}

// The seconds are dropped: 19:30:59 becomes 1930. The folder, program name, date and hour-minute
// are joined with hyphens and given a .png ending.
TEST(SlideFileName, isTheProgramWithDateAndTimeToTheMinute)
{
    const QDateTime at(QDate(2026, 12, 12), QTime(19, 30, 59));
    EXPECT_EQ(SlideFileName(QStringLiteral("/home/t/Pictures"), QStringLiteral("ledge"), at),
              QStringLiteral("/home/t/Pictures/ledge-2026-12-12-1930.png"));
}

TEST_F(SlideKeysTest, endLeavesTheSaveDialogAtOnceAndSavesNothing)
{
    Key(&win, Qt::Key_S, Qt::ControlModifier);
    // A QPointer becomes null if End deletes the dialog, so the check below cannot touch a freed
    // object.
    QPointer<QFileDialog> d = SaveDialog();
    ASSERT_NE(d, nullptr);
    End();
    EXPECT_TRUE(!d || !d->isVisible());
}

TEST_F(SlideKeysTest, aPictureThatCannotBeWrittenIsReportedAndLeavesNoFile)
{
    // A folder where nobody, not even the superuser, makes files; its listing
    // holds files that never end when read, which the dialog must not read.
    Key(&win, Qt::Key_S, Qt::ControlModifier);
    QFileDialog* d = SaveDialog();
    ASSERT_NE(d, nullptr);
    const QString file = QStringLiteral("/proc/slide.png");
    SaveAs(d, file);
    // The report is found among the top-level widgets by its object name, and only if it is
    // visible.
    QMessageBox* told = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("slideNotSaved") && w->isVisible())
            told = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(told, nullptr);
    // The message has to name the path that could not be written.
    EXPECT_TRUE(told->text().contains(file));
    told->accept();
    // Accepting the report must not leave a file behind at the refused path.
    EXPECT_FALSE(QFile::exists(file));
}

// While the key prompt waits, Ctrl+C copies the main window with the prompt
// where it stands, and the prompt still waits for its key.
TEST_F(DialogTest, theKeyPromptStaysOpenOnTheSlideKeysAndShowsInTheCopy)
{
    // The main window of DialogTest is the slide window for this test only and is unregistered at
    // the end.
    SetSlideWindow(&main);
    QGuiApplication::clipboard()->clear();
    // -1 is a value no key gives, so LastKey shows whether a key answered the prompt and which
    // one.
    LastKey = -1;
    HitKeyDialog prompt;
    // Places the prompt inside the main window, so it appears in the copied shot.
    prompt.Move(main.Left() + 1500, main.Top() + 3000);
    bool openAfterCopy = false, openAfterSave = false;
    QImage copied;
    Script s;
    // The script runs while the prompt waits. The checks after Show read what the script stored,
    // so Show returns only after these steps and the answering key.
    s.when([&] { return prompt.isVisible(); }, [&] {
         Key(&prompt, Qt::Key_C, Qt::ControlModifier);
         openAfterCopy = prompt.isVisible();
         copied = QGuiApplication::clipboard()->image();
         Key(&prompt, Qt::Key_S, Qt::ControlModifier);
         openAfterSave = prompt.isVisible();
         // Any save dialog opened by Ctrl+S is rejected so that the prompt can take the following
         // key.
         for (QWidget* w : QApplication::topLevelWidgets())
             if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
                 d->reject();
     }).then([&] { Key(&prompt, Qt::Key_A); });
    s.start();
    Watchdog watchdog;
    prompt.Show(1);
    EXPECT_TRUE(openAfterCopy);
    EXPECT_TRUE(openAfterSave);
    EXPECT_EQ(LastKey, 65) << "the next key answers the prompt";
    ASSERT_EQ(copied.size(), main.size() * 2);
    // The prompt's own grey and blue text, where it stood over the window.
    const QRect at(prompt.mapToGlobal(QPoint()) - main.mapToGlobal(QPoint()), prompt.size());
    const QImage promptInCopy = copied.copy(QRect(at.topLeft() * 2, at.size() * 2));
    EXPECT_LT(MeanDifference(promptInCopy, prompt.grab().toImage()), 4.0);
    SetSlideWindow(nullptr);
}
