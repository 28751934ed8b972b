// Footprints on gridmap: which cells they cover, the placement test, marking
// and freeing, and the edges of the grid and of the array.
#include <set>
#include <utility>
#include <vector>

#include "tests/citymap/GridTestSupport.h"

namespace {

using citymap_test::cell;
using citymap_test::GridTest;
using Cells = std::set<std::pair<int, int>>;

Cells cellsHolding(int value) {
  Cells cells;
  for (int c = 0; c < kGridMapColumns; ++c) {
    for (int r = 0; r < kGridMapRows; ++r) {
      if (gridmap[c][r] == value) cells.insert({c, r});
    }
  }
  return cells;
}

TEST_F(GridTest, FootprintCoversItsGridCells) {
  putInGrid({2, 2}, 7, cell(4, 6));
  EXPECT_EQ(cellsHolding(7), (Cells{{4, 6}, {3, 7}, {4, 7}, {4, 8}}));
}

// The cells marked are exactly the rectangle of model cells from the anchor's
// model cell, on even and odd anchor rows.
TEST_F(GridTest, FootprintIsARectangleOfModelCells) {
  for (const engine::Point anchor : {cell(8, 10), cell(8, 11)}) {
    for (int width = 1; width <= 4; ++width) {
      for (int height = 1; height <= 4; ++height) {
        clearGridMap();
        putInGrid({static_cast<float>(width), static_cast<float>(height)}, 3, anchor);
        const engine::Point origin = grid2ModelPoint(anchor);
        Cells expected;
        for (int i = 0; i < width; ++i) {
          for (int j = 0; j < height; ++j) {
            const engine::Point grid = model2GridPoint({origin.x + i, origin.y + j});
            expected.insert({static_cast<int>(grid.x), static_cast<int>(grid.y)});
          }
        }
        ASSERT_EQ(cellsHolding(3), expected) << width << "x" << height << " at row " << anchor.y;
      }
    }
  }
}

TEST_F(GridTest, MarkingStopsAtTheFirstCellOutsideTheArray) {
  putInGrid({3, 3}, 5, cell(18, 36));
  EXPECT_EQ(cellsHolding(5), (Cells{{18, 36}, {17, 37}, {17, 38}, {18, 37}, {18, 38}}));

  clearGridMap();
  putInGrid({1, 1}, 5, cell(20, 0));
  putInGrid({2, 2}, 5, cell(0, -1));
  putInGrid({1, 1}, 5, cell(-1, 4));
  putInGrid({1, 1}, 5, cell(1e9f, 1e9f));
  EXPECT_TRUE(cellsHolding(5).empty());

  // Column 19 is in the array though no row of a 19-wide grid uses it.
  putInGrid({1, 1}, 5, cell(19, 0));
  EXPECT_EQ(cellsHolding(5), (Cells{{19, 0}}));
}

TEST_F(GridTest, PlacementFollowsTheGridsBounds) {
  struct PlaceCase {
    engine::Point at;
    bool fits;
  };
  const std::vector<PlaceCase> cases = {
      {cell(18, 0), true},   {cell(17, 1), true},   {cell(0, 38), true},   {cell(0, 0), true},
      {cell(18, 1), false},  {cell(19, 0), false},  {cell(0, 39), false},  {cell(0, -1), false},
      {cell(-1, 0), false},  {cell(1e9f, 0), false}, {cell(0, -1e9f), false},
  };
  for (const PlaceCase& c : cases) {
    EXPECT_EQ(canPutInGrid({1, 1}, c.at), c.fits) << c.at.x << "," << c.at.y;
  }
  // A 2 x 2 footprint at (18, 0) reaches (18, 1), beyond an odd row's last cell.
  EXPECT_FALSE(canPutInGrid({2, 2}, cell(18, 0)));
  EXPECT_TRUE(canPutInGrid({2, 2}, cell(17, 0)));
}

TEST_F(GridTest, EmptySizesFitAnywhere) {
  gridmap[4][6] = 9;
  for (const engine::Size size : {engine::Size(0, 0), engine::Size(0, 3), engine::Size(3, -1), engine::Size(0.9f, 2)}) {
    for (const engine::Point at : {cell(4, 6), cell(-5, -5), cell(100, 100)}) {
      EXPECT_TRUE(canPutInGrid(size, at)) << size.width << "x" << size.height;
    }
  }
}

TEST_F(GridTest, OccupiedCellsBlockUntilFreed) {
  putInGrid({2, 2}, 7, cell(4, 6));
  EXPECT_FALSE(canPutInGrid({1, 1}, cell(3, 7)));
  EXPECT_FALSE(canPutInGrid({3, 3}, cell(3, 5)));
  EXPECT_TRUE(canPutInGrid({1, 1}, cell(5, 6)));

  // A building being moved frees its own cells before the test.
  EXPECT_FALSE(canPutInGrid({2, 2}, cell(4, 6)));
  putInGrid({2, 2}, kFreeCell, cell(4, 6));
  EXPECT_TRUE(canPutInGrid({2, 2}, cell(4, 6)));
  EXPECT_TRUE(cellsHolding(7).empty());
}

// Releasing a footprint frees only the cells that hold its tag: a building
// moved over another leaves the other's cells marked.
TEST_F(GridTest, ReleasingFreesOnlyTheCellsOfItsTag) {
  putInGrid({2, 2}, 7, cell(4, 6));
  putInGrid({1, 1}, 8, cell(4, 8));  // one of 7's cells, taken over by 8
  releaseInGrid({2, 2}, 7, cell(4, 6));
  EXPECT_TRUE(cellsHolding(7).empty());
  EXPECT_EQ(cellsHolding(8), (Cells{{4, 8}}));
  releaseInGrid({1, 1}, 7, cell(4, 8));
  EXPECT_EQ(cellsHolding(8), (Cells{{4, 8}}));
}

// A grid wider or taller than the array (the globals set by hand) is answered
// as full beyond the array, never read past it.
TEST_F(GridTest, CellsBeyondTheArrayNeverFit) {
  gridwidth = 30;
  gridheight = 30;
  EXPECT_TRUE(canPutInGrid({1, 1}, cell(19, 0)));
  EXPECT_FALSE(canPutInGrid({1, 1}, cell(20, 0)));
  EXPECT_FALSE(canPutInGrid({1, 1}, cell(0, 39)));
  EXPECT_FALSE(canPutInGrid({4, 4}, cell(0, 36)));
}

}  // namespace
