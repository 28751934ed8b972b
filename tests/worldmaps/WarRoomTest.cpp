// The war room over the logged-in home screen: the requests it sends to the
// fake server, the figures, sign and menu it shows, touches through the
// renderer's natives, the retreat, the tip and the way back to the city.
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "citymap/DVMapLayer.h"
#include "citymap/DVMenu.h"
#include "citymap/DVPanelLayer.h"
#include "citymap/DVRootLayer.h"
#include "host/android/LogCapture.h"
#include "host/android/WallClock.h"
#include "host/engine/Director.h"
#include "host/engine/FileUtils.h"
#include "host/engine/LabelTTF.h"
#include "host/engine/Scene.h"
#include "host/engine/Sprite.h"
#include "host/engine/SpriteFrameCache.h"
#include "host/shell/JvmHost.h"
#include "model/ModelGlobals.h"
#include "officers/DVOfficerSprite.h"
#include "platform/services/DVNotificationCenter.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/ClockFormula.h"
#include "tests/worldmaps/WorldMapsTestSupport.h"
#include "worldmaps/DVWarMapLayer.h"
#include "worldmaps/DVWarScene.h"
#include "worldmaps/DVWarTipSprite.h"

namespace {

using worldmaps_test::WorldMapTest;

// requestLines() gives a path, a space and the parameters, so the tests append " p0=..." to this
// for a whole line, while count() compares the path alone.
const char* const kLease = "/dorva/roomDispatchingService/dispatchRoomLeaseFor";
const char* const kFind = "/dorva/strongholdService/findStrongholds";

// Fixes the window at 800 x 480, because the tests tap strongholds at literal points: (190, 320)
// is stronghold 2, (370, 290) stronghold 0 and (570, 370) stronghold 5. Another window size or
// another table of places makes those taps miss.
class WarRoomTest : public WorldMapTest {
 protected:
  // The size changes after the base set-up and before a test opens a room, so the room is laid out
  // for 800 x 480.
  void SetUp() override {
    WorldMapTest::SetUp();
    engine::Director::sharedDirector()->setWinSize(engine::Size(800, 480));
  }
  // The clock offset and the window size are process-wide and would leak into the next test. The
  // offset goes back to 0 here even if a test that moved it stopped early on a failed assertion.
  void TearDown() override {
    WorldMapTest::TearDown();
    android_host::setWallClockOffset(0);
    engine::Director::sharedDirector()->setWinSize(engine::Size(960, 540));
  }

  // Reads the global at each call, so it is null once the room has been left. A test that needs
  // the layer beyond that point keeps its own pointer.
  static DVWarMapLayer* map() { return warMapLayer; }
  static std::string frameOf(int index) { return map()->stronghold(index)->getDisplayFrameName(); }
  // Counts since the last server.clearRequests(), which a test calls first to leave out the
  // requests of opening the room. Each comparison adds 0 or 1.
  size_t count(const std::string& path) const {
    size_t n = 0;
    for (const auto& request : server.requests()) n += request.path == path;
    return n;
  }
  // A tap at a window point: begin, end.
  static void tap(float x, float y) {
    // No frame runs between the two phases, so a tap can't grow into a long press.
    touch("Begin", x, y);
    touch("End", x, y);
  }
};

TEST_F(WarRoomTest, LevelZeroOpensTheRoomOfLevelOneAndReadsItsStrongholds) {
  android_host::startLogCapture();
  passLeve(0);
  // The second request depends on the lease in the first one's reply, so frames must run to
  // deliver that reply before the strongholds are asked for.
  pumpUntilRequests(2);
  const auto lines = requestLines();
  ASSERT_GE(lines.size(), 2u);
  // Level 0 goes out as p1=1. The next request carries the level of the lease, not the level asked
  // for.
  EXPECT_EQ(lines[0], std::string(kLease) + " p0=1001&p1=1&p2=0");
  // the canned lease: level 3, room 7
  EXPECT_EQ(lines[1], std::string(kFind) + " p0=1001&p1=3&p2=7");
  EXPECT_TRUE(android_host::logContains("ListViewAdapter", "passLeve...0..."));
  android_host::stopLogCapture();
}

TEST_F(WarRoomTest, TheRoomShowsFiguresSignAndTheOwnStrongholdLit) {
  openWarRoom();
  EXPECT_EQ(map()->figureCount(), 5);
  EXPECT_EQ(map()->roomLabel()->getString(), "3级别割据战场-房间**7");
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(frameOf(k), k == 2 ? "judianfaguang.png" : "judian.png");
  }
  // The city's layers stay alive under the room, so they must stop taking touches or a tap would
  // reach both. BackRestoresTheCityAndVisitsIt checks the reverse.
  EXPECT_FALSE(DVRootLayer::getMapLayer()->isTouchEnabled());
  ASSERT_NE(DVRootLayer::getPanelLayer(), nullptr);
  EXPECT_FALSE(DVRootLayer::getPanelLayer()->isTouchEnabled());
  EXPECT_FALSE(DVRootLayer::getPanelLayer()->isVisible());
  // Only the last call counts, since earlier ones may have been recorded before the room opened.
  // Entering sends 8 and leaving sends 0.
  EXPECT_EQ(net_test::shellCallsWithArgs({"showFriendListStatic"}).back(), "showFriendListStatic(8)");
  EXPECT_TRUE(isFirstLoadWar);
  // figures stand a quarter of the stronghold's height below it
  const engine::Point& p2 = map()->stronghold(2)->getPosition();
  EXPECT_FLOAT_EQ(map()->figure(2)->getPosition().x, p2.x);
  EXPECT_FLOAT_EQ(map()->figure(2)->getPosition().y, p2.y - 0.25f * map()->stronghold(2)->getContentSize().height);
  EXPECT_FLOAT_EQ(map()->figure(2)->getScale(), 0.6f);
}

// The places come from a static function of window size and class, so no room is opened here. The
// flag picks the table: true gives the small class's points.
TEST_F(WarRoomTest, StrongholdPlacesOfBothClasses) {
  const auto normal = DVWarMapLayer::strongholdPlaces(engine::Size(800, 480), false);
  EXPECT_EQ(normal[0], engine::Point(370, 290));
  EXPECT_EQ(normal[5], engine::Point(570, 370));
  EXPECT_EQ(normal[7], engine::Point(680, 90));
  const auto small = DVWarMapLayer::strongholdPlaces(engine::Size(480, 320), true);
  EXPECT_EQ(small[0], engine::Point(220, 190));
  EXPECT_EQ(small[2], engine::Point(80, 200));
  EXPECT_EQ(small[4], engine::Point(130, 40));
  EXPECT_EQ(small[7], engine::Point(410, 40));
}

// The point moves by 100 in x and 70 in y, each axis toward the centre (400, 240): (100, 400)
// gives (100 + 100, 400 - 70). A coordinate exactly on the centre counts as the far side and is
// reduced, so (400, 240) gives (300, 170).
TEST_F(WarRoomTest, LongClickPointGoesTowardTheCentre) {
  openWarRoom();
  EXPECT_EQ(map()->getLongClickPoint(engine::Point(100, 400)), engine::Point(200, 330));
  EXPECT_EQ(map()->getLongClickPoint(engine::Point(400, 240)), engine::Point(300, 170));
}

// One table of touch sequences on the 800 x 480 room.
struct TouchCase {
  const char* name;
  std::vector<std::pair<const char*, engine::Point>> touches;  // phase and window point
  float held;            // seconds between the first touch and the rest
  // Whether a tip is open after the hold, before any End is sent.
  bool tip;
  // Whether a menu is open after the last touch.
  bool menu;
};

TEST_F(WarRoomTest, TouchSequences) {
  openWarRoom();
  const engine::Point own(190, 320);  // stronghold 2, the own officer's
  const std::vector<TouchCase> cases = {
      {"tap on stronghold 5 opens the menu", {{"Begin", {570, 370}}, {"End", {570, 370}}}, 0, false, true},
      {"held 0.6 s shows the tip, no menu after it", {{"Begin", own}, {"End", own}}, 0.6f, true, false},
      {"a one-point move cancels the long press", {{"Begin", own}, {"Move", {191, 320}}}, 0.6f, false, false},
      {"a free stronghold shows no tip", {{"Begin", {500, 120}}}, 0.6f, false, false},
      {"a button shows no tip", {{"Begin", {370, 48}}}, 0.6f, false, false},
  };
  for (const TouchCase& c : cases) {
    SCOPED_TRACE(c.name);
    touch(c.touches[0].first, c.touches[0].second.x, c.touches[0].second.y);
    // the long press waits for the move, if any
    for (size_t i = 1; i < c.touches.size(); ++i) {
      // A Move goes out before the hold's time passes, since it has to cancel a long press that is
      // still waiting. Other phases follow after the hold.
      if (std::string(c.touches[i].first) == "Move") touch("Move", c.touches[i].second.x, c.touches[i].second.y);
    }
    frame(0);
    // The hold is one frame of that length, so 0.6 s pass for the layer without the test sleeping.
    frame(c.held);
    // Read before the End goes out, so the check is about the hold and not about what the release
    // does to the tip.
    const bool tip = map()->tip() != nullptr;
    for (size_t i = 1; i < c.touches.size(); ++i) {
      if (std::string(c.touches[i].first) != "Move") touch(c.touches[i].first, c.touches[i].second.x, c.touches[i].second.y);
    }
    EXPECT_EQ(tip, c.tip);
    EXPECT_EQ(map()->menu() != nullptr, c.menu);
    // Several cases have no End, so the Cancel ends their touch. Closing the menu and the tip then
    // lets the next case start with neither; both calls also run when nothing is open.
    touch("Cancel", 0, 0);
    map()->closeMenu();
    map()->closeTipPanl();
  }
  tap(570, 370);
  ASSERT_NE(map()->menu(), nullptr);
  // The menu opens 80 above the tapped point: 370 + 80 = 450.
  EXPECT_EQ(map()->menu()->getPosition(), engine::Point(570, 450));
  EXPECT_EQ(map()->currentStronghold(), 5);
}

TEST_F(WarRoomTest, TheTipNamesTheHolderAndCountsDown) {
  openWarRoom();
  // as if the reply had just been parsed, so that no wall-clock second passes before the tip
  const double now = static_cast<double>(android_host::wallClockSeconds());
  // The time left is reckoned from each officer's timestamp, so all are moved to the same moment
  // before the touch builds the tip.
  for (dorva_model::Officer& officer : *warTheatre.mutable_officerlist()) officer.set_timestamp(now);
  touch("Begin", 190, 320);
  frame(0);
  frame(0.6f);
  auto* tip = dynamic_cast<DVWarTipSprite*>(map()->tip());
  ASSERT_NE(tip, nullptr);
  // The name label is found by its place among the tip's children, and the cast is unchecked, so a
  // change in the order of the children must be followed here.
  EXPECT_EQ(static_cast<engine::LabelTTF*>(tip->getChildren()[1])->getString(), "Guan Yu");
  EXPECT_EQ(tip->streakLabel()->getString(), "已连胜：12场");
  EXPECT_EQ(tip->countdownLabel()->getString(), "01:02:04");
  // This is the long-click point of the touch: (190 + 100, 320 - 70).
  EXPECT_EQ(map()->tip()->getPosition(), engine::Point(290, 250));
  touch("End", 190, 320);
}

TEST_F(WarRoomTest, CountdownTexts) {
  // The last argument is the seconds left, and the text shows one less: 14 gives 00:00:13, and
  // 3725 = 3600 + 120 + 5 gives 01:02:04.
  DVWarTipSprite* thirteen = DVWarTipSprite::initWarTip("n", 1, 14);
  EXPECT_EQ(thirteen->countdownLabel()->getString(), "00:00:13");

  DVWarTipSprite* tip = DVWarTipSprite::initWarTip("n", 1, 3725);
  EXPECT_EQ(tip->countdownLabel()->getString(), "01:02:04");
  // The tick is called directly, without the scheduler, and takes one second off.
  tip->timer(1);
  EXPECT_EQ(tip->countdownLabel()->getString(), "01:02:03");
  EXPECT_EQ(tip->streakLabel()->getPosition(), engine::Point(40, -25));

  // With no time left at the start, the label exists but is empty and the streak already has the
  // upper place. When a running countdown ends, the label itself goes and countdownLabel() is
  // null.
  for (double left : {0.0, -5.0}) {
    DVWarTipSprite* none = DVWarTipSprite::initWarTip("n", 1, left);
    EXPECT_EQ(none->countdownLabel()->getString(), "");
    EXPECT_EQ(none->streakLabel()->getPosition(), engine::Point(40, -15));
  }
  // kept as it is: above 0 but not above 1 s, an empty line with the streak at (40, -25)
  DVWarTipSprite* brief = DVWarTipSprite::initWarTip("n", 1, 0.5);
  EXPECT_EQ(brief->countdownLabel()->getString(), "");
  EXPECT_EQ(brief->streakLabel()->getPosition(), engine::Point(40, -25));

  // every second of six hours, ticked down
  DVWarTipSprite* hours = DVWarTipSprite::initWarTip("n", 1, 21601);
  int wrong = 0;
  for (int t = 21600; t >= 1; --t) {
    const std::string text = hours->countdownLabel()->getString();
    // The && counts every mismatch but prints only the first five, so a broken format doesn't
    // flood the log with thousands of failures.
    if (text != clock_test::clockFormula(t, false) && ++wrong <= 5) ADD_FAILURE() << t << " s left show " << text;
    // The tick comes after the read, because the last one ends the countdown and leaves no label
    // to read.
    hours->timer(1);
  }
  EXPECT_EQ(wrong, 0);

  // at the end the countdown goes and the streak moves up
  DVWarTipSprite* ending = DVWarTipSprite::initWarTip("n", 1, 2);
  ending->timer(1);
  ending->timer(1);
  EXPECT_EQ(ending->countdownLabel(), nullptr);
  EXPECT_EQ(ending->streakLabel()->getPosition(), engine::Point(40, -15));
}

// The lit frame marks the own stronghold and is no press effect, so neither sliding off nor
// lifting the finger may put it out, and the stronghold under the finger at the end stays unlit.
TEST_F(WarRoomTest, OwnStrongholdStaysLitWhenTheFingerSlidesOff) {
  openWarRoom();
  touch("Begin", 190, 320);
  touch("Move", 370, 290);  // onto stronghold 0
  EXPECT_EQ(frameOf(2), "judianfaguang.png");
  touch("End", 370, 290);
  EXPECT_EQ(frameOf(2), "judianfaguang.png");
  EXPECT_EQ(frameOf(0), "judian.png");
}

TEST_F(WarRoomTest, OneFigurePerOccupiedStrongholdWhateverTheIndices) {
  openWarRoom();
  // Taken while the five figures of the canned reply are still children of the layer.
  const unsigned children = map()->getChildrenCount();
  warTheatre.clear_officerlist();
  // Strongholds are numbered 0 to 7, so -1 and 8 lie just outside and INT_MAX far outside; these
  // get no figure. The two officers at 3 share one, which leaves a single figure for five
  // officers.
  for (int hold : {-1, 8, INT_MAX, 3, 3}) {
    dorva_model::Officer* officer = warTheatre.add_officerlist();
    officer->set_id(9000 + static_cast<int>(warTheatre.officerlist_size()));
    officer->set_userid(3003);
    officer->set_battleroomstrongholdid(hold);
  }
  // Repeated so that a refresh that adds figures without removing the old ones shows up in the
  // child count.
  for (int i = 0; i < 50; ++i) map()->refreshWarThreatreLayer();
  EXPECT_EQ(map()->figureCount(), 1);
  ASSERT_NE(map()->figure(3), nullptr);
  // Five figures out and one in; any figure left behind by one of the 50 refreshes would raise the
  // count.
  EXPECT_EQ(map()->getChildrenCount(), children - 5 + 1);
}

// The clock is not moved here, so the officer's time has not run out: the retreat ends in a
// message, the menu closes and no request goes out.
TEST_F(WarRoomTest, RetreatWhileTheOfficerMustStayShowsTheMessage) {
  openWarRoom();
  server.clearRequests();
  shell_host::clearRecordedCalls();
  tap(190, 320);
  ASSERT_NE(map()->menu(), nullptr);
  map()->callCheFang();
  EXPECT_EQ(net_test::shellCallsWithArgs({"showDialogByCode"}), std::vector<std::string>{"showDialogByCode(10065)"});
  EXPECT_EQ(map()->menu(), nullptr);
  // A request would reach the server only after a while, so frames run before the list is checked
  // for being empty.
  net_test::pumpFramesFor(100);
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(WarRoomTest, RetreatReplyActsOnTheOfficerThatWasSent) {
  openWarRoom();
  // The tip gives this officer 01:02:04, which is 3724 s, so 4000 s takes the clock past it. The
  // shift comes after the room has opened, because the officers' times are reckoned from the
  // reply's arrival.
  android_host::setWallClockOffset(4000);
  server.clearRequests();
  shell_host::clearRecordedCalls();
  tap(190, 320);
  map()->callCheFang();
  // The id is fixed when the request is sent. The reply must use it and not the current
  // stronghold, which the player can change in the meantime.
  EXPECT_EQ(map()->retreatingOfficerId(), 7101);
  // a touch during the request makes another stronghold the current one
  tap(570, 370);
  EXPECT_EQ(map()->currentStronghold(), 5);
  pumpUntilRequests(1);
  EXPECT_EQ(requestLines().at(0), "/dorva/strongholdService/retreatStronghold p0=1001&p1=7101");
  // Figure 2 goes although stronghold 5 is the current one by now; acting on the current one would
  // remove figure 5.
  ASSERT_TRUE(net_test::pumpFramesUntil([] { return warMapLayer->figure(2) == nullptr; }));
  EXPECT_EQ(map()->figureCount(), 4);
  EXPECT_NE(map()->figure(5), nullptr);
  // The retreat also updates the account's own officer list: station 1 and no troops of any kind.
  for (const dorva_model::Officer& officer : userInfo.officerlist()) {
    if (officer.id() != 7101) continue;
    EXPECT_EQ(officer.station(), 1);
    EXPECT_EQ(officer.footmannum() + officer.archernum() + officer.ridernum() + officer.specialnum(), 0);
  }
  // With its officer gone, the stronghold is no longer the player's own and loses the lit frame.
  EXPECT_EQ(frameOf(2), "judian.png");
  EXPECT_EQ(net_test::shellCallsWithArgs({"showDialogByCode"}), std::vector<std::string>{"showDialogByCode(60001)"});
}

TEST_F(WarRoomTest, RefreshButtonAndNotificationReadTheRoomAgain) {
  openWarRoom();
  server.clearRequests();
  DVNotificationCenter::defaultCenter()->postNotificationNative("ZHANCHANG_CHANGED_NOTIFY");
  DVNotificationCenter::defaultCenter()->postNotificationNative("ZHANCHANG_CHANGED");
  pumpUntilRequests(1);
  EXPECT_EQ(count(kFind), 1u);
  // The button's place is looked up by its tag, so the tap follows the layout.
  const engine::Point refresh = map()->buttonByTag(111)->getPosition();
  server.clearRequests();
  tap(refresh.x, refresh.y);
  pumpUntilRequests(1);
  EXPECT_EQ(count(kFind), 1u);
}

TEST_F(WarRoomTest, PassLeveWhileOpenAsksForARoomAgain) {
  openWarRoom();
  DVWarMapLayer* first = map();
  server.clearRequests();
  passLeve(5);
  pumpUntilRequests(2);
  // The open layer is used again and no second room is pushed over it.
  EXPECT_EQ(map(), first);
  // p2 is 0 although room 7 is held: a new room is asked for, not the old one.
  EXPECT_EQ(requestLines().at(0), std::string(kLease) + " p0=1001&p1=5&p2=0");
  EXPECT_EQ(count(kFind), 1u);
}

TEST_F(WarRoomTest, BackRestoresTheCityAndVisitsIt) {
  openWarRoom();
  engine::Scene* city = nullptr;
  server.clearRequests();
  tap(800 / 9.0f, 48);  // the back button
  // The flag and the global are cleared within the tap itself, while the running scene changes
  // only with the next frame.
  EXPECT_FALSE(isFirstLoadWar);
  EXPECT_EQ(warMapLayer, nullptr);
  frame(0);
  city = engine::Director::sharedDirector()->getRunningScene();
  EXPECT_EQ(city, rootLayer->getParent());
  EXPECT_TRUE(DVRootLayer::getMapLayer()->isTouchEnabled());
  EXPECT_TRUE(DVRootLayer::getPanelLayer()->isTouchEnabled());
  EXPECT_TRUE(DVRootLayer::getPanelLayer()->isVisible());
  EXPECT_EQ(net_test::shellCallsWithArgs({"showFriendListStatic"}).back(), "showFriendListStatic(0)");
  // Coming back reads the account again, which is the visit to the city.
  pumpUntilRequests(1);
  EXPECT_EQ(server.requests().at(0).path, "/dorva/userService/getUserInfo");
}

TEST_F(WarRoomTest, AWarRoomAskedForWhileTheOldOneLeavesOpensANewOne) {
  openWarRoom();
  // Clears the global at once, so the passLeve() below finds no open room and must build one while
  // the old scene is still there.
  DVWarScene::back();
  EXPECT_EQ(warMapLayer, nullptr);
  passLeve(3);  // the old scene is still alive until the next frame
  ASSERT_NE(warMapLayer, nullptr);
  // Frames run here, so the old scene goes while the new room loads; its end must not clear the
  // global that now names the new layer.
  ASSERT_TRUE(net_test::pumpFramesUntil([] { return warMapLayer && warMapLayer->figureCount() == 5; }));
  frame(0);
  // The layer's parent is the DVWarScene node, and that node's parent is the scene the director
  // runs.
  EXPECT_EQ(engine::Director::sharedDirector()->getRunningScene(), warMapLayer->getParent()->getParent());
  DVWarScene::back();
  DVWarScene::back();  // leaves once
  frame(0);
  // If the second back() popped a scene as well, the city's own scene would have gone.
  EXPECT_EQ(engine::Director::sharedDirector()->getRunningScene(), rootLayer->getParent());
}

TEST_F(WarRoomTest, BadRepliesChangeNothing) {
  openWarRoom();
  const int room = map()->lease().roomid();
  server.clearRequests();
  // a room reply without its lease keeps the lease and sends no tag 2
  server.setReply("roomDispatchingService", "dispatchRoomLeaseFor", R"({"status":2})");
  // Asks for a room directly, so that the reply without a lease arrives while a good lease is
  // held.
  map()->sendRequestRoom();
  pumpUntilRequests(1);
  EXPECT_EQ(map()->lease().roomid(), room);
  EXPECT_EQ(count(kFind), 0u);
  // another status and a dead server change nothing
  server.setReply("strongholdService", "findStrongholds", R"({"status":7,"errorcode":3})");
  tap(map()->buttonByTag(111)->getPosition().x, map()->buttonByTag(111)->getPosition().y);
  // Two, because the list still holds the room request sent above; the refresh is the second.
  pumpUntilRequests(2);
  EXPECT_EQ(map()->figureCount(), 5);
  // a transport error (HTTP 500) changes nothing either
  server.setFailure("strongholdService", "findStrongholds", server_host::Failure{0, 500, false});
  server.clearRequests();
  tap(map()->buttonByTag(111)->getPosition().x, map()->buttonByTag(111)->getPosition().y);
  pumpUntilRequests(1);
  EXPECT_EQ(map()->figureCount(), 5);
  // The failure must be lifted first, or the reply set below would not be delivered.
  server.clearFailures();
  // lists that are not arrays are empty
  server.setReply("strongholdService", "findStrongholds", R"({"status":2,"strongholdList":5,"officerList":{}})");
  DVNotificationCenter::defaultCenter()->postNotificationNative("ZHANCHANG_CHANGED_NOTIFY");
  // Unlike the replies before it, this one has status 2 and is applied: the malformed lists count
  // as empty and the five figures go.
  ASSERT_TRUE(net_test::pumpFramesUntil([] { return warMapLayer->figureCount() == 0; }));
  EXPECT_EQ(warTheatre.strongholdlist_size(), 0);
}

TEST_F(WarRoomTest, ALeftRoomIgnoresRepliesAndNotifications) {
  openWarRoom();
  DVWarMapLayer* left = map();
  // Keeps the layer alive for the calls made after it has left the room; the release at the end
  // balances it.
  left->retain();
  server.clearRequests();
  left->leaveRoom();
  DVNotificationCenter::defaultCenter()->postNotificationNative("ZHANCHANG_CHANGED_NOTIFY");
  // Even a direct call sends nothing once the room has been left.
  left->sendRequestRoom();
  net_test::pumpFramesFor(150);
  EXPECT_TRUE(server.requests().empty());
  left->release();
}

TEST_F(WarRoomTest, MissingMenuFramesGiveNoMenu) {
  openWarRoom();
  android_host::startLogCapture();
  // The frame cache is shared by the whole process, so the frames are loaded again at the end. The
  // checks in between are EXPECTs, which don't return early and skip that.
  engine::SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile("war/warMenu.plist");
  tap(570, 370);
  EXPECT_EQ(map()->menu(), nullptr);
  EXPECT_TRUE(android_host::logContains("DVWarMapLayer", "no menu frame"));
  android_host::stopLogCapture();
  engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("war/warMenu.plist");
}

TEST_F(WarRoomTest, OccupyHandsTheShellTheRoom) {
  openWarRoom();
  shell_host::clearRecordedCalls();
  tap(570, 370);
  map()->callZhanLing();
  const auto calls = net_test::shellCallsWithArgs({"showGeneralPanel"});
  ASSERT_EQ(calls.size(), 1u);
  // rfind with position 0 tests for a prefix, so the arguments after the level are left open. The
  // 5 is the tapped stronghold, "7" the room as text and 3 the lease's level.
  EXPECT_EQ(calls[0].rfind("showGeneralPanel(32, 5, \"w\", \"7\", 3, ", 0), 0u) << calls[0];
}

TEST_F(WarRoomTest, TheLeaseRenewalSendsNoText) {
  openWarRoom();
  server.clearRequests();
  auto* scene = dynamic_cast<DVWarScene*>(map()->getParent());
  ASSERT_NE(scene, nullptr);
  // Called directly, so the test doesn't wait for the timer's interval.
  scene->refreshTimer(0);
  pumpUntilRequests(1);
  // The whole line is compared, so an extra parameter after the room would fail the test.
  EXPECT_EQ(requestLines().at(0), "/dorva/roomDispatchingService/continueRoomLeaseFor p0=1001&p1=1&p2=7");
}

}  // namespace

namespace {

// Saves and restores the two globals that choose the screen and asset class. The resource path is
// put back here too, so a test may point it elsewhere and stop at any assertion.
class WarRoomVariantTest : public WarRoomTest {
 protected:
  void SetUp() override {
    WarRoomTest::SetUp();
    savedVersion = intVersion;
    savedSolu = intSolu;
  }
  void TearDown() override {
    intVersion = savedVersion;
    intSolu = savedSolu;
    engine::FileUtils::setResourcePath(DORVA_ASSETS_DIR "/");
    WarRoomTest::TearDown();
  }
  int savedVersion = 0;
  int savedSolu = 0;
};

// Kept as documented: screen classes 4 and 1 scale the whole layer; asset
// class 32 on a larger screen class keeps the menu's own scale; before the
// first lease, occupy hands the shell room 0, level 0.
TEST_F(WarRoomVariantTest, ScreenClassesScaleLayerOrBackgroundAndTheMenu) {
  struct Case {
    int version;
    int solu;
    // True: the factor goes on the layer and the background stays at 1. False: the other way
    // round, so the two never multiply.
    bool wholeLayer;
    float menuScale;  // 0: the menu's own
  };
  for (const Case& c : {Case{48, 4, true, 1.0f}, Case{48, 1, true, 1.0f}, Case{48, 2, false, 1.0f},
                        Case{32, 0, false, 0.6f}, Case{32, 2, false, 0}}) {
    SCOPED_TRACE(std::to_string(c.version) + "/" + std::to_string(c.solu));
    // Both globals are set before node(), since the scales it gives the layer are checked right
    // after.
    intVersion = c.version;
    intSolu = c.solu;
    DVWarMapLayer* map = DVWarMapLayer::node();
    ASSERT_NE(map, nullptr);
    // the 960 x 540 background in an 800 x 480 window
    const float factor = 800.0f / 960;
    EXPECT_FLOAT_EQ(map->getScaleX(), c.wholeLayer ? factor : 1.0f);
    EXPECT_FLOAT_EQ(map->background()->getScaleX(), c.wholeLayer ? 1.0f : factor);
    // The layer is added by hand and no room was asked for, so it has no lease when the menu
    // opens.
    engine::Director::sharedDirector()->getRunningScene()->addChild(map);
    map->openMenu(engine::Point(100, 100));
    ASSERT_NE(map->menu(), nullptr);
    if (c.menuScale > 0) {
      EXPECT_FLOAT_EQ(map->menu()->getScale(), c.menuScale);
    } else {
      // The menu's own scale is the inverse of the city map's.
      EXPECT_FLOAT_EQ(map->menu()->getScale(), 1.0f / DVRootLayer::getMapLayer()->getScale());
    }
    shell_host::clearRecordedCalls();
    map->callZhanLing();
    const auto calls = net_test::shellCallsWithArgs({"showGeneralPanel"});
    ASSERT_EQ(calls.size(), 1u);
    // Without a lease and without a tapped stronghold, the stronghold, the room and the level are
    // all 0.
    EXPECT_EQ(calls[0].rfind("showGeneralPanel(32, 0, \"w\", \"0\", 0, ", 0), 0u) << calls[0];
    // Taken out again so that the next case's layer doesn't stand beside this one.
    map->removeFromParentAndCleanup(true);
  }
}

// A missing background has no size: no factor, no division by zero.
TEST_F(WarRoomVariantTest, AMissingBackgroundIsNotScaled) {
  namespace fs = std::filesystem;
  const fs::path assets = DORVA_ASSETS_DIR;
  // The process id keeps test processes running side by side out of each other's directory; one
  // left over under the same id is removed first.
  const fs::path scratch = fs::temp_directory_path() / ("dorva-war-assets-" + std::to_string(::getpid()));
  fs::remove_all(scratch);
  fs::create_directories(scratch / "war");
  for (const auto& entry : fs::directory_iterator(assets)) {
    // All but "war" are linked whole. That one must be a real directory, so that a single file can
    // be left out of it.
    if (entry.path().filename() != "war") fs::create_symlink(entry.path(), scratch / entry.path().filename());
  }
  for (const auto& entry : fs::directory_iterator(assets / "war")) {
    // Leaves out the background image alone; everything else loads as usual.
    if (entry.path().filename() != "warmap.png") fs::create_symlink(entry.path(), scratch / "war" / entry.path().filename());
  }
  engine::FileUtils::setResourcePath((scratch.string() + "/").c_str());
  android_host::startLogCapture();
  DVWarMapLayer* map = DVWarMapLayer::node();
  ASSERT_NE(map, nullptr);
  EXPECT_FLOAT_EQ(map->getScaleX(), 1.0f);
  // The background node exists even without its image. Its width is 0, and 800 / 0 would give an
  // infinite scale, so the scale stays 1.
  EXPECT_FLOAT_EQ(map->background()->getScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(map->background()->getScaleY(), 1.0f);
  EXPECT_TRUE(android_host::logContains("DVWarMapLayer", "has no size"));
  android_host::stopLogCapture();
  // Removes the links themselves, not the assets they point to.
  fs::remove_all(scratch);
}

}  // namespace
