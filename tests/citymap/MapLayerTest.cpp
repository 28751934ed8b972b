// The city map's start-up and its tiled viewport, on the generated tiles.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "citymap/DVGridLayer.h"
#include "tests/citymap/MapTestSupport.h"

namespace {

using map_test::MapTest;
using map_test::tileFiles;

std::multiset<std::string> tilesOf(int level, int firstRow, int lastRow, int firstColumn, int lastColumn) {
  std::multiset<std::string> files;
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column = firstColumn; column <= lastColumn; ++column) {
      files.insert("map/map_" + std::to_string(level) + "_" + std::to_string(row) + "_" + std::to_string(column) +
                   ".png");
    }
  }
  return files;
}

std::vector<engine::Object*> tileObjects(const DVMapLayer* map) {
  return std::vector<engine::Object*>(map->tiles()->begin(), map->tiles()->end());
}

TEST_F(MapTest, ViewportLoadsTheTilesThatMeetTheWindow) {
  DVMapLayer* map = addMap();

  // View (100, 1242) 960 x 540: rows 2 to 3, columns 0 to 2.
  EXPECT_EQ(tileFiles(map), tilesOf(100, 2, 3, 0, 2));
  const DVTileRange& range = map->tileRange();
  EXPECT_EQ(range.firstRow, 2);
  EXPECT_EQ(range.lastRow, 3);
  EXPECT_EQ(range.firstColumn, 0);
  EXPECT_EQ(range.lastColumn, 2);
  for (engine::Object* object : *map->tiles()) {
    auto* tile = static_cast<engine::Sprite*>(object);
    const std::string file = tile->getTextureFileName();
    int row = -1;
    int column = -1;
    ASSERT_EQ(std::sscanf(file.c_str(), "map/map_100_%d_%d.png", &row, &column), 2) << file;
    EXPECT_EQ(tile->getParent(), map);
    EXPECT_EQ(tile->getZOrder(), -1);
    EXPECT_EQ(tile->getAnchorPoint(), engine::Point(0, 1));
    EXPECT_EQ(tile->getPosition(), engine::Point(column * 512.0f, 1982.0f - row * 512.0f)) << file;
    EXPECT_FLOAT_EQ(tile->getScale(), 1.0f);
  }
}

TEST_F(MapTest, SmallPanLoadsAndDropsNothing) {
  DVMapLayer* map = addMap();
  const std::vector<engine::Object*> before = tileObjects(map);

  map->setPosition(engine::Point(-112, -193));
  map->setPosition(engine::Point(-95, -205));

  EXPECT_EQ(tileObjects(map), before);
  EXPECT_EQ(map->tilePool()->count(), 0u);
}

TEST_F(MapTest, HalfScaleShowsTheCoarseTilesAtTheNextMove) {
  DVMapLayer* map = addMap();

  map->setScale(0.5f);
  EXPECT_FLOAT_EQ(map->tileLevel(), 0.5f);
  EXPECT_EQ(map->tiles()->count(), 0u);
  EXPECT_EQ(map->tilePool()->count(), 6u);

  // View (100, 251): rows 0 to 1, columns 0 to 2 of the level-0.5 tiles,
  // each drawn at twice its size to cover 1024 map units.
  map->setPosition(engine::Point(-100, -200));
  EXPECT_EQ(tileFiles(map), tilesOf(50, 0, 1, 0, 2));
  for (engine::Object* object : *map->tiles()) {
    EXPECT_FLOAT_EQ(static_cast<engine::Sprite*>(object)->getScale(), 2.0f);
  }

  map->setScale(1.0f);
  map->setPosition(engine::Point(-100, -200));
  EXPECT_EQ(tileFiles(map), tilesOf(100, 2, 3, 0, 2));
}

TEST_F(MapTest, ScaleWithinALevelKeepsTheTiles) {
  DVMapLayer* map = addMap();
  const std::vector<engine::Object*> before = tileObjects(map);
  map->setScale(1.0f);
  map->setScale(0.8f);
  EXPECT_FLOAT_EQ(map->tileLevel(), 1.0f);
  EXPECT_EQ(tileObjects(map), before);
}

// A tile kept by its half-tile margin after its row left the range comes
// back into the range: it is on the map once, not twice.
TEST_F(MapTest, TileKeptByItsMarginIsNotLoadedTwice) {
  DVMapLayer* map = addMap(engine::Point(-100, -542));  // view y 900: rows 1 to 2
  ASSERT_EQ(tileFiles(map), tilesOf(100, 1, 2, 0, 2));
  map->setPosition(engine::Point(-100, -342));  // view y 1100: rows 2 to 3, row 1 within its margin
  EXPECT_EQ(tileFiles(map), tilesOf(100, 1, 3, 0, 2));
  map->setPosition(engine::Point(-100, -542));
  EXPECT_EQ(tileFiles(map), tilesOf(100, 1, 3, 0, 2));
}

TEST_F(MapTest, LongPanKeepsTheMapAndThePoolBounded) {
  DVMapLayer* map = addMap(engine::Point(0, 0));
  unsigned mostOnMap = 0;
  for (int lap = 0; lap < 3; ++lap) {
    for (int step = 0; step <= 100; ++step) {
      // Across the whole scene and back, diagonally.
      const float t = (lap % 2 == 0 ? step : 100 - step) / 100.0f;
      map->setPosition(engine::Point(-t * (3214 - 960), -t * (1982 - 540)));
      const std::multiset<std::string> files = tileFiles(map);
      EXPECT_EQ(std::set<std::string>(files.begin(), files.end()).size(), files.size()) << "a tile twice";
      mostOnMap = std::max(mostOnMap, map->tiles()->count());
      ASSERT_LE(map->tilePool()->count(), DVMapLayer::kTilePoolCapacity);
    }
  }
  // A window of 960 x 540 meets at most 3 x 2 tiles, 5 x 4 with their margins.
  EXPECT_LE(mostOnMap, 20u);
  EXPECT_EQ(map->tilePool()->count(), DVMapLayer::kTilePoolCapacity);
}

TEST_F(MapTest, ReloadDataTakesEveryTileOff) {
  DVMapLayer* map = addMap();
  map->reloadData();
  EXPECT_EQ(map->tiles()->count(), 0u);
  EXPECT_EQ(map->tilePool()->count(), 6u);
  EXPECT_EQ(map->tileRange().firstRow, DVTileRange::none().firstRow);
  // The next layout loads them all again.
  map->setPosition(engine::Point(-100, -200));
  EXPECT_EQ(tileFiles(map), tilesOf(100, 2, 3, 0, 2));
}

TEST_F(MapTest, DequeueTakesTilesOutOfThePool) {
  DVMapLayer* map = addMap();
  EXPECT_EQ(map->dequeueReusableTile(), nullptr);
  map->reloadData();
  engine::Sprite* tile = map->dequeueReusableTile();
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->getParent(), nullptr);
  EXPECT_EQ(map->tilePool()->count(), 5u);
}

TEST_F(MapTest, StartUpByAssetAndScreenClass) {
  struct Case {
    int assetClass;
    int screenClass;
    engine::Size tileSize;
    engine::Size mapSize;
  };
  const std::vector<Case> cases = {
      {48, 0, {512, 512}, {3214, 1982}},  {48, 48, {512, 512}, {3214, 1982}},
      {48, 96, {512, 512}, {3214, 1982}}, {48, 104, {512, 512}, {3344, 2062}},
      {32, 0, {256, 256}, {3214, 1982}},  {32, 1, {256, 256}, {3344, 2062}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.assetClass) + "/" + std::to_string(c.screenClass));
    intVersion = c.assetClass;
    intSolu = c.screenClass;
    griddiagonal = 112.0f;
    DVMapLayer* map = DVMapLayer::node();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->tileSize(), c.tileSize);
    EXPECT_EQ(map->mapSize(), c.mapSize);
    EXPECT_FLOAT_EQ(map->tileLevel(), 1.0f);
    EXPECT_EQ(map->tiles()->count(), 0u);
    EXPECT_EQ(map->buildingSprites()->count(), 0u);
    // The overlay: a hidden child at the map's origin, its cells shrunk for class 32.
    ASSERT_NE(map->gridLayer(), nullptr);
    EXPECT_EQ(map->gridLayer()->getParent(), map);
    EXPECT_FALSE(map->gridLayer()->isVisible());
    EXPECT_EQ(map->gridLayer()->getPosition(), engine::Point(0, 0));
    EXPECT_FLOAT_EQ(griddiagonal, c.assetClass == 32 ? 67.2f : 112.0f);
  }
}

TEST_F(MapTest, StartUpLoadsTheSharedDataTables) {
  addMap();
  // The officers, the buildings by id (the collectibles included), the building frames.
  ASSERT_NE(m_officerDic, nullptr);
  EXPECT_EQ(m_officerDic->count(), 9u);
  EXPECT_NE(officerDictionaryHandle(), 0);
  ASSERT_NE(buildinginfo, nullptr);
  for (const char* id : {"1001", "2001", "3003", "4001", "801", "844", "881"}) {
    EXPECT_NE(buildinginfo->objectForKey(id), nullptr) << id;
  }
  // Nine plain entries and the 34 kinds of the city's buildings and decorations.
  EXPECT_EQ(buildinginfo->count(), 43u);
  EXPECT_TRUE(engine::SpriteFrameCache::sharedSpriteFrameCache()->hasSpriteFrame("zhucheng.png"));
  EXPECT_TRUE(engine::SpriteFrameCache::sharedSpriteFrameCache()->hasSpriteFrame("jianzhu_801.png"));
  ASSERT_NE(dic_collectItems, nullptr);
  EXPECT_EQ(dic_collectItems->count(), 4u);
}

TEST_F(MapTest, DestroyedMapTakesTheCatalogueAndLeavesTheTables) {
  DVMapLayer* map = addMap();
  map->removeFromParentAndCleanup(true);
  director()->step(0);
  EXPECT_EQ(dic_collectItems, nullptr);
  EXPECT_EQ(dic_chapterCollect, nullptr);
  EXPECT_NE(m_officerDic, nullptr);
  EXPECT_NE(buildinginfo, nullptr);
}

}  // namespace
