/*
 * Translates between card indices and the keys of the top keyboard row, and moves a card index
 * through a grid.
 */
#include "suite/cardkeys.h"

#include <Qt>
#include <algorithm>

namespace suite {
namespace {

constexpr char KeyRow[] = "1234567890-";
// Eleven keys; indices beyond 10 get an empty label.
constexpr int KeyCount = int(sizeof KeyRow) - 1;

} // namespace

QString CardKeyLabel(int index)
{
    if (index < 0 || index >= KeyCount)
        return {};
    return QString(QLatin1Char(KeyRow[index]));
}

int CardIndexForKey(int qtKey)
{
    if (qtKey >= Qt::Key_1 && qtKey <= Qt::Key_9)
        return qtKey - Qt::Key_1;
    if (qtKey == Qt::Key_0)
        return 9;
    if (qtKey == Qt::Key_Minus)
        return 10;
    return -1;
}

int MoveInGrid(int index, int count, int columns, GridMove move)
{
    if (count <= 0)
        return -1;
    switch (move) {
    case GridMove::Left:
        return std::max(index - 1, 0);
    case GridMove::Right:
        return std::min(index + 1, count - 1);
    case GridMove::Up:
        return index >= columns ? index - columns : index;
    case GridMove::Down:
        // With 10 cards in rows of 4, index 8 is on the last row and stays; index 5 goes to 9, and
        // index 7 clamps to 9.
        if (index / columns == (count - 1) / columns)
            return index;
        return std::min(index + columns, count - 1);
    }
    return index;
}

} // namespace suite
