// The arena over the logged-in home screen: its entrance, layout by screen
// class, targeted touches, the week's score, the troop order and the shell's
// answer, the tip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "citymap/DVMapLayer.h"
#include "citymap/DVMenu.h"
#include "citymap/DVRootLayer.h"
#include "host/android/LogCapture.h"
#include "host/engine/Director.h"
#include "host/engine/LabelTTF.h"
#include "host/engine/Scene.h"
#include "host/engine/Sprite.h"
#include "host/shell/JvmHost.h"
#include "model/ModelGlobals.h"
#include "host/engine/Touch.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/JniCalls.h"
#include "tests/worldmaps/WorldMapsTestSupport.h"
#include "worldmaps/DVArenaMapLayer.h"
#include "worldmaps/DVArenaScene.h"
#include "worldmaps/DVArenaTipSprite.h"

namespace {

using worldmaps_test::WorldMapTest;

// Drives the arena map, reached through the global arenaMapLayer, from its entrance to its
// leaving. Each test opens the arena, then acts through touches, button handlers or the shell's
// natives, and reads the outcome from the map's nodes, the recorded shell calls and the fake
// server's requests. The map also works on shared model globals such as arenaTheatre, userInfo and
// the screen class, so tests set these before the step that reads them. Replies and scene changes
// need pumped frames before their effects can be checked.
void expectNear(const engine::Point& actual, float x, float y) {
  // Expected places are written to one decimal, so a rounded value is at most 0.05 off: 133.3
  // accepts 133.25 to 133.35. Both coordinates are printed because the check itself names only
  // one.
  EXPECT_NEAR(actual.x, x, 0.05) << "(" << actual.x << ", " << actual.y << ")";
  EXPECT_NEAR(actual.y, y, 0.05) << "(" << actual.x << ", " << actual.y << ")";
}

// The literals in these tests hold for an 800x480 window, which SetUp sets after the base has
// prepared the home screen. The screen class globals are saved because a test overwrites them and
// later suites in the process read them.
class ArenaTest : public WorldMapTest {
 protected:
  void SetUp() override {
    WorldMapTest::SetUp();
    savedVersion = intVersion;
    savedSolu = intSolu;
    engine::Director::sharedDirector()->setWinSize(engine::Size(800, 480));
  }
  void TearDown() override {
    // The base teardown still runs under the test's own window and screen class; the shared values
    // are put back only afterwards.
    WorldMapTest::TearDown();
    intVersion = savedVersion;
    intSolu = savedSolu;
    engine::Director::sharedDirector()->setWinSize(engine::Size(960, 540));
  }
  static DVArenaMapLayer* map() { return arenaMapLayer; }
  // The tag must belong to a button of the open arena, as the result is used unchecked.
  static engine::Point at(int tag) { return map()->buttonByTag(tag)->getPosition(); }
  // No frame is pumped between the two touches, so the long press gets no time to fire and the
  // touch counts as a tap.
  static void tap(const engine::Point& p) {
    touch("Begin", p.x, p.y);
    touch("End", p.x, p.y);
  }
  int savedVersion = 0;
  int savedSolu = 0;
};

TEST_F(ArenaTest, ClassDAndClassBPlaces) {
  // Must be set before the arena opens, since the places checked next are those of the map built
  // under it.
  intVersion = 48;
  openArena();
  expectNear(at(108), 370, 48);
  expectNear(at(109), 88.9f, 48);
  expectNear(map()->roomSign()->getPosition(), 133.3f, 432);
  expectNear(at(110), 118.3f, 417);
  expectNear(at(111), 203.3f, 412);
  expectNear(at(117), 118.3f, 317);

  intVersion = 72;
  // The open map is not rebuilt for the other classes. signPlaces is static and takes the window
  // from its argument and the class from the globals at the time of the call.
  const DVArenaMapLayer::SignPlaces b = DVArenaMapLayer::signPlaces(engine::Size(800, 480));
  expectNear(b.message, 370, 120);
  expectNear(b.back, 210, 130);
  expectNear(b.sign, 240, 382.9f);
  // kept as it is: class C below screen class 1 lies partly off screen
  intVersion = 32;
  intSolu = 0;
  const DVArenaMapLayer::SignPlaces c = DVArenaMapLayer::signPlaces(engine::Size(800, 480));
  expectNear(c.back, -35, -20);
  expectNear(c.sign, -30, 510);
}

TEST_F(ArenaTest, EnteringShowsPlatformsFiguresScoreAndFights) {
  openArena();
  const auto lines = requestLines();
  // An assertion, as the lines are indexed below. More than three requests are accepted; only the
  // order of the first three is fixed.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "/dorva/roomDispatchingService/dispatchRoomLeaseFor p0=1001&p1=6&p2=1");
  EXPECT_EQ(lines[1], "/dorva/worldArenaService/findArenaStrongholds p0=1001&p1=6&p2=7");
  EXPECT_EQ(lines[2], "/dorva/worldArenaService/getMaxWinNum p0=1001");
  EXPECT_EQ(map()->figureCount(), 5);
  EXPECT_EQ(map()->stronghold(1)->getDisplayFrameName(), "leitai2.png");
  EXPECT_EQ(map()->scoreLabel()->getString(), "120");
  EXPECT_EQ(map()->fightsLabel()->getString(), "剩余战斗次数: 10");
  // The city map under the arena stops taking touches while the arena is open; the next test
  // checks that leaving gives them back.
  EXPECT_FALSE(DVRootLayer::getMapLayer()->isTouchEnabled());
  EXPECT_FALSE(net_test::shellCallsWithArgs({"showFriendListStatic"}).empty());
  EXPECT_EQ(net_test::shellCallsWithArgs({"showFriendListStatic"}).back(), "showFriendListStatic(8)");
}

TEST_F(ArenaTest, TheSecondEntranceWhileOpenDoesNothing) {
  openArena();
  DVArenaMapLayer* first = map();
  engine::Scene* running = engine::Director::sharedDirector()->getRunningScene();
  showLeiTai();
  // Lets queued work run, so that a second scene, had one been pushed, would be the running one by
  // now.
  frame(0);
  EXPECT_EQ(map(), first);
  EXPECT_EQ(engine::Director::sharedDirector()->getRunningScene(), running);
  // and leaving clears the global; the scene pops back to the city
  DVArenaScene::back();
  // The global is cleared inside back() itself, before any frame; the scene change is only checked
  // after two more frames.
  EXPECT_EQ(arenaMapLayer, nullptr);
  frame(0);
  frame(0);
  EXPECT_EQ(engine::Director::sharedDirector()->getRunningScene(), rootLayer->getParent());
  EXPECT_TRUE(DVRootLayer::getMapLayer()->isTouchEnabled());
}

TEST_F(ArenaTest, MovesWithinTenPointsKeepTheLongPress) {
  openArena();
  const engine::Point own = map()->stronghold(1)->getPosition();
  struct Case {
    float dx;
    bool tip;
  };
  // The limit lies at ten points: 8 keeps the press armed and the tip appears, 11 drops it.
  for (const Case& c : {Case{8, true}, Case{11, false}}) {
    SCOPED_TRACE(c.dx);
    touch("Begin", own.x, own.y);
    touch("Move", own.x + c.dx, own.y);
    frame(0);
    // The long press is due within these 0.6 seconds.
    frame(0.6f);
    EXPECT_EQ(map()->tip() != nullptr, c.tip);
    touch("End", own.x + c.dx, own.y);
    // Without this the tip of the 8 point case could still be there when the 11 point case expects
    // none.
    map()->closeTipPanl();
  }
  // 8 points off and released on the platform: the menu opens
  map()->closeMenu();
  touch("Begin", own.x, own.y);
  touch("Move", own.x + 8, own.y);
  touch("End", own.x + 8, own.y);
  ASSERT_NE(map()->menu(), nullptr);
  // No frame has run since the release, so the menu has its full size at once instead of growing
  // to it.
  EXPECT_FLOAT_EQ(map()->menu()->getScale(), 1.0f);
}

TEST_F(ArenaTest, ATouchOnNothingIsNotClaimed) {
  openArena();
  auto* touchAt = engine::Touch::create(1, engine::Director::sharedDirector()->convertToGL(engine::Point(5, 5)));
  // False leaves the touch to other layers, as a targeted handler gets the rest of a touch only
  // after claiming its beginning.
  EXPECT_FALSE(map()->ccTouchBegan(touchAt));
  const engine::Point p = map()->stronghold(3)->getPosition();
  // Touch points count y down from the top edge while nodes count it up, hence the flip by the
  // window height: a platform at y 100 is touched at 380.
  auto* onPlatform = engine::Touch::create(1, engine::Point(p.x, 480 - p.y));
  EXPECT_TRUE(map()->ccTouchBegan(onPlatform));
  // Ends the claimed touch, so no press stays armed on the map.
  map()->ccTouchCancelled(onPlatform);
}

TEST_F(ArenaTest, TipNamesFromTheOfficerTableAndNeverCountsDown) {
  openArena();
  const engine::Point own = map()->stronghold(1)->getPosition();
  touch("Begin", own.x, own.y);
  frame(0);
  frame(0.6f);
  auto* tip = dynamic_cast<DVArenaTipSprite*>(map()->tip());
  ASSERT_NE(tip, nullptr);
  // The name has no accessor and is found as the tip's second child, so this depends on the order
  // in which the tip adds its labels.
  EXPECT_EQ(static_cast<engine::LabelTTF*>(tip->getChildren()[1])->getString(), "Guan Yu");
  EXPECT_EQ(tip->streakLabel()->getString(), "最大连胜次数: 2");
  EXPECT_EQ(tip->pointsLabel()->getString(), "君主积分: 120");
  EXPECT_EQ(tip->streakLabel()->getPosition(), engine::Point(40, -5));
  // The label exists but stays empty even after the tip has been shown by a 0.6 second frame.
  EXPECT_EQ(tip->countdownLabel()->getString(), "");
  touch("End", own.x, own.y);
  map()->closeTipPanl();

  // platform 7: an xml id without an entry gives an empty name
  const engine::Point seven = map()->stronghold(7)->getPosition();
  touch("Begin", seven.x, seven.y);
  frame(0);
  frame(0.6f);
  tip = dynamic_cast<DVArenaTipSprite*>(map()->tip());
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(static_cast<engine::LabelTTF*>(tip->getChildren()[1])->getString(), "");
  touch("End", seven.x, seven.y);
}

TEST_F(ArenaTest, TroopOrderAndTheShellsAnswer) {
  openArena();
  shell_host::clearRecordedCalls();
  // With none of these orders left the button only brings up a dialog code; with one left, below,
  // it opens the treasure dialog.
  userInfo.set_generalscommandusedlimit(0);
  tap(at(117));
  EXPECT_EQ(net_test::shellCallsWithArgs({"showDialogByCode"}), std::vector<std::string>{"showDialogByCode(60033)"});
  EXPECT_TRUE(net_test::shellCallsOf({"DiaoJunTreasureDialog"}).empty());

  userInfo.set_generalscommandusedlimit(1);
  tap(at(117));
  // The shell receives this number with the dialog and hands it back in setFightLimit, which is
  // how an answer finds its arena.
  const std::string handle = std::to_string(map()->arenaHandle());
  EXPECT_EQ(net_test::shellCallsWithArgs({"DiaoJunTreasureDialog"}),
            std::vector<std::string>{"DiaoJunTreasureDialog(\"diaojunling\", \"1001\", " + handle + ")"});

  setFightLimit(map()->arenaHandle(), 4);
  net_test::pumpFramesFor(20);
  EXPECT_EQ(map()->fightsLabel()->getString(), "剩余战斗次数: 4");
  EXPECT_EQ(userInfo.worldarenafightlimit(), 4);
  // unknown and foreign handles do nothing
  setFightLimit(map()->arenaHandle() + 100000, 9);
  // This handle belongs to the same live map but is of another kind, so being a known handle is
  // not enough.
  setFightLimit(map()->delegateHandle(), 9);
  net_test::pumpFramesFor(20);
  EXPECT_EQ(userInfo.worldarenafightlimit(), 4);
  // a left arena's handle does nothing (checked before the city's reload answers)
  DVArenaMapLayer* left = map();
  // Keeps the layer alive after its scene has gone, so its label can still be read; the release at
  // the end balances it.
  left->retain();
  DVArenaScene::back();
  setFightLimit(left->arenaHandle(), 9);
  EXPECT_EQ(left->fightsLabel()->getString(), "剩余战斗次数: 4");
  EXPECT_EQ(userInfo.worldarenafightlimit(), 4);
  left->release();
}

TEST_F(ArenaTest, RetreatTooEarlyAndScoreReplies) {
  openArena();
  shell_host::clearRecordedCalls();
  // The remaining time is read from the shared model when the retreat is called. At 600 the shell
  // gets dialog 10103, while the next test sets 0 and the request goes out.
  arenaTheatre.mutable_officerlist(0)->set_tofreelefttime(600);
  tap(map()->stronghold(1)->getPosition());
  map()->callCheFang();
  EXPECT_EQ(net_test::shellCallsWithArgs({"showDialogByCode"}), std::vector<std::string>{"showDialogByCode(10103)"});

  // a score that is neither number nor text, or none, leaves the label
  for (const char* reply : {R"({"status":2,"scoresInfo":{"scoresOfWeek":[1]}})", R"({"status":2,"scoresInfo":{}})",
                            R"({"status":2})", R"({"status":2,"scoresInfo":{"scoresOfWeek":"88"}})"}) {
    SCOPED_TRACE(reply);
    server.setReply("worldArenaService", "getMaxWinNum", reply);
    // pumpUntilRequests counts from the last clearing, and this button leads to two requests, so
    // old ones must not be counted.
    server.clearRequests();
    tap(at(111));
    pumpUntilRequests(2);
  }
  // The text "88" was the last reply of the loop, so it shows that a usable score still arrives
  // after three unusable ones.
  EXPECT_EQ(map()->scoreLabel()->getString(), "88");
  server.setReply("worldArenaService", "getMaxWinNum", R"({"status":2,"scoresInfo":{"scoresOfWeek":true}})");
  server.clearRequests();
  tap(at(111));
  pumpUntilRequests(2);
  EXPECT_EQ(map()->scoreLabel()->getString(), "88");
}

TEST_F(ArenaTest, RetreatReplyAndTheChangeRoomButton) {
  openArena();
  arenaTheatre.mutable_officerlist(0)->set_tofreelefttime(0);
  server.clearRequests();
  shell_host::clearRecordedCalls();
  tap(map()->stronghold(1)->getPosition());
  map()->callCheFang();
  pumpUntilRequests(1);
  EXPECT_EQ(requestLines().at(0), "/dorva/worldArenaService/retreatArenaStronghold p0=1001&p1=7101");
  // The figure leaves only once the server has answered, so frames are pumped until the platform
  // is empty.
  ASSERT_TRUE(net_test::pumpFramesUntil([] { return arenaMapLayer->figure(1) == nullptr; }));
  EXPECT_EQ(net_test::shellCallsWithArgs({"showDialogByCode"}), std::vector<std::string>{"showDialogByCode(60001)"});

  server.clearRequests();
  tap(at(110));
  // Three requests starting with the room lease, as on entering: changing the room runs the
  // entrance's sequence again.
  pumpUntilRequests(3);
  EXPECT_EQ(requestLines().at(0), "/dorva/roomDispatchingService/dispatchRoomLeaseFor p0=1001&p1=6&p2=1");
}

TEST_F(ArenaTest, NotificationReadsTheRoomAgain) {
  openArena();
  server.clearRequests();
  jni_test::callStatic(env(), "com/talmek/dorva/panel/GeneralPanel", "refreshLeiTaiNative", "()V", {});
  pumpUntilRequests(2);
  // The first request already names room 7 and no lease is asked for, so the notice refreshes the
  // current room and does not change it.
  EXPECT_EQ(requestLines().at(0), "/dorva/worldArenaService/findArenaStrongholds p0=1001&p1=6&p2=7");
}

}  // namespace
