// The campaign map on an in-memory city table (three chapters: cities 1-3,
// 4-5 and 6), in a 960 x 540 window without chapter pictures.
#include <gtest/gtest.h>

#include <climits>

#include "citymap/DVMenu.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Array.h"
#include "host/engine/Dictionary.h"
#include "host/engine/Engine.h"
#include "host/engine/FileUtils.h"
#include "host/engine/LabelTTF.h"
#include "host/engine/Scheduler.h"
#include "host/engine/Set.h"
#include "host/engine/String.h"
#include "host/engine/Touch.h"
#include "model/ModelGlobals.h"
#include "officers/DVOfficerSprite.h"
#include "tests/worldmaps/CampaignTestScreen.h"
#include "worldmaps/CityInfo.h"
#include "worldmaps/DVZhengZhanLayer.h"

namespace {

// Builds one row of the city table with every value stored as a string, numbers included, so the
// layer has to parse them as it does for a table read from a file.
engine::Dictionary* cityEntry(int id, int chapter, float x, float y, int type = 1, int level = 3) {
  engine::Dictionary* entry = engine::Dictionary::create();
  auto set = [entry](const char* key, const std::string& value) { entry->setObject(engine::String::create(value), key); };
  set("id", std::to_string(id));
  set("chater", std::to_string(chapter));
  set("cityName", "城" + std::to_string(id));
  set("posX", std::to_string(x));
  set("posY", std::to_string(y));
  set("cityLevel", std::to_string(level));
  set("cityType", std::to_string(type));
  set("officerLevel", "5");
  set("awardEquipXmlId", "0");
  return entry;
}

// Types and levels differ inside chapter 1 (city 2 has type 2, city 3 has type 3 and level 7), so
// a mixed-up city shows in its picture or label.
engine::Array* smallTable() {
  engine::Array* table = engine::Array::create();
  table->addObject(cityEntry(1, 1, 100, 300));
  table->addObject(cityEntry(2, 1, 300, 300, 2));
  table->addObject(cityEntry(3, 1, 500, 300, 3, 7));
  table->addObject(cityEntry(4, 2, 100, 200));
  table->addObject(cityEntry(5, 2, 300, 200));
  table->addObject(cityEntry(6, 3, 100, 100));
  return table;
}

void addEnemy(dorva_model::WorldCampaign& campaign, int cityId, int officerId) {
  dorva_model::Enemies* enemy = campaign.add_enemieslist();
  enemy->set_rebelcityid(cityId);
  enemy->mutable_officer()->set_id(officerId);
}

// Holds a live layer together with the campaign and table it is handed by pointer. A test changes
// the campaign or the table first and then calls enter(), which makes the layer read them.
class ZhengZhanLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = campaign_test::runFreshScene();
    campaign.Clear();
    // The default progress leaves chapter 1 partly open: cities 1 and 2 can be tapped, city 3 is
    // locked.
    campaign.set_maxfightedrebelcityid(1);
    table = smallTable();
    // The table comes autoreleased, and each director step drains the pool, so without this
    // reference it would be gone after the first frame.
    table->retain();
    layer = DVZhengZhanLayer::node();
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    zhengzhan = layer;
  }

  void TearDown() override {
    // The scene and its layer are taken down first, with a step to carry it out, since the layer
    // was given pointers to the table and the campaign.
    director()->end();
    director()->step(0);
    table->release();
    campaign.Clear();
  }

  static engine::Director* director() { return engine::Director::sharedDirector(); }
  void run(float seconds, float dt = 0.1f) {
    // The small margin stops a rounding error in the summed time from adding a frame. run(100, 5)
    // makes 20 steps, the last one at t = 95.
    for (float t = 0; t < seconds - 1e-4f; t += dt) director()->step(dt);
  }
  // An index of -1 lets the progress choose the chapter; otherwise index is a zero-based row of
  // the table. enterNextPian() must come first, as refreshWordMap() takes no data of its own.
  void enter(int index = -1) {
    layer->enterNextPian(&campaign, table, index);
    layer->refreshWordMap();
  }
  // The index is zero-based within the shown chapter, so in chapter 1 city(2) is the city with id
  // 3.
  CityInfo* city(unsigned i) { return static_cast<CityInfo*>(layer->cities()->objectAtIndex(i)); }
  unsigned figuresOnLayer() {
    unsigned n = 0;
    for (engine::Node* child : layer->getChildren()) n += dynamic_cast<DVOfficerSprite*>(child) != nullptr;
    return n;
  }
  // A one-finger touch set at a point of the layer's space, in view coordinates.
  engine::Set* touchAtCity(const CityInfo* c) {
    // The point is worked out from where the layer stands now, so a test that moves the layer must
    // do so before calling this. View coordinates count y from the top, hence the 540 - y.
    const engine::Point gl = layer->convertToWorldSpace(c->town->getPosition());
    engine::Set* set = engine::Set::create();
    set->addObject(engine::Touch::create(1, engine::Point(gl.x, 540 - gl.y)));
    return set;
  }

  engine::Scene* scene = nullptr;
  DVZhengZhanLayer* layer = nullptr;
  dorva_model::WorldCampaign campaign;
  engine::Array* table = nullptr;
};

TEST_F(ZhengZhanLayerTest, ChapterOfTheProgressAndItsCities) {
  enter();
  EXPECT_EQ(layer->getChater(), 1);
  EXPECT_TRUE(layer->getIsFirst());
  ASSERT_EQ(layer->cities()->count(), 3u);
  EXPECT_EQ(layer->getFirstCityId(), 1);
  EXPECT_EQ(layer->getLastCityId(), 3);
  // Progress 1: cities 1 and 2 open, 3 locked.
  EXPECT_EQ(city(0)->state, kCityNormal);
  EXPECT_EQ(city(1)->state, kCityNormal);
  EXPECT_EQ(city(2)->state, kCityLocked);
  EXPECT_EQ(city(2)->plate->getDisplayFrameName(), "CityNameHui.png");
  EXPECT_EQ(city(0)->plate->getDisplayFrameName(), "CityName.png");
  EXPECT_EQ(layer->getHighOrNomalTownName(city(2)), "GuanDi13_3.png");
  EXPECT_EQ(city(1)->label->getString(), "城2 3级");
  // Town tags are 100 plus the index within the chapter, not the city id.
  EXPECT_EQ(city(0)->town->getTag(), 100);
  EXPECT_EQ(city(2)->town->getTag(), 102);
  EXPECT_NE(layer->getChildByTag(kZhengZhanLineTag), nullptr);
}

TEST_F(ZhengZhanLayerTest, DecidingIndexIsClamped) {
  struct Case {
    int progress, index, chapter;
  };
  // A progress works as a zero-based row, that of the city after the last beaten one: 3 gives row
  // 3, city 4, chapter 2. With six rows, 6 and 11 are held to row 5 (chapter 3) and -3 to row 0.
  // An explicit index overrides the progress and is held the same way, so 40 also ends at row 5.
  const Case cases[] = {{0, -1, 1}, {3, -1, 2}, {6, -1, 3}, {11, -1, 3}, {-3, -1, 1}, {0, 5, 3}, {0, 40, 3}};
  for (const Case& c : cases) {
    campaign.set_maxfightedrebelcityid(c.progress);
    // After one entry the layer keeps its chapter; clearing the flag makes the next entry choose
    // again.
    layer->setIsFirst(false);
    enter(c.index);
    EXPECT_EQ(layer->getChater(), c.chapter) << c.progress << "/" << c.index;
  }
}

// A progress at either end of int is compared without overflow: the top
// opens every city of the chapter, the bottom none.
TEST_F(ZhengZhanLayerTest, ProgressAtTheEndsOfIntOpensEveryCityOrNone) {
  struct Case {
    int progress;
    unsigned open;
  };
  // A city is open when its id is at most one above the progress: 0 opens city 1 only and -1 opens
  // none. Written as progress + 1, that comparison would overflow at INT_MAX.
  for (const Case& c : {Case{INT_MIN, 0}, Case{-1, 0}, Case{0, 1}, Case{INT_MAX, 3}}) {
    campaign.set_maxfightedrebelcityid(c.progress);
    enter(0);
    ASSERT_EQ(layer->cities()->count(), 3u);
    for (unsigned i = 0; i < 3; ++i) {
      EXPECT_EQ(city(i)->state, i < c.open ? kCityNormal : kCityLocked) << c.progress << "/" << i;
    }
  }
}

TEST_F(ZhengZhanLayerTest, EmptyTableGivesAnEmptyMap) {
  table->removeAllObjects();
  enter();
  EXPECT_EQ(layer->getChater(), 1);
  EXPECT_EQ(layer->cities()->count(), 0u);
  EXPECT_EQ(layer->getFirstCityId(), 0);
  EXPECT_EQ(layer->getLastCityId(), 0);
  // A few frames show that the layer also updates and draws with no city and no line to work on.
  run(0.2f);
}

// The chapter is read from the table row, not counted, so a row can name one that does not exist.
// Chapter 0 is raised to 1 and 20 is lowered to 13, the last one.
TEST_F(ZhengZhanLayerTest, ChapterOutsideTheRangeIsHeld) {
  table->removeAllObjects();
  table->addObject(cityEntry(1, 0, 100, 100));
  enter();
  EXPECT_EQ(layer->getChater(), 1);
  table->removeAllObjects();
  table->addObject(cityEntry(1, 20, 100, 100));
  layer->setIsFirst(false);
  enter();
  EXPECT_EQ(layer->getChater(), 13);
}

// A return to the map must not throw the player out of the chapter being looked at. Progress 5
// points at city 6 in chapter 3, yet chapter 1 stays until the flag is cleared; the city states
// are still brought up to date, so city 3 opens.
TEST_F(ZhengZhanLayerTest, SecondEntryKeepsTheChapter) {
  enter();
  campaign.set_maxfightedrebelcityid(5);
  enter();
  EXPECT_EQ(layer->getChater(), 1);
  EXPECT_EQ(city(2)->state, kCityNormal);
  layer->setIsFirst(false);
  enter();
  EXPECT_EQ(layer->getChater(), 3);
}

TEST_F(ZhengZhanLayerTest, PictureScalesAndShiftsByScreenClass) {
  intSolu = 104;  // both scalings, the first group's offset
  enter();
  ASSERT_NE(layer->background(), nullptr);
  EXPECT_FLOAT_EQ(layer->getScaleX(), 960.0f / 1200);
  EXPECT_FLOAT_EQ(layer->getScaleY(), 0.95f * 540 / 700);
  // The 1200 x 700 picture is centred on its unscaled size and then shifted: x is -120 + 60 = -60
  // and y is -80 + 28 = -52.
  EXPECT_EQ(layer->getPosition(), engine::Point((960 - 1200) / 2 + 60, (540 - 700) / 2 + 28));
}

TEST_F(ZhengZhanLayerTest, MissingPictureKeepsThePlainCentringAndNoScale) {
  engine::FileUtils::setResourcePath("/nonexistent/");
  intSolu = 104;  // would always scale
  enter();
  // The resource path is shared by the whole process, so it is put back as soon as the layer has
  // failed to find its picture.
  engine::FileUtils::setResourcePath(DORVA_ASSETS_DIR "/");
  EXPECT_EQ(layer->background(), nullptr);
  EXPECT_FLOAT_EQ(layer->getScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(layer->getScaleY(), 1.0f);
  // With no picture size to subtract, the centring leaves half the window: 960 / 2 and 540 / 2.
  EXPECT_EQ(layer->getPosition(), engine::Point(480, 270));
}

TEST_F(ZhengZhanLayerTest, FiguresGoToTheirCitiesOnly) {
  addEnemy(campaign, 1, 11);
  addEnemy(campaign, 3, 13);
  addEnemy(campaign, 5, 15);  // another chapter
  // City 40 is in no row of the table; its enemy has to be skipped without disturbing the others.
  addEnemy(campaign, 40, 40);
  enter();
  EXPECT_NE(city(0)->figure, nullptr);
  EXPECT_EQ(city(1)->figure, nullptr);
  EXPECT_NE(city(2)->figure, nullptr);
  EXPECT_EQ(city(2)->officer.id(), 13);
  EXPECT_EQ(figuresOnLayer(), 2u);
}

TEST_F(ZhengZhanLayerTest, SecondEnemyForACityReplacesItsFigure) {
  addEnemy(campaign, 1, 11);
  addEnemy(campaign, 1, 12);
  enter();
  EXPECT_EQ(figuresOnLayer(), 1u);
  EXPECT_EQ(city(0)->officer.id(), 12);
  // Repeated refreshes must remove the old figures before adding new ones, or the count would grow
  // with each call.
  layer->refreshWordMap();
  layer->refreshWordMap();
  EXPECT_EQ(figuresOnLayer(), 1u);
}

// The target is the city selected by the last tap, and closing the menu does not clear that
// selection. The rebelCityId in the text is not used: it names city 1 here, while the officer
// lands on city 2.
TEST_F(ZhengZhanLayerTest, OfficerByJsonGoesToTheSelectedCity) {
  enter();
  layer->handelEvent(city(1));
  EXPECT_EQ(layer->selectedCity(), 2);
  layer->closeMenu();
  layer->loadOfficerByJson(R"({"enemy": {"rebelCityId": 1, "officer": {"id": 77}}})");
  EXPECT_EQ(city(1)->officer.id(), 77);
  ASSERT_NE(city(1)->figure, nullptr);
  // A text without any city id works too, and the new officer takes the place of the old figure
  // instead of standing beside it.
  layer->loadOfficerByJson(R"({"enemy": {"officer": {"id": 78}}})");
  EXPECT_EQ(city(1)->officer.id(), 78);
  EXPECT_EQ(figuresOnLayer(), 1u);
}

TEST_F(ZhengZhanLayerTest, OfficerByJsonIgnoresBadText) {
  enter();
  // A city is selected first, so that a text wrongly accepted would have somewhere to put a figure
  // and the checks would see it.
  layer->handelEvent(city(1));
  layer->closeMenu();
  // Covers empty text, plain words, an array at the top, a missing enemy, an enemy of the wrong
  // type and JSON cut off in the middle.
  for (const char* text : {"", "not json", "[1, 2]", "{}", R"({"enemy": 3})", R"({"enemy": [1]})", "{\"enemy\": {"}) {
    layer->loadOfficerByJson(text);
    EXPECT_EQ(city(1)->figure, nullptr) << text;
  }
  layer->loadOfficerByJson(nullptr);
  EXPECT_EQ(figuresOnLayer(), 0u);
}

// A refresh builds the cities again, so a pointer to an old one must not outlive it. The touched
// city is therefore dropped and the long-press timer stopped, while the selection survives because
// it is kept as an id.
TEST_F(ZhengZhanLayerTest, RebuildClosesTheMenuAndForgetsTheTouch) {
  enter();
  layer->ccTouchesBegan(touchAtCity(city(1)));
  ASSERT_EQ(layer->touchedCity(), city(1));
  layer->handelEvent(city(1));
  ASSERT_NE(layer->menu(), nullptr);
  layer->refreshWordMap();
  EXPECT_EQ(layer->menu(), nullptr);
  EXPECT_EQ(layer->touchedCity(), nullptr);
  EXPECT_FALSE(engine::Scheduler::sharedScheduler()->isScheduled(engine::selector(&DVZhengZhanLayer::timerLongClick),
                                                                  layer));
  layer->callJiMou(nullptr);  // finds city 2 again by its id
}

// The same begin and end pair is sent to both cities, so only the city's state decides. An open
// city is highlighted while the finger is down and is back to normal once it lifts.
TEST_F(ZhengZhanLayerTest, TapOnOpenCityOpensTheMenuLockedDoesNothing) {
  enter();
  engine::Set* locked = touchAtCity(city(2));
  layer->ccTouchesBegan(locked);
  layer->ccTouchesEnded(locked);
  EXPECT_EQ(layer->menu(), nullptr);
  engine::Set* open = touchAtCity(city(0));
  layer->ccTouchesBegan(open);
  EXPECT_EQ(city(0)->state, kCityHighlighted);
  layer->ccTouchesEnded(open);
  EXPECT_EQ(city(0)->state, kCityNormal);
  ASSERT_NE(layer->menu(), nullptr);
  EXPECT_EQ(layer->selectedCity(), 1);
  run(4.0f);
  EXPECT_EQ(layer->menu(), nullptr);  // 3.5 s at progress 1
}

// Kept as it is: before the first victory the menu of city 1 stays for 10000 s.
TEST_F(ZhengZhanLayerTest, FirstMenuStaysLongBeforeTheFirstVictory) {
  campaign.set_maxfightedrebelcityid(0);
  enter();
  layer->handelEvent(city(0));
  ASSERT_NE(layer->menu(), nullptr);
  // Twenty steps of 5 s, far beyond the 3.5 s after which the menu closes at progress 1.
  run(100, 5);
  EXPECT_NE(layer->menu(), nullptr);
  layer->handelEvent(city(1));  // locked at progress 0
  EXPECT_EQ(layer->selectedCity(), 1);
}

TEST_F(ZhengZhanLayerTest, DragOfFourteenPointsIsIgnoredFifteenMoves) {
  enter();
  // Starting from a known position keeps the touch point and the final range check independent of
  // the centring done by enter().
  layer->setPosition(engine::Point(0, 0));
  engine::Set* touch = touchAtCity(city(0));
  layer->ccTouchesBegan(touch);
  auto* finger = static_cast<engine::Touch*>(touch->anyObject());
  const engine::Point start = finger->locationInView();
  finger->setTouchInfo(1, engine::Point(start.x + 14, start.y));
  layer->ccTouchesMoved(touch);
  EXPECT_EQ(layer->touchedCity(), city(0));
  // This is only one point beyond the previous move, so starting the drag here shows that the
  // distance is counted from where the finger went down, not from move to move.
  finger->setTouchInfo(1, engine::Point(start.x + 15, start.y));
  layer->ccTouchesMoved(touch);
  EXPECT_EQ(layer->touchedCity(), nullptr);
  layer->ccTouchesEnded(touch);
  EXPECT_EQ(layer->menu(), nullptr);  // no tap after a drag
  // The 1200 x 700 picture is wider than the 960 window: x stays within [-240, 0].
  EXPECT_GE(layer->getPosition().x, -240.0f);
  EXPECT_LE(layer->getPosition().x, 0.0f);
}

// The system can take a touch away at any time. If the timer stayed armed, a tip would later open
// for a finger that is no longer there.
TEST_F(ZhengZhanLayerTest, CancelledTouchDisarmsTheLongPress) {
  enter();
  engine::Set* touch = touchAtCity(city(0));
  layer->ccTouchesBegan(touch);
  layer->ccTouchesCancelled(touch);
  EXPECT_EQ(city(0)->state, kCityNormal);
  EXPECT_EQ(layer->touchedCity(), nullptr);
  EXPECT_FALSE(engine::Scheduler::sharedScheduler()->isScheduled(engine::selector(&DVZhengZhanLayer::timerLongClick),
                                                                  layer));
}

TEST_F(ZhengZhanLayerTest, LongClickPointTowardTheMiddle) {
  EXPECT_EQ(layer->getLongClickPoint(engine::Point(900, 500)), engine::Point(720, 400));
  EXPECT_EQ(layer->getLongClickPoint(engine::Point(10, 10)), engine::Point(190, 110));
  mulResolution = 0.6f;
  const engine::Point shifted = layer->getLongClickPoint(engine::Point(10, 500));
  EXPECT_NEAR(shifted.x, 10 + 108, 1e-3);
  EXPECT_NEAR(shifted.y, 500 - 60, 1e-3);
}

// A finger held on a city dragged near each corner: the tip stands 180 x 100
// toward the middle, on the layer's parent, scaled 0.8 (0.9 on a small screen).
TEST_F(ZhengZhanLayerTest, TipsNearEachCorner) {
  struct Case {
    engine::Point finger, tip;
    int assetClass;
  };
  // The last case repeats a corner with asset class 32: the tip's place stays the same and only
  // its scale changes.
  const Case cases[] = {
      {{40, 40}, {220, 140}, 48},    {{920, 40}, {740, 140}, 48}, {{40, 500}, {220, 400}, 48},
      {{920, 500}, {740, 400}, 48}, {{920, 500}, {740, 400}, 32},
  };
  campaign.set_maxfightedrebelcityid(2);  // chapter 1, cities 1-3 open
  for (const Case& c : cases) {
    intVersion = c.assetClass;
    enter();
    const CityInfo* target = city(1);
    // The placement below subtracts town coordinates directly, which is right only while the layer
    // is unscaled.
    ASSERT_FLOAT_EQ(layer->getScale(), 1.0f);
    const engine::Point town = target->town->getPosition();
    // Moves the layer so that the town lies under the finger. With a town at (300, 300) and the
    // finger at (40, 40), the layer goes to (-260, -260).
    layer->setPosition(engine::Point(c.finger.x - town.x, c.finger.y - town.y));
    engine::Set* touch = engine::Set::create();
    touch->addObject(engine::Touch::create(1, engine::Point(c.finger.x, 540 - c.finger.y)));
    // The touch set is needed again after run(), whose steps drain the autorelease pool.
    touch->retain();
    layer->ccTouchesBegan(touch);
    ASSERT_EQ(layer->touchedCity(), target) << c.finger.x << "," << c.finger.y;
    run(0.9f);
    ASSERT_NE(layer->tip(), nullptr) << c.finger.x << "," << c.finger.y;
    EXPECT_EQ(layer->tip()->getParent(), scene);
    EXPECT_NEAR(layer->tip()->getPosition().x, c.tip.x, 1e-3) << c.finger.x << "," << c.finger.y;
    EXPECT_NEAR(layer->tip()->getPosition().y, c.tip.y, 1e-3) << c.finger.x << "," << c.finger.y;
    EXPECT_FLOAT_EQ(layer->tip()->getScale(), c.assetClass == 32 ? 0.9f : 0.8f);
    layer->ccTouchesEnded(touch);
    touch->release();
    // The tip has to be gone before the next case, which would otherwise read the old one.
    run(2.6f);
    ASSERT_EQ(layer->tip(), nullptr);
  }
}

TEST(ZhengZhanGlobal, DestructorClearsTheGlobal) {
  DVZhengZhanLayer* layer = DVZhengZhanLayer::node();
  layer->retain();
  zhengzhan = layer;
  DVZhengZhanLayer* other = DVZhengZhanLayer::node();
  other->retain();
  // This drops the test's own reference only; the autorelease pool still holds one, so the
  // destructor runs in the step below.
  other->release();
  engine::Director::sharedDirector()->step(0);  // drains the autorelease pool
  EXPECT_EQ(zhengzhan, layer);  // another layer leaves it alone
  layer->release();
  engine::Director::sharedDirector()->step(0);
  EXPECT_EQ(zhengzhan, nullptr);
}

}  // namespace
