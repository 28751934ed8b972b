// Output buildings without a server: stars, the waiting output, the taps that
// send nothing (refusals, kinds without work), and the one-key harvest.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "cities/DVALLGainSprite.h"
#include "cities/DVBuildingSprite.h"
#include "cities/DVStarSprite.h"
#include "cities/DVTipBoxSprite.h"
#include "host/engine/LabelTTF.h"
#include "model/dorvamodel.pb.h"
#include "officers/DVOfficerSprite.h"
#include "tests/cities/CitiesTestSupport.h"

namespace {

using cities_test::CityTest;

// The player's own id. The visited city uses 2002, so the two never match by accident.
constexpr int kOwnId = 1001;

// Runs output buildings on a map layer inside a further layer, the place where refusal prompts
// appear. A test sets whose city is shown, adds a building with chosen counts, then taps it or
// harvests with one key and checks the star, the effect and the open generations. The own city is
// the starting state; visit switches to another player's, and that choice stays in the shared
// records until it is changed again.
class OutputBuildingTest : public CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    auto* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    for (const char* sheet : {"animation/KeShouHuoXingXing.plist", "animation/BuKeShouHuoXingXing.plist",
                              "animation/ShuoHuoYuanBao.plist", "animation/ShouShui.plist"}) {
      // Stars and gain effects look their pictures up by frame name, so the sheets have to be
      // loaded before a building is made.
      cache->addSpriteFramesWithFile(sheet);
    }
    userInfo.mutable_user()->set_id(kOwnId);
    currentUser = kOwnId;
    // The map: a layer above the map holds the map, which holds the buildings.
    above = engine::Layer::node();
    map = engine::Layer::node();
    above->addChild(map);
    scene->addChild(above);
  }

  // Builds a record, hands it to a new sprite and puts that on the map with touches on. The output
  // part is filled only when an output is waiting, so outputKind has no effect while unharvest is
  // 0.
  DVBuildingSprite* addBuilding(int kind, int ungenerated, int unharvest = 0, int outputKind = 0) {
    // A local record that is gone when the helper returns. Later checks read the counts and the
    // output from the sprite, which must not depend on this object.
    dorva_model::Building model;
    // Derived from the kind so that tests can predict it: kind 801 gives 8901.
    model.set_id(8100 + kind);
    model.set_xmlid(kind);
    model.set_ungeneratedoutput(ungenerated);
    model.set_unharvestoutput(unharvest);
    if (unharvest) {
      model.mutable_output()->set_outputnum(7);
      model.mutable_output()->set_outputxmlid(outputKind);
    }
    auto* sprite = new DVBuildingSprite();
    sprite->autorelease();
    sprite->initWithModel(&model);
    sprite->setModelPosition(engine::Point(5, 3));
    map->addChild(sprite);
    sprite->setIsTouchEnabled(true);
    return sprite;
  }

  // Gives null both when there is no star and when the tagged child is of another type, so callers
  // can use it to test for absence.
  static DVStarSprite* starOf(DVBuildingSprite* sprite) {
    return dynamic_cast<DVStarSprite*>(sprite->getChildByTag(DVBuildingSprite::kStarTag));
  }

  // The texts of the prompts on the layer above the map.
  std::vector<std::string> prompts() const {
    std::vector<std::string> texts;
    for (engine::Node* child : above->getChildren()) {
      // The map is a child of the same layer and is passed over here, as it is not a gain sprite.
      if (!dynamic_cast<DVALLGainSprite*>(child)) continue;
      for (engine::Node* part : child->getChildren()) {
        if (auto* label = dynamic_cast<engine::LabelTTF*>(part)) texts.push_back(label->getString());
      }
    }
    return texts;
  }

  // Shows the city of player 2002 and sets who holds it. The friend list is cleared first, because
  // a friend added by an earlier case would otherwise still count.
  void visit(int lordId, bool isFriend) {
    currentUser = 2002;
    person.mutable_maincity()->set_lordid(lordId);
    userInfo.clear_friendids();
    if (isFriend) userInfo.add_friendids(2002);
  }

  // The scene owns this layer, and the layer owns the map; the pointers are just for access.
  engine::Layer* above = nullptr;
  engine::Layer* map = nullptr;
};

TEST_F(OutputBuildingTest, StarFollowsTheOpenGenerations) {
  struct Case {
    int ungenerated;
    bool star;
    int style;
    const char* frame;
  };
  // Two or more open generations give the harvestable star, exactly one gives the other look, and
  // none gives no star. Style 0 is also the answer without a star, so the style alone does not
  // tell whether one is shown.
  for (const Case& c : {Case{2, true, 0, "KeShouHuoXingXing0001.png"},
                        Case{1, true, 1, "BuKeShouHuoXingXing0001.png"},
                        Case{3, true, 0, "KeShouHuoXingXing0001.png"}, Case{0, false, 0, ""}}) {
    DVBuildingSprite* sprite = addBuilding(801, c.ungenerated);
    DVStarSprite* star = starOf(sprite);
    ASSERT_EQ(star != nullptr, c.star) << c.ungenerated;
    EXPECT_EQ(sprite->getStarStyle(), c.style) << c.ungenerated;
    if (!star) continue;
    EXPECT_EQ(star->getStyle(), c.style);
    EXPECT_EQ(star->getDisplayFrameName(), c.frame) << c.ungenerated;
    EXPECT_EQ(star->getPosition(), engine::Point(90, 80));
    EXPECT_FLOAT_EQ(star->getScale(), 1.1f);
    EXPECT_EQ(star->getZOrder(), 1);
  }
}

// A tap (a kind without work sends nothing) or a one-key harvest takes a
// generation and turns the star: the style answered is the one shown.
TEST_F(OutputBuildingTest, StarStyleFollowsTheStarShown) {
  struct Case {
    const char* way;
    // A plain function pointer is enough, as the lambdas below capture nothing.
    void (*take)(DVBuildingSprite*);
  };
  for (const Case& c : {Case{"tap", [](DVBuildingSprite* sprite) { sprite->handleTapEvent(); }},
                        Case{"one-key harvest", [](DVBuildingSprite* sprite) { sprite->fastFind(); }}}) {
    // Starts with two generations, so taking one leaves one, the count at which the star has to
    // change its look.
    DVBuildingSprite* sprite = addBuilding(810, 2);
    ASSERT_EQ(sprite->getStarStyle(), 0) << c.way;
    c.take(sprite);
    ASSERT_NE(starOf(sprite), nullptr) << c.way;
    EXPECT_EQ(starOf(sprite)->getStyle(), DVStarSprite::kNotHarvestable) << c.way;
    EXPECT_EQ(sprite->getStarStyle(), DVStarSprite::kNotHarvestable) << c.way;
    sprite->removeFromParentAndCleanup();
  }
}

TEST_F(OutputBuildingTest, StarBlinksThroughItsSixFramesIn08Seconds) {
  // The star is made on its own, without a building, and needs the scene for its animation to run.
  DVStarSprite* star = DVStarSprite::initWithStyle(DVStarSprite::kNotHarvestable);
  scene->addChild(star);
  std::vector<std::string> seen;
  // Twenty steps of 0.05 make one second. Six frames in 0.8 seconds last about 0.13 each, so the
  // animation wraps round before the end and a seventh entry appears.
  for (int i = 0; i < 20; ++i) {
    director()->step(0.05f);
    const std::string frame = star->getDisplayFrameName();
    // Notes a frame only when it differs from the last one, since each frame lasts for more than
    // one step.
    if (seen.empty() || seen.back() != frame) seen.push_back(frame);
  }
  // One second: the six frames, then the first again.
  ASSERT_GE(seen.size(), 7u);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(seen[i], "BuKeShouHuoXingXing000" + std::to_string(i + 1) + ".png");
  EXPECT_EQ(seen[6], "BuKeShouHuoXingXing0001.png");
}

TEST_F(OutputBuildingTest, SmallScreenStarStandsLower) {
  // Set before the building is made, because the star gets its place then: (55,65) here against
  // (90,80) on the large class.
  intVersion = 32;
  DVBuildingSprite* sprite = addBuilding(801, 2);
  EXPECT_EQ(starOf(sprite)->getPosition(), engine::Point(55, 65));
}

TEST_F(OutputBuildingTest, WaitingOutputShowsTheHeldGainEffect) {
  // No generation is open but one output waits, so the building makes its gain effect during
  // initialisation, without a tap.
  DVBuildingSprite* sprite = addBuilding(801, 0, 1, DVALLGainSprite::kCurrencyOutput);
  auto* gain = dynamic_cast<DVALLGainSprite*>(sprite->getChildByTag(DVBuildingSprite::kWaitingGainTag));
  ASSERT_NE(gain, nullptr);
  EXPECT_EQ(sprite->getGainSprite(), gain);
  EXPECT_TRUE(gain->getIsHasOutPut());
  EXPECT_FLOAT_EQ(gain->getScale(), 1.2f);
  EXPECT_EQ(gain->getZOrder(), 10);
  // The effect carries the building's id, 8100 + 801.
  EXPECT_EQ(gain->getBuildingId(), 8901);
  EXPECT_EQ(gain->getKind(), -1);
  ASSERT_NE(sprite->getOutput(), nullptr);
  EXPECT_EQ(sprite->getOutput()->outputnum(), 7);
  // The currency picture flies to its end and the building takes touches.
  engine::Node* picture = gain->getChildByTag(DVALLGainSprite::kPictureTag);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->getPosition(), engine::Point(100, 70));
  // Touches are turned off by hand so that the check at the end proves that the finished effect
  // turned them on.
  sprite->setIsTouchEnabled(false);
  run(1.2f);
  EXPECT_EQ(picture->getPosition(), engine::Point(60, 60));
  EXPECT_TRUE(sprite->isTouchEnabled());
}

TEST_F(OutputBuildingTest, TapRefusalsSendNothingAndKeepTouches) {
  struct Case {
    const char* what;
    int lordId;
    bool isFriend;
    int ungenerated;
    const char* prompt;
  };
  // The order of the conditions shows in the rows: a third player's hold refuses even a friend,
  // and a friend's building with one generation left counts as explored. Lords 0 and -1 both mean
  // that nobody holds the city.
  const Case cases[] = {
      {"friend held by a third", 3003, true, 2, "好友已被人占领，先解救TA吧。"},
      {"stranger", 0, false, 2, "TA不是你的好友，想要探索，先加好友"},
      {"friend already explored", 0, true, 1, "这里已经探索一次了给TA留点吧。"},
      {"friend already explored, lord -1", -1, true, 1, "这里已经探索一次了给TA留点吧。"},
  };
  for (const Case& c : cases) {
    visit(c.lordId, c.isFriend);
    DVBuildingSprite* sprite = addBuilding(801, c.ungenerated);
    sprite->handleTapEvent();
    // Comparing the whole list also proves that just one prompt appeared.
    EXPECT_EQ(prompts(), std::vector<std::string>{c.prompt}) << c.what;
    EXPECT_TRUE(sprite->isTouchEnabled()) << c.what;
    EXPECT_EQ(sprite->getChildByTag(DVBuildingSprite::kGainTag), nullptr) << c.what;
    // A refused tap must not use up a generation.
    EXPECT_EQ(sprite->getUngeneratedoutput(), c.ungenerated) << c.what;
    sprite->removeFromParentAndCleanup();
    // Emptying the layer clears the prompt but takes the map off too, so the map is put back for
    // the next round's building.
    above->removeAllChildrenWithCleanup();
    above->addChild(map);
  }
}

TEST_F(OutputBuildingTest, PromptRisesAndGoes) {
  visit(0, false);
  DVBuildingSprite* sprite = addBuilding(801, 2);
  sprite->handleTapEvent();
  // The map and the prompt.
  ASSERT_EQ(above->getChildrenCount(), 2u);
  engine::Node* prompt = above->getChildren().back();
  EXPECT_EQ(prompt->getZOrder(), 20);
  engine::Node* label = prompt->getChildren().front();
  EXPECT_EQ(label->getPosition(), engine::Point(480, 270));
  // The prompt stands still for the first second, then rises, and is gone after 1.8 seconds. The
  // checks at 1.0 and 1.5 seconds fall on either side of the start of the rise.
  run(1.0f);
  EXPECT_NEAR(prompt->getPosition().y, 0, 1);
  run(0.5f);
  EXPECT_GT(prompt->getPosition().y, 30);
  run(0.3f);
  EXPECT_EQ(above->getChildrenCount(), 1u);
}

TEST_F(OutputBuildingTest, PlatformShowsTheOfficerInTraining) {
  struct Case {
    int assetClass;
    float layout;
    float scale;
  };
  // The place follows the layout factor, 112 x 0.6 = 67.2 and 96 x 0.6 = 57.6 on the small class.
  // The figure's scale is a separate number for each class: 0.8 x 0.6 would be 0.48, not the 0.6
  // expected.
  for (const Case& c : {Case{48, 1.0f, 0.8f}, Case{32, 0.6f, 0.6f}}) {
    intVersion = c.assetClass;
    mulResolution = c.layout;
    dorva_model::Building model;
    model.set_id(8003);
    model.set_xmlid(803);
    model.set_officerid(7103);  // no officer sub-record: a default one is made
    auto* platform = new DVBuildingSprite();
    platform->autorelease();
    platform->initWithModel(&model);
    auto* figure = dynamic_cast<DVOfficerSprite*>(platform->getChildByTag(DVBuildingSprite::kOfficerTag));
    ASSERT_NE(figure, nullptr) << c.assetClass;
    EXPECT_FLOAT_EQ(figure->getScale(), c.scale);
    EXPECT_NEAR(figure->getPosition().x, 112 * c.layout, 1e-4);
    EXPECT_NEAR(figure->getPosition().y, 96 * c.layout, 1e-4);
    EXPECT_EQ(figure->getZOrder(), 4);

    // The record changes: the figure goes with the officer and comes back with the next one.
    model.set_officerid(-1);
    // Changing the record alone does nothing to the sprite; the figure follows at the refresh.
    platform->refreshModel(&model);
    EXPECT_EQ(platform->getChildByTag(DVBuildingSprite::kOfficerTag), nullptr);
    model.set_officerid(7101);
    platform->refreshModel(&model);
    EXPECT_NE(platform->getChildByTag(DVBuildingSprite::kOfficerTag), nullptr);
  }
}

TEST_F(OutputBuildingTest, PlatformOfAnotherPlayerRefuses) {
  // The owner is a friend and nobody holds the city, so neither of the other refusals can apply
  // and the platform's own one is seen.
  visit(0, true);
  DVBuildingSprite* sprite = addBuilding(803, 0);
  sprite->handleTapEvent();
  EXPECT_EQ(prompts(), std::vector<std::string>{"你不能操作别人的点将台哦"});
}

TEST_F(OutputBuildingTest, PromptWithoutALayerAboveTheMapIsDropped) {
  visit(0, false);
  DVBuildingSprite* sprite = addBuilding(801, 2);
  // Taken off without cleanup, because the sprite goes straight on to another parent and is still
  // in use.
  sprite->removeFromParentAndCleanup(false);
  scene->addChild(sprite);  // the scene has no parent
  sprite->handleTapEvent();
  // The upper layer and the building. A prompt would have made a third child, and the tap must not
  // fail for want of a place to put it.
  EXPECT_EQ(scene->getChildrenCount(), 2u);
}

// A kind without work: the effect shows, no request goes out, the touches come back.
TEST_F(OutputBuildingTest, KindWithoutWorkGivesTouchesBack) {
  // Both kinds go through the same path: the effect holds the touches while it works and returns
  // them by itself, as no reply will come to do so.
  for (int kind : {810, 829}) {
    DVBuildingSprite* sprite = addBuilding(kind, 2);
    sprite->handleTapEvent();
    auto* gain = dynamic_cast<DVALLGainSprite*>(sprite->getChildByTag(DVBuildingSprite::kGainTag));
    ASSERT_NE(gain, nullptr);
    EXPECT_EQ(sprite->getGainSprite(), gain);
    EXPECT_EQ(gain->getPosition(), engine::Point(10, 10));
    EXPECT_FLOAT_EQ(gain->getScale(), 1.1f);
    EXPECT_FALSE(sprite->isTouchEnabled());
    // The tap took one generation: the star turned to the not-harvestable look.
    EXPECT_EQ(sprite->getUngeneratedoutput(), 1);
    EXPECT_EQ(starOf(sprite)->getStyle(), DVStarSprite::kNotHarvestable);
    EXPECT_TRUE(gain->getIsHasOutPut());
    // Just past the working time of the effect.
    run(1.1f);
    EXPECT_TRUE(sprite->isTouchEnabled());
    // The effect holds output now, so the next tap harvests; once it is gone
    // the tap after generates again and takes the last star.
    sprite->forgetGainSprite(sprite->getGainSprite());
    sprite->handleTapEvent();
    EXPECT_EQ(sprite->getUngeneratedoutput(), 0);
    EXPECT_EQ(starOf(sprite), nullptr);
    EXPECT_EQ(sprite->getStarSprite(), nullptr);
    sprite->removeFromParentAndCleanup();
  }
}

// A tap takes one open generation from a count at the ends of int; the
// lowest stays where it is.
TEST_F(OutputBuildingTest, ATapOnCountsAtTheEndsOfIntTakesOneGenerationHeld) {
  struct Case {
    int ungenerated;
    int after;
  };
  // Of these counts 0 is the one with nothing to take, so it stays. A negative count is not
  // treated as empty and goes on down, -1 to -2, until INT_MIN, where one less would overflow.
  for (const Case& c : {Case{INT_MIN, INT_MIN}, Case{-1, -2}, Case{0, 0}, Case{INT_MAX, INT_MAX - 1}}) {
    DVBuildingSprite* sprite = addBuilding(810, c.ungenerated);
    sprite->handleTapEvent();
    EXPECT_EQ(sprite->getUngeneratedoutput(), c.after) << c.ungenerated;
    run(1.1f);
    EXPECT_TRUE(sprite->isTouchEnabled()) << c.ungenerated;
    sprite->removeFromParentAndCleanup();
  }
}

// The kind decides first: even with two open generations this building shows no effect, gives no
// prompt and keeps its touches.
TEST_F(OutputBuildingTest, OtherKindsIgnoreTaps) {
  DVBuildingSprite* sprite = addBuilding(875, 2);
  sprite->handleTapEvent();
  EXPECT_TRUE(sprite->isTouchEnabled());
  EXPECT_EQ(sprite->getChildByTag(DVBuildingSprite::kGainTag), nullptr);
  EXPECT_TRUE(prompts().empty());
}

TEST_F(OutputBuildingTest, FastFindStepsTheStarsDownAtTheLargeScreenPlace) {
  // On the small class a new star stands at (55,65), yet the one put up by the one-key harvest is
  // expected at (90,80). The two paths place the star separately, so a change to one does not
  // reach the other.
  intVersion = 32;
  DVBuildingSprite* sprite = addBuilding(801, 2);
  sprite->fastFind();
  EXPECT_EQ(sprite->getUngeneratedoutput(), 1);
  ASSERT_NE(starOf(sprite), nullptr);
  EXPECT_EQ(starOf(sprite)->getStyle(), DVStarSprite::kNotHarvestable);
  EXPECT_EQ(starOf(sprite)->getPosition(), engine::Point(90, 80));
  EXPECT_EQ(sprite->getStarSprite(), starOf(sprite));
  sprite->fastFind();
  EXPECT_EQ(sprite->getUngeneratedoutput(), 0);
  EXPECT_EQ(starOf(sprite), nullptr);
  EXPECT_EQ(sprite->getStarSprite(), nullptr);
  // With nothing left, a further call must not take the count below zero.
  sprite->fastFind();
  EXPECT_EQ(sprite->getUngeneratedoutput(), 0);
}

TEST_F(OutputBuildingTest, FastFindGate) {
  struct Case {
    const char* what;
    int lordId;
    bool isFriend;
    int ungenerated;
    int unharvest;
    int after;
  };
  // A waiting output blocks the harvest even in the own city. In a friend's city two generations
  // are needed, so that one is left for the friend. A stranger's city is open only when the player
  // is its lord.
  const Case cases[] = {
      {"own, waiting output", 0, false, 2, 1, 2},
      {"friend held by a third", 3003, true, 2, 0, 2},
      {"friend, nobody holds it", 0, true, 2, 0, 1},
      {"friend, explored once", 0, true, 1, 0, 1},
      {"stranger", 0, false, 2, 0, 2},
      {"a stranger whose city the player holds", kOwnId, false, 2, 0, 1},
  };
  for (const Case& c : cases) {
    // The row's text picks the branch: a text that begins with "own" stays in the player's city,
    // any other goes visiting. Rewording a row can therefore change what it tests.
    if (std::string(c.what).rfind("own", 0) == 0) {
      currentUser = kOwnId;
    } else {
      visit(c.lordId, c.isFriend);
    }
    DVBuildingSprite* sprite = addBuilding(801, c.ungenerated, c.unharvest, 901);
    sprite->fastFind();
    EXPECT_EQ(sprite->getUngeneratedoutput(), c.after) << c.what;
    sprite->removeFromParentAndCleanup();
  }
}

// The one-key harvest replaces both effects: the held one is forgotten, and
// touches that a working effect held come back.
TEST_F(OutputBuildingTest, FastFindAndGainForgetsAWorkingEffect) {
  DVBuildingSprite* sprite = addBuilding(810, 2);
  // Starts a working effect, which holds the touches; both facts are checked before the harvest
  // interrupts it.
  sprite->handleTapEvent();
  ASSERT_NE(sprite->getGainSprite(), nullptr);
  ASSERT_FALSE(sprite->isTouchEnabled());

  sprite->fastFindAndGain(901, 6, "");
  // The new effect is a child under the gain tag, but the building keeps no pointer to it. That is
  // why it can remove itself later without leaving the building with a dead pointer.
  EXPECT_EQ(sprite->getGainSprite(), nullptr);
  EXPECT_TRUE(sprite->isTouchEnabled());
  auto* fast = dynamic_cast<DVALLGainSprite*>(sprite->getChildByTag(DVBuildingSprite::kGainTag));
  ASSERT_NE(fast, nullptr);
  EXPECT_TRUE(fast->isFast());
  EXPECT_EQ(fast->getAnchorPoint(), engine::Point(0, 1));
  EXPECT_EQ(fast->getPosition(), engine::Point(10, 10));
  // The harvest is credited at once in the own city, and the effect goes by itself.
  ASSERT_EQ(userInfo.itemlist_size(), 1);
  EXPECT_EQ(userInfo.itemlist(0).xmlid(), 901);
  EXPECT_EQ(userInfo.itemlist(0).num(), 6);
  // Turned off by hand: the ordinary effect would turn them on at its end, and the check below
  // shows that the fast one does not.
  sprite->setIsTouchEnabled(false);
  run(0.7f);
  EXPECT_EQ(sprite->getChildByTag(DVBuildingSprite::kGainTag), nullptr);
  EXPECT_FALSE(sprite->isTouchEnabled());  // the fast effect leaves the touches alone
  // The next tap finds no freed effect: it starts new work.
  sprite->setIsTouchEnabled(true);
  sprite->handleTapEvent();
  EXPECT_NE(sprite->getGainSprite(), nullptr);
}

TEST_F(OutputBuildingTest, FastFindAndGainForgetsTheWaitingEffect) {
  // Here the effect to be replaced comes from a waiting output and has its own tag, so both the
  // pointer and that child have to go.
  DVBuildingSprite* sprite = addBuilding(801, 0, 1, 901);
  ASSERT_NE(sprite->getGainSprite(), nullptr);
  sprite->fastFindAndGain(901, 6, "");
  EXPECT_EQ(sprite->getGainSprite(), nullptr);
  EXPECT_EQ(sprite->getChildByTag(DVBuildingSprite::kWaitingGainTag), nullptr);
  EXPECT_TRUE(sprite->isTouchEnabled());
}

TEST_F(OutputBuildingTest, FastHarvestPicturesStandWhereTheyStand) {
  intVersion = 32;
  // The factor that separates the two groups of pictures below; at 1.0 their places would be the
  // same.
  mulResolution = 0.6f;
  auto* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
  for (const char* sheet : {"animation/ShouJiLanTianYu.plist", "animation/ShouJiXiTu.plist",
                            "animation/ShouJiHuBo.plist", "animation/ShouJiTaoMu.plist",
                            "animation/ShouJiJingShi.plist"}) {
    cache->addSpriteFramesWithFile(sheet);
  }
  struct Case {
    int kind;
    const char* frame;
    engine::Point at;
  };
  // Kinds 901 and 903 follow the layout factor, (100,80) x 0.6 = (60,48), while 770, 902 and 904
  // stay at (100,80) on the small class too.
  for (const Case& c : {Case{770, "ShouJiLanTianYu0016.png", {100, 80}}, Case{901, "ShouJiXiTu0014.png", {60, 48}},
                        Case{902, "ShouJiHuBo0010.png", {100, 80}}, Case{903, "ShouJiTaoMu0014.png", {60, 48}},
                        Case{904, "ShouJiJingShi0014.png", {100, 80}}}) {
    DVALLGainSprite* gain = DVALLGainSprite::fastFindAndGain(c.kind, 3, "", true);
    auto* picture = dynamic_cast<engine::Sprite*>(gain->getChildByTag(DVALLGainSprite::kPictureTag));
    ASSERT_NE(picture, nullptr) << c.kind;
    EXPECT_EQ(picture->getDisplayFrameName(), c.frame) << c.kind;
    EXPECT_NEAR(picture->getPosition().x, c.at.x, 1e-4) << c.kind;
    EXPECT_NEAR(picture->getPosition().y, c.at.y, 1e-4) << c.kind;
    EXPECT_EQ(picture->getZOrder(), 10001);
  }
  // A kind without a picture still gives an effect, just without the picture child, so callers
  // have to expect null there.
  EXPECT_EQ(DVALLGainSprite::fastFindAndGain(5, 3, "", true)->getChildByTag(DVALLGainSprite::kPictureTag), nullptr);
}

// The tip may hang on a node other than its building. The building's end has to remove it from
// there, as the host would otherwise keep a tip whose building is gone.
TEST_F(OutputBuildingTest, DestroyedSpriteTakesItsTipOffItsHost) {
  engine::Node* host = engine::Node::node();
  scene->addChild(host);
  DVBuildingSprite* platform = addBuilding(803, 0);
  ASSERT_TRUE(platform->ccTouchBegan(touchAt(platform->getPosition())));
  // Holds the touch long enough for the building to make its tip box.
  run(0.6f);
  ASSERT_NE(platform->getTipBox(), nullptr);
  host->addChild(platform->getTipBox(), -1, DVBuildingSprite::kPlatformTipTag);
  platform->removeFromParentAndCleanup();
  // Runs a frame, so that references still waiting for release are dropped and the building is
  // really destroyed.
  director()->step(0);
  EXPECT_EQ(host->getChildByTag(DVBuildingSprite::kPlatformTipTag), nullptr);
}

}  // namespace
