// The battle scene through the real JVM and the stand-in shell, on the
// generated assets, over a home screen made by the first refresh: the replay
// loop's timing, skip, scaling, the background, the result screen and its
// answers, a logout that ends a replay, refused plays and the play-battle native
// called from a shell thread.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "battle/DVBattleFieldLayer.h"
#include "battle/DVBattleGlobals.h"
#include "battle/DVBattleInfoLayer.h"
#include "battle/DVBattleLayer.h"
#include "citymap/DVMapLayer.h"
#include "citymap/DVRootLayer.h"
#include "host/android/LogCapture.h"
#include "host/engine/Engine.h"
#include "host/shell/JvmHost.h"
#include "model/ModelGlobals.h"
#include "platform/bridge/DVAlertDialogDelegate.h"
#include "platform/bridge/DVHandleRegistry.h"
#include "platform/bridge/DVRenderThread.h"
#include "platform/bridge/JavaText.h"
#include "platform/services/DVPlistFileCache.h"
#include "tests/battle/BattleReportText.h"
#include "tests/support/JniCalls.h"

#if defined(__SANITIZE_ADDRESS__)
#define DORVA_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DORVA_TEST_ASAN 1
#endif
#endif
#ifdef DORVA_TEST_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace {

using battle_test::Report;
using battle_test::action;
using battle_test::chain;
using battle_test::list;
using battle_test::round;

constexpr float kFrame = 1.0f / 60;

class BattleLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(shell_host::startJvm(), nullptr);
    DVRenderThread::setCurrentThread();
    engine::FileUtils::setResourcePath(DORVA_ASSETS_DIR "/");
    purge();
    shell_host::clearAnswers();
    intSolu = 0;
    userInfo.Clear();
    DVRootLayer::logout();
    director()->end();
    director()->step(0);
    shell_host::setAnswer("getSCKARDPath", "48");
    director()->setWinSize(engine::Size(960, 540));
    director()->runWithScene(DVRootLayer::scene());
    director()->step(0);
    DVRootLayer::refreshGame();
    city = director()->getRunningScene();
    shell_host::clearRecordedCalls();
    android_host::startLogCapture();
  }
  void TearDown() override {
    android_host::stopLogCapture();
    director()->end();
    director()->step(0);
    DVRootLayer::logout();
    purge();
  }
  static void purge() {
    DVPlistFileCache::purgeSharedPlistFileCache();
    engine::SpriteFrameCache::purgeSharedSpriteFrameCache();
    engine::TextureCache::purgeSharedTextureCache();
    engine::AutoreleasePool::sharedPool()->drain();
  }
  static engine::Director* director() { return engine::Director::sharedDirector(); }
  static void play(const std::string& text, int value = 7) { DVBattleLayer::play(&text, value); }
  // The handles of the result screens opened since the last clear.
  static std::vector<int> results() {
    std::vector<int> handles;
    for (const shell_host::ShellCall& call : shell_host::recordedCalls())
      if (call.method == "fightingMovieEnded") handles.push_back(std::stoi(call.args.substr(call.args.rfind(", ") + 2)));
    return handles;
  }
  static std::vector<std::string> resultArgs() {
    std::vector<std::string> args;
    for (const shell_host::ShellCall& call : shell_host::recordedCalls())
      if (call.method == "fightingMovieEnded") args.push_back(call.args);
    return args;
  }
  // Steps frames until the condition holds; gives the replay time it took.
  template <class Condition>
  static float stepUntil(Condition condition, float limit = 30) {
    float t = 0;
    while (!condition() && t < limit) {
      director()->step(kFrame);
      t += kFrame;
    }
    return t;
  }
  static void answer(int handle) {
    jni_test::callStatic(shell_host::startJvm(), "com/talmek/dorva/dorva", "fightingResultNative", "(II)V",
                         {jni_test::intArg(handle), jni_test::intArg(1)});
  }

  engine::Scene* city = nullptr;
};

TEST_F(BattleLayerTest, RoundsFollowOneAnotherThenTheEndThenTheResult) {
  struct Case {
    std::string rounds;
    std::vector<float> starts;  // replay time at which each round was laid out
    float end, result;
  } cases[] = {
      {"[]", {}, 0.5f, 2.5f},
      // Moves only (2.5 s), no actions (0 s), a closing without 107 (3.8 s).
      {list({round(1, list({chain({action("MOVE", "att_archer")})})), round(2, "[]"), round(-8, "")}),
       {0.5f, 3.0f, 3.0f},
       6.8f,
       8.8f},
  };
  for (const Case& c : cases) {
    Report parts;
    parts.rounds = c.rounds;
    shell_host::clearRecordedCalls();
    play(parts.text());
    ASSERT_NE(battleLayer, nullptr);
    DVBattleLayer* layer = battleLayer;
    float t = 0;
    std::vector<float> starts;
    float end = -1;
    size_t index = 0;
    while (results().empty() && t < 20) {
      director()->step(kFrame);
      t += kFrame;
      if (layer->roundIndex() != index) {
        index = layer->roundIndex();
        starts.push_back(t);
      }
      if (end < 0 && layer->allRoundsPlayed()) end = t;
    }
    ASSERT_EQ(starts.size(), c.starts.size());
    // A timer of 0 s fires on the next frame; each timer's first frame is
    // not counted (the engine's one-shot), so every timer adds up to a frame.
    for (size_t i = 0; i < starts.size(); ++i) EXPECT_NEAR(starts[i], c.starts[i], (i + 2.5f) * kFrame) << i;
    EXPECT_NEAR(end, c.end, (starts.size() + 2.5f) * kFrame);
    EXPECT_NEAR(t, c.result, (starts.size() + 3.5f) * kFrame);
    ASSERT_EQ(results().size(), 1u);
    answer(results()[0]);
    director()->step(kFrame);
    EXPECT_EQ(director()->getRunningScene(), city);
    EXPECT_EQ(battleLayer, nullptr);
    EXPECT_EQ(battleFieldLayer, nullptr);
    EXPECT_EQ(battleInfoLayer, nullptr);
  }
}

TEST_F(BattleLayerTest, SkipOpensTheResultOnceAndDropsThePendingTimer) {
  Report parts;
  parts.rounds = list({round(1, list({chain({action("MOVE", "att_archer")})}))});
  play(parts.text());
  DVBattleLayer* layer = battleLayer;
  stepUntil([&] { return layer->roundIndex() == 1; });
  layer->display()->skip(nullptr);
  EXPECT_EQ(results().size(), 1u);
  EXPECT_FALSE(layer->field()->isVisible());
  EXPECT_FALSE(engine::Scheduler::sharedScheduler()->isScheduled(engine::selector(&DVBattleLayer::timer), layer));
  layer->display()->skip(nullptr);
  stepUntil([] { return false; }, 5);
  EXPECT_EQ(results().size(), 1u);
}

TEST_F(BattleLayerTest, ScaleByAssetClassAndWindow) {
  struct Case {
    int assetClass, solu;
    float width, height;
    float scaleX, scaleY;
  } cases[] = {
      {32, 1, 960, 540, 1.85f, 1.85f}, {32, 1, 800, 480, 1.6f, 1.6f},   {32, 0, 800, 480, 1, 1},
      {48, 0, 1280, 752, 1, 1},        {48, 0, 960, 540, 1.2f, 1.125f}, {48, 0, 1280, 720, 1.6f, 1.5f},
  };
  for (const Case& c : cases) {
    intVersion = c.assetClass;
    intSolu = c.solu;
    director()->setWinSize(engine::Size(c.width, c.height));
    engine::Scene* replay = DVBattleLayer::scene(Report().text(), 0);
    ASSERT_NE(replay, nullptr);
    DVBattleLayer* layer = battleLayer;
    EXPECT_FLOAT_EQ(layer->getScaleX(), c.scaleX) << c.assetClass << " " << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(layer->getScaleY(), c.scaleY) << c.assetClass << " " << c.width << "x" << c.height;
    replay->removeAllChildrenWithCleanup(true);
    EXPECT_EQ(battleLayer, nullptr);
    DVRootLayer::closeJunJiYing();
  }
}

TEST_F(BattleLayerTest, BackgroundByNumberOrStronghold) {
  struct Case {
    std::string type, ground;
    int picture;
  } cases[] = {{"\"CITY\"", "1", 2}, {"\"CITY\"", "-5", 3}, {"\"CITY\"", "3", 1}, {"\"ARENASTRONGHOLD\"", "1", 6}};
  for (const Case& c : cases) {
    Report parts;
    parts.battleType = c.type;
    parts.backGround = c.ground;
    engine::Scene* replay = DVBattleLayer::scene(parts.text(), 0);
    ASSERT_NE(replay, nullptr);
    const std::string file = "battle/ZhanDouChangJing" + std::to_string(c.picture) + ".png";
    EXPECT_EQ(battleLayer->background()->getTexture(), engine::TextureCache::sharedTextureCache()->addImage(file))
        << c.type << " " << c.ground;
    EXPECT_EQ(battleLayer->getChildren().front(), battleLayer->background());
    replay->removeAllChildrenWithCleanup(true);
    DVRootLayer::closeJunJiYing();
  }
}

TEST_F(BattleLayerTest, AnswersOutOfTurnNeverPopTheCity) {
  Report parts;
  play(parts.text());
  DVBattleLayer* layer = battleLayer;
  const int handle = layer->dialogHandle();
  director()->step(kFrame);
  answer(handle);  // early: no result screen yet
  director()->step(kFrame);
  EXPECT_NE(director()->getRunningScene(), city);
  answer(0);
  stepUntil([] { return !results().empty(); });
  ASSERT_EQ(results(), std::vector<int>{handle});
  answer(handle);
  answer(handle);  // twice
  director()->step(kFrame);
  director()->step(kFrame);
  EXPECT_EQ(director()->getRunningScene(), city);
  EXPECT_EQ(battleLayer, nullptr);
  answer(handle);  // stale: the layer is gone
  director()->step(kFrame);
  EXPECT_EQ(director()->getRunningScene(), city);
  EXPECT_TRUE(DVRootLayer::getMapLayer()->isTouchEnabled());
}

// The logout ends the replay at once: its globals go, no round, end or
// result screen follows, the next frame shows the city, and the layer is gone.
TEST_F(BattleLayerTest, LogoutDuringAReplayEndsItWithoutAResult) {
  Report parts;
  parts.rounds = list({round(1, list({chain({action("MOVE", "att_archer")})}))});
  play(parts.text());
  stepUntil([] { return battleLayer->roundIndex() == 1; });
  const int handle = battleLayer->dialogHandle();
  jni_test::callStatic(shell_host::startJvm(), "com/talmek/dorva/dorva", "logoutNative", "()V", {});
  EXPECT_EQ(battleLayer, nullptr);
  EXPECT_EQ(battleFieldLayer, nullptr);
  EXPECT_EQ(battleInfoLayer, nullptr);
  director()->step(kFrame);
  EXPECT_EQ(director()->getRunningScene(), city);
  EXPECT_EQ(DVHandleRegistry::find<DVAlertDialogDelegate>(handle), nullptr);
  EXPECT_TRUE(DVRootLayer::getMapLayer()->isTouchEnabled());
  stepUntil([] { return !results().empty(); }, 10);
  EXPECT_TRUE(results().empty());
}

TEST_F(BattleLayerTest, SecondPlayIsRefusedAndUnplayableReportsOpenTheResultAtOnce) {
  play(Report().text());
  DVBattleLayer* first = battleLayer;
  director()->step(kFrame);
  play(Report().text(), 9);
  EXPECT_EQ(battleLayer, first);
  EXPECT_TRUE(android_host::logContains("battlelayer", "a replay while another runs"));
  stepUntil([] { return !results().empty(); });
  answer(results()[0]);
  director()->step(kFrame);
  ASSERT_EQ(director()->getRunningScene(), city);

  const std::string big(DVBattleReport::kMaxTextBytes + 1, ' ');
  const std::string cases[] = {"{not json", "{\"battleResult\":{}}", big};
  for (const std::string& text : cases) {
    shell_host::clearRecordedCalls();
    play(text, 3);
    EXPECT_EQ(battleLayer, nullptr);
    EXPECT_EQ(director()->getRunningScene(), city);
    EXPECT_EQ(results(), std::vector<int>{0});
    EXPECT_TRUE(DVRootLayer::getMapLayer()->isTouchEnabled());
  }
  shell_host::clearRecordedCalls();
  DVBattleLayer::play(nullptr, 4);
  EXPECT_EQ(resultArgs(), std::vector<std::string>{"null, 4, 0"});
  EXPECT_EQ(director()->getRunningScene(), city);
}

TEST_F(BattleLayerTest, CannedReportsReplayToTheirResult) {
  for (const char* name : {"duel.json", "attack.json"}) {
    std::ifstream file(std::string(DORVA_CANNED_BATTLES "/") + name);
    std::stringstream text;
    text << file.rdbuf();
    shell_host::clearRecordedCalls();
    play(text.str());
    ASSERT_NE(battleLayer, nullptr) << name;
    const int handle = battleLayer->dialogHandle();
    const size_t rounds = battleLayer->report().rounds().size();
    EXPECT_GE(rounds, 4u) << name;
    stepUntil([] { return !results().empty(); }, 90);
    ASSERT_EQ(results(), std::vector<int>{handle}) << name;
    answer(handle);
    director()->step(kFrame);
    EXPECT_EQ(director()->getRunningScene(), city) << name;
  }
}

TEST_F(BattleLayerTest, ThePlayBattleNativeFromAShellThread) {
  // A name with a character outside the basic plane comes back unchanged.
  Report parts;
  parts.attackUser = Report::user(1001, "\"al\xF0\x9F\x90\x89" "ce\"", 1);
  const std::string text = parts.text();
  std::thread shell([&] {
    JNIEnv* env = nullptr;
    ASSERT_EQ(shell_host::jvm()->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr), JNI_OK);
    jstring java = dorva_bridge::newJavaString(env, text.c_str());
    jni_test::callStatic(env, "com/talmek/dorva/dorva", "playFightingMovieNative", "(Ljava/lang/String;I)V",
                         {jni_test::objectArg(java), jni_test::intArg(11)});
    env->DeleteLocalRef(java);
    shell_host::jvm()->DetachCurrentThread();
  });
  shell.join();
  director()->step(kFrame);
  ASSERT_NE(battleLayer, nullptr);
  EXPECT_NE(director()->getRunningScene(), city);
  const int handle = battleLayer->dialogHandle();
  stepUntil([] { return !results().empty(); });
  ASSERT_EQ(results(), std::vector<int>{handle});
  EXPECT_NE(resultArgs()[0].find("al\xF0\x9F\x90\x89" "ce"), std::string::npos);
  const std::string tail = ", 11, " + std::to_string(handle);
  EXPECT_EQ(resultArgs()[0].substr(resultArgs()[0].size() - tail.size()), tail);
  answer(handle);
  director()->step(kFrame);
  EXPECT_EQ(director()->getRunningScene(), city);
}

}  // namespace

// The whole replay as the shell drives it: the canned attack on a large
// screen through the play-battle native on a shell thread, played to its
// result screen, answered through fightingResultNative. Every node the
// replay's scene held at any moment is kept with one reference of the
// test's own until the city runs again; once the test lets go, no global
// names the replay, its result frames are out of the cache and, under
// AddressSanitizer, every one of those nodes has been freed (its memory is
// poisoned: nothing else kept it).
TEST_F(BattleLayerTest, NothingOfAReplayOutlivesIt) {
  isHighScreen = true;
  std::ifstream file(std::string(DORVA_CANNED_BATTLES "/attack.json"));
  std::stringstream text;
  text << file.rdbuf();
  std::thread shell([&] {
    JNIEnv* env = nullptr;
    ASSERT_EQ(shell_host::jvm()->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr), JNI_OK);
    jstring java = dorva_bridge::newJavaString(env, text.str().c_str());
    jni_test::callStatic(env, "com/talmek/dorva/dorva", "playFightingMovieNative", "(Ljava/lang/String;I)V",
                         {jni_test::objectArg(java), jni_test::intArg(3)});
    env->DeleteLocalRef(java);
    shell_host::jvm()->DetachCurrentThread();
  });
  shell.join();
  director()->step(kFrame);
  ASSERT_NE(battleLayer, nullptr);
  const int handle = battleLayer->dialogHandle();

  std::vector<engine::Node*> held;
  std::set<engine::Node*> seen;
  const std::function<void(engine::Node*)> hold = [&](engine::Node* node) {
    if (seen.insert(node).second) {
      node->retain();
      held.push_back(node);
    }
    for (engine::Node* child : node->getChildren()) hold(child);
  };
  engine::Node* replay = battleLayer->getParent();
  ASSERT_NE(replay, nullptr);
  for (int frame = 0; results().empty() && frame < 90 * 60; ++frame) {
    if (frame % 15 == 0) hold(replay);
    director()->step(kFrame);
  }
  ASSERT_EQ(results(), std::vector<int>{handle});
  hold(replay);
  EXPECT_GT(held.size(), 100u);

  answer(handle);
  director()->step(kFrame);
  director()->step(kFrame);
  EXPECT_EQ(director()->getRunningScene(), city);
  for (engine::Node* node : held) node->release();
  engine::AutoreleasePool::sharedPool()->drain();
  EXPECT_EQ(battleLayer, nullptr);
  EXPECT_EQ(battleFieldLayer, nullptr);
  EXPECT_EQ(battleInfoLayer, nullptr);
  EXPECT_FALSE(engine::SpriteFrameCache::sharedSpriteFrameCache()->hasSpriteFrame("ShengLi0001.png"));
#ifdef DORVA_TEST_ASAN
  size_t alive = 0;
  for (engine::Node* node : held) {
    if (__asan_address_is_poisoned(node)) continue;
    ++alive;
    // still a live object: what it is and who holds it
    ADD_FAILURE() << typeid(*node).name() << " with " << node->retainCount() << " references, "
                  << (node->getParent() ? typeid(*node->getParent()).name() : "no parent");
  }
  EXPECT_EQ(alive, 0u) << "of " << held.size() << " nodes of the replay";
#endif
  isHighScreen = false;
}
