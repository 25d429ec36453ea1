// The launcher driven from the keyboard alone: the cards' keys, the arrows, Tab,
// Enter, the size key and Esc.
#include "tests/suite/launcher_fixture.h"

#include "suite/programcard.h"
#include "tests/support/driver.h"

#include <QRadioButton>

namespace {

// One key press with its modifiers, and the program the launcher must start for it.
struct KeyCase {
    int key;
    Qt::KeyboardModifiers mods;
    const char* program;
};

TEST_F(Launcher, eachCardsKeyStartsItsProgram)
{
    // Keypad keys carry KeypadModifier; a keypad 3 and minus must start the same cards as the main
    // row's keys.
    const KeyCase cases[] = {
        {Qt::Key_1, Qt::NoModifier, "beatpair"},     {Qt::Key_2, Qt::NoModifier, "bunchsum"},
        {Qt::Key_5, Qt::NoModifier, "hillpass"},     {Qt::Key_9, Qt::NoModifier, "trough"},
        {Qt::Key_0, Qt::NoModifier, "spring"},       {Qt::Key_Minus, Qt::NoModifier, "skewspring"},
        {Qt::Key_3, Qt::KeypadModifier, "twoslit"},  {Qt::Key_Minus, Qt::KeypadModifier, "skewspring"},
    };
    for (const KeyCase& c : cases) {
        // Cleared before each key, so each case sees only what its own key started.
        started.clear();
        qmtest::Key(win.get(), c.key, c.mods);
        EXPECT_EQ(startedPrograms(), QStringList{QString::fromLatin1(c.program)}) << "key " << c.key;
    }
}

TEST_F(Launcher, aKeyHeldWithControlOrAltStartsNothing)
{
    // Card keys held with Control or Alt must not count as card keys.
    qmtest::Key(win.get(), Qt::Key_1, Qt::ControlModifier);
    qmtest::Key(win.get(), Qt::Key_2, Qt::AltModifier);
    EXPECT_TRUE(started.empty());
}

TEST_F(Launcher, everyCardShowsTheKeyThatStartsIt)
{
    // The label each card shows, in card order; joined together they must spell out the key row.
    const QStringList shown = [this] {
        QStringList keys;
        for (const suite::ProgramCard* card : win->cards())
            keys << card->keyLabel();
        return keys;
    }();
    EXPECT_EQ(shown.join(QString()), QStringLiteral("1234567890-"));
}

struct ArrowCase {
    std::vector<int> keys;
    const char* program;  // the card Enter then starts
};

TEST_F(Launcher, arrowsMoveOverTheGridAndEnterStartsTheCurrentCard)
{
    // Four cards a row: beatpair bunchsum twoslit ledge / hillpass spike hillfilm
    // springfilm / trough spring skewspring.
    const ArrowCase cases[] = {
        {{}, "beatpair"},
        {{Qt::Key_Right}, "bunchsum"},
        {{Qt::Key_Down}, "hillpass"},
        {{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}, "hillpass"},  // on into the next row
        {{Qt::Key_Left, Qt::Key_Up}, "beatpair"},                                      // held at the first card
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, "trough"},                        // held at the last row
        {{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down}, "skewspring"},
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Up}, "hillfilm"},
    };
    // Each case starts from beatpair. For example, Right three times reaches ledge (3), Down gives
    // springfilm (7), and a further Down is held at skewspring (10) because 11 is past the last
    // card.
    for (const ArrowCase& c : cases) {
        started.clear();
        win->cards().front()->setFocus();
        for (int key : c.keys)
            qmtest::Key(win.get(), key);
        qmtest::Key(win.get(), Qt::Key_Return);
        EXPECT_EQ(startedPrograms(), QStringList{QString::fromLatin1(c.program)}) << c.program;
    }
}

TEST_F(Launcher, theNumericPadsEnterAndSpaceStartTheCurrentCardToo)
{
    // No focus is set here; the expected bunchsum shows that the first card is current when the
    // window opens, and both keypad Enter and Space start the current card.
    qmtest::Key(win.get(), Qt::Key_Right);
    qmtest::Key(win.get(), Qt::Key_Enter, Qt::KeypadModifier);
    qmtest::Key(win.get(), Qt::Key_Space);
    EXPECT_EQ(startedPrograms(), (QStringList{QStringLiteral("bunchsum"), QStringLiteral("bunchsum")}));
}

TEST_F(Launcher, tabGoesThroughTheCardsInOrderAndOnToTheSizeChoice)
{
    // Tab is pressed one time fewer than there are cards, and the current card is recorded after
    // each press.
    QStringList visited{currentProgram()};
    for (std::size_t i = 1; i < win->cards().size(); ++i) {
        qmtest::Key(win.get(), Qt::Key_Tab);
        visited << currentProgram();
    }
    QStringList expected;
    for (const suite::ProgramCard* card : win->cards())
        expected << card->entry().name;
    EXPECT_EQ(visited, expected);

    // One more Tab after the last card reaches a radio button of the size choice, and
    // Shift+Backtab returns to skewspring.
    qmtest::Key(win.get(), Qt::Key_Tab);
    EXPECT_NE(qobject_cast<QRadioButton*>(win->focusWidget()), nullptr);
    qmtest::Key(win.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(currentProgram(), QStringLiteral("skewspring"));
}

TEST_F(Launcher, theSizeKeyGoesRoundTheSizesAndTheProgramGetsTheChosenOne)
{
    // Starting from 100, each S press steps the size on and wraps from 200 back to 100; key 4
    // starts ledge, so lastSize reads the size that was handed over.
    win->setSizePercent(100);
    const char* expected[] = {"150", "200", "100", "150"};
    for (const char* size : expected) {
        qmtest::Key(win.get(), Qt::Key_S);
        qmtest::Key(win.get(), Qt::Key_4);
        EXPECT_EQ(lastSize(), QString::fromLatin1(size));
    }
    EXPECT_EQ(startedPrograms().size(), 4);
}

TEST_F(Launcher, theSizeChoiceIsReachedByTabAndSetByTheArrows)
{
    win->setSizePercent(100);
    // From the last card, one Tab reaches the size choice, and Right there moves it from 100 to
    // 150.
    win->cards().back()->setFocus();
    qmtest::Key(win.get(), Qt::Key_Tab);
    qmtest::Key(win.get(), Qt::Key_Right);
    // The number keys still start programs while the size choice has the focus.
    qmtest::Key(win.get(), Qt::Key_7);
    EXPECT_EQ(startedPrograms(), QStringList{QStringLiteral("hillfilm")});
    EXPECT_EQ(lastSize(), QStringLiteral("150"));
}

TEST_F(Launcher, escapeClosesTheLauncher)
{
    // Esc hides the window even while a card is current, and starts nothing.
    qmtest::Key(win.get(), Qt::Key_Right);
    qmtest::Key(win.get(), Qt::Key_Escape);
    EXPECT_FALSE(win->isVisible());
    EXPECT_TRUE(started.empty());
}

} // namespace
