// Conversions between map points, grid cells and model cells.
#include <cmath>
#include <limits>
#include <vector>

#include "host/engine/Node.h"
#include "tests/citymap/GridTestSupport.h"

namespace {

using citymap_test::cell;
using citymap_test::GridTest;
using engine::Point;

struct PointCase {
  Point in;
  Point out;
};

// Odd rows are shifted right by half a cell and each row lies 28 lower. Cell (3, 5) gives x = 432
// + 3 * 112 + 56 = 824 and y = 1508 - 5 * 28 = 1368. Fractions of a cell are dropped first, so
// (3.9, 5.7) gives the same point.
TEST_F(GridTest, GridCellsGiveTheirLeftCorners) {
  const std::vector<PointCase> cases = {
      {cell(0, 0), {432, 1508}},  {cell(0, 1), {488, 1480}},     {cell(1, 0), {544, 1508}},
      {cell(3, 5), {824, 1368}},  {{3.9f, 5.7f}, {824, 1368}},   {cell(0, -1), {488, 1536}},
      {cell(18, 38), {2448, 444}}, {cell(17, 37), {2392, 472}},
  };
  for (const PointCase& c : cases) {
    EXPECT_EQ(grid2MapPoint(c.in), c.out) << c.in.x << "," << c.in.y;
  }
}

TEST_F(GridTest, RowZeroTouchesTheGridsTopEdge) {
  // The left corner lies at half the cell's height, so a quarter of the diagonal, 28, leads up to
  // its top corner: 1508 + 28 = 1536.
  const Point left = grid2MapPoint(cell(5, 0));
  EXPECT_EQ(left.y + griddiagonal / 4, static_cast<float>(GRID_OFFSET_Y));
}

TEST_F(GridTest, MapPointsOutsideTheGridGiveCellsOutsideIt) {
  // Cells outside are neither clamped nor rounded to the edge: cell (-1, -1) is centred on (432,
  // 1536), and this point lies 10 left of and 10 below that centre.
  EXPECT_EQ(map2GridPoint({422, 1526}), cell(-1, -1));
  // The centre of the cell just right of an even row's last one.
  EXPECT_EQ(map2GridPoint({432 + 19 * 112 + 56, 1508}), cell(19, 0));
}

// Every cell's centre, and points just inside each of its four corners, map
// back to the cell: for the full-size grid and for small-screen assets.
TEST_F(GridTest, PointsInsideACellMapBackToIt) {
  struct Scale {
    float diagonal;
    double sceneFactor;
  };
  for (const Scale scale : {Scale{112.0f, 1.0}, Scale{static_cast<float>(112.0f * 0.6), 0.6}}) {
    // The values are global, so each pass starts from the full-size ones; the diagonal is then set
    // to match the same factor.
    resetSceneValues();
    scaleSceneValues(scale.sceneFactor);
    griddiagonal = scale.diagonal;
    const float d = griddiagonal;
    for (int r = 0; r < 2 * gridheight - 1; ++r) {
      // Odd rows hold one cell fewer, because their half-cell shift would push the last one over
      // the right edge.
      for (int c = 0; c < gridwidth - r % 2; ++c) {
        const Point left = grid2MapPoint(cell(c, r));
        const Point centre(left.x + d / 2, left.y);
        const std::vector<Point> inside = {
            centre,
            {left.x + 1, left.y},
            {left.x + d - 1, left.y},
            {centre.x, left.y + d / 4 - 1},
            {centre.x, left.y - d / 4 + 1},
        };
        for (const Point& p : inside) {
          // Neighbouring cells share their corners, so the points tested lie one unit inside them,
          // where just one cell can be the answer.
          ASSERT_EQ(map2GridPoint(p), cell(c, r)) << "d " << d << " cell " << c << "," << r << " point " << p.x
                                                  << "," << p.y;
        }
      }
    }
  }
}

// For cell (c, r), model x is c plus half the row rounded up, and y is half the row rounded down,
// minus c. So (4, 6) gives (4 + 3, 3 - 4) = (7, -1), and x + y is always the row.
TEST_F(GridTest, GridAndModelCellsConvert) {
  const std::vector<PointCase> gridToModel = {
      {cell(0, 0), {0, 0}}, {cell(0, 1), {1, 0}}, {cell(0, 2), {1, 1}},
      {cell(4, 6), {7, -1}}, {cell(18, 38), {37, 1}}, {{4.8f, 6.2f}, {7, -1}},
  };
  for (const PointCase& c : gridToModel) {
    EXPECT_EQ(grid2ModelPoint(c.in), c.out) << c.in.x << "," << c.in.y;
    // Only whole cells can be checked backwards, since a dropped fraction cannot come back.
    if (c.in.x == std::trunc(c.in.x) && c.in.y == std::trunc(c.in.y)) {
      EXPECT_EQ(model2GridPoint(c.out), c.in) << c.out.x << "," << c.out.y;
    }
  }
}

TEST_F(GridTest, EveryGridCellRoundTripsThroughModelAndMap) {
  const float d = griddiagonal;
  for (int r = 0; r < 2 * gridheight - 1; ++r) {
    for (int c = 0; c < gridwidth - r % 2; ++c) {
      const Point model = grid2ModelPoint(cell(c, r));
      ASSERT_EQ(model2GridPoint(model), cell(c, r));
      const Point left = grid2MapPoint(model2GridPoint(model));
      // The way back goes through the cell's centre, as the left corner is shared with other
      // cells.
      ASSERT_EQ(grid2ModelPoint(map2GridPoint({left.x + d / 2, left.y})), model);
    }
  }
}

TEST_F(GridTest, ModelCellsOnOrBelowTheTopRowRoundTrip) {
  for (int x = -30; x <= 60; ++x) {
    for (int y = -30; y <= 60; ++y) {
      // The sum x + y is the grid row, so a negative one lies above row 0 and is left out. Columns
      // off the grid stay in: model (-30, 60) is row 30, column 15 - 60 = -45.
      if (x + y < 0) continue;
      const Point model(static_cast<float>(x), static_cast<float>(y));
      ASSERT_EQ(grid2ModelPoint(model2GridPoint(model)), model) << x << "," << y;
    }
  }
}

// Casting a float beyond the int range, or NaN, to int is undefined in C++, so the value is
// bounded first. The limit is 2 to the 24th, up to which a float holds every whole number.
TEST_F(GridTest, CellIndicesTruncateAndStayBounded) {
  const float limit = 16777216.0f;
  const std::vector<std::pair<float, int>> cases = {
      {3.9f, 3},
      {-3.9f, -3},
      {-0.5f, 0},
      {1e30f, static_cast<int>(limit)},
      {-1e30f, -static_cast<int>(limit)},
      {std::numeric_limits<float>::infinity(), static_cast<int>(limit)},
      {std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const auto& [in, out] : cases) {
    EXPECT_EQ(cellIndex(in), out) << in;
  }
  // A server cell at the int range's end converts without overflow, far off the grid.
  const Point far = model2GridPoint({2147483647.0f, 2147483647.0f});
  // As a float, 2147483647 rounds up to 2147483648, already one past the largest int.
  EXPECT_GT(far.y, 1e6f);
}

// The sprite's picture sits with the cell's top corner at offset (right, down)
// from the picture's top-left corner, whatever the sprite's scale.
TEST_F(GridTest, SpritePositionPutsTheOffsetOnTheCellsTopCorner) {
  const Point offset(30, 10);
  const Point topCorner = grid2MapPoint(cell(2, 3)) + Point(griddiagonal / 2, griddiagonal / 4);
  for (const float scale : {1.0f, 2.0f, 0.5f}) {
    engine::Node sprite;
    sprite.setContentSize({100, 80});
    sprite.setScale(scale);
    // The position is the picture's centre. At scale 1 the top corner (768, 1452) puts the
    // picture's top left at (738, 1462) and its centre at (788, 1422). The offset itself is not
    // scaled.
    const Point position = positionFromGridPoint(sprite, cell(2, 3), offset);
    const Point topLeft(position.x - 100 * scale / 2, position.y + 80 * scale / 2);
    EXPECT_EQ(topLeft + Point(offset.x, -offset.y), topCorner) << scale;
  }
  engine::Node sprite;
  sprite.setContentSize({100, 80});
  EXPECT_EQ(positionFromGridPoint(sprite, cell(0, 0), offset), Point(508, 1506));
}

// Width is 10 + (rank - 1) / 2 and height 10 + rank / 2 in whole numbers, both capped at 20: rank
// 10 gives 14 and 15. Ranks below 1 count as 1.
TEST_F(GridTest, RankSizesTheGridWithinItsArray) {
  struct RankCase {
    int rank;
    int width;
    int height;
  };
  const std::vector<RankCase> cases = {
      {1, 10, 10},  {2, 10, 11},  {10, 14, 15}, {11, 15, 15}, {20, 19, 20},
      {21, 20, 20}, {22, 20, 20}, {200, 20, 20}, {std::numeric_limits<int>::max(), 20, 20},
      {0, 10, 10},  {-7, 10, 10}, {std::numeric_limits<int>::min(), 10, 10},
  };
  for (const RankCase& c : cases) {
    setGridSizeFromRank(c.rank);
    EXPECT_EQ(gridwidth, c.width) << c.rank;
    EXPECT_EQ(gridheight, c.height) << c.rank;
    // The overlay draws no lines for a grid with more columns than half-rows, so no rank may lead
    // to one.
    EXPECT_LE(gridwidth, gridheight) << c.rank;
  }
}

TEST_F(GridTest, SceneValuesShrinkOnceAndReset) {
  scaleSceneValues(0.6);
  EXPECT_EQ(SCENE_WIDTH, 1928);
  EXPECT_EQ(SCENE_HEIGHT, 1189);
  EXPECT_EQ(GRID_OFFSET_X, 259);
  // Results are truncated, not rounded: 1536 * 0.6 = 921.6 gives 921.
  EXPECT_EQ(GRID_OFFSET_Y, 921);
  resetSceneValues();
  EXPECT_EQ(SCENE_WIDTH, 3214);
  EXPECT_EQ(SCENE_HEIGHT, 1982);
  EXPECT_EQ(GRID_OFFSET_X, 432);
  EXPECT_EQ(GRID_OFFSET_Y, 1536);
  // After a reset the factor applies to the full 1536 again, not to the shrunken 921.
  scaleSceneValues(0.6);
  EXPECT_EQ(GRID_OFFSET_Y, 921);
}

}  // namespace
