// The cards' keys and the arrows' moves over the grid, apart from any window.
#include "suite/cardkeys.h"

#include <QKeySequence>
#include <gtest/gtest.h>

namespace {

TEST(CardKeys, eachCardsKeyLabelIsTheKeyThatStartsIt)
{
    // The keys in card order are the digit row from 1 to 0, then minus, so the eleventh card has
    // index 10.
    const int keys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6,
                        Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_0, Qt::Key_Minus};
    for (int index = 0; index < 11; ++index) {
        EXPECT_EQ(suite::CardIndexForKey(keys[index]), index);
        EXPECT_EQ(suite::CardKeyLabel(index), QKeySequence(keys[index]).toString()) << index;
    }
}

TEST(CardKeys, otherKeysAndCardsBeyondTheRowHaveNone)
{
    for (int key : {int(Qt::Key_A), int(Qt::Key_Equal), int(Qt::Key_Return), int(Qt::Key_F1)})
        EXPECT_EQ(suite::CardIndexForKey(key), -1) << key;
    // Index 11 lies past the eleven keys and -1 lies before the first, so both get an empty label.
    EXPECT_EQ(suite::CardKeyLabel(11), QString());
    EXPECT_EQ(suite::CardKeyLabel(-1), QString());
}

TEST(GridMoves, elevenCardsInRowsOfFour)
{
    using suite::GridMove;
    struct Case {
        int from;
        GridMove move;
        int to;
    };
    // With 11 cards in rows of 4: Right at a row's end (3) goes on to 4 and Left comes back; Down
    // from 6 or 7 lands on 10 because the last row holds only 8 to 10; 9 has no row below it; Up
    // from the top row and Left from 0 stay where they are.
    const Case cases[] = {
        {0, GridMove::Left, 0},  {0, GridMove::Up, 0},    {3, GridMove::Right, 4}, {4, GridMove::Left, 3},
        {10, GridMove::Right, 10}, {1, GridMove::Down, 5}, {6, GridMove::Down, 10}, {7, GridMove::Down, 10},
        {9, GridMove::Down, 9},  {9, GridMove::Up, 5},    {2, GridMove::Up, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(suite::MoveInGrid(c.from, 11, 4, c.move), c.to) << c.from << " move " << int(c.move);
}

} // namespace
