// The tiled viewport at zooms and positions far outside what a player reaches:
// the tiles stay within the tile grid, an unusable zoom changes none, and the
// map comes back to its tiles at a sound zoom and position.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "host/android/LogCapture.h"
#include "tests/citymap/MapTestSupport.h"

namespace {

using map_test::MapTest;
using map_test::tileFiles;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The six level-1 tiles at (-100, -200) in a 960 x 540 window.
const std::multiset<std::string> kStartTiles = {
    "map/map_100_2_0.png", "map/map_100_2_1.png", "map/map_100_2_2.png",
    "map/map_100_3_0.png", "map/map_100_3_1.png", "map/map_100_3_2.png",
};

std::vector<engine::Object*> tileObjects(const DVMapLayer* map) {
  return std::vector<engine::Object*>(map->tiles()->begin(), map->tiles()->end());
}

std::string text(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}

// Every tile on the map is a cell of the grid of its level (rows 0 to
// ⌊1982·L / 512⌋, columns 0 to ⌊3214·L / 512⌋), once; the range is held to
// the grid and one step beyond it.
void expectWithinTheGrid(const DVMapLayer* map) {
  const int level = static_cast<int>(map->tileLevel() * 100);
  const int lastRow = level == 100 ? 3 : 1;
  const int lastColumn = level == 100 ? 6 : 3;
  const std::multiset<std::string> files = tileFiles(map);
  EXPECT_EQ(std::set<std::string>(files.begin(), files.end()).size(), files.size()) << "a tile twice";
  for (const std::string& file : files) {
    int fileLevel = -1;
    int row = -1;
    int column = -1;
    ASSERT_EQ(std::sscanf(file.c_str(), "map/map_%d_%d_%d.png", &fileLevel, &row, &column), 3) << file;
    EXPECT_EQ(fileLevel, level) << file;
    EXPECT_TRUE(row >= 0 && row <= lastRow) << file;
    EXPECT_TRUE(column >= 0 && column <= lastColumn) << file;
  }
  const DVTileRange& range = map->tileRange();
  EXPECT_TRUE(range.firstRow >= 0 && range.firstRow <= lastRow + 1) << range.firstRow;
  EXPECT_TRUE(range.lastRow >= -1 && range.lastRow <= lastRow) << range.lastRow;
  EXPECT_TRUE(range.firstColumn >= 0 && range.firstColumn <= lastColumn + 1) << range.firstColumn;
  EXPECT_TRUE(range.lastColumn >= -1 && range.lastColumn <= lastColumn) << range.lastColumn;
}

TEST_F(MapTest, ExtremeZoomsAndPositionsStayWithinTheTileGrid) {
  const std::vector<float> zooms = {1.0f, 0.0f, -0.0f, 1e-30f, kNaN, kInf, -kInf, 3.4e38f};
  const std::vector<engine::Point> positions = {
      {-100, -200}, {kNaN, -200}, {-100, kNaN}, {kInf, -200},  {-kInf, -200}, {-100, kInf},
      {-100, -kInf}, {1e13f, -200}, {-1e13f, -200}, {-100, 1e13f}, {-100, -1e13f},
  };
  for (float zoom : zooms) {
    const bool usable = std::isfinite(zoom) && zoom > 0;
    for (const engine::Point& position : positions) {
      SCOPED_TRACE("zoom " + text(zoom) + " at (" + text(position.x) + ", " + text(position.y) + ")");
      DVMapLayer* map = addMap();
      ASSERT_EQ(tileFiles(map), kStartTiles);
      const std::vector<engine::Object*> before = tileObjects(map);
      const DVTileRange rangeBefore = map->tileRange();

      map->setScale(zoom);
      map->setPosition(position);
      expectWithinTheGrid(map);
      if (!usable) {
        EXPECT_EQ(tileObjects(map), before);
        EXPECT_FLOAT_EQ(map->tileLevel(), 1.0f);
        EXPECT_EQ(map->tileRange().firstRow, rangeBefore.firstRow);
        EXPECT_EQ(map->tileRange().lastColumn, rangeBefore.lastColumn);
      }

      map->setScale(1.0f);
      map->setPosition(engine::Point(-100, -200));
      EXPECT_EQ(tileFiles(map), kStartTiles);
      map->removeFromParentAndCleanup(true);
    }
  }
}

// Far outside the map in any direction no tile meets the view.
TEST_F(MapTest, APositionFarOffTheMapLoadsNoTile) {
  for (const engine::Point& position :
       {engine::Point(1e13f, -200), engine::Point(-1e13f, -200), engine::Point(-100, 1e13f),
        engine::Point(-100, -1e13f), engine::Point(kInf, kInf), engine::Point(-kInf, -kInf)}) {
    SCOPED_TRACE(text(position.x) + ", " + text(position.y));
    DVMapLayer* map = addMap();
    map->setPosition(position);
    EXPECT_EQ(map->tiles()->count(), 0u);
    map->removeFromParentAndCleanup(true);
  }
}

TEST_F(MapTest, AnUnusableZoomIsLoggedOnce) {
  DVMapLayer* map = addMap();
  android_host::startLogCapture();
  map->setScale(0.0f);
  map->setScale(kNaN);
  map->setPosition(engine::Point(-120, -210));
  map->setScale(-kInf);
  android_host::stopLogCapture();
  int lines = 0;
  for (const android_host::LogLine& line : android_host::capturedLogLines()) {
    if (line.tag == "maplayer" && line.text.find("cannot lay out tiles") != std::string::npos) ++lines;
  }
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(tileFiles(map), kStartTiles);
}

}  // namespace
