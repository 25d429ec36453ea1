// The numeric dialogs as a student meets them: keys typed and refused, the Up
// and Down keys, the scroll bar, pasted text, OK and Cancel, and a caller that
// asks again until the number is in range.
#include "tests/common/dialog_window.h"
#include "common/keys.h"
#include "common/numoptdialog.h"
#include "common/math/numtext.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <cmath>
#include <memory>

using namespace qm;
using namespace qmtest;

namespace {

// Turns a dialog variant into the label added to a failed expectation, so a failing table row says
// which dialog it came from; "?" covers a value outside the enumeration.
const char* Name(NumVariant v)
{
    switch (v) {
    case NumVariant::ScrollBar: return "scroll-bar dialog";
    case NumVariant::WidePrompt: return "wide-prompt dialog";
    case NumVariant::Option: return "even/odd dialog";
    }
    return "?";
}

// Builds the dialog for a variant behind the shared NumEntryForm base, so one table can drive all
// three. The scroll-bar and wide-prompt dialogs take the main window; the even/odd dialog is built
// without it. Null comes back only for a value outside the enumeration.
std::unique_ptr<NumEntryForm> MakeDialog(NumVariant v, DialogWindow& main)
{
    switch (v) {
    case NumVariant::ScrollBar: return std::make_unique<NumDialog>(main);
    case NumVariant::WidePrompt: return std::make_unique<NumInputDialog>(main);
    case NumVariant::Option: return std::make_unique<NumOptDialog>();
    }
    return nullptr;
}

// One value for each of the globals AllowPoint, AllowComma and AllowMinus. set writes all three
// together, so each table row starts from its own key-filter state rather than whatever the
// previous row left behind.
struct Allowed {
    long point, comma, minus;
    void set() const
    {
        AllowPoint = point;
        AllowComma = comma;
        AllowMinus = minus;
    }
};
// The two settings most rows use: every optional character refused, or every one accepted.
constexpr Allowed None{0, 0, 0}, All{1, 1, 1};

class NumDialogTest : public DialogTest {};

// One row: the variant, its allowed characters, the keys typed, the text the box must then show,
// and how many beeps the refused keys must cost.
struct TypedText {
    NumVariant variant;
    Allowed allowed;
    const char* typed;
    const char* shown;
    long beeps;
};

TEST_F(NumDialogTest, typedCharactersPassTheKeyFilterOrAreDroppedWithABeep)
{
    using enum NumVariant;
    // The variants filter differently. Under None the scroll-bar dialog turns "1.5" into "15" at
    // the cost of one beep. Under All, "1e5 x+" keeps "15" and beeps four times, once each for e,
    // space, x and +. The even/odd dialog keeps the point and comma even under None, yet refuses
    // the minus even under All.
    const TypedText cases[] = {
        {ScrollBar, None, "0123456789", "0123456789", 0},
        {ScrollBar, None, "-", "", 1},
        {ScrollBar, None, "1.5", "15", 1},
        {ScrollBar, None, "1,5", "15", 1},
        {ScrollBar, All, "-1.5,2", "-1.5,2", 0},
        {ScrollBar, All, "1e5 x+", "15", 4},
        {WidePrompt, None, "-7.5", "75", 2},
        {WidePrompt, All, "-7.5", "-7.5", 0},
        {WidePrompt, All, "7a", "7", 1},
        {Option, None, "2.5,3", "2.5,3", 0},
        {Option, All, "-2.5", "2.5", 1},
        {Option, All, "E=2", "2", 2},
    };
    for (const TypedText& c : cases) {
        c.allowed.set();
        auto dialog = MakeDialog(c.variant, main);
        dialog->Show();
        // The beep counter is shared and keeps counting across rows, so each row measures only its
        // own difference.
        const long before = sounds.beeps();
        QTest::keyClicks(dialog->txtNum, QString::fromUtf8(c.typed));
        EXPECT_EQ(dialog->txtNum->Text(), QString::fromUtf8(c.shown)) << Name(c.variant) << " typed " << c.typed;
        EXPECT_EQ(sounds.beeps() - before, c.beeps) << Name(c.variant) << " typed " << c.typed;
    }
}

// "123", then Backspace drops the 3, Home moves the caret to the front, and Delete drops the 1,
// which leaves "2". None of these keys may beep in any variant.
TEST_F(NumDialogTest, backspaceAndEditingKeysWorkWithoutABeep)
{
    for (NumVariant v : {NumVariant::ScrollBar, NumVariant::WidePrompt, NumVariant::Option}) {
        auto dialog = MakeDialog(v, main);
        dialog->Show();
        QTest::keyClicks(dialog->txtNum, QStringLiteral("123"));
        QTest::keyClick(dialog->txtNum, Qt::Key_Backspace);
        QTest::keyClick(dialog->txtNum, Qt::Key_Home);
        QTest::keyClick(dialog->txtNum, Qt::Key_Delete);
        EXPECT_EQ(dialog->txtNum->Text(), QStringLiteral("2")) << Name(v);
    }
    EXPECT_EQ(sounds.beeps(), 0);
}

// Only the scroll-bar dialog copies every typed key into LastKey, refused ones included ('x' and
// '-' with nothing allowed). Zeroing LastKey before the wide-prompt dialog shows that that dialog
// never touches it.
TEST_F(NumDialogTest, theScrollBarDialogKeepsTheCodeOfEveryTypedCharacterInLastKey)
{
    NumDialog dialog(main);
    dialog.Show();
    for (char c : {'7', 'x', '-'}) {
        QTest::keyClick(dialog.txtNum, c);
        EXPECT_EQ(LastKey, c) << "typed " << c;
    }
    LastKey = 0;
    NumInputDialog wide(main);
    wide.Show();
    QTest::keyClick(wide.txtNum, '7');
    EXPECT_EQ(LastKey, 0) << "the wide-prompt dialog leaves LastKey alone";
}

// caretAfter is SelStart after the key; parityAfter is the value the global Parity must then hold.
struct ArrowKey {
    NumVariant variant;
    Qt::Key key;
    const char* before;
    const char* after;
    int caretAfter;
    long parityAfter;
};

TEST_F(NumDialogTest, arrowKeysBringBackClearMoveOrToggle)
{
    using enum NumVariant;
    EnteredText = QStringLiteral("2.75");
    // With EnteredText at "2.75", Up on an empty box brings that answer back with the caret after
    // its four characters, while Up on "13" leaves the text alone. Down clears the box. Left and
    // Right move the caret only in the scroll-bar dialog. The wide-prompt caret stays at the end,
    // and in the even/odd dialog both keys toggle Parity from 0 to 1 instead of moving.
    const ArrowKey cases[] = {
        {ScrollBar, Qt::Key_Up, "", "2.75", 4, 0},
        {WidePrompt, Qt::Key_Up, "", "2.75", 4, 0},
        {Option, Qt::Key_Up, "", "2.75", 4, 0},
        {ScrollBar, Qt::Key_Up, "13", "13", 2, 0},
        {Option, Qt::Key_Up, "13", "13", 2, 0},
        {ScrollBar, Qt::Key_Down, "13", "", 0, 0},
        {WidePrompt, Qt::Key_Down, "13", "", 0, 0},
        {Option, Qt::Key_Down, "13", "", 0, 0},
        {ScrollBar, Qt::Key_Left, "13", "13", 1, 0},
        {ScrollBar, Qt::Key_Right, "13", "13", 2, 0},
        {WidePrompt, Qt::Key_Left, "13", "13", 2, 0},
        {Option, Qt::Key_Left, "13", "13", 2, 1},
        {Option, Qt::Key_Right, "13", "13", 2, 1},
    };
    for (const ArrowKey& c : cases) {
        // Zeroed for every row because the even/odd rows expect Parity to go from 0 to 1.
        Parity = 0;
        auto dialog = MakeDialog(c.variant, main);
        // The text is set before Show, so the dialog opens with it already in the box.
        dialog->txtNum->setTextValue(QString::fromUtf8(c.before));
        dialog->Show();
        QTest::keyClick(dialog->txtNum, c.key);
        const QString what = QStringLiteral("%1, key %2 on \"%3\"").arg(Name(c.variant)).arg(c.key).arg(c.before);
        EXPECT_EQ(dialog->txtNum->Text(), QString::fromUtf8(c.after)) << what.toStdString();
        EXPECT_EQ(dialog->txtNum->SelStart(), c.caretAfter) << what.toStdString();
        EXPECT_EQ(Parity, c.parityAfter) << what.toStdString();
    }
    EXPECT_EQ(sounds.beeps(), 0);
}

enum class Closing { ClickOK, Enter, ClickCancel, Esc };

struct Close {
    NumVariant variant;
    Closing how;
    const char* entered;
    long lastKey;
};

TEST_F(NumDialogTest, okOrEnterHandsBackTheTextAndCancelOrEscHandsBackNothing)
{
    using enum NumVariant;
    using enum Closing;
    AllowPoint = 1;
    // OK and Enter leave the typed "1.5" in EnteredText and 13 in LastKey. Cancel and Esc empty
    // EnteredText and leave 27. The even/odd rows close only by key.
    const Close cases[] = {
        {ScrollBar, ClickOK, "1.5", 13},   {ScrollBar, Enter, "1.5", 13},
        {ScrollBar, ClickCancel, "", 27},  {ScrollBar, Esc, "", 27},
        {WidePrompt, ClickOK, "1.5", 13},  {WidePrompt, Enter, "1.5", 13},
        {WidePrompt, ClickCancel, "", 27}, {WidePrompt, Esc, "", 27},
        {Option, Enter, "1.5", 13},        {Option, Esc, "", 27},
    };
    for (const Close& c : cases) {
        // A stale answer is put in first, so an empty result proves that Cancel cleared it and did
        // not simply leave it untouched.
        EnteredText = QStringLiteral("earlier answer");
        LastKey = 0;
        auto dialog = MakeDialog(c.variant, main);
        ShowAnswering(*dialog, [&](NumEntryForm& d) {
            Type(&d, QStringLiteral("1.5"));
            switch (c.how) {
            // cmdNum[1] is the button these rows treat as OK, and cmdNum[2] the one they treat as
            // Cancel.
            case ClickOK: Click(d.cmdNum[1]); break;
            case Enter: Key(&d, Qt::Key_Return); break;
            case ClickCancel: Click(d.cmdNum[2]); break;
            case Esc: Key(&d, Qt::Key_Escape); break;
            }
        });
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(EnteredText, QString::fromUtf8(c.entered)) << Name(c.variant) << " closing " << int(c.how);
        EXPECT_EQ(LastKey, c.lastKey) << Name(c.variant) << " closing " << int(c.how);
    }
}

// Return is pressed with the focus on cmdNum[2], the Cancel button of the previous test, and must
// still close as OK: 13 and the preset text.
TEST_F(NumDialogTest, enterPressesOkWhereverTheFocusIs)
{
    NumDialog dialog(main);
    dialog.txtNum->setTextValue(QStringLiteral("0.45"));
    ShowAnswering(dialog, [](NumDialog& d) {
        d.cmdNum[2]->setFocus();
        QTest::keyClick(d.cmdNum[2], Qt::Key_Return);
    });
    EXPECT_EQ(LastKey, 13);
    EXPECT_EQ(EnteredText, QStringLiteral("0.45"));
}

// min and max are the scroll bar's range, numMin and numMax the numbers at its two ends, value the
// thumb position, and shown the text expected in the box.
struct Thumb {
    int min, max;
    float numMin, numMax;
    int value;
    const char* shown;
};

TEST_F(NumDialogTest, theScrollBarWritesTheNumberAtItsThumbToTwoDecimals)
{
    // The box shows numMin plus (value - min) times the step, with at most two decimals. For
    // example, 573 on 0..800 for -4..4 gives -4 + 573 × 0.01 = "1.73", and 350 gives "-.5". On
    // 0..8 for 0..1, thumb 5 (0.625) shows "0.62" and thumb 3 (0.375) shows "0.38".
    const Thumb cases[] = {
        {0, 800, -4, 4, 800, "4"},    {0, 800, -4, 4, 400, "0"},     {0, 800, -4, 4, 1, "-3.99"},
        {0, 800, -4, 4, 0, "-4"},     {0, 800, -4, 4, 450, "0.5"},   {0, 800, -4, 4, 350, "-.5"},
        {0, 800, -4, 4, 573, "1.73"}, {0, 200, 0, 2, 37, "0.37"},    {100, 300, 0, 1, 150, "0.25"},
        {0, 3, 0, 1, 1, "0.33"},      {0, 8, 0, 1, 5, "0.62"},       {0, 8, 0, 1, 3, "0.38"},
        {5, 5, 1.5f, 9, 5, "1.5"},
    };
    for (const Thumb& c : cases) {
        NumMin = c.numMin;
        NumMax = c.numMax;
        NumDialog dialog(main);
        dialog.hsbNum->setRange(c.min, c.max, 1, 10);
        dialog.Show();
        const QString what = QStringLiteral("%1..%2 on %3..%4 at %5").arg(c.numMin).arg(c.numMax).arg(c.min).arg(c.max).arg(c.value);
        if (c.min == c.max) {
            // A scroll bar that cannot move shows its one number when its range is set.
            EXPECT_EQ(dialog.txtNum->Text(), QString::fromUtf8(c.shown)) << what.toStdString();
            continue;
        }
        // Change, as after a click on an arrow or the track.
        dialog.hsbNum->setValueTo(c.value == c.min ? c.max : c.min);
        dialog.hsbNum->setValueTo(c.value);
        EXPECT_EQ(dialog.txtNum->Text(), QString::fromUtf8(c.shown)) << what.toStdString();
        // Scroll, while the thumb is dragged.
        dialog.txtNum->clear();
        dialog.hsbNum->setSliderDown(true);
        dialog.hsbNum->setSliderPosition(c.value == c.min ? c.max : c.min);
        dialog.hsbNum->setSliderPosition(c.value);
        EXPECT_EQ(dialog.txtNum->Text(), QString::fromUtf8(c.shown)) << what.toStdString() << " (dragged)";
        dialog.hsbNum->setSliderDown(false);
        // NumStep must be the number span over the thumb span: 8 / 800 = 0.01 for the first rows.
        EXPECT_FLOAT_EQ(NumStep, (c.numMax - c.numMin) / float(c.max - c.min)) << what.toStdString();
    }
}

TEST_F(NumDialogTest, thePromptPicturesArePaintedByTheMainWindow)
{
    NumDialog dialog(main);
    NumInputDialog wide(main);
    dialog.Show();
    wide.Show();
    // Showing each dialog makes the main window paint its prompt exactly once.
    EXPECT_EQ(main.numPaints, 1);
    EXPECT_EQ(main.inputPaints, 1);
    EXPECT_EQ(Texts(dialog.pic->surface()), QStringList{QStringLiteral("V0 の値を指定して下さい")});
    EXPECT_EQ(Texts(wide.picNum->surface()), QStringList{QStringLiteral(" ポテンシャルの高さ V0 ？ (＜36)")});
    const TextRun& run = dialog.pic->surface().runs().front();
    EXPECT_EQ(run.size, 12);
    EXPECT_EQ(run.color, RGB(0, 0, 192));
}

// The first ExecShift(0.06) moves the text box's left edge left by Tw(8085 × 0.06) = Tw(485.1),
// widening it, and narrows the prompt picture by the same amount. A second call leaves the widths
// as they are.
TEST_F(NumDialogTest, execShiftWidensTheBoxIntoThePromptOnlyOnce)
{
    NumInputDialog dialog(main);
    const QRect box = dialog.txtNum->geometry();
    const int prompt = dialog.picNum->width();
    dialog.ExecShift(0.06f);
    const int d = Tw(8085 * 0.06);
    EXPECT_EQ(dialog.picNum->width(), prompt - d);
    EXPECT_EQ(dialog.txtNum->geometry(), QRect(box.x() - d, box.y(), box.width() + d, box.height()));
    dialog.ExecShift(0.06f);
    EXPECT_EQ(dialog.picNum->width(), prompt - d);
}

enum class PastePath { Keyboard, ShiftInsert, ContextMenu, MiddleButton, Drop, InputMethod };

struct Pasted {
    PastePath path;
    NumVariant variant;
    Allowed allowed;
    const char* text;
    const char* shown;
    long beeps;
};

// Puts text into the box along one path. The keyboard, Shift+Insert and context-menu paths go
// through the clipboard, the middle button through the selection, and drop and input method carry
// the text in their own event.
void Paste(NumTextBox* box, PastePath path, const QString& text)
{
    switch (path) {
    case PastePath::Keyboard:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case PastePath::ShiftInsert:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case PastePath::ContextMenu: {
        QGuiApplication::clipboard()->setText(text);
        // Opens the box's own context menu, finds the visible top-level QMenu it produced and
        // triggers its action containing "Paste". A failed ASSERT here leaves only Paste, not the
        // calling test.
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, box->rect().center(), box->mapToGlobal(box->rect().center()));
        QCoreApplication::sendEvent(box, &menuEvent);
        QMenu* menu = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible())
                menu = m;
        ASSERT_NE(menu, nullptr);
        QAction* paste = nullptr;
        for (QAction* a : menu->actions())
            if (a->text().contains(QStringLiteral("Paste")))
                paste = a;
        ASSERT_NE(paste, nullptr);
        paste->trigger();
        menu->close();
        break;
    }
    case PastePath::MiddleButton: {
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
        QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier, box->rect().center());
        break;
    }
    case PastePath::Drop: {
        QMimeData data;
        data.setText(text);
        QDropEvent drop(QPointF(box->rect().center()), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Delivered as the window delivers a drop at the end of a drag (the
        // application passes drops on only while a drag is under way).
        static_cast<QObject*>(box)->event(&drop);
        break;
    }
    case PastePath::InputMethod: {
        // Commits the text as an input method does when composition ends.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(box, &commit);
        break;
    }
    }
}

TEST_F(NumDialogTest, pastedTextKeepsOnlyWhatTheKeysCouldType)
{
    using enum PastePath;
    using enum NumVariant;
    // With only the point allowed, "12abc-.5" keeps "12.5" for a single beep, although several
    // characters are dropped. Full-width digits, tab and newline are dropped too, so "１２\t3\n"
    // leaves "3". The even/odd dialog still drops a pasted minus.
    const Pasted cases[] = {
        {Keyboard, ScrollBar, Allowed{1, 0, 0}, "12abc-.5", "12.5", 1},
        {Keyboard, ScrollBar, All, "-3.25", "-3.25", 0},
        {Keyboard, WidePrompt, None, "7", "7", 0},
        {Keyboard, Option, All, "-2,5", "2,5", 1},
        {Keyboard, ScrollBar, All, "１２\t3\n", "3", 1},
        {Keyboard, ScrollBar, None, "abc", "", 1},
        {ShiftInsert, WidePrompt, None, "4.5x", "45", 1},
        {ContextMenu, ScrollBar, Allowed{1, 0, 0}, "0.5 eV", "0.5", 1},
        {MiddleButton, ScrollBar, None, "x9y", "9", 1},
        {Drop, ScrollBar, None, "7 8", "78", 1},
        {InputMethod, WidePrompt, None, "３4x", "4", 1},
    };
    for (const Pasted& c : cases) {
        // Only window systems with a selection (X11) paste it with the middle button.
        if (c.path == MiddleButton && !QGuiApplication::clipboard()->supportsSelection())
            continue;
        c.allowed.set();
        auto dialog = MakeDialog(c.variant, main);
        dialog->Show();
        dialog->txtNum->setFocus();
        const long before = sounds.beeps();
        Paste(dialog->txtNum, c.path, QString::fromUtf8(c.text));
        EXPECT_EQ(dialog->txtNum->Text(), QString::fromUtf8(c.shown)) << Name(c.variant) << ", path " << int(c.path) << ": " << c.text;
        EXPECT_EQ(sounds.beeps() - before, c.beeps) << Name(c.variant) << ", path " << int(c.path) << ": " << c.text;
    }
}

// A paste whose characters are all refused changes nothing: "25" stays, and so does its selection,
// instead of being replaced by an empty string.
TEST_F(NumDialogTest, aRefusedPasteLeavesTheTextAndItsSelection)
{
    NumDialog dialog(main);
    dialog.txtNum->setTextValue(QStringLiteral("25"));
    dialog.Show();
    dialog.txtNum->selectAll();
    Paste(dialog.txtNum, PastePath::Keyboard, QStringLiteral("abc"));
    EXPECT_EQ(dialog.txtNum->Text(), QStringLiteral("25"));
    EXPECT_EQ(dialog.txtNum->selectedText(), QStringLiteral("25"));
}

// The step-height question as the step-potential program asks it: -4 to 4 on
// the scroll bar; a number beyond is cut to the limit and asked again.
struct HeightQuestion {
    explicit HeightQuestion(DialogWindow& w) : main(w) {}
    DialogWindow& main;
    double V0 = 0.45;
    int shown = 0;
    QStringList offered;

    // Returns true when End was called or the dialog closed with Esc (27), and false once an
    // answer lies within ±4. Otherwise it shows a fresh dialog holding the answer cut to the
    // limit.
    bool cancelled()
    {
        AllowMinus = 1;
        AllowPoint = 1;
        AllowComma = 0;
        for (;;) {
            NumDialog dialog(main);
            dialog.Move(main.Left() + 0.65 * main.Width(), main.Top() + 0.22 * main.Height());
            dialog.hsbNum->setRange(0, 800, 1, 10);
            NumMin = -4;
            NumMax = 4;
            // Clamped so the thumb computed next stays inside 0..800.
            V0 = std::clamp(V0, -4.0, 4.0);
            NumStep = 8.0f / 800;
            // The thumb follows V0: (0.45 + 4) / 0.01 = 445, the value the first student test
            // checks.
            dialog.hsbNum->setValueTo(int(CInt((V0 - NumMin) / NumStep)));
            // Written with "#0.00", so 1 is offered as "1.00" and -4 as "-4.00".
            dialog.txtNum->setTextValue(QString::fromStdString(Format(V0, "#0.00")));
            ++shown;
            // Records every text offered, so the tests can see how often the question was asked
            // and with what.
            offered << dialog.txtNum->Text();
            dialog.Show(1);
            if (Ended() || LastKey == 27)
                return true;
            V0 = Val(EnteredText.toStdString());
            if (std::abs(V0) <= 4)
                return false;
            // Keeps the sign and sets the size to 4, so -17 becomes -4. Zero never gets here,
            // because |0| <= 4 returned already.
            V0 = 4 * V0 / std::abs(V0);
        }
    }
};

// Each click on the right arrow moves the thumb one step of 0.01, from 445 to 447, so Return hands
// back 0.47.
TEST_F(NumDialogTest, aStudentSetsTheHeightWithTheScrollBarAndOk)
{
    HeightQuestion q(main);
    Script s;
    s.when([] { return Shown<NumDialog>() != nullptr; }, [] {
        NumDialog* d = Shown<NumDialog>();
        EXPECT_EQ(d->hsbNum->Value(), 445);
        // Two clicks on the right arrow of the scroll bar: one hundredth each.
        const QPoint arrow(d->hsbNum->width() - 4, d->hsbNum->height() / 2);
        ClickAt(d->hsbNum, arrow);
        ClickAt(d->hsbNum, arrow);
        EXPECT_EQ(d->txtNum->Text(), QStringLiteral("0.47"));
        Key(d, Qt::Key_Return);
    });
    s.start();
    EXPECT_FALSE(q.cancelled());
    EXPECT_DOUBLE_EQ(q.V0, 0.47);
    EXPECT_EQ(q.offered, QStringList{QStringLiteral("0.45")});
}

// Down clears "1.00", "-17" is typed and sent. The second dialog offers "-4.00" with the thumb at
// 0, and Esc then cancels with EnteredText left empty.
TEST_F(NumDialogTest, aHeightBeyondTheLimitIsOfferedAgainCutToTheLimit)
{
    HeightQuestion q(main);
    q.V0 = 1;
    Script s;
    s.when([] { return Shown<NumDialog>() != nullptr; }, [] {
        NumDialog* d = Shown<NumDialog>();
        Key(d, Qt::Key_Down);
        Type(d, QStringLiteral("-17"));
        Key(d, Qt::Key_Return);
    });
    s.when([] { return Shown<NumDialog>() != nullptr; }, [] {
        NumDialog* d = Shown<NumDialog>();
        EXPECT_EQ(d->hsbNum->Value(), 0);
        Key(d, Qt::Key_Escape);
    });
    s.start();
    EXPECT_TRUE(q.cancelled());
    EXPECT_EQ(q.offered, (QStringList{QStringLiteral("1.00"), QStringLiteral("-4.00")}));
    EXPECT_EQ(EnteredText, QString());
}

// Whatever text comes back (the Up key offers any earlier answer), the caller
// reads a finite number and ends up in range.
TEST_F(NumDialogTest, noAnswerTextMakesTheCallerFailOrLoop)
{
    // Empty text, lone signs and points, exponents that overflow or underflow, 300 nines,
    // misplaced minus signs, trailing letters and commas. Down then Up loads each one through the
    // recall, which bypasses the key filter.
    const QString texts[] = {
        QString(), QStringLiteral("-"), QStringLiteral("."), QStringLiteral("-."), QStringLiteral("1e999"),
        QStringLiteral("1e-999"), QString(300, u'9'), QStringLiteral("--5"), QStringLiteral("5-"),
        QStringLiteral("12abc"), QStringLiteral("-1e999"), QStringLiteral(",,,"),
    };
    for (const QString& text : texts) {
        HeightQuestion q(main);
        Script s;
        s.when([] { return Shown<NumDialog>() != nullptr; }, [&] {
            EnteredText = text;
            NumDialog* d = Shown<NumDialog>();
            Key(d, Qt::Key_Down);
            Key(d, Qt::Key_Up);
            EXPECT_EQ(d->txtNum->Text(), text);
            Key(d, Qt::Key_Return);
        });
        // A number beyond the limit brings the dialog back once, with the limit.
        s.when([&] { return q.shown == 2 && Shown<NumDialog>() != nullptr; }, [] {
            Key(Shown<NumDialog>(), Qt::Key_Return);
        });
        s.start();
        EXPECT_FALSE(q.cancelled()) << text.toStdString();
        EXPECT_TRUE(std::isfinite(q.V0)) << text.toStdString();
        EXPECT_LE(std::abs(q.V0), 4.0) << text.toStdString();
        EXPECT_LE(q.shown, 2) << text.toStdString();
    }
}

} // namespace
