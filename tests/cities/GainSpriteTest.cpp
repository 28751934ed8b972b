// The gain effect's replies and pop-ups, delivered straight to the effect
// (no server): the output read, the pictures, the records credited, and the
// building's touches back at every end of the effect.
#include <gtest/gtest.h>
#include <json-c/json.h>

#include <algorithm>
#include <climits>
#include <string>

#include "cities/DVALLGainSprite.h"
#include "cities/DVBuildingSprite.h"
#include "cities/DVFrameAnimation.h"
#include "host/engine/LabelAtlas.h"
#include "model/dorvamodel.pb.h"
#include "platform/net/TKHttpRequest.h"
#include "tests/cities/CitiesTestSupport.h"

namespace {

using cities_test::CityTest;

// Drives harvest effects through two doors: a server reply handed to a building's effect, and the
// static functions that make a pop-up directly. A reply carries either the generate tag, which
// shows the product, or the harvest tag, which also credits it. The credits land in the global
// userInfo during the call itself, while movement, the returning touches after a picture and the
// effect's removal need run() to pass the time. The global currentUser says whose city is on view,
// so a test about another city changes it before the effect is made.
constexpr int kOwnId = 1001;

// Starts each test in the own city, with currentUser equal to the user's id. Another city is made
// by setting currentUser to a different id, while the record that could be credited stays that of
// player 1001.
class GainSpriteTest : public CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    userInfo.mutable_user()->set_id(kOwnId);
    userInfo.mutable_user()->mutable_userproperty()->set_rank(5);
    currentUser = kOwnId;
    // The currency frames stay out, so its picture has none.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile("animation/ShuoHuoYuanBao.plist");
  }

  // A building whose touches an effect holds: one with output waiting (the
  // effect it holds is its tag 102).
  DVBuildingSprite* addBuilding(int outputKind = 901) {
    // The unharvested output is what gives the building an effect to fetch with getGainSprite().
    // Touches are switched off by hand at the end, as they would be while the effect runs; without
    // that, a later check that they are back on would pass even if the effect did nothing.
    dorva_model::Building model;
    model.set_id(8001);
    model.set_xmlid(801);
    model.set_unharvestoutput(1);
    model.mutable_output()->set_outputnum(1);
    model.mutable_output()->set_outputxmlid(outputKind);
    auto* sprite = new DVBuildingSprite();
    sprite->autorelease();
    sprite->initWithModel(&model);
    sprite->setPosition(engine::Point(300, 300));
    scene->addChild(sprite);
    run(1.1f);  // the waiting picture has played
    sprite->setIsTouchEnabled(false);
    return sprite;
  }

  // Calls the reply handler directly, so whatever it does at once can be checked on the next line
  // without running frames. The parsed object belongs to this helper and is released after the
  // handler returns; text that does not parse reaches the handler as a null object.
  static void deliver(DVALLGainSprite* gain, int tag, const char* reply) {
    auto* request = new TKHttpRequest();
    request->autorelease();
    request->setTag(tag);
    json_object* object = json_tokener_parse(reply);
    gain->onHttpRequestResponse(request, object);
    if (object) json_object_put(object);
  }

  // Gives -1 for a missing record, which keeps "no such item" apart from an item whose number is
  // 0. With two records of one kind, the first would be the one reported.
  static int itemCount(int xmlId) {
    for (const dorva_model::Item& item : userInfo.itemlist()) {
      if (item.xmlid() == xmlId) return item.num();
    }
    return -1;
  }
};

// The reply has three entries: 3 of kind 902 with archers, one with no output, and 9 of kind 901
// written as strings. The last output must replace the first completely, so the amount is 9 and
// the soldier type is empty again rather than a leftover "archer". The middle entry must not stop
// the reading.
TEST_F(GainSpriteTest, LastBuildingOfTheReplyWins) {
  DVBuildingSprite* building = addBuilding();
  DVALLGainSprite* gain = building->getGainSprite();
  deliver(gain, DVALLGainSprite::kGenerateTag,
          R"({"status":2,"buildings":[{"output":{"outputNum":3,"outputXmlId":902,"soldierType":"archer"}},
              {"other":1},{"output":{"outputNum":"9","outputXmlId":"901"}}]})");
  EXPECT_EQ(gain->getAmount(), 9);
  EXPECT_EQ(gain->getOutputKind(), 901);
  EXPECT_EQ(gain->getSoldierType(), "");
}

// Every way the effect can end gives the building its touches back.
TEST_F(GainSpriteTest, EveryEndOfTheEffectTurnsTouchesOn) {
  // One row for each ending. The last field is a number of seconds: 0 means the touches must be
  // back as soon as the handler returns, a larger value means they must still be off then and be
  // on after that much time.
  struct Case {
    const char* what;
    int tag;
    const char* reply;  // null: a transport error
    float atOnce;       // how long until the touches are back
  };
  // The rows with 0 are the ones where nothing is left to play. The currency row still takes 1.1
  // seconds although its frames were removed in SetUp, because an effect with no picture has to
  // keep the same timing as one with a picture.
  const Case cases[] = {
      {"refused", DVALLGainSprite::kGenerateTag, R"({"status":7,"errorcode":3})", 0},
      {"no output", DVALLGainSprite::kGenerateTag,
       R"({"status":2,"buildings":[{"output":{"outputNum":0,"outputXmlId":-999}}]})", 0},
      {"buildings not a list", DVALLGainSprite::kGenerateTag, R"({"status":2,"buildings":{"a":1}})", 0},
      {"kind outside the product table", DVALLGainSprite::kGenerateTag,
       R"({"status":2,"buildings":[{"output":{"outputNum":5,"outputXmlId":5}}]})", 0},
      {"product picture", DVALLGainSprite::kGenerateTag,
       R"({"status":2,"buildings":[{"output":{"outputNum":5,"outputXmlId":903}}]})", 1.1f},
      {"currency without frames", DVALLGainSprite::kGenerateTag,
       R"({"status":2,"buildings":[{"output":{"outputNum":5,"outputXmlId":-1}}]})", 1.1f},
      {"harvested", DVALLGainSprite::kHarvestTag,
       R"({"status":2,"buildings":[{"output":{"outputNum":5,"outputXmlId":903}}]})", 0.7f},
      {"transport error", DVALLGainSprite::kGenerateTag, nullptr, 0},
  };
  for (const Case& c : cases) {
    DVBuildingSprite* building = addBuilding();
    DVALLGainSprite* gain = building->getGainSprite();
    ASSERT_NE(gain, nullptr);
    if (c.reply) {
      deliver(gain, c.tag, c.reply);
    } else {
      // The error path gets no request at all, so the handler has to manage without reading a tag
      // from it.
      gain->onHttpRequestError(nullptr, "timed out");
    }
    if (c.atOnce > 0) {
      EXPECT_FALSE(building->isTouchEnabled()) << c.what;
      run(c.atOnce);
    }
    EXPECT_TRUE(building->isTouchEnabled()) << c.what;
    // Each row gets a fresh building, and the old one leaves the scene first, so an effect still
    // playing from one row cannot touch the next.
    building->removeFromParentAndCleanup();
  }
}

TEST_F(GainSpriteTest, GenerateReplyShowsTheProductFlyingToItsPlace) {
  // Set before the effect is made, because the expected coordinates below hold for this factor.
  mulResolution = 0.6f;
  DVBuildingSprite* building = addBuilding();
  DVALLGainSprite* gain = building->getGainSprite();
  // Clears what the effect already shows, so the lookup by tag can only find a picture made by the
  // reply.
  gain->removeAllChildrenWithCleanup();
  deliver(gain, DVALLGainSprite::kGenerateTag,
          R"({"status":2,"buildings":[{"output":{"outputNum":5,"outputXmlId":903}}]})");
  // The cast gives null both for a missing child and for a child that is not a sprite, so the one
  // assertion covers both.
  auto* picture = dynamic_cast<engine::Sprite*>(gain->getChildByTag(DVALLGainSprite::kPictureTag));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->getZOrder(), 10001);
  EXPECT_NEAR(picture->getPosition().x, 60, 1e-4);
  EXPECT_NEAR(picture->getPosition().y, 48, 1e-4);
  EXPECT_EQ(picture->getDisplayFrameName(), "ShouJiTaoMu0001.png");
  // By the end the picture has moved by 18 to the right and 30 down, from (60, 48) to (78, 18),
  // and its frames have advanced from 0001 to 0014.
  run(1.1f);
  EXPECT_NEAR(picture->getPosition().x, 78, 1e-3);
  EXPECT_NEAR(picture->getPosition().y, 18, 1e-3);
  EXPECT_EQ(picture->getDisplayFrameName(), "ShouJiTaoMu0014.png");
  // Its sheet's frames are dropped once it has played; the picture keeps its own.
  EXPECT_FALSE(engine::SpriteFrameCache::sharedSpriteFrameCache()->hasSpriteFrame("ShouJiTaoMu0001.png"));
}

TEST_F(GainSpriteTest, HarvestRisesCreditsAndLetsTheBuildingGo) {
  // Starting from 10 shows that a harvest adds to an existing record: 10 + 4 = 14. The sum is
  // checked before any time has run, so the credit must not wait for the animation.
  userInfo.add_itemlist()->set_xmlid(903);
  userInfo.mutable_itemlist(0)->set_num(10);
  DVBuildingSprite* building = addBuilding();
  DVALLGainSprite* gain = building->getGainSprite();
  deliver(gain, DVALLGainSprite::kHarvestTag,
          R"({"status":2,"buildings":[{"output":{"outputNum":4,"outputXmlId":903}}]})");
  EXPECT_EQ(itemCount(903), 14);
  EXPECT_FALSE(gain->getIsHasOutPut());
  // "+" and the digits beside the picture.
  auto* digits = [&]() -> engine::LabelAtlas* {
    for (engine::Node* child : gain->getChildren()) {
      if (auto* atlas = dynamic_cast<engine::LabelAtlas*>(child)) return atlas;
    }
    return nullptr;
  }();
  ASSERT_NE(digits, nullptr);
  EXPECT_EQ(digits->getPosition(), engine::Point(190, 30));
  EXPECT_FLOAT_EQ(digits->getScale(), 1.5f);
  // Once the rise is over the checks ask the building and no longer use the gain pointer, since
  // the building has let go of the effect by then.
  run(0.7f);
  EXPECT_EQ(building->getGainSprite(), nullptr);
  EXPECT_EQ(building->getChildByTag(DVBuildingSprite::kWaitingGainTag), nullptr);
  EXPECT_TRUE(building->isTouchEnabled());
}

TEST_F(GainSpriteTest, HarvestedSoldiersGoToTheBarrack) {
  DVBuildingSprite* building = addBuilding();
  building->newComerGuide();
  DVALLGainSprite* gain = building->getGainSprite();
  // Kind -4 with a soldier type is credited to the barrack and not to the item list: "rider" with
  // 30 raises only the riders' count here. The same reply has to clear the guide arrow.
  deliver(gain, DVALLGainSprite::kHarvestTag,
          R"({"status":2,"buildings":[{"output":{"outputNum":30,"outputXmlId":-4,"soldierType":"rider"}}]})");
  EXPECT_EQ(userInfo.barrack().ridernum(), 30);
  EXPECT_EQ(building->getChildByTag(DVBuildingSprite::kGuideArrowTag), nullptr);
  auto* picture = dynamic_cast<engine::Sprite*>(gain->getChildByTag(DVALLGainSprite::kPictureTag));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->getTextureFileName(), "QiBing.png");
  EXPECT_EQ(picture->getZOrder(), 1001);
}

// The currency pop-up moves by its own position plus the rise.
TEST_F(GainSpriteTest, HarvestedCurrencyMovesByItsOwnPosition) {
  userInfo.mutable_user()->mutable_userproperty()->set_gold(50);
  DVBuildingSprite* building = addBuilding(DVALLGainSprite::kCurrencyOutput);
  DVALLGainSprite* gain = building->getGainSprite();
  // The position must not be zero, or the test could not tell a move by the rise alone from one
  // that adds the position again. From (10, 10) the effect moves by 10 across and by 10 + 150 up,
  // which ends at (20, 170).
  gain->setPosition(engine::Point(10, 10));
  deliver(gain, DVALLGainSprite::kHarvestTag,
          R"({"status":2,"buildings":[{"output":{"outputNum":25,"outputXmlId":-1}}]})");
  EXPECT_EQ(userInfo.user().userproperty().gold(), 75);
  // Looks shortly before the end, while the effect still exists. The tolerances follow the lengths
  // of the two moves, 10 across and 160 up, which is why y is allowed far more than x.
  run(1.45f, 0.05f);
  EXPECT_NEAR(gain->getPosition().x, 20, 0.7);
  EXPECT_NEAR(gain->getPosition().y, 170, 11);
  run(0.2f, 0.05f);
  EXPECT_EQ(building->getGainSprite(), nullptr);
}

// A harvested amount at either end of int added to a count at either end:
// the item's number, the barrack's soldiers and the gold are held to the
// int range.
TEST_F(GainSpriteTest, HarvestedAmountsAtTheEndsOfIntAreHeld) {
  const int ends[] = {INT_MIN, -1, 0, INT_MAX};
  // Adds in long long and only then clamps, so the expected value cannot overflow itself. INT_MAX
  // + INT_MAX is held at INT_MAX and INT_MIN + -1 at INT_MIN, while INT_MIN + INT_MAX is an
  // ordinary -1.
  auto held = [](long long sum) { return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)); };
  for (int count : ends) {
    for (int amount : ends) {
      const std::string num = std::to_string(amount);
      // Empties the list so that index 0 is the new record in each round and not one left by the
      // round before.
      userInfo.clear_itemlist();
      userInfo.add_itemlist()->set_xmlid(903);
      userInfo.mutable_itemlist(0)->set_num(count);
      userInfo.mutable_barrack()->set_archernum(count);
      userInfo.mutable_user()->mutable_userproperty()->set_gold(count);
      // The three outputs go to three different counts: item 903, the archers and the gold. Each
      // count therefore receives the amount exactly once per round, and all three can be compared
      // with the same sum afterwards.
      const std::string outputs[] = {R"({"outputNum":)" + num + R"(,"outputXmlId":903})",
                                     R"({"outputNum":)" + num + R"(,"outputXmlId":-4,"soldierType":"archer"})",
                                     R"({"outputNum":)" + num + R"(,"outputXmlId":-1})"};
      for (const std::string& output : outputs) {
        DVBuildingSprite* building = addBuilding();
        deliver(building->getGainSprite(), DVALLGainSprite::kHarvestTag,
                (R"({"status":2,"buildings":[{"output":)" + output + "}]}").c_str());
        building->removeFromParentAndCleanup();
      }
      const long long sum = static_cast<long long>(count) + amount;
      EXPECT_EQ(itemCount(903), held(sum)) << count << " + " << amount;
      EXPECT_EQ(userInfo.barrack().archernum(), held(sum)) << count << " + " << amount;
      EXPECT_EQ(userInfo.user().userproperty().gold(), held(sum)) << count << " + " << amount;
    }
  }
}

// Box kinds and soldier types at the ends of int show no picture; the box is
// counted under its kind, the unknown soldiers go nowhere.
TEST_F(GainSpriteTest, PopUpKindsAtTheEndsOfIntShowNoPicture) {
  // The pop-ups are never added to the scene, so the counts checked after the loop show that
  // crediting happens while the pop-up is made.
  for (int kind : {INT_MIN, -1, 0, INT_MAX}) {
    DVALLGainSprite* box = DVALLGainSprite::gainJewelBox(kind, 1);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getChildByTag(DVALLGainSprite::kPictureTag), nullptr) << kind;
    DVALLGainSprite* soldiers = DVALLGainSprite::gainSoldier(kind, 5);
    ASSERT_NE(soldiers, nullptr);
    EXPECT_EQ(soldiers->getChildByTag(DVALLGainSprite::kPictureTag), nullptr) << kind;
  }
  EXPECT_EQ(itemCount(INT_MIN), 1);
  // Stricter than comparing soldier counts with 0: the barrack message must not even have been
  // created for an unknown type.
  EXPECT_FALSE(userInfo.has_barrack());
}

TEST_F(GainSpriteTest, HarvestInAnotherCityCreditsNothing) {
  currentUser = 2002;
  DVBuildingSprite* building = addBuilding();
  deliver(building->getGainSprite(), DVALLGainSprite::kHarvestTag,
          R"({"status":2,"buildings":[{"output":{"outputNum":4,"outputXmlId":903}}]})");
  EXPECT_EQ(userInfo.itemlist_size(), 0);
}

TEST_F(GainSpriteTest, PopUpsCreditTheOwnCity) {
  // Only box 761 has a record beforehand, so both paths are taken: 761 grows from 1 to 3, and 763
  // gets a new record with 1. Fame is 2 + 7 = 9. Soldier type 2 goes to the footmen, and type 9
  // matches no count and adds nothing.
  userInfo.add_itemlist()->set_xmlid(761);
  userInfo.mutable_itemlist(0)->set_num(1);
  scene->addChild(DVALLGainSprite::gainExperience(0));
  scene->addChild(DVALLGainSprite::gainExperience(7));
  scene->addChild(DVALLGainSprite::gainYuanBao(40));
  scene->addChild(DVALLGainSprite::gainJewelBox(761, 2));
  scene->addChild(DVALLGainSprite::gainJewelBox(763, 1));
  scene->addChild(DVALLGainSprite::gainSoldier(2, 15));
  scene->addChild(DVALLGainSprite::gainSoldier(9, 15));
  EXPECT_EQ(userInfo.user().userproperty().fame(), 9);  // 0 counts as 2
  EXPECT_EQ(userInfo.user().userproperty().gold(), 40);
  EXPECT_EQ(itemCount(761), 3);
  EXPECT_EQ(itemCount(763), 1);
  EXPECT_EQ(userInfo.itemlist_size(), 2);
  EXPECT_EQ(userInfo.barrack().footmannum(), 15);
  EXPECT_EQ(userInfo.barrack().archernum(), 0);
  // Every pop-up goes by itself.
  run(2.0f);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(GainSpriteTest, PopUpsInAnotherCityCreditOnlyFame) {
  // With a different city on view, gold, boxes and soldiers stay untouched, but fame belongs to
  // the player wherever it is earned.
  currentUser = 2002;
  DVALLGainSprite::gainExperience(5);
  DVALLGainSprite::gainYuanBao(40);
  DVALLGainSprite::gainJewelBox(761, 2);
  DVALLGainSprite::gainSoldier(1, 15);
  EXPECT_EQ(userInfo.user().userproperty().fame(), 5);
  EXPECT_EQ(userInfo.user().userproperty().gold(), 0);
  EXPECT_EQ(userInfo.itemlist_size(), 0);
  EXPECT_FALSE(userInfo.has_barrack());
}

TEST_F(GainSpriteTest, PopUpPictures) {
  mulResolution = 0.6f;
  struct Case {
    DVALLGainSprite* popup;
    const char* file;  // null: no picture
    engine::Point picture;
    engine::Point digits;
  };
  // The pop-ups are created as this table is filled, so the factor above must already be set. Box
  // kinds 760 and 764 have pictures and 765, just past them, has none; likewise soldier type 1 has
  // one and type 0 does not. The digits are expected in every row, with or without a picture.
  const Case cases[] = {
      {DVALLGainSprite::gainJewelBox(760, 1), "ZhuTieBaoXiang.png", {-6, 6}, {36, 4.2f}},
      {DVALLGainSprite::gainJewelBox(764, 1), "BoJinBaoXiang.png", {-6, 6}, {36, 4.2f}},
      {DVALLGainSprite::gainJewelBox(765, 1), nullptr, {}, {36, 4.2f}},
      // The static soldier pop-up's labels stand unscaled.
      {DVALLGainSprite::gainSoldier(1, 3), "GongBing.png", {66, 24}, {160, 30}},
      {DVALLGainSprite::gainSoldier(0, 3), nullptr, {}, {160, 30}},
  };
  for (const Case& c : cases) {
    auto* picture = dynamic_cast<engine::Sprite*>(c.popup->getChildByTag(DVALLGainSprite::kPictureTag));
    if (!c.file) {
      EXPECT_EQ(picture, nullptr);
    } else {
      ASSERT_NE(picture, nullptr) << c.file;
      EXPECT_EQ(picture->getTextureFileName(), c.file);
      EXPECT_NEAR(picture->getPosition().x, c.picture.x, 1e-4) << c.file;
      EXPECT_NEAR(picture->getPosition().y, c.picture.y, 1e-4) << c.file;
    }
    for (engine::Node* child : c.popup->getChildren()) {
      if (!dynamic_cast<engine::LabelAtlas*>(child)) continue;
      EXPECT_NEAR(child->getPosition().x, c.digits.x, 1e-4);
      EXPECT_NEAR(child->getPosition().y, c.digits.y, 1e-4);
    }
  }
}

TEST_F(GainSpriteTest, MissingFramesMakeNoAnimationButKeepTheTime) {
  // Without frames there is no animation, and playing none must still give an action of the full
  // length. Steps that come after it, such as giving the touches back, then happen at their usual
  // time.
  EXPECT_EQ(frameAnimation("Nothing000%d.png", "Nothing00%d.png", 12), nullptr);
  engine::IntervalAction* wait = playFrames(nullptr, 1.0f);
  ASSERT_NE(wait, nullptr);
  EXPECT_FLOAT_EQ(wait->getDuration(), 1.0f);
}

}  // namespace
