#pragma once
// The keys that start the cards: 1 to 9, 0 for the tenth and - for the eleventh,
// the row of the keyboard read from the left; the numeric pad's keys count too.
#include <QString>

namespace suite {

// The key shown on the card at `index` (from 0); empty where no key starts it.
QString CardKeyLabel(int index);

// The card that a key (a Qt::Key) starts, or -1.
int CardIndexForKey(int qtKey);

// Moving the current card by the arrow keys over `count` cards in rows of
// `columns`: left and right go on across the rows' ends, up and down keep the
// column, and a move down onto an empty place of the last row stops at its last card.
enum class GridMove { Left, Right, Up, Down };
int MoveInGrid(int index, int count, int columns, GridMove move);

} // namespace suite
