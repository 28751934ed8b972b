// The animals of the own city: set up from the kept events, the bird's
// flight, the hunt by tap with its kill request at the fake server, and the
// award where the animal stood.
#include <gtest/gtest.h>
#include <json-c/json.h>

#include <climits>
#include <string>
#include <vector>

#include "citymap/DVRootLayer.h"
#include "citymap/DVSceneValues.h"
#include "host/android/WallClock.h"
#include "host/engine/ActionManager.h"
#include "host/engine/IntervalAction.h"
#include "host/engine/RepeatForever.h"
#include "host/engine/Set.h"
#include "host/engine/Sprite.h"
#include "host/engine/Touch.h"
#include "model/ModelGlobals.h"
#include "platform/requests/DVRequestCenter.h"
#include "tests/citymap/BuildModeSupport.h"
#include "tests/citymap/GLReadBack.h"
#include "tests/net/NetTestSupport.h"

namespace {

using build_test::BuildModeTest;
using request_test::kCannedFriendId;
using request_test::kCannedId;

class AnimalTest : public BuildModeTest {
 protected:
  void TearDown() override {
    android_host::setWallClockOffset(0);
    mulResolution = 1.0f;
    BuildModeTest::TearDown();
  }
  // Sets an animal's kept event ("hasBeast", ...).
  static void setEvent(const char* key, int state, int type) {
    json_object* events = DVRequestCenter::sharedRequestCenter()->getUserEvents();
    ASSERT_NE(events, nullptr);
    json_object* event = json_object_new_object();
    json_object_object_add(event, "state", json_object_new_int(state));
    json_object_object_add(event, "animalType", json_object_new_int(type));
    json_object_object_add(events, key, event);
  }
  // Loads the own city until the variant drawn is the one wanted.
  static void loadWithVariant(int variant) {
    for (long offset = 0; offset < 64; ++offset) {
      android_host::setWallClockOffset(offset);
      map()->loadMapInfo();
      if (map()->animalVariant() == variant) return;
    }
    FAIL() << "variant " << variant << " never drawn";
  }
  static engine::Point screenOf(const engine::Sprite* sprite) {
    return map()->convertToWorldSpace(sprite->getPosition());
  }
  std::vector<std::string> killBodies() const {
    std::vector<std::string> bodies;
    for (const server_host::RecordedRequest& request : server.requests()) {
      if (request.path.find("killAnimal") != std::string::npos) bodies.push_back(request.body);
    }
    return bodies;
  }
  static void tickActions(float seconds, float step = 0.25f) {
    for (float t = 0; t < seconds; t += step) engine::ActionManager::sharedManager()->tick(step);
  }
  // The map's children at z INT_MAX without a tag: the award's effects.
  static int effectCount() {
    int count = 0;
    for (engine::Node* child : map()->getChildren()) {
      if (child->getZOrder() == INT_MAX && child->getTag() < 0) ++count;
    }
    return count;
  }
};

TEST_F(AnimalTest, TheStatesAndTheVariantGiveTheAnimals) {
  setEvent("hasBird", 1, 3);
  struct Case {
    int variant;
    float m;
    std::vector<int> tags;  // beast, fish, bird
    std::vector<std::string> firstFrames;
    std::vector<float> loopSeconds;
  };
  const Case variant0 = {0, 1.0f, {1003, 1005, 1001}, {"Beast0001.png", "DaYu0001.png", "DaYan0001.png"},
                         {2.25f, 4.25f, 0.75f}};
  const Case variant1 = {1, 1.0f, {1002, 1004, 1000}, {"Hu0001.png", "XiaoYu0001.png", "LaoYing0001.png"},
                         {4.75f, 5.16f, 5.83f}};
  Case smallVariant0 = variant0;
  smallVariant0.m = 0.6f;
  for (const Case& c : {variant0, variant1, smallVariant0}) {
    SCOPED_TRACE(c.variant);
    mulResolution = c.m;
    loadWithVariant(c.variant);
    engine::Sprite* sprites[] = {map()->beastSprite(), map()->fishSprite(), map()->birdSprite()};
    const engine::Point places[] = {
        engine::Point(SCENE_WIDTH / 5 - 320 * c.m, SCENE_HEIGHT / 2 + 20 * c.m),
        engine::Point(SCENE_WIDTH - 170 * c.m, SCENE_HEIGHT - 550 * c.m),
        engine::Point(300 * c.m, SCENE_HEIGHT - 350 * c.m)};
    for (int i = 0; i < 3; ++i) {
      ASSERT_NE(sprites[i], nullptr) << i;
      EXPECT_EQ(sprites[i]->getTag(), c.tags[i]);
      EXPECT_EQ(sprites[i]->getParent(), map());
      EXPECT_EQ(sprites[i]->getZOrder(), INT_MAX);
      EXPECT_FLOAT_EQ(sprites[i]->getScale(), 1.5f);
      EXPECT_NEAR(sprites[i]->getPosition().x, places[i].x, 0.01);
      EXPECT_NEAR(sprites[i]->getPosition().y, places[i].y, 0.01);
      EXPECT_EQ(sprites[i]->getDisplayFrameName(), c.firstFrames[i]);
      // The loop runs first (the bird's flight after it).
      const std::vector<engine::Action*> actions =
          engine::ActionManager::sharedManager()->actionsForTarget(sprites[i]);
      auto* loop = actions.empty() ? nullptr : dynamic_cast<engine::RepeatForever*>(actions.front());
      ASSERT_NE(loop, nullptr) << i;
      EXPECT_NEAR(loop->getInnerAction()->getDuration(), c.loopSeconds[i], 0.001) << i;
    }
  }
}

TEST_F(AnimalTest, OtherStatesAVisitAndMissingEventsDrawNothing) {
  setEvent("hasBeast", 0, 1);
  setEvent("hasFish", 10, 2);
  json_object_object_del(DVRequestCenter::sharedRequestCenter()->getUserEvents(), "hasBird");
  map()->loadMapInfo();
  EXPECT_EQ(map()->beastSprite(), nullptr);
  EXPECT_EQ(map()->fishSprite(), nullptr);
  EXPECT_EQ(map()->birdSprite(), nullptr);
  EXPECT_EQ(map()->birdState(), 0);

  setEvent("hasBeast", 1, 1);
  loadWithVariant(0);
  person.mutable_user()->set_id(kCannedFriendId);
  currentUser = kCannedFriendId;
  map()->loadMapInfo();
  EXPECT_EQ(map()->beastSprite(), nullptr);
  EXPECT_EQ(map()->getChildByTag(1002), nullptr);
  EXPECT_EQ(map()->getChildByTag(1003), nullptr);
  // Home again: a fresh set-up, its variant drawn anew from the clock.
  currentUser = kCannedId;
  loadWithVariant(1);
  ASSERT_NE(map()->beastSprite(), nullptr);
  EXPECT_EQ(map()->getChildByTag(1002), map()->beastSprite());
}

// Drawn into a real GL context with the beast's place in the window's middle:
// the beast's colour of each variant shows on its body, where the map's ground
// shows when it is absent.
TEST_F(AnimalTest, TheBeastIsDrawnInItsVariantsColourAtItsPlace) {
  map_test::GLReadBack gl;
  ASSERT_TRUE(gl.ok());
  struct Case {
    int variant;
    map_test::Rgb colour;  // of the generated Beast and Hu sheets
  };
  for (const Case& c : {Case{0, {140, 90, 50}}, Case{1, {235, 140, 30}}}) {
    SCOPED_TRACE(c.variant);
    setEvent("hasBeast", 1, 1);
    loadWithVariant(c.variant);
    engine::Sprite* beast = map()->beastSprite();
    ASSERT_NE(beast, nullptr);
    const engine::Point middle(480, 270);
    map()->setPosition(map()->getPosition() + middle - screenOf(beast));
    const engine::Point placed = map()->getPosition();
    // A point of the body in the frame's picture (96 x 72, y up): left of the
    // legs, below the written name.
    const engine::Point body = beast->convertToWorldSpace(engine::Point(16, 32));
    gl.draw();
    EXPECT_TRUE(gl.at(body).near(c.colour)) << gl.at(body);

    setEvent("hasBeast", 0, 1);
    map()->loadMapInfo();
    map()->setPosition(placed);
    gl.draw();
    EXPECT_FALSE(gl.at(body).near(c.colour)) << gl.at(body);
  }
}

TEST_F(AnimalTest, TheBirdFliesAwayAfterThirtyOneSeconds) {
  setEvent("hasBird", 1, 3);
  map()->loadMapInfo();
  engine::Sprite* bird = map()->birdSprite();
  ASSERT_NE(bird, nullptr);
  const engine::Point start = screenOf(bird);
  tickActions(31.5f);
  EXPECT_EQ(map()->birdState(), DVMapLayer::kAnimalGone);
  EXPECT_EQ(map()->birdSprite(), nullptr);
  EXPECT_EQ(map()->getChildByTag(1000), nullptr);
  EXPECT_EQ(map()->getChildByTag(1001), nullptr);
  touchDown(start);
  EXPECT_EQ(map()->hitAnimalType(), -1);
  touchUp(start);
  EXPECT_TRUE(killBodies().empty());
}

TEST_F(AnimalTest, ATapHuntsTheBeastAndTheAwardShowsWhereItStood) {
  map()->loadMapInfo();
  engine::Sprite* beast = map()->beastSprite();
  ASSERT_NE(beast, nullptr);
  const engine::Point place = beast->getPosition();
  const size_t shows = net_test::shellCallsOf({"showBroadsword"}).size();
  tap(screenOf(beast));
  EXPECT_EQ(map()->beastState(), DVMapLayer::kAnimalGone);
  EXPECT_EQ(map()->hitAnimalType(), -1);
  ASSERT_TRUE(net_test::pumpFramesUntil([] { return effectCount() == 3; }));
  ASSERT_EQ(killBodies().size(), 1u);
  EXPECT_EQ(killBodies()[0], "p0=1001&p1=1001&p2=1");
  EXPECT_EQ(net_test::shellCallsOf({"showBroadsword"}).size(), shows);
  for (engine::Node* child : map()->getChildren()) {
    if (child->getZOrder() == INT_MAX && child->getTag() < 0) {
      // Each effect starts there and floats up.
      EXPECT_EQ(child->getPosition().x, place.x);
      EXPECT_GE(child->getPosition().y, place.y);
    }
  }
  // The hunt frames play, then the beast leaves the map.
  tickActions(3.5f);
  EXPECT_EQ(map()->beastSprite(), nullptr);
  EXPECT_EQ(map()->getChildByTag(1002), nullptr);
  EXPECT_EQ(map()->getChildByTag(1003), nullptr);
}

TEST_F(AnimalTest, AwardsThatGiveNothingOrFailShowNothing) {
  for (const char* reply : {R"({"status": 2, "award": {"fameAdd": 0, "goldAdd": 0, "jewelBoxId": 0}})",
                            R"({"status": 2})", R"({"status": 3, "errorcode": 500})"}) {
    SCOPED_TRACE(reply);
    server.setReply("userService", "killAnimal", reply);
    map()->loadMapInfo();
    const size_t sent = killBodies().size();
    tap(screenOf(map()->fishSprite()));
    ASSERT_TRUE(net_test::pumpFramesUntil([&] { return killBodies().size() == sent + 1; }));
    net_test::pumpFramesFor(100);
    EXPECT_EQ(effectCount(), 0);
    EXPECT_EQ(map()->fishState(), DVMapLayer::kAnimalGone);
  }
}

// An award at the ends of int, its gold added to gold at the same end: the
// sum is held to the int range and a box of any kind shows no picture.
TEST_F(AnimalTest, AwardsAtTheEndsOfIntAreHeld) {
  struct Case {
    int value;
    int effects;
    int gold;
  };
  for (const Case& c : {Case{INT_MIN, 3, INT_MIN}, Case{-1, 3, -2}, Case{0, 0, 0}, Case{INT_MAX, 3, INT_MAX}}) {
    SCOPED_TRACE(c.value);
    const std::string v = std::to_string(c.value);
    server.setReply("userService", "killAnimal",
                    R"({"status": 2, "award": {"fameAdd": )" + v + R"(, "goldAdd": )" + v + R"(, "jewelBoxId": )" + v +
                        "}}");
    map()->loadMapInfo();
    userInfo.mutable_user()->mutable_userproperty()->set_gold(c.value);
    const size_t sent = killBodies().size();
    tap(screenOf(map()->fishSprite()));
    ASSERT_TRUE(net_test::pumpFramesUntil([&] { return killBodies().size() == sent + 1; }));
    if (c.effects > 0) {
      ASSERT_TRUE(net_test::pumpFramesUntil([&] { return effectCount() == c.effects; }));
    } else {
      net_test::pumpFramesFor(100);
      EXPECT_EQ(effectCount(), 0);
    }
    EXPECT_EQ(userInfo.user().userproperty().gold(), c.gold);
    tickActions(5);  // the effects rise and go
  }
}

TEST_F(AnimalTest, TwoAnimalsOfOneTypeAreBothHuntedAndTypeZeroIsNot) {
  setEvent("hasFish", 1, 1);  // the beast's type
  map()->loadMapInfo();
  tap(screenOf(map()->beastSprite()));
  EXPECT_EQ(map()->fishState(), DVMapLayer::kAnimalGone);
  ASSERT_TRUE(net_test::pumpFramesUntil([this] { return killBodies().size() == 2; }));

  setEvent("hasBeast", 1, 0);
  map()->loadMapInfo();
  tap(screenOf(map()->beastSprite()));
  EXPECT_EQ(map()->beastState(), DVMapLayer::kAnimalPresent);
}

TEST_F(AnimalTest, ACancelledOrTwoFingerHuntEndsAndTheNextTapReachesTheBuilding) {
  map()->loadMapInfo();
  const engine::Point beast = screenOf(map()->beastSprite());
  touchDown(beast);
  EXPECT_EQ(map()->hitAnimalType(), 1);
  map()->ccTouchesCancelled(engine::Set::create());  // an empty set does nothing
  engine::Set* cancelled = engine::Set::create();
  cancelled->addObject(engine::Touch::create(0, engine::Point(0, 0)));
  map()->ccTouchesCancelled(cancelled);
  EXPECT_EQ(map()->hitAnimalType(), -1);

  // Panning works again, and a tap on a building is the building's.
  const engine::Point before = map()->getPosition();
  drag(engine::Point(400, 300), engine::Point(300, 250), 2);
  EXPECT_NE(map()->getPosition(), before);
  DVBuildingSprite* building = spriteWithId(8001);
  touchDown(pointOf(building));
  EXPECT_EQ(map()->touchTarget(), building);
  touchUp(pointOf(building));
  EXPECT_EQ(map()->beastState(), DVMapLayer::kAnimalPresent);
  EXPECT_TRUE(killBodies().empty());
}

TEST_F(AnimalTest, CleanMapForgetsTheAnimalsAndEndsAHunt) {
  map()->loadMapInfo();
  touchDown(screenOf(map()->beastSprite()));
  map()->cleanMap();
  EXPECT_EQ(map()->beastSprite(), nullptr);
  EXPECT_EQ(map()->fishSprite(), nullptr);
  EXPECT_EQ(map()->hitAnimalType(), -1);
}

}  // namespace
