// The main city sprite on the generated assets, headless: composition,
// refresh, the tip, replies handed in directly, touches and the guide.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <json-c/json.h>

#include <climits>
#include <string>

#include "cities/DVMainCitySprite.h"
#include "cities/DVMianZhanTimeTip.h"
#include "cities/DVTipSprite.h"
#include "host/android/WallClock.h"
#include "host/engine/LabelTTF.h"
#include "host/engine/Layer.h"
#include "platform/net/TKHttpRequest.h"
#include "platform/requests/DVRequestCenter.h"
#include "platform/services/DVPlistFileCache.h"
#include "tests/cities/CitiesTestSupport.h"
#include "tests/support/ClockFormula.h"
#include "worldmaps/DVZhengZhanLayer.h"
#include "worldmaps/DVZhengZhanScene.h"

namespace {

// Drives one main city sprite without a server, through a root layer that holds a map layer that
// holds the city. Tests change the shared records userInfo and person, build the sprite from a
// record, then call its reply, touch and refresh methods directly and move time by stepping the
// director. Panels opened by a long press are looked up on the root layer, the city's grandparent,
// so this two-layer nesting has to stay. The sprite also writes back into the record it was given,
// and some tests read the result there.
class MainCityTest : public cities_test::CityTest {
 protected:
  // The base SetUp has to run first, because the layers are added to its scene. The user id and
  // currentUser get the same number, 1001, which makes the city the player's own; a test that sets
  // currentUser to another id turns it into a visited one.
  void SetUp() override {
    CityTest::SetUp();
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("animation/LiuKou.plist");
    userInfo.mutable_user()->set_id(1001);
    currentUser = 1001;
    root = engine::Layer::node();
    map = engine::Layer::node();
    scene->addChild(root);
    root->addChild(map);
  }

  // Fills the one city record inside userInfo and returns a pointer to it, so a second call
  // rewrites the same record. The value -1 stands for no lord, no officer and no prop.
  dorva_model::MainCity* ownCity(int level) {
    dorva_model::MainCity* city = userInfo.mutable_maincity();
    city->set_level(level);
    city->set_lordid(-1);
    city->set_officerid(-1);
    city->set_propid(-1);
    city->set_generateincomelefttime(600);
    // Times left are counted from this stamp: what remains is the stored seconds less the seconds
    // passed since the stamp. Tests that age the record or shift the clock work on this
    // difference.
    city->set_timestamp(static_cast<double>(android_host::wallClockSeconds()));
    return city;
  }

  // The sprite is refreshed from the record before it joins the map and takes touches. The map
  // keeps it alive once autorelease has given up the creator's reference. The step of zero seconds
  // runs a frame without moving any timer on.
  DVMainCitySprite* make(dorva_model::MainCity* city) {
    auto* sprite = new DVMainCitySprite();
    // EXPECT and not ASSERT, because a fatal assertion can stand only in a function that returns
    // void.
    EXPECT_TRUE(sprite->init());
    sprite->autorelease();
    sprite->refreshWithMainCity(city);
    map->addChild(sprite);
    sprite->setIsTouchEnabled(true);
    director()->step(0);
    return sprite;
  }

  // A reply handed in as the network layer hands it.
  static void reply(DVMainCitySprite* sprite, int tag, const char* text) {
    // The tag tells the sprite which request is being answered, so it is set even though nothing
    // was sent.
    TKHttpRequest request;
    request.setTag(tag);
    json_object* json = json_tokener_parse(text);
    sprite->onHttpRequestResponse(&request, json);
    // Drops the reference that json_tokener_parse returned. The tree is gone after this, so the
    // handler has to take what it needs during the call.
    json_object_put(json);
  }

  // The GL point of a child of the main city.
  static engine::Point screenPoint(DVMainCitySprite* city, engine::Node* child) {
    // A child's position is in the city's own space, so the conversion starts from the city and
    // not from the child.
    return city->convertToWorldSpace(child->getPosition());
  }

  // Plain pointers without ownership: the scene holds the root, and the root holds the map.
  engine::Layer* root = nullptr;
  engine::Layer* map = nullptr;
};

// The global target is set by init and cleared when the sprite is destroyed, so code that reads it
// has to expect null.
TEST_F(MainCityTest, InitialisationSetsTheCityKindAndTarget) {
  auto* sprite = new DVMainCitySprite();
  ASSERT_TRUE(sprite->init());
  EXPECT_EQ(g_DVMainCityTarget, sprite);
  EXPECT_EQ(sprite->getItemXmlId(), -100);
  EXPECT_EQ(sprite->getModelSize().width, 7);
  EXPECT_EQ(sprite->getModelSize().height, 7);
  EXPECT_EQ(sprite->getContentSize().width, 760);
  EXPECT_EQ(sprite->getContentSize().height, 448);
  EXPECT_TRUE(sprite->needTouch());
  // The sprite was neither autoreleased nor added to a parent, so this drops its one reference and
  // destroys it.
  sprite->release();
  EXPECT_EQ(g_DVMainCityTarget, nullptr);
}

// The rows stand on both sides of each wall boundary: levels 1 to 7, 8 to 14 and 15 to 21 have
// their own wall. The barracks change at other levels, so 7 and 8 differ in the wall but share a
// barracks picture. Levels outside 1 to 21 are held to the range: 0 shows as 1 and 22 as 21.
TEST_F(MainCityTest, LevelsAreHeldAndComposedByBand) {
  struct Case {
    int level;
    int shown;
    const char* wall;
    const char* barracks;
  };
  const Case cases[] = {{0, 1, "houqiang1.png", "bingying1_1.png"},   {7, 7, "houqiang1.png", "bingying3_1.png"},
                        {8, 8, "houqiang2.png", "bingying3_1.png"},   {14, 14, "houqiang2.png", "bingying4_1.png"},
                        {15, 15, "houqiang3.png", "bingying5_1.png"}, {22, 21, "houqiang3.png", "bingying6_1.png"}};
  // One sprite goes through the whole table, so each refresh has to replace the pictures of the
  // level before it.
  DVMainCitySprite* city = make(ownCity(1));
  auto* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    city->refreshWithLevel(c.level);
    EXPECT_EQ(city->getLevel(), c.shown);
    EXPECT_NE(cache->spriteFrameByName(c.wall), nullptr);
    EXPECT_NE(cache->spriteFrameByName(c.barracks), nullptr);
    EXPECT_EQ(city->part(DVMainCitySprite::kResidence)->getTag(), 110);
    // The top of int as z-order keeps the front wall drawn over its siblings.
    EXPECT_EQ(city->part(DVMainCitySprite::kFrontWall)->getZOrder(), 2147483647);
  }
  // The bands of the earlier level went.
  EXPECT_EQ(cache->spriteFrameByName("houqiang1.png"), nullptr);
  EXPECT_EQ(cache->spriteFrameByName("bingying1_1.png"), nullptr);
}

TEST_F(MainCityTest, PartsStandAtTheirListPlaces) {
  DVMainCitySprite* city = make(ownCity(7));
  // Offset {0,13} x 1.6; the residence at {237,110} x 1.6, y from the top.
  const engine::Point at = city->part(DVMainCitySprite::kResidence)->getPosition();
  // With the numbers put in, x is 237 x 1.6 = 379.2 and y is 448 - 20.8 - 176 = 251.2. The list
  // counts y downwards from the top edge and the engine counts upwards, hence the subtraction from
  // the height.
  EXPECT_FLOAT_EQ(at.x, 237 * 1.6f);
  EXPECT_FLOAT_EQ(at.y, 448 - 13 * 1.6f - 110 * 1.6f);
  EXPECT_FLOAT_EQ(city->getOffset().y, 13 * 1.6f);
}

TEST_F(MainCityTest, SmallClassScalesSizeAndPlaces) {
  // Both globals have to be set before the sprite is made, since its size and places are worked
  // out then. The factor becomes 1.6 x 0.6 = 0.96, and the size 760 x 0.6 = 456 by 448 x 0.6 =
  // 268.8.
  intVersion = 32;
  mulResolution = 0.6f;
  DVMainCitySprite* city = make(ownCity(7));
  EXPECT_FLOAT_EQ(city->getContentSize().width, 456);
  EXPECT_FLOAT_EQ(city->getContentSize().height, 268.8f);
  EXPECT_FLOAT_EQ(city->part(DVMainCitySprite::kResidence)->getPosition().x, 237 * 0.96f);
  EXPECT_FLOAT_EQ(city->getOffset().y, 13 * 0.96f);
}

TEST_F(MainCityTest, ResidenceIsNeverDuplicated) {
  isFirstLoad = true;
  DVMainCitySprite* city = make(ownCity(7));
  // The second refresh of the same record: make has already done one. A residence left over from
  // the first would be counted below.
  city->refreshWithMainCity(userInfo.mutable_maincity());
  int residences = 0;
  // The comparison adds 1 for a child with the residence's tag and 0 for the others.
  for (engine::Node* child : city->getChildren()) residences += child->getTag() == 110;
  EXPECT_EQ(residences, 1);
  isFirstLoad = false;
}

// Takes one record through three states: an officer without a lord shows the figure but no flag, a
// lord adds the flag, and the bandits replace the figure. Each step refreshes the same sprite, so
// leftovers of the state before would show.
TEST_F(MainCityTest, OccupationGarrisonAndBandits) {
  dorva_model::MainCity* record = ownCity(7);
  record->set_officerid(5);
  DVMainCitySprite* city = make(record);
  EXPECT_TRUE(city->hasGarrison());
  EXPECT_EQ(city->flag(), nullptr);
  EXPECT_NE(city->getChildByTag(9), nullptr);

  record->set_lordid(7);
  city->refreshWithMainCity(record);
  EXPECT_TRUE(city->isOccupied());
  EXPECT_NE(city->flag(), nullptr);
  EXPECT_NE(city->getChildByTag(130), nullptr);
  EXPECT_NE(city->getChildByTag(9), nullptr);
  EXPECT_FLOAT_EQ(city->flag()->getPosition().x, 344);

  // This lord id brings out the bandits. The officer id is still 5, so the figure's absence below
  // shows that bandits take precedence over a garrison.
  record->set_lordid(-200);
  record->set_level(15);
  city->refreshWithMainCity(record);
  EXPECT_NE(city->bandits(), nullptr);
  EXPECT_EQ(city->getChildByTag(9), nullptr);
  EXPECT_EQ(city->figure(), nullptr);
  EXPECT_FLOAT_EQ(city->flag()->getPosition().x, 336);
  EXPECT_FLOAT_EQ(city->bandits()->getPosition().x, 514.14f);
}

// The sprite keeps a pointer to its figure beside the child list. Removing the child by tag has to
// clear that pointer too, or the next refresh would work on a destroyed node.
TEST_F(MainCityTest, FigureRemovedByTagIsForgotten) {
  dorva_model::MainCity* record = ownCity(7);
  record->set_officerid(5);
  DVMainCitySprite* city = make(record);
  city->removeChildByTag(9, true);
  // The next refresh must not read the freed figure.
  city->refreshWithMainCity(record);
  EXPECT_NE(city->figure(), nullptr);
  // The pointer and the tagged child have to be the same node again after the figure is rebuilt.
  EXPECT_EQ(city->getChildByTag(9), city->figure());
}

TEST_F(MainCityTest, IncomeIngotAndPlates) {
  dorva_model::MainCity* record = ownCity(7);
  // No time left means that the income is ready, and that is what brings out the ingot.
  record->set_generateincomelefttime(0);
  record->set_propid(7);
  DVMainCitySprite* city = make(record);
  ASSERT_NE(city->ingot(), nullptr);
  EXPECT_EQ(city->getChildByTag(120), city->ingot());
  ASSERT_NE(city->plate(), nullptr);

  record->set_propid(-1);
  city->refreshWithMainCity(record);
  EXPECT_EQ(city->getChildByTag(558), nullptr);

  // A visited city has no ingot.
  currentUser = 2002;
  // The record still has its income ready, so the ingot goes solely because currentUser no longer
  // matches the user's id.
  city->refreshWithMainCity(record);
  EXPECT_EQ(city->ingot(), nullptr);
}

TEST_F(MainCityTest, CollectionWaitsAFullPeriodFromNow) {
  dorva_model::MainCity* record = ownCity(7);
  record->set_generateincomelefttime(0);
  // Makes the record 5000 seconds old. The new wait is stored relative to this old stamp, so a
  // full period of 21600 seconds from now has to be written as 21600 + 5000 = 26600. Writing 21600
  // alone would bring the ingot back 5000 seconds early.
  record->set_timestamp(record->timestamp() - 5000);
  DVMainCitySprite* city = make(record);
  ASSERT_NE(city->ingot(), nullptr);
  reply(city, 24, R"({"status":2,"income":300,"fameAdd":3})");
  EXPECT_EQ(city->ingot(), nullptr);
  // the wall clock's second may turn between the record's making and the reply
  EXPECT_NEAR(record->generateincomelefttime(), 21600 + 5000, 1);
  // A refresh long after the parse shows no ingot yet.
  city->refreshWithMainCity(record);
  EXPECT_EQ(city->ingot(), nullptr);
  // A second reply without the ingot still credits.
  reply(city, 24, R"({"status":2,"income":"x"})");
  // A text where the income number belongs counts as 0, and the reply is still handled.
  EXPECT_EQ(city->goldAmount(), 0);
}

TEST_F(MainCityTest, RefusedAndUnknownRepliesChangeNothing) {
  dorva_model::MainCity* record = ownCity(7);
  DVMainCitySprite* city = make(record);
  // Tag 24 is the collection reply that resets the waiting time when the status is 2. With status
  // 1 it must leave the 600 seconds alone, and so must a tag the sprite does not know.
  reply(city, 24, R"({"status":1,"errorcode":5})");
  reply(city, 77, R"({"status":2})");
  EXPECT_EQ(record->generateincomelefttime(), 600);
}

// No barrack is set on userInfo here, so there is no soldier count to add to. The reply still adds
// its two pop-ups as children of the city.
TEST_F(MainCityTest, IncorporateWithoutSoldiersStillPopsUp) {
  DVMainCitySprite* city = make(ownCity(7));
  const unsigned before = city->getChildrenCount();
  reply(city, 140, R"({"status":2,"award":{"soldierType":1,"soldierAdd":20,"fameAdd":2}})");
  EXPECT_EQ(city->getChildrenCount(), before + 2);
}

TEST_F(MainCityTest, EnemiesReplyFillsTheCampaign) {
  DVMainCitySprite* city = make(ownCity(7));
  // The campaign is a global message and enemies are counted by size, so it has to start empty for
  // the count of 1 to come from this reply.
  worldCampaign.Clear();
  reply(city, 999, R"({"status":2,"maxFightedRebelCityId":4,"enemies":[{"rebelCityId":3}]})");
  EXPECT_EQ(worldCampaign.maxfightedrebelcityid(), 4);
  EXPECT_EQ(worldCampaign.enemieslist_size(), 1);
  // The campaign's scene goes over the city.
  EXPECT_TRUE(isZhengZhanInStack);
  ASSERT_NE(zhengzhan, nullptr);
  EXPECT_EQ(zhengzhan->getChater(), 1);
}

// Half of the six-hour period gives 50%, as 10800 is half of 21600. The twenty-letter name is cut
// to its first twelve bytes before the suffix is added.
TEST_F(MainCityTest, TipShowsTimeSalaryAndName) {
  userInfo.mutable_user()->set_name("abcdefghijklmnopqrst");
  dorva_model::MainCity* record = ownCity(10);
  record->set_generateincomelefttime(10800);
  DVTipSprite* tip = DVTipSprite::initWithMainCityTip(record);
  ASSERT_NE(tip, nullptr);
  // the wall clock's second may turn between the record's making and the tip
  EXPECT_THAT(tip->timeLabel()->getString(), testing::AnyOf("03:00:00", "02:59:59"));
  EXPECT_EQ(tip->percentLabel()->getString(), "50%");
  // The salaries expected here and in the ends-of-int test fit 1500 plus 500 a level: 6500 at
  // level 10, 1500 at 0 and 1000 at -1. The space at the end is part of the label's text.
  EXPECT_EQ(static_cast<engine::LabelTTF*>(tip->getChildByTag(174))->getString(), "6500 ");
  EXPECT_EQ(static_cast<engine::LabelTTF*>(tip->getChildByTag(DVTipSprite::kNameTag))->getString(),
            "abcdefghijkl 的主城");

  // More than a full period is held to 21600 seconds, so the clock reads six hours and the
  // progress stays at 0% and does not go negative.
  record->set_generateincomelefttime(30000);
  tip = DVTipSprite::initWithMainCityTip(record);
  EXPECT_EQ(tip->timeLabel()->getString(), "06:00:00");
  EXPECT_EQ(tip->percentLabel()->getString(), "0%");

  // With nothing left to wait for, the caption changes to the accumulated time and the progress is
  // full.
  record->set_generateincomelefttime(0);
  tip = DVTipSprite::initWithMainCityTip(record);
  EXPECT_EQ(tip->captionLabel()->getString(), "已累计时间：");
  EXPECT_EQ(tip->percentLabel()->getString(), "100%");
  // No officer and rank 0: no division by zero.
  EXPECT_EQ(tip->gotCitySalary(), record->hasgeneratedincome());
}

// Levels, ranks, incomes and times at the ends of int: the tip's salaries,
// the truce countdown and the incorporation's pop-ups hold every sum to the
// int range (a huge negative rank times a huge negative scale is a huge gain).
TEST_F(MainCityTest, SumsOfServerNumbersAtTheEndsOfIntAreHeld) {
  // One value goes into the rank, the scale, both levels, the income so far and the award, so that
  // the sums meet their extremes together.
  struct Case {
    int value;
    const char* salary;
    int gained;
  };
  // At INT_MIN the salary would fall far below the range and is held at -2147483648, while the
  // gain is held at the top. The rows -1 and 0 stay within the range and show that ordinary sums
  // are left as they are.
  for (const Case& c : {Case{INT_MIN, "-2147483648 ", INT_MAX}, Case{-1, "1000 ", 177}, Case{0, "1500 ", 0},
                        Case{INT_MAX, "2147483647 ", INT_MAX}}) {
    const int v = c.value;
    userInfo.mutable_user()->mutable_userproperty()->set_rank(v);
    userInfo.set_incomeaddscale(v);
    dorva_model::MainCity* record = ownCity(v);
    record->set_officerid(1);
    record->mutable_officer()->set_level(v);
    record->set_hasdefendedtime(3600);
    record->set_hasgeneratedincome(v);
    DVTipSprite* tip = DVTipSprite::initWithMainCityTip(record);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(static_cast<engine::LabelTTF*>(tip->getChildByTag(174))->getString(), c.salary) << v;
    EXPECT_EQ(tip->gotCitySalary(), c.gained) << v;

    DVMainCitySprite* city = make(record);
    const unsigned before = city->getChildrenCount();
    const std::string award = std::to_string(v);
    // The joined text is a temporary that lives until the whole statement ends, so its c_str stays
    // valid during the call.
    reply(city, 140, (R"({"status":2,"award":{"soldierType":)" + award + R"(,"soldierAdd":)" + award +
                      R"(,"fameAdd":)" + award + "}}")
                         .c_str());
    EXPECT_EQ(city->getChildrenCount(), before + 2) << v;
    // Showing the pop-ups must not create a barrack record as a side effect.
    EXPECT_FALSE(userInfo.has_barrack()) << v;
    // The next round makes another city on the same map, so this one has to go first.
    city->removeFromParentAndCleanup();
  }
  // Both numbers sit in the shared userInfo, so the last row's INT_MAX is taken out again.
  userInfo.mutable_user()->mutable_userproperty()->set_rank(0);
  userInfo.set_incomeaddscale(0);
}

// The truce countdown of a prop with the most seconds, on a clock five
// seconds behind the record's, is held to the int range.
TEST_F(MainCityTest, TruceCountdownAtTheTopOfIntIsHeld) {
  struct Case {
    int left;
    int shown;
  };
  // With the clock five seconds behind the stamp, the time passed is -5 and the sum is left + 5.
  // That gives 5 for 0, while INT_MAX + 5 would overflow and is held at INT_MAX.
  for (const Case& c : {Case{0, 5}, Case{INT_MAX, INT_MAX}}) {
    dorva_model::MainCity* record = ownCity(7);
    record->set_propid(2);
    record->set_proplefttime(c.left);
    DVMainCitySprite* city = make(record);
    // Shifted after the record was stamped, because stamping with the shifted clock would leave no
    // difference between the two.
    android_host::setWallClockOffset(-5);
    engine::Touch* touch = touchAt(screenPoint(city, city->part(DVMainCitySprite::kResidence)));
    ASSERT_TRUE(city->ccTouchBegan(touch));
    // Long enough for the long press to fire, which is what creates the truce tip.
    run(0.6f);
    android_host::setWallClockOffset(0);
    ASSERT_NE(city->truceTip(), nullptr);
    EXPECT_EQ(city->truceTip()->getSeconds(), c.shown) << c.left;
    city->ccTouchEnded(touch);
    city->removeFromParentAndCleanup();
    // Both long-press nodes hang on the root and not on the city, so they are taken off by tag for
    // the next round.
    root->removeChildByTag(11111, true);
    root->removeChildByTag(100101, true);
  }
}

// The limit is in bytes, and each of these Chinese characters takes three. Four of them fill the
// 12 exactly. After "ab" three fit, making 11 bytes, and the fourth is dropped whole because it
// would end at byte 14.
TEST_F(MainCityTest, NamesAreCutOnCharacterBoundaries) {
  EXPECT_EQ(utf8Prefix("赵云关羽张飞马超", 12), "赵云关羽");
  EXPECT_EQ(utf8Prefix("ab赵云关羽张飞", 12), "ab赵云关");
  EXPECT_EQ(utf8Prefix("short", 12), "short");
}

TEST_F(MainCityTest, LongPressShowsTipsOnTheRootLayer) {
  dorva_model::MainCity* record = ownCity(7);
  // The prop with time left is needed for the second node, the truce tip; the panel opens without
  // it.
  record->set_propid(2);
  record->set_proplefttime(3600);
  DVMainCitySprite* city = make(record);
  engine::Touch* touch = touchAt(screenPoint(city, city->part(DVMainCitySprite::kResidence)));
  ASSERT_TRUE(city->ccTouchBegan(touch));
  run(0.6f);
  EXPECT_NE(root->getChildByTag(11111), nullptr);
  EXPECT_NE(root->getChildByTag(100101), nullptr);
  city->ccTouchEnded(touch);
  // The panel takes the tip away; the next touch must not close it again.
  root->removeChildByTag(11111, true);
  EXPECT_TRUE(city->ccTouchBegan(touchAt(screenPoint(city, city->part(DVMainCitySprite::kResidence)), 2)));
  EXPECT_EQ(root->getChildByTag(100101), nullptr);
}

TEST_F(MainCityTest, MoveCancelsLongPressAndFarMoveGivesNoTap) {
  DVMainCitySprite* city = make(ownCity(7));
  const engine::Point p = screenPoint(city, city->part(DVMainCitySprite::kResidence));
  engine::Touch* touch = touchAt(p);
  ASSERT_TRUE(city->ccTouchBegan(touch));
  // A single point of movement is enough to stop the long press, so the wait below, which
  // otherwise opens the panel, opens nothing.
  cities_test::moveTouch(touch, engine::Point(p.x + 1, p.y));
  city->ccTouchMoved(touch);
  run(0.6f);
  EXPECT_EQ(root->getChildByTag(11111), nullptr);
  // Thirty points from the start is too far for a tap, so the touched part is dropped before the
  // finger lifts.
  cities_test::moveTouch(touch, engine::Point(p.x + 30, p.y));
  city->ccTouchMoved(touch);
  EXPECT_EQ(city->touchedSprite(), nullptr);
}

// A refresh replaces the parts while a finger may still be down. The touched part has to be
// forgotten with them, and the end of that touch then has to cope with having no part.
TEST_F(MainCityTest, RefreshForgetsTheTouchedPart) {
  DVMainCitySprite* city = make(ownCity(7));
  engine::Touch* touch = touchAt(screenPoint(city, city->part(DVMainCitySprite::kBarracks)));
  ASSERT_TRUE(city->ccTouchBegan(touch));
  EXPECT_EQ(city->touchedSprite()->getTag(), 111);
  city->refreshWithMainCity(userInfo.mutable_maincity());
  EXPECT_EQ(city->touchedSprite(), nullptr);
  city->ccTouchEnded(touch);
}

// The ingot lies over the residence, so the hit test has to prefer it; otherwise a tap to collect
// would open the residence.
TEST_F(MainCityTest, IngotOverResidenceIsHit) {
  dorva_model::MainCity* record = ownCity(7);
  record->set_generateincomelefttime(0);
  DVMainCitySprite* city = make(record);
  EXPECT_EQ(city->getSpriteOnPoint(screenPoint(city, city->ingot())), city->ingot());
}

// The steps follow one another without any cleaning in between. Each has to take away the arrow of
// the step before, or the count at the end would be more than one.
TEST_F(MainCityTest, GuideStepsGiveOneArrowEach) {
  DVMainCitySprite* city = make(ownCity(7));
  city->newComerGuide(12);
  city->newComerGuide(11);
  city->newComerGuide(6);
  city->newComerGuide(3);
  int arrows = 0;
  for (engine::Node* child : city->getChildren()) arrows += child->getTag() == 100001;
  EXPECT_EQ(arrows, 1);
  EXPECT_NE(city->getChildByTag(100002), nullptr);
}

// The point moves 180 across and 100 up from the lower left, and by the same amounts back from the
// upper right: 100 + 180 = 280 and 900 - 180 = 720.
TEST_F(MainCityTest, LongClickPointOpensTowardsTheMiddle) {
  DVMainCitySprite* city = make(ownCity(7));
  const engine::Point p = city->getLongClickPoint(engine::Point(100, 100));
  EXPECT_FLOAT_EQ(p.x, 280);
  EXPECT_FLOAT_EQ(p.y, 200);
  const engine::Point q = city->getLongClickPoint(engine::Point(900, 500));
  EXPECT_FLOAT_EQ(q.x, 720);
  EXPECT_FLOAT_EQ(q.y, 400);
}

// Kept as they are: the countdown stops at 00:00:01 and leaves the bar; two
// labels carry tag 172 (the name is found first).
TEST_F(MainCityTest, TipCountdownStopsAtOneSecond) {
  dorva_model::MainCity* record = ownCity(10);
  record->set_generateincomelefttime(2);
  DVTipSprite* tip = DVTipSprite::initWithMainCityTip(record);
  const float width = tip->bar()->getTextureRect().size.width;
  // Calls the timer's method directly. Four ticks are more than the two seconds left, so the last
  // ones show that the text does not go on to zero.
  for (int i = 0; i < 4; ++i) tip->leftTime(1);
  EXPECT_EQ(tip->timeLabel()->getString(), "00:00:01");
  EXPECT_EQ(tip->bar()->getTextureRect().size.width, width);
  EXPECT_EQ(tip->getChildByTag(172)->getAnchorPoint(), engine::Point(0, 1));
}

TEST_F(MainCityTest, TipCountdownShowsEverySecondOfTheSixHours) {
  dorva_model::MainCity* record = ownCity(10);
  // a second above the period: six hours left even when the wall clock's second turns
  record->set_generateincomelefttime(21601);
  DVTipSprite* tip = DVTipSprite::initWithMainCityTip(record);
  // The countdown is driven by the scheduler here, so the tip has to be in the running scene.
  scene->addChild(tip);
  ASSERT_EQ(tip->secondsLeft(), 21600);
  EXPECT_EQ(tip->timeLabel()->getString(), "06:00:00");
  director()->step(0);  // the countdown's clock starts
  int wrong = 0;
  for (int t = 21599; t >= 1; --t) {
    director()->step(1);
    const std::string text = tip->timeLabel()->getString();
    // Compares the shown text with an independent formula for each second. Failures are all
    // counted, but just the first five are printed, to keep the output readable.
    if (text != clock_test::clockFormula(t, false) && ++wrong <= 5) ADD_FAILURE() << t << " s left show " << text;
  }
  EXPECT_EQ(wrong, 0);
  // The seconds reach 0 while the text stays at one second, so the label cannot be used to tell
  // that the time is up.
  director()->step(1);
  EXPECT_EQ(tip->secondsLeft(), 0);
  EXPECT_EQ(tip->timeLabel()->getString(), "00:00:01");
}

TEST_F(MainCityTest, CancelledTouchLeavesTheIdleTimer) {
  DVMainCitySprite* city = make(ownCity(7));
  engine::Touch* touch = touchAt(screenPoint(city, city->part(DVMainCitySprite::kResidence)));
  ASSERT_TRUE(city->ccTouchBegan(touch));
  city->ccTouchCancelled(touch);
  // Twice the wait that opens the panel in the long-press test, so a timer still running would
  // have shown it.
  run(1.2f);
  EXPECT_EQ(root->getChildByTag(11111), nullptr);
  EXPECT_EQ(city->touchedSprite(), nullptr);
}

TEST_F(MainCityTest, PlateGoesTenHoursAfterTheRefresh) {
  dorva_model::MainCity* record = ownCity(7);
  record->set_propid(2);
  // Far more than ten hours, so the plate cannot go because the prop itself ran out.
  record->set_proplefttime(500000);
  DVMainCitySprite* city = make(record);
  ASSERT_NE(city->plate(), nullptr);
  // One second short of 36000, which is ten hours; the next step passes it.
  director()->step(35999);
  EXPECT_NE(city->plate(), nullptr);
  director()->step(2);
  EXPECT_EQ(city->plate(), nullptr);
  // The sprite writes the end of the prop into the caller's record, not just into its own picture.
  EXPECT_EQ(record->propid(), -1);
}

TEST_F(MainCityTest, FriendCityRepliesWithBadInputUseDefaults) {
  person.mutable_user()->set_id(2002);
  currentUser = 2002;
  dorva_model::MainCity* record = person.mutable_maincity();
  record->set_level(10);
  // The friend's city is held by the player, whose id is 1001.
  record->set_lordid(1001);
  DVMainCitySprite* city = make(record);
  const unsigned before = city->getChildrenCount();
  struct Case {
    int tag;
    const char* reply;
  };
  // No "soldierType", a text for it, no "award", texts for numbers.
  const Case cases[] = {{27, R"({"status":2})"},
                        {27, R"({"status":2,"soldierType":5})"},
                        {140, R"({"status":2})"},
                        {140, R"({"status":2,"award":{"soldierType":"x","soldierAdd":"7","fameAdd":null}})"},
                        {25, R"({"status":2})"}};
  for (const Case& c : cases) reply(city, c.tag, c.reply);
  // Missing or mistyped fields still give the usual pop-ups: one for each reply with tag 27, two
  // for each with tag 140 and one for tag 25, seven in all.
  EXPECT_EQ(city->getChildrenCount(), before + 1 + 1 + 2 + 2 + 1);
  // The conscripted soldiers are not credited here.
  EXPECT_EQ(userInfo.barrack().ridernum() + userInfo.barrack().footmannum() + userInfo.barrack().archernum(), 0);
  // An unknown dialog type sends nothing and changes nothing.
  city->onConFirmOK(99);
  city->onCancel(21);
}

// A list without the level, or a part without its picture: empty parts where
// they belong, and a missing pressed frame keeps the look.
TEST_F(MainCityTest, MissingListDataGivesEmptyParts) {
  DVPlistReader reader = defaultPlistReader();
  // The original reader is copied and captured by value, because the lambda replaces the function
  // in reader itself; calling through reader would call the lambda again without end.
  const DVPlistReader base = reader;
  reader.dictionaryWithContentsOfFile = [base](const std::string& path) {
    engine::Dictionary* read = base.dictionaryWithContentsOfFile(path);
    if (read && path.find("zhucheng.plist") != std::string::npos) {
      // Level 7 loses its whole entry and level 8 just the inn's picture, which gives the two
      // kinds of gap checked below.
      read->removeObjectForKey("level7");
      auto* level8 = dynamic_cast<engine::Dictionary*>(read->objectForKey("level8"));
      dynamic_cast<engine::Dictionary*>(level8->objectForKey("kezhan"))->removeObjectForKey("img");
    }
    return read;
  };
  // Lists read earlier may sit in the cache, and the changed reader is asked only for lists that
  // are not there.
  DVPlistFileCache::purgeSharedPlistFileCache();
  DVPlistFileCache::setReader(reader);

  DVMainCitySprite* city = make(ownCity(7));
  // The parts must exist even without data, since other methods use them without a level entry;
  // zero width marks them as empty.
  for (int part = 0; part < DVMainCitySprite::kPartCount; ++part) {
    ASSERT_NE(city->part(static_cast<DVMainCitySprite::Part>(part)), nullptr);
    EXPECT_EQ(city->part(static_cast<DVMainCitySprite::Part>(part))->getContentSize().width, 0) << part;
  }
  city->refreshWithLevel(8);
  EXPECT_EQ(city->part(DVMainCitySprite::kInn)->getContentSize().width, 0);
  EXPECT_GT(city->part(DVMainCitySprite::kResidence)->getContentSize().width, 0);
  // The pressed look of the inn has no frame: nothing changes.
  city->highlightTouchSprite(city->part(DVMainCitySprite::kInn), true);
  EXPECT_EQ(city->part(DVMainCitySprite::kInn)->getContentSize().width, 0);

  // The usual reader is put back, and the purge throws away the altered list so that later tests
  // read it afresh.
  DVPlistFileCache::setReader(defaultPlistReader());
  DVPlistFileCache::purgeSharedPlistFileCache();
}

}  // namespace
