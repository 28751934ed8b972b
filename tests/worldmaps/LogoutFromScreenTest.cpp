// A logout from each screen pushed over the home screen (war room, arena,
// crusade, campaign, battle replay), then the login of another account: the
// home screen of that account runs, nothing of the screen is left, the
// replay sent the shell no result, and the answer the screen waited for
// reaches nobody.
#include <gtest/gtest.h>
#include <json-c/json.h>

#include <string>
#include <vector>

#include "battle/DVBattleGlobals.h"
#include "battle/DVBattleInfoLayer.h"
#include "battle/DVBattleLayer.h"
#include "citymap/DVMapLayer.h"
#include "citymap/DVPanelLayer.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Director.h"
#include "host/engine/LabelTTF.h"
#include "host/engine/Scene.h"
#include "host/shell/JvmHost.h"
#include "model/ModelGlobals.h"
#include "platform/bridge/DVAlertDialogDelegate.h"
#include "platform/bridge/DVHandleRegistry.h"
#include "platform/services/DVNotificationCenter.h"
#include "tests/battle/BattleReportText.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/JniCalls.h"
#include "tests/worldmaps/WorldMapsTestSupport.h"
#include "worldmaps/DVArenaMapLayer.h"
#include "worldmaps/DVArenaScene.h"
#include "worldmaps/DVTaofaMapLayer.h"
#include "worldmaps/DVWarMapLayer.h"
#include "worldmaps/DVWarScene.h"
#include "worldmaps/DVZhengZhanLayer.h"
#include "worldmaps/DVZhengZhanRootLayer.h"
#include "worldmaps/DVZhengZhanScene.h"

namespace {

constexpr int kOtherId = 3003;
constexpr const char* kCrusadeNotice = "TAOFA_CHANGED_NOTIFY";

// The canned account reply as another player's.
std::string otherAccountReply() {
  return request_test::accountReplyWith([](json_object* user) {
    json_object_object_add(user, "id", json_object_new_int(kOtherId));
    json_object_object_add(user, "name", json_object_new_string("Other player"));
  });
}

// The pushed screens' globals that are set, by name.
std::vector<std::string> screenGlobalsSet() {
  std::vector<std::string> set;
  auto note = [&set](bool isSet, const char* name) {
    if (isSet) set.push_back(name);
  };
  note(warMapLayer, "warMapLayer");
  note(isFirstLoadWar, "isFirstLoadWar");
  note(arenaMapLayer, "arenaMapLayer");
  note(taoFa, "taoFa");
  note(zhengzhan, "zhengzhan");
  note(DVZhengZhanRootLayer::live(), "the campaign's root layer");
  note(isZhengZhanInStack, "isZhengZhanInStack");
  note(battleLayer, "battleLayer");
  note(battleFieldLayer, "battleFieldLayer");
  note(battleInfoLayer, "battleInfoLayer");
  return set;
}

class LogoutFromScreenTest;

struct PushedScreen {
  const char* name;
  // Opens the screen, which then runs, and leaves it waiting for an answer
  // whose handle goes to pendingHandle.
  void (LogoutFromScreenTest::*open)();
  // The answer is the replay's result screen's, else a request's reply.
  bool resultScreenAnswer;
};

void PrintTo(const PushedScreen& screen, std::ostream* out) { *out << screen.name; }

class LogoutFromScreenTest : public worldmaps_test::WorldMapTest,
                             public ::testing::WithParamInterface<PushedScreen> {
 public:
  void openWarRoomWaitingForTheTheatre() {
    openWarRoom();
    ASSERT_NE(warMapLayer, nullptr);
    sendPendingRequest(warMapLayer, warMapLayer->room().notification);
  }
  void openArenaWaitingForTheTheatre() {
    openArena();
    ASSERT_NE(arenaMapLayer, nullptr);
    sendPendingRequest(arenaMapLayer, arenaMapLayer->room().notification);
  }
  void openCrusadeWaitingForTheEnemies() {
    jni_test::callStatic(env(), "com/talmek/dorva/view/MyMilitaryPlanView", "showBattlefield", "(I)V",
                         {jni_test::intArg(0)});
    ASSERT_TRUE(net_test::pumpFramesUntil([] { return !net_test::shellCallsOf({"showCrusade"}).empty(); }));
    frame(0);
    ASSERT_NE(taoFa, nullptr);
    sendPendingRequest(taoFa, kCrusadeNotice);
  }
  void openCampaignWaitingForTheEnemies() {
    openCampaign();
    if (HasFatalFailure()) return;
    sendPendingRequest(DVZhengZhanRootLayer::live(), kCrusadeNotice);
  }
  void openReplayInPlay() {
    playReplay();
    if (HasFatalFailure()) return;
    pendingHandle = battleLayer->dialogHandle();
  }
  // The skip: the result screen opens and waits for the shell's answer.
  void openReplayShowingItsResult() {
    openReplayInPlay();
    if (HasFatalFailure()) return;
    ASSERT_NE(battleInfoLayer, nullptr);
    battleInfoLayer->skip(nullptr);
    ASSERT_EQ(net_test::shellCallsOf({"fightingMovieEnded"}).size(), 1u);
  }
  // Two pushed screens: a replay over the campaign, which waits for its reply.
  void openReplayOverTheCampaignWaitingForTheEnemies() {
    openCampaign();
    if (HasFatalFailure()) return;
    playReplay();
    if (HasFatalFailure()) return;
    sendPendingRequest(DVZhengZhanRootLayer::live(), kCrusadeNotice);
  }

 protected:
  void openCampaign() {
    jni_test::callStatic(env(), "com/talmek/dorva/view/MyMilitaryPlanView", "showZhengZhanLayerNative", "()V", {});
    ASSERT_TRUE(net_test::pumpFramesUntil([] { return zhengzhan && isZhengZhanInStack; }));
    frame(0);
    frame(0);
    ASSERT_NE(DVZhengZhanRootLayer::live(), nullptr);
  }
  // A replay of no rounds, whose result screen would open 2.5 s in.
  static void playReplay() {
    const std::string text = battle_test::Report().text();
    DVBattleLayer::play(&text, 7);
    frame(0);
    ASSERT_NE(battleLayer, nullptr);
  }
  // The screen's notification makes it ask the server again; when this
  // returns the server has the request, and no frame has delivered its reply.
  void sendPendingRequest(TKHttpRequestDelegate* screen, const char* notice) {
    frame(0);
    server.clearRequests();
    DVNotificationCenter::defaultCenter()->postNotificationNative(notice);
    ASSERT_TRUE(server.waitForRequests(1, 20000));
    pendingHandle = screen->delegateHandle();
  }
  bool pendingAnswerHasAnAsker() const {
    if (GetParam().resultScreenAnswer) return DVHandleRegistry::find<DVAlertDialogDelegate>(pendingHandle);
    return DVHandleRegistry::find<TKHttpRequestDelegate>(pendingHandle);
  }

  int pendingHandle = 0;
};

TEST_P(LogoutFromScreenTest, NextLoginOfAnotherAccountShowsItsHomeScreen) {
  (this->*GetParam().open)();
  if (HasFatalFailure()) return;
  engine::Director* director = engine::Director::sharedDirector();
  engine::Node* home = rootLayer->getParent();
  ASSERT_NE(director->getRunningScene(), home);
  ASSERT_TRUE(pendingAnswerHasAnAsker());
  shell_host::clearRecordedCalls();

  jni_test::callStatic(env(), "com/talmek/dorva/dorva", "logoutNative", "()V", {});
  server.clearRequests();
  server.setReply("userService", "getUserInfo", otherAccountReply());
  center()->didLogin("uid-1", "tok-1", server.baseUrl());
  // The pending reply may close the busy indicator first: wait for the account.
  ASSERT_TRUE(net_test::pumpFramesUntil([] { return currentUser == kOtherId; }));
  // Past the time at which the replay would have opened its result screen.
  for (int i = 0; i < 50; ++i) frame(0.1f);

  EXPECT_EQ(director->getRunningScene(), home);
  EXPECT_EQ(director->getSceneStackSize(), 1u);
  ASSERT_NE(mapLayer, nullptr);
  EXPECT_TRUE(mapLayer->isVisible());
  EXPECT_TRUE(mapLayer->isTouchEnabled());
  ASSERT_NE(panelLayer, nullptr);
  EXPECT_TRUE(panelLayer->isVisible());
  EXPECT_TRUE(panelLayer->isTouchEnabled());
  EXPECT_EQ(panelLayer->idLabel()->getString(), "ID:" + std::to_string(kOtherId));
  EXPECT_EQ(screenGlobalsSet(), std::vector<std::string>{});
  // The screen is gone, and so is the handle its answer names.
  EXPECT_FALSE(pendingAnswerHasAnAsker());
  EXPECT_EQ(net_test::shellCallsOf({"fightingMovieEnded", "showCrusade"}).size(), 0u);
  // No city reload, nothing asked for by the screen: the login's request only.
  for (const std::string& line : requestLines()) EXPECT_EQ(line.find("/dorva/userService/getUserInfo "), 0u) << line;

  // The shell's late answer to the result screen reaches nobody either.
  if (GetParam().resultScreenAnswer) {
    jni_test::callStatic(env(), "com/talmek/dorva/dorva", "fightingResultNative", "(II)V",
                         {jni_test::intArg(pendingHandle), jni_test::intArg(1)});
    frame(0);
    EXPECT_EQ(director->getRunningScene(), home);
    EXPECT_EQ(director->getSceneStackSize(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    PushedScreens, LogoutFromScreenTest,
    ::testing::Values(
        PushedScreen{"WarRoom", &LogoutFromScreenTest::openWarRoomWaitingForTheTheatre, false},
        PushedScreen{"Arena", &LogoutFromScreenTest::openArenaWaitingForTheTheatre, false},
        PushedScreen{"Crusade", &LogoutFromScreenTest::openCrusadeWaitingForTheEnemies, false},
        PushedScreen{"Campaign", &LogoutFromScreenTest::openCampaignWaitingForTheEnemies, false},
        PushedScreen{"ReplayInPlay", &LogoutFromScreenTest::openReplayInPlay, true},
        PushedScreen{"ReplayShowingItsResult", &LogoutFromScreenTest::openReplayShowingItsResult, true},
        PushedScreen{"ReplayOverTheCampaign", &LogoutFromScreenTest::openReplayOverTheCampaignWaitingForTheEnemies,
                     false}),
    [](const ::testing::TestParamInfo<PushedScreen>& info) { return std::string(info.param.name); });

}  // namespace
