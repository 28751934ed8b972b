// The shell's war-room, arena and campaign natives before any home screen
// exists: each logs and does nothing (its own process, as no login happens here).
#include <gtest/gtest.h>

#include <string>

#include "citymap/DVRootLayer.h"
#include "host/android/LogCapture.h"
#include "host/engine/Director.h"
#include "host/shell/JvmHost.h"
#include "tests/net/NetTestSupport.h"
#include "tests/requests/RequestCenterFixture.h"
#include "tests/support/JniCalls.h"
#include "worldmaps/DVArenaScene.h"
#include "worldmaps/DVTaofaMapLayer.h"
#include "worldmaps/DVWarScene.h"
#include "worldmaps/DVZhengZhanLayer.h"
#include "worldmaps/DVZhengZhanScene.h"

namespace {

using request_test::RequestCenterTest;

// Calls seven of the shell's natives through the JVM while the root layer has no map, then checks
// that nothing came of them: the running scene is the same, the map globals are still unset and
// the server saw no request. The log is captured from before the first call, because one line per
// native is the only trace expected.
TEST_F(RequestCenterTest, WorldMapNativesBeforeTheHomeScreenDoNothing) {
  // Everything below rests on this; had an earlier test of the process logged in, the natives
  // would take their normal path.
  ASSERT_EQ(DVRootLayer::getMapLayer(), nullptr);
  engine::Scene* running = engine::Director::sharedDirector()->getRunningScene();
  android_host::startLogCapture();
  JNIEnv* env = shell_host::startJvm();
  jni_test::callStatic(env, "com/talmek/dorva/adapter/ListViewAdapter", "passLeve", "(I)V", {jni_test::intArg(2)});
  jni_test::callStatic(env, "com/talmek/dorva/view/ArenaEntranceView", "showLeiTaiLayerNative", "()V", {});
  jni_test::callStatic(env, "com/talmek/dorva/panel/TreasureDialog", "setFightLimitNative", "(II)V",
                       {jni_test::intArg(1), jni_test::intArg(4)});
  jni_test::callStatic(env, "com/talmek/dorva/view/MyMilitaryPlanView", "showBattlefield", "(I)V",
                       {jni_test::intArg(0)});
  jni_test::callStatic(env, "com/talmek/dorva/view/MyMilitaryPlanView", "showZhengZhanLayerNative", "()V", {});
  // The text is well formed JSON, so it is the absent home screen that stops the call and not a
  // parsing error.
  jni_test::callStatic(env, "com/talmek/dorva/panel/TreasureDialog", "loadOfficerNative", "(Ljava/lang/String;)V",
                       {jni_test::objectArg(env->NewStringUTF(R"({"enemy": {"rebelCityId": 1}})"))});
  jni_test::callStatic(env, "com/talmek/dorva/view/CrusadeView", "back", "()V", {});
  // Gives work that a native might have queued the frames to run, so the checks below also cover
  // delayed effects.
  net_test::pumpFramesFor(100);
  EXPECT_EQ(engine::Director::sharedDirector()->getRunningScene(), running);
  EXPECT_EQ(warMapLayer, nullptr);
  EXPECT_EQ(arenaMapLayer, nullptr);
  EXPECT_FALSE(isFirstLoadWar);
  EXPECT_EQ(zhengzhan, nullptr);
  EXPECT_FALSE(isZhengZhanInStack);
  EXPECT_EQ(taoFa, nullptr);
  EXPECT_TRUE(server.requests().empty());
  for (const char* native : {"passLeve", "showLeiTaiLayerNative", "setFightLimitNative", "showZhengZhanLayerNative",
                             "showBattlefield", "loadOfficerNative", "CrusadeView.back"}) {
    // The log names the native first, for example "passLeve before the home screen"; the last
    // entry carries its view's name because "back" alone would say little.
    EXPECT_TRUE(android_host::logContains("worldmaps", std::string(native) + " before the home screen")) << native;
  }
  android_host::stopLogCapture();
}

}  // namespace
