#pragma once

#include "Shapes.h"

#include <algorithm>
#include <cmath>

// Rows of equal units laid like bricks, slabs or tiles: `rows` rows across
// the picture's height, `columns` units in each, row r pushed sideways by
// `shift(r)` unit widths. The picture's top and bottom edges cut through
// the middle of a row, so no joint lies on the wrap; a shift that is never
// a whole number keeps joints off the left and right edges as well.
struct BondCell {
    int column = 0;      // the unit's place in its row, in [0, columns)
    int row = 0;         // its row from the bottom, in [0, rows)
    float x = 0, y = 0;  // the point within the unit, in [0, 1), from its lower left
    float width = 0;     // the unit's size in pixels
    float height = 0;
    float edgeX = 0;     // distance from the point to the unit's nearer side, in pixels
    float edgeY = 0;     // distance to its nearer top or bottom edge, in pixels
    float edge = 0;      // the smaller of the two
};

template <typename Shift>
BondCell bondCell(float s, float t, int columns, int rows, int pictureSize, Shift shift)
{
    const auto wrap = [](int i, int period) { return ((i % period) + period) % period; };
    BondCell cell;
    const float y = t * rows + 0.5f;
    const int row = static_cast<int>(std::floor(y));
    cell.row = wrap(row, rows);
    cell.y = y - row;
    const float x = s * columns + shift(cell.row);
    const int column = static_cast<int>(std::floor(x));
    cell.column = wrap(column, columns);
    cell.x = x - column;
    cell.width = static_cast<float>(pictureSize) / columns;
    cell.height = static_cast<float>(pictureSize) / rows;
    cell.edgeX = std::min(cell.x, 1 - cell.x) * cell.width;
    cell.edgeY = std::min(cell.y, 1 - cell.y) * cell.height;
    cell.edge = std::min(cell.edgeX, cell.edgeY);
    return cell;
}

// Running bond: each row half a unit along from the one below.
inline float runningBond(int row) { return 0.25f + 0.5f * (row & 1); }
