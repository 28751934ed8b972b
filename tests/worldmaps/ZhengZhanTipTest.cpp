// The campaign city's tip and the newcomer guide, on the generated assets.
#include <gtest/gtest.h>

#include "citymap/DVDataDictionaries.h"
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
#include "platform/services/DVPlistFileCache.h"
#include "tests/worldmaps/CampaignTestScreen.h"
#include "worldmaps/CityInfo.h"
#include "worldmaps/DVZhengZhanLayer.h"
#include "worldmaps/DVZhengZhanTipSprite.h"

namespace {

std::string textOf(engine::Node* tip, int tag) {
  auto* label = dynamic_cast<engine::LabelTTF*>(tip->getChildByTag(tag));
  return label ? label->getString() : "<none>";
}

// Gives the tests a fresh scene, a cleared campaign message and the item table that tips take
// their icons from. The item dictionary is global, so TearDown takes it away again after the
// director has ended and been stepped once more.
class ZhengZhanTipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = campaign_test::runFreshScene();
    campaign.Clear();
    setItemDictionary(DVPlistFileCache::sharedPlistFileCache()->dictionaryFromPlistFile("Itemdata.plist"));
  }
  void TearDown() override {
    director()->end();
    director()->step(0);
    setItemDictionary(nullptr);
    campaign.Clear();
  }
  static engine::Director* director() { return engine::Director::sharedDirector(); }
  // Advances the director in steps of dt. The small slack absorbs the rounding error that builds
  // up in t: run(0.9f) makes nine steps of 0.1, where a bare comparison could make one more or
  // less.
  void run(float seconds, float dt = 0.1f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) director()->step(dt);
  }
  // Progress is written before the layer sees the campaign, and the call ends with one
  // refreshWordMap, so a caller starts after the first refresh. The layer receives the address of
  // the fixture's campaign, which lets a test change the progress later and simply refresh again.
  DVZhengZhanLayer* campaignMap(int progress) {
    campaign.set_maxfightedrebelcityid(progress);
    DVZhengZhanLayer* layer = DVZhengZhanLayer::node();
    scene->addChild(layer);
    layer->enterNextPian(&campaign, DVPlistFileCache::sharedPlistFileCache()->arrayFromPlistFile("taofa/pve.plist"), -1);
    layer->refreshWordMap();
    return layer;
  }

  engine::Scene* scene = nullptr;
  dorva_model::WorldCampaign campaign;
};

// The costs fit level + 4 (10 gives 14) and the second rewards fit 2 * level + 4 (10 gives 24).
// The first reward is not linear: it grows by 1000 from level 1 to 2, but by 12000 over the next
// eight levels.
TEST_F(ZhengZhanTipTest, NumbersOfALevel) {
  struct Case {
    int level, cost, first, second;
  };
  for (const Case& c : {Case{1, 5, 2000, 6}, Case{2, 6, 3000, 8}, Case{10, 14, 15000, 24}}) {
    EXPECT_EQ(DVZhengZhanTipSprite::provisionsNeeded(c.level), c.cost);
    EXPECT_EQ(DVZhengZhanTipSprite::firstReward(c.level), c.first) << c.level;
    EXPECT_EQ(DVZhengZhanTipSprite::secondReward(c.level), c.second);
  }
}

// A city whose awardEquipment stays 0 gets the tip2 background and no icon. The cost of 5 and the
// rewards 2000 and 6 are the level 1 numbers checked above, while the officer's level comes from
// its own field. The reward texts end in a space, which the comparison includes.
TEST_F(ZhengZhanTipTest, TipTextsWithoutAward) {
  CityInfo* city = CityInfo::create();
  city->name = "城1";
  city->level = 1;
  city->officerLevel = 6;
  DVZhengZhanTipSprite* tip = DVZhengZhanTipSprite::initWithZhengZhanTip(city);
  ASSERT_NE(tip, nullptr);
  auto* background = static_cast<engine::Sprite*>(tip->getChildByTag(kTipBackgroundTag));
  EXPECT_EQ(background->getDisplayFrameName(), "tip2.png");
  EXPECT_EQ(textOf(tip, kTipNameTag), "城1");
  EXPECT_EQ(textOf(tip, kTipLevelTag), "1 级");
  EXPECT_EQ(textOf(tip, kTipCostTag), "攻击城1 需要粮饷 5");
  EXPECT_EQ(textOf(tip, kTipOfficerLevelTag), "6");
  EXPECT_EQ(textOf(tip, kTipRewardCaptionTag), "获胜奖励");
  EXPECT_EQ(textOf(tip, kTipFirstRewardTag), "2000 ");
  EXPECT_EQ(textOf(tip, kTipSecondRewardTag), "6 ");
  EXPECT_EQ(tip->getChildByTag(kTipIconTag), nullptr);
  EXPECT_EQ(tip->getChildByTag(kTipNameTag)->getPosition(), engine::Point(-160, 98));
  EXPECT_EQ(DVZhengZhanTipSprite::initWithZhengZhanTip(nullptr), nullptr);
}

// Compared with the tip without an award, the background frame changes and the name moves from
// (-160, 98) to (-155, 123), 5 to the right and 25 up.
TEST_F(ZhengZhanTipTest, AwardShowsItsIconAndShiftsTheTexts) {
  CityInfo* city = CityInfo::create();
  city->name = "城2";
  city->level = 2;
  city->awardEquipment = 9;
  DVZhengZhanTipSprite* tip = DVZhengZhanTipSprite::initWithZhengZhanTip(city);
  EXPECT_EQ(static_cast<engine::Sprite*>(tip->getChildByTag(kTipBackgroundTag))->getDisplayFrameName(), "tip1.png");
  auto* icon = static_cast<engine::Sprite*>(tip->getChildByTag(kTipIconTag));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->getTextureFileName(), "itemicon/item_9.png");
  EXPECT_EQ(tip->getChildByTag(kTipNameTag)->getPosition(), engine::Point(-155, 123));
}

// Covers three ways to have no icon: the id is not in the table, its entry has no "icon", and
// there is no table. In each case the tip itself must still be built, since getChildByTag is
// called on it directly.
TEST_F(ZhengZhanTipTest, AwardWithoutIconShowsNone) {
  CityInfo* city = CityInfo::create();
  city->awardEquipment = 12345;  // not in the item table
  EXPECT_EQ(DVZhengZhanTipSprite::initWithZhengZhanTip(city)->getChildByTag(kTipIconTag), nullptr);
  engine::Dictionary* items = engine::Dictionary::create();
  // Items are keyed by their id written as decimal text, so the int 12345 has to be found under
  // "12345".
  items->setObject(engine::Dictionary::create(), "12345");  // an entry without "icon"
  setItemDictionary(items);
  EXPECT_EQ(DVZhengZhanTipSprite::initWithZhengZhanTip(city)->getChildByTag(kTipIconTag), nullptr);
  setItemDictionary(nullptr);
  EXPECT_EQ(DVZhengZhanTipSprite::initWithZhengZhanTip(city)->getChildByTag(kTipIconTag), nullptr);
}

TEST_F(ZhengZhanTipTest, SmallScreenLayout) {
  // Class 32 must be set before the tip is built. It selects a separate layout: the name sits at y
  // 99 where the default class puts it at 98, and the texts shrink to 0.7 while the background
  // keeps its full scale.
  intVersion = 32;
  CityInfo* city = CityInfo::create();
  city->name = "城1";
  city->level = 1;
  DVZhengZhanTipSprite* tip = DVZhengZhanTipSprite::initWithZhengZhanTip(city);
  struct Place {
    int tag;
    engine::Point at;
  };
  for (const Place& p : {Place{kTipNameTag, {-160, 99}}, Place{kTipLevelTag, {135, 78}}, Place{kTipCostTag, {-10, 43}},
                         Place{kTipOfficerLevelTag, {65, -5}}, Place{kTipRewardCaptionTag, {-105, -68}},
                         Place{kTipFirstRewardTag, {0, -68}}, Place{kTipSecondRewardTag, {115, -68}}}) {
    engine::Node* text = tip->getChildByTag(p.tag);
    ASSERT_NE(text, nullptr) << p.tag;
    EXPECT_EQ(text->getPosition(), p.at) << p.tag;
    EXPECT_FLOAT_EQ(text->getScale(), 0.7f) << p.tag;
  }
  EXPECT_FLOAT_EQ(tip->getChildByTag(kTipBackgroundTag)->getScale(), 1.0f);
  EXPECT_EQ(textOf(tip, kTipCostTag), "攻击城1 需要粮饷 5");
}

TEST_F(ZhengZhanTipTest, LongNameShowsWhole) {
  CityInfo* city = CityInfo::create();
  // 300 characters are enough to expose a name being cut by a short fixed buffer.
  city->name = std::string(300, 'a');
  EXPECT_EQ(textOf(DVZhengZhanTipSprite::initWithZhengZhanTip(city), kTipNameTag), city->name);
}

// The guide moves on with refreshWordMap, which weighs the campaign's progress against what was
// shown before. That is why a second refresh with unchanged progress counts as a lost fight.
// campaignMap has already made the first refresh.
TEST_F(ZhengZhanTipTest, GuideRuns) {
  DVZhengZhanLayer* layer = campaignMap(0);
  // First entry: the arrow only, over city 1.
  engine::Node* arrow = layer->getChildByTag(kZhengZhanArrowTag);
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(layer->getChildByTag(kZhengZhanGuideTag), nullptr);
  // Lost at city 1: the adviser asks for full troops.
  layer->refreshWordMap();
  engine::Node* adviser = layer->getChildByTag(kZhengZhanGuideTag);
  ASSERT_NE(adviser, nullptr);
  EXPECT_TRUE(adviser->isVisible());
  // This pointer is used again after later refreshes. That works because the adviser is merely
  // hidden when its time is up and the same label gets the next text; it is removed after the last
  // stage, and the pointer is not used beyond that.
  auto* text = static_cast<engine::LabelTTF*>(adviser->getChildByTag(kZhengZhanGuideTextTag));
  EXPECT_STREQ(text->getString().c_str(), DVZhengZhanLayer::PVE_TIP_FULL_CAPTION);
  run(5.2f);
  EXPECT_FALSE(adviser->isVisible());
  // Won city 1: the arrow moves to city 2.
  campaign.set_maxfightedrebelcityid(1);
  layer->refreshWordMap();
  EXPECT_STREQ(text->getString().c_str(), DVZhengZhanLayer::PVE_TIP_ENIEMY);
  const CityInfo* second = static_cast<CityInfo*>(layer->cities()->objectAtIndex(1));
  // Just x is compared, which leaves the arrow's height over the town free.
  EXPECT_NEAR(layer->getChildByTag(kZhengZhanArrowTag)->getPosition().x, second->town->getPosition().x, 1e-3);
  // Won city 3: the congratulation, the arrow goes, then no guide.
  campaign.set_maxfightedrebelcityid(3);
  layer->refreshWordMap();
  EXPECT_STREQ(text->getString().c_str(), DVZhengZhanLayer::PVE_TIP_NEED_REST);
  EXPECT_EQ(layer->getChildByTag(kZhengZhanArrowTag), nullptr);
  run(5.2f);
  EXPECT_EQ(layer->getChildByTag(kZhengZhanGuideTag), nullptr);
  // A further refresh at the same progress must not bring the finished guide back.
  layer->refreshWordMap();
  EXPECT_EQ(layer->getChildByTag(kZhengZhanGuideTag), nullptr);
  EXPECT_EQ(layer->getChildByTag(kZhengZhanArrowTag), nullptr);
}

// Progress 2 asks for the city at position 2, which the empty table cannot supply. The refresh has
// to cope with that and leave the arrow out.
TEST_F(ZhengZhanTipTest, GuideWithoutNextCityHasNoArrow) {
  campaign.set_maxfightedrebelcityid(2);
  DVZhengZhanLayer* layer = DVZhengZhanLayer::node();
  scene->addChild(layer);
  engine::Array* table = engine::Array::create();  // empty: no city at position 2
  layer->enterNextPian(&campaign, table, -1);
  layer->refreshWordMap();
  EXPECT_EQ(layer->getChildByTag(kZhengZhanArrowTag), nullptr);
}

TEST_F(ZhengZhanTipTest, HeldFingerShowsTheTipForTwoAndAHalfSeconds) {
  DVZhengZhanLayer* layer = campaignMap(2);
  const CityInfo* city = static_cast<CityInfo*>(layer->cities()->objectAtIndex(1));
  const engine::Point gl = layer->convertToWorldSpace(city->town->getPosition());
  engine::Set* touch = engine::Set::create();
  // The set is used across several director steps, so the test holds its own reference until the
  // release at the end.
  touch->retain();
  // Touches carry view coordinates with y running downwards, so the town's GL height is flipped in
  // the 540 high window: y 200 becomes 340.
  touch->addObject(engine::Touch::create(1, engine::Point(gl.x, 540 - gl.y)));
  layer->ccTouchesBegan(touch);
  run(0.9f);
  ASSERT_NE(layer->tip(), nullptr);
  EXPECT_EQ(layer->tip()->getParent(), scene);
  layer->ccTouchesEnded(touch);
  EXPECT_EQ(layer->menu(), nullptr);  // no menu while the tip shows
  run(2.6f);
  EXPECT_EQ(layer->tip(), nullptr);
  // The tip hangs on the scene and not on the layer, so clearing the layer's pointer alone would
  // not take it off the screen.
  EXPECT_EQ(scene->getChildByTag(2147483647), nullptr);
  touch->release();
}

}  // namespace
