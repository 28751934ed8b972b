// The build-mode grid overlay: the cells and lines it draws, their colours
// under a highlighted footprint.
#include <gtest/gtest.h>

#include <vector>

#include "citymap/DVGridLayer.h"
#include "citymap/DVGridOccupancy.h"
#include "tests/citymap/MapTestSupport.h"

namespace {

class GridLayerTest : public map_test::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    // The occupancy map is global, so it is emptied on both sides of a test; a cell left taken
    // would turn another test's footprint red.
    clearGridMap();
  }
  void TearDown() override {
    clearGridMap();
    MapTest::TearDown();
  }

  // The size is set before the overlay is created. Two columns and three staggered rows, the
  // middle one a cell shorter, make 2 + 1 + 2 = 5 cells.
  static DVGridLayer* smallGrid() {
    gridwidth = 2;
    gridheight = 2;
    DVGridLayer* grid = DVGridLayer::node();
    EXPECT_NE(grid, nullptr);
    return grid;
  }
};

TEST_F(GridLayerTest, BoundsFollowTheGridAndItsOffsets) {
  DVGridLayer* grid = smallGrid();
  // Two cells of 112 make the width 224 and two of height 56 make 112; the lower edge is the top
  // offset less the height, 1536 - 112 = 1424.
  EXPECT_EQ(grid->gridBounds(), engine::Rect(432, 1424, 224, 112));
  EXPECT_EQ(grid->highlightRect(), engine::Rect());
  gridwidth = 19;
  gridheight = 20;
  grid->update();
  EXPECT_EQ(grid->gridBounds(), engine::Rect(432, 416, 2128, 1120));
}

TEST_F(GridLayerTest, SmallGridHasFiveCellsAndEightLines) {
  DVGridLayer* grid = smallGrid();
  const std::vector<DVGridCellQuad> cells = grid->cells();
  ASSERT_EQ(cells.size(), 5u);
  // Cell (0, 0): its diamond with the left corner one unit right, the top and bottom one unit down.
  EXPECT_EQ(cells[0].vertices[0], engine::Point(433, 1508));
  EXPECT_EQ(cells[0].vertices[1], engine::Point(488, 1535));
  EXPECT_EQ(cells[0].vertices[2], engine::Point(488, 1479));
  EXPECT_EQ(cells[0].vertices[3], engine::Point(544, 1508));

  const std::vector<DVGridLine> expected = {
      {{432, 1452}, {488, 1424}}, {{600, 1424}, {656, 1452}}, {{432, 1508}, {600, 1424}},
      {{488, 1424}, {656, 1508}}, {{488, 1536}, {656, 1452}}, {{432, 1452}, {600, 1536}},
      {{600, 1536}, {656, 1508}}, {{432, 1508}, {488, 1536}},
  };
  // The order counts too, as the whole lists are compared. There are 2 * (2 + 2) = 8 lines,
  // falling and rising ones in turn.
  EXPECT_EQ(grid->lines(), expected);
}

TEST_F(GridLayerTest, HighlightColoursTheFootprintByThePlacementTest) {
  DVGridLayer* grid = smallGrid();
  auto colours = [grid] {
    std::vector<DVGridColor> result;
    // The cells are asked for anew at each call, so a change in gridmap shows in the colours
    // without another setRect or update.
    for (const DVGridCellQuad& cell : grid->cells()) result.push_back(cell.color);
    return result;
  };
  const DVGridColor free = DVGridLayer::kFreeColor;
  const DVGridColor ok = DVGridLayer::kOkColor;
  const DVGridColor bad = DVGridLayer::kBadColor;

  // Cells in order: (0, 0), (1, 0), (0, 1), (0, 2), (1, 2).
  EXPECT_EQ(colours(), (std::vector<DVGridColor>{free, free, free, free, free}));
  // The origin is a grid cell but the size counts model cells: from (0, 1), which is model (1, 0),
  // two steps along y cover model (1, 0) and (1, 1), the grid cells (0, 1) and (0, 2).
  grid->setRect(engine::Rect(0, 1, 1, 2));
  EXPECT_EQ(colours(), (std::vector<DVGridColor>{free, free, ok, ok, free}));
  // One of its cells taken: the whole footprint turns red.
  gridmap[0][2] = 7;
  EXPECT_EQ(colours(), (std::vector<DVGridColor>{free, free, bad, bad, free}));
}

TEST_F(GridLayerTest, FullGridDrawsEveryCellAndLine) {
  DVGridLayer* grid = DVGridLayer::node();
  // Twenty even rows of 19 and nineteen odd rows of 18: 380 + 342 = 722. The lines are 2 * (19 +
  // 20) = 78.
  EXPECT_EQ(grid->cells().size(), 722u);
  EXPECT_EQ(grid->lines().size(), 78u);
  // More columns than half-rows: no lines.
  gridwidth = 20;
  gridheight = 19;
  EXPECT_TRUE(grid->lines().empty());
  gridheight = 0;
  EXPECT_TRUE(grid->cells().empty());
}

}  // namespace
