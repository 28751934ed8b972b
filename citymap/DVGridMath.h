// The city's staggered grid of diamond cells and the conversions between its
// three coordinate systems:
//   map points  - the map layer's own coordinates, x right, y up;
//   grid cells  - (column, row); rows run from the grid's top downward and odd
//                 rows are shifted half a cell to the right;
//   model cells - the server's (posX, posY), whose axes run along the screen's
//                 two diagonals.
// Cells travel in points whose two floats hold integers. Cell inputs are
// truncated toward zero (cellIndex) before use.
//
// Thread: rendering thread only; the globals have no lock.
#pragma once

#include "host/engine/Geometry.h"

namespace engine {
class Node;
}

// d, the width of a cell: a cell is a diamond d wide and d / 2 high (112; the
// grid overlay shrinks it for small-screen assets).
extern float griddiagonal;
// Cells in an even row; odd rows have one less.
extern int gridwidth;
// The grid has 2 * gridheight - 1 rows.
extern int gridheight;

// The grid's size for the own player's rank, set when the user information
// arrives: gridwidth = (rank - 1) / 2 + 10, gridheight = rank / 2 + 10. The
// rank is a server value and is held to 1..200 first; the size is then held to
// what the occupancy array holds (20 x 20, reached at rank 21).
void setGridSizeFromRank(int rank);

// A cell coordinate truncated toward zero. Values beyond +-2^24 (and NaN, as 0)
// are held there: such a cell is far outside any grid, and the sums made of it
// cannot overflow.
int cellIndex(float value);

// Map point of the cell's left corner. The top corner is (x + d/2, y + d/4),
// the right (x + d, y), the bottom (x + d/2, y - d/4), the centre (x + d/2, y).
engine::Point grid2MapPoint(const engine::Point& cell);
// The cell that holds a map point; points outside the grid give cells outside
// its bounds (callers check them).
engine::Point map2GridPoint(const engine::Point& point);
engine::Point model2GridPoint(const engine::Point& modelCell);
// The inverse of model2GridPoint for rows 0 and above.
engine::Point grid2ModelPoint(const engine::Point& cell);

// The position of a centre-anchored sprite whose picture's top-left corner
// goes onto the cell's top corner, moved offset.x to the left and offset.y up:
// the offset is where the cell's top corner lies in the picture, measured from
// its top-left corner to the right and downward.
engine::Point positionFromGridPoint(const engine::Node& sprite, const engine::Point& cell,
                                    const engine::Point& offset);
