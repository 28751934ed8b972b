/*
 * Keeps one shared array of sprite tags per cell and marks, frees or tests a building's diamond of
 * cells. The three footprint functions share one walk and differ in the visitor they pass, whose
 * false ends it. Marking overwrites whatever tag is there, so test first.
 */
#include "citymap/DVGridOccupancy.h"

#include <algorithm>

#include "citymap/DVGridMath.h"

int gridmap[kGridMapColumns][kGridMapRows];

namespace {

// Static storage starts as zeros, which is not the free mark, so the array is filled during
// start-up.
[[maybe_unused]] const bool gridMapFreeAtLoad = (clearGridMap(), true);

int rowParity(int row) { return row % 2 != 0 ? 1 : 0; }

bool insideGridMap(int column, int row) {
  return column >= 0 && column < kGridMapColumns && row >= 0 && row < kGridMapRows;
}

bool insideGrid(int column, int row) {
  return row >= 0 && row < 2 * gridheight - 1 && column >= 0 && column < gridwidth - rowParity(row) &&
         insideGridMap(column, row);
}

// Calls visit(column, row) for each cell of the footprint in walk order until
// it answers false; answers whether the walk went to the end.
template <typename Visit>
bool walkFootprint(const engine::Size& size, const engine::Point& cell, Visit visit) {
  const int width = cellIndex(size.width);
  const int height = cellIndex(size.height);
  const int c = cellIndex(cell.x);
  const int r = cellIndex(cell.y);
  if (width <= 0 || height <= 0) return true;
  for (int i = 0; i < width; ++i) {
    int column = c + (rowParity(r) + i) / 2;
    int row = r + i;
    for (int j = 0; j < height; ++j) {
      if (j > 0) {
        ++row;
        // Odd rows sit half a cell to the right, so stepping down-left loses a column only on
        // entering one. A 2 x 2 footprint at (4, 3) visits (4, 3), (4, 4), (5, 4), (4, 5).
        if (rowParity(row) == 1) --column;
      }
      if (!visit(column, row)) return false;
    }
  }
  return true;
}

}  // namespace

void clearGridMap() { std::fill(&gridmap[0][0], &gridmap[0][0] + kGridMapColumns * kGridMapRows, kFreeCell); }

void putInGrid(const engine::Size& size, int value, const engine::Point& cell) {
  walkFootprint(size, cell, [value](int column, int row) {
    // Cells written before the stop keep the new value.
    if (!insideGridMap(column, row)) return false;
    gridmap[column][row] = value;
    return true;
  });
}

void releaseInGrid(const engine::Size& size, int tag, const engine::Point& cell) {
  walkFootprint(size, cell, [tag](int column, int row) {
    if (!insideGridMap(column, row)) return false;
    if (gridmap[column][row] == tag) gridmap[column][row] = kFreeCell;
    return true;
  });
}

bool canPutInGrid(const engine::Size& size, const engine::Point& cell) {
  return walkFootprint(size, cell, [](int column, int row) {
    // The bounds test comes first because it guards the array index.
    return insideGrid(column, row) && gridmap[column][row] == kFreeCell;
  });
}
