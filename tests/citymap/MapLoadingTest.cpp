// Loading the shown city onto the map, headless, on the generated building
// table and sheet: which records are shown, tags, z orders and cells, the
// clean-up between loads, the centring, and the touches that reach the
// loaded sprites.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cities/DVBuildingSprite.h"
#include "citymap/DVGridLayer.h"
#include "citymap/DVGridOccupancy.h"
#include "citymap/DVMenu.h"
#include "host/engine/MenuItem.h"
#include "host/engine/Set.h"
#include "host/engine/Touch.h"
#include "model/ModelGlobals.h"
#include "tests/citymap/MapTestSupport.h"

namespace {

constexpr int kOwnId = 1001;
constexpr int kFriendId = 2002;

struct Record {
  int id;
  int kind;
  int x;
  int y;
};

void addBuildings(google::protobuf::RepeatedPtrField<dorva_model::Building>* list, const std::vector<Record>& records) {
  for (const Record& r : records) {
    dorva_model::Building* building = list->Add();
    building->set_id(r.id);
    building->set_xmlid(r.kind);
    building->set_posx(r.x);
    building->set_posy(r.y);
  }
}

// What a load left on the map, comparable between loads.
struct Snapshot {
  std::vector<int> itemIds;
  std::vector<int> tags;
  std::vector<int> zOrders;
  std::map<int, int> cellsByTag;  // marked cells per tag
  bool operator==(const Snapshot& other) const {
    return itemIds == other.itemIds && tags == other.tags && zOrders == other.zOrders &&
           cellsByTag == other.cellsByTag;
  }
};

Snapshot snapshot(const DVMapLayer* map) {
  Snapshot s;
  for (engine::Object* object : *map->buildingSprites()) {
    auto* sprite = static_cast<DVBuildingSprite*>(object);
    s.itemIds.push_back(sprite->getItemId());
    s.tags.push_back(sprite->getTag());
    s.zOrders.push_back(sprite->getZOrder());
    EXPECT_EQ(sprite->getParent(), map);
  }
  for (int column = 0; column < kGridMapColumns; ++column) {
    for (int row = 0; row < kGridMapRows; ++row) {
      if (gridmap[column][row] != kFreeCell) ++s.cellsByTag[gridmap[column][row]];
    }
  }
  return s;
}

// A node whose timer counts its calls.
class Ticker : public engine::Node {
 public:
  void tick(float) { ++ticks; }
  int ticks = 0;
};

class MapLoadingTest : public map_test::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    userInfo.Clear();
    person.Clear();
    userInfo.mutable_user()->set_id(kOwnId);
    currentUser = kOwnId;
    isBackHome = false;
    map = addMap();
  }
  void TearDown() override {
    userInfo.Clear();
    person.Clear();
    currentUser = 0;
    clearGridMap();
    MapTest::TearDown();
  }

  // The view point (y down) of a sprite's picture centre.
  engine::Point viewPointOf(DVBuildingSprite* sprite) const {
    const engine::Point world = map->convertToWorldSpace(sprite->getPosition());
    return engine::Point(world.x, director()->getWinSize().height - world.y);
  }
  DVBuildingSprite* spriteAt(unsigned index) const {
    return static_cast<DVBuildingSprite*>(map->buildingSprites()->objectAtIndex(index));
  }
  static engine::Set* oneTouch(const engine::Point& viewPoint) {
    engine::Set* touches = engine::Set::create();
    touches->addObject(engine::Touch::create(0, viewPoint));
    return touches;
  }

  DVMapLayer* map = nullptr;
};

TEST_F(MapLoadingTest, LoadShowsTheRecordsOfTheShownCity) {
  // The own account: 801 (2 x 2) at model (6, 2), 875 (1 x 1) at (6, 1), a
  // record of id 0 and an unconfirmed one (-1). The visited player: two
  // buildings and an unconfirmed one.
  addBuildings(userInfo.mutable_buildinglist(), {{11, 801, 6, 2}, {12, 875, 6, 1}, {0, 802, 9, 3}, {-1, 830, 8, 1}});
  addBuildings(person.mutable_buildinglist(), {{21, 802, 8, 4}, {-1, 830, 9, 5}, {22, 806, 5, 2}});
  person.mutable_user()->set_id(kFriendId);

  struct Case {
    const char* name;
    int shown;
    std::vector<int> itemIds;
    std::vector<int> tags;
    std::vector<int> zOrders;      // row + footprint width - 1
    std::map<int, int> cellsByTag;
    bool touchOn;
  };
  const std::vector<Case> cases = {
      // The main city first (tag 0, item id 0): its empty record stands at
      // model (0, 0), row 0, z 6, and only one of its 7 x 7 cells lies on the grid.
      // 801 at (6, 2): row 8, z 9; 875 at (6, 1): row 7, z 7.
      {"own city", kOwnId, {0, 11, 12}, {0, 1, 2}, {6, 9, 7}, {{0, 1}, {1, 4}, {2, 1}}, true},
      // 802 at (8, 4): row 12, z 13; 806 at (5, 2): row 7, z 8.
      {"visited city", kFriendId, {0, 21, 22}, {0, 1, 2}, {6, 13, 8}, {{0, 1}, {1, 4}, {2, 4}}, true},
      // Only the unconfirmed 830 at (5, 9): row 14, z 14; the touches are left off.
      {"shown id -100", -100, {0, -1}, {0, 1}, {6, 14}, {{0, 1}, {1, 1}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    map->setIsTouchEnabled(false);
    currentUser = c.shown;
    map->loadMapInfo();
    const Snapshot first = snapshot(map);
    EXPECT_EQ(first.itemIds, c.itemIds);
    EXPECT_EQ(first.tags, c.tags);
    EXPECT_EQ(first.zOrders, c.zOrders);
    EXPECT_EQ(first.cellsByTag, c.cellsByTag);
    EXPECT_EQ(map->nextSpriteTag(), static_cast<int>(c.itemIds.size()));
    EXPECT_EQ(map->isTouchEnabled(), c.touchOn);
    for (unsigned i = 0; i < c.itemIds.size(); ++i) EXPECT_EQ(spriteAt(i)->isTouchEnabled(), c.touchOn) << i;

    // A second load gives the same.
    map->loadMapInfo();
    EXPECT_EQ(snapshot(map), first);
  }
}

TEST_F(MapLoadingTest, FootprintCellsHoldTheSpritesTag) {
  addBuildings(userInfo.mutable_buildinglist(), {{11, 801, 6, 2}, {12, 875, 6, 1}});
  map->loadMapInfo();
  // 801 covers the model cells (6..7, 2..3), 875 the cell (6, 1).
  for (int x = 6; x <= 7; ++x) {
    for (int y = 2; y <= 3; ++y) {
      const engine::Point cell = model2GridPoint(engine::Point(x, y));
      EXPECT_EQ(gridmap[int(cell.x)][int(cell.y)], 1) << x << "," << y;
    }
  }
  const engine::Point decoration = model2GridPoint(engine::Point(6, 1));
  EXPECT_EQ(gridmap[int(decoration.x)][int(decoration.y)], 2);
  // Tag 0 is the main city, whose empty record puts one cell on the grid.
  EXPECT_EQ(snapshot(map).cellsByTag, (std::map<int, int>{{0, 1}, {1, 4}, {2, 1}}));
}

TEST_F(MapLoadingTest, VisitedCityWithEmptyListsShowsOnlyTheMainCity) {
  person.mutable_user()->set_id(kFriendId);
  currentUser = kFriendId;
  ASSERT_FALSE(person.has_maincity());
  map->loadMapInfo();
  ASSERT_EQ(map->buildingSprites()->count(), 1u);
  EXPECT_EQ(spriteAt(0)->getItemXmlId(), -100);
  EXPECT_EQ(snapshot(map).cellsByTag, (std::map<int, int>{{0, 1}}));
  // The absent main city record is made and marked present.
  EXPECT_TRUE(person.has_maincity());
  EXPECT_FALSE(userInfo.has_maincity());
}

TEST_F(MapLoadingTest, BadRecordsDoNotStopTheLoad) {
  // Far outside the grid, a kind without an entry, ids of every sign.
  addBuildings(userInfo.mutable_buildinglist(), {{1, 801, 100000000, -100000000},
                                                 {2, 999, 3, 3},
                                                 {3, 801, -5, 40},
                                                 {2147483647, 875, 6, 1},
                                                 {-2147483647 - 1, 801, 2, 2}});
  map->loadMapInfo();
  EXPECT_EQ(snapshot(map).itemIds, (std::vector<int>{0, 1, 2, 3, 2147483647}));
  // Only the cells inside the occupancy array are marked: the main city's one
  // cell, the unknown kind's one cell and 875's.
  EXPECT_EQ(snapshot(map).cellsByTag, (std::map<int, int>{{0, 1}, {2, 1}, {4, 1}}));
}

TEST_F(MapLoadingTest, CleanMapKeepsTilesOverlayAndMenu) {
  addBuildings(userInfo.mutable_buildinglist(), {{11, 801, 6, 2}});
  map->loadMapInfo();
  const unsigned tiles = map->tiles()->count();
  ASSERT_GT(tiles, 0u);

  // A tagged child with a timer, as an animal would be.
  auto* ticker = new Ticker();
  map->addChild(ticker, 0, 7);
  ticker->release();  // the map holds it
  ticker->schedule(engine::selector(&Ticker::tick), 0.1f);
  map->openMenu(engine::Point(100, 100), engine::MenuItem::create(nullptr, nullptr), nullptr);

  map->cleanMap();
  EXPECT_EQ(map->buildingSprites()->count(), 0u);
  EXPECT_EQ(map->getChildByTag(7), nullptr);
  EXPECT_EQ(map->getChildByTag(0), nullptr);
  EXPECT_EQ(map->tiles()->count(), tiles);
  EXPECT_EQ(map->gridLayer()->getParent(), map);
  ASSERT_NE(map->menu(), nullptr);
  EXPECT_EQ(map->menu()->getParent(), map);
  EXPECT_TRUE(snapshot(map).cellsByTag.empty());

  // The load closes the menu.
  map->loadMapInfo();
  EXPECT_EQ(map->menu(), nullptr);
}

TEST_F(MapLoadingTest, TimerOfARemovedSpriteNeverFires) {
  auto* ticker = new Ticker();
  ticker->retain();
  map->addChild(ticker, 0, 3);
  ticker->release();
  ticker->schedule(engine::selector(&Ticker::tick), 0.1f);
  director()->step(0.1f);
  map->loadMapInfo();
  for (int i = 0; i < 10; ++i) director()->step(0.1f);
  EXPECT_EQ(ticker->ticks, 0);
  EXPECT_EQ(ticker->getParent(), nullptr);
  ticker->release();
}

TEST_F(MapLoadingTest, CentringOnTheMainCity) {
  struct Case {
    const char* name;
    int screenClass;
    float scale;
    engine::Point point;
    engine::Point position;
  };
  const std::vector<Case> cases = {
      {"class 96", 96, 1, {1200, 900}, {-720, -630 - 40}},
      // Kept as the game has it: 30 more to the right on class 104.
      {"class 104", 104, 1, {1200, 900}, {-690, -670}},
      {"near the origin", 48, 1, {100, 100}, {0, -40}},
      {"near the far corner", 48, 1, {3200, 1980}, {960 - 3214, 540 - 1982 - 40}},
      // A map smaller than the window ends at its far edge, right of 0.
      {"smaller than the window", 48, 0.25f, {1200, 900}, {960 - 3214 * 0.25f, 540 - 1982 * 0.25f - 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    intSolu = c.screenClass;
    map->setScale(c.scale);
    map->centreOn(c.point);
    EXPECT_FLOAT_EQ(map->getPosition().x, c.position.x);
    EXPECT_FLOAT_EQ(map->getPosition().y, c.position.y);
  }
}

TEST_F(MapLoadingTest, CentringOnSmallScreenAssets) {
  intVersion = 32;
  intSolu = 1;
  mulResolution = 0.6f;
  scaleSceneValues(0.6);
  map->centreOn(engine::Point(600, 500));
  EXPECT_FLOAT_EQ(map->getPosition().x, -120);
  EXPECT_FLOAT_EQ(map->getPosition().y, -230 - 24);
}

TEST_F(MapLoadingTest, TouchReachesTheBuildingUnderTheFinger) {
  person.mutable_user()->set_id(kFriendId);
  addBuildings(person.mutable_buildinglist(), {{21, 802, 8, 4}, {22, 806, 8, 1}});
  currentUser = kFriendId;
  map->loadMapInfo();
  DVBuildingSprite* second = spriteAt(2);

  // A visited city's building takes the touch on it.
  map->ccTouchesBegan(oneTouch(viewPointOf(second)));
  EXPECT_EQ(map->touchTarget(), second);
  map->ccTouchesEnded(oneTouch(viewPointOf(second)));
  EXPECT_EQ(map->touchTarget(), nullptr);

  // Hidden or switched off, it takes none.
  second->setIsVisible(false);
  map->ccTouchesBegan(oneTouch(viewPointOf(second)));
  EXPECT_EQ(map->touchTarget(), nullptr);
  second->setIsVisible(true);
  map->setIsTouchEnabled(false);
  EXPECT_FALSE(second->isTouchEnabled());
  map->ccTouchesBegan(oneTouch(viewPointOf(second)));
  EXPECT_EQ(map->touchTarget(), nullptr);
}

// The war-room plan covers the home screen: the map and its sprites stop
// taking touches, and take them again.
TEST_F(MapLoadingTest, WarRoomPlanSwitchesTheSpritesToo) {
  addBuildings(userInfo.mutable_buildinglist(), {{11, 801, 6, 2}});
  map->loadMapInfo();
  mapLayer = map;
  DVRootLayer::openJunJiYing();
  EXPECT_FALSE(map->isTouchEnabled());
  EXPECT_FALSE(spriteAt(0)->isTouchEnabled());
  DVRootLayer::closeJunJiYing();
  EXPECT_TRUE(map->isTouchEnabled());
  EXPECT_TRUE(spriteAt(0)->isTouchEnabled());
  mapLayer = nullptr;
}

// Kept as the game has it: the sprites are offered a touch in list order,
// so of two pictures under the finger the one listed first takes it, even
// when the other is drawn over it.
TEST_F(MapLoadingTest, TouchesAreOfferedInListOrder) {
  addBuildings(userInfo.mutable_buildinglist(), {{11, 801, 6, 2}, {12, 801, 7, 4}});
  map->loadMapInfo();
  DVBuildingSprite* behind = spriteAt(0);
  DVBuildingSprite* front = spriteAt(1);
  ASSERT_GT(front->getZOrder(), behind->getZOrder());

  // A window point that both hit tests accept.
  engine::Point shared(-1, -1);
  const engine::Point from = map->convertToWorldSpace(behind->getPosition());
  for (float dy = -150; dy <= 150 && shared.x < 0; dy += 2) {
    for (float dx = -150; dx <= 150; dx += 2) {
      const engine::Point p(from.x + dx, from.y + dy);
      if (behind->isTouchInSprite(p) && front->isTouchInSprite(p)) {
        shared = p;
        break;
      }
    }
  }
  ASSERT_GE(shared.x, 0) << "the two pictures do not overlap";
  map->ccTouchesBegan(oneTouch(engine::Point(shared.x, 540 - shared.y)));
  EXPECT_EQ(map->touchTarget(), behind);
}

// A reply that reloads the city between a finger's down and up: the next
// move and end reach nothing of the old city.
TEST_F(MapLoadingTest, ReloadBetweenDownAndUpForgetsTheTarget) {
  addBuildings(userInfo.mutable_buildinglist(), {{11, 801, 6, 2}});
  map->loadMapInfo();
  const engine::Point down = viewPointOf(spriteAt(0));
  map->ccTouchesBegan(oneTouch(down));
  ASSERT_NE(map->touchTarget(), nullptr);

  map->loadMapInfo();
  director()->step(0);  // the old sprites are gone
  EXPECT_EQ(map->touchTarget(), nullptr);
  map->ccTouchesMoved(oneTouch(down + engine::Point(30, 0)));
  map->ccTouchesEnded(oneTouch(down + engine::Point(30, 0)));
  EXPECT_EQ(map->touchTarget(), nullptr);
}

// A touch left without its end (a two-finger end, or no end at all) hands
// nothing of the next touch to its sprite.
TEST_F(MapLoadingTest, TargetOfAnEarlierTouchIsCancelled) {
  addBuildings(userInfo.mutable_buildinglist(), {{11, 801, 6, 2}});
  map->loadMapInfo();
  const engine::Point onBuilding = viewPointOf(spriteAt(0));
  const engine::Point onGround(900, 40);

  // A new touch on open ground after one that never ended.
  map->ccTouchesBegan(oneTouch(onBuilding));
  ASSERT_NE(map->touchTarget(), nullptr);
  map->ccTouchesBegan(oneTouch(onGround));
  EXPECT_EQ(map->touchTarget(), nullptr);

  // Two fingers lifted together, or cancelled together.
  for (const bool cancel : {false, true}) {
    map->ccTouchesBegan(oneTouch(onBuilding));
    ASSERT_NE(map->touchTarget(), nullptr);
    engine::Set* two = engine::Set::create();
    two->addObject(engine::Touch::create(0, onBuilding));
    two->addObject(engine::Touch::create(1, onGround));
    if (cancel) {
      map->ccTouchesCancelled(two);
    } else {
      map->ccTouchesEnded(two);
    }
    EXPECT_EQ(map->touchTarget(), nullptr) << cancel;
    EXPECT_EQ(map->touchStartPoint(), engine::Point(-1, -1));
  }
}

}  // namespace
