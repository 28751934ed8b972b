/*
 * Drives the war room and the arena from the shell's side: actions go in as static JNI calls, and
 * their effects are awaited by pumping frames until the fake server or a layer global shows them.
 * Setup logs in first and then empties the request and call records, so a test counts only its own
 * traffic. Teardown leaves the rooms while the base fixture is still up, because leaving needs
 * frames to run.
 */
#include "tests/worldmaps/WorldMapsTestSupport.h"

#include "host/android/EGLView.h"
#include "host/android/RendererQueue.h"
#include "host/engine/Director.h"
#include "host/engine/FileUtils.h"
#include "host/shell/JvmHost.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/JniCalls.h"
#include "worldmaps/DVArenaMapLayer.h"
#include "worldmaps/DVArenaScene.h"
#include "worldmaps/DVWarMapLayer.h"
#include "worldmaps/DVWarScene.h"

namespace worldmaps_test {

void WorldMapTest::SetUp() {
  engine::FileUtils::setResourcePath(DORVA_ASSETS_DIR "/");
  RequestCenterTest::SetUp();
  loginWithCannedAccount();
  // Lets the traffic of the login arrive before the records are emptied; clearing at once could
  // leave late requests in a test's count.
  net_test::pumpFramesFor(50);
  server.clearRequests();
  shell_host::clearRecordedCalls();
}

void WorldMapTest::TearDown() {
  leaveRooms();
  isFirstLoadWar = false;
  RequestCenterTest::TearDown();
}

JNIEnv* WorldMapTest::env() { return shell_host::startJvm(); }

void WorldMapTest::passLeve(int level) {
  jni_test::callStatic(env(), "com/talmek/dorva/adapter/ListViewAdapter", "passLeve", "(I)V",
                       {jni_test::intArg(level)});
}

void WorldMapTest::showLeiTai() {
  jni_test::callStatic(env(), "com/talmek/dorva/view/ArenaEntranceView", "showLeiTaiLayerNative", "()V", {});
}

void WorldMapTest::setFightLimit(int handle, int fights) {
  jni_test::callStatic(env(), "com/talmek/dorva/panel/TreasureDialog", "setFightLimitNative", "(II)V",
                       {jni_test::intArg(handle), jni_test::intArg(fights)});
}

void WorldMapTest::touch(const char* phase, float x, float y) {
  const std::string name = std::string("nativeTouches") + phase;
  // The natives count y downward, so in a 540-high window a y of 100 goes in as 440.
  const float viewY = engine::Director::sharedDirector()->getWinSize().height - y;
  JNIEnv* e = env();
  jintArray ids = e->NewIntArray(1);
  const jint id = 1;
  e->SetIntArrayRegion(ids, 0, 1, &id);
  jfloatArray xs = e->NewFloatArray(1);
  e->SetFloatArrayRegion(xs, 0, 1, &x);
  jfloatArray ys = e->NewFloatArray(1);
  e->SetFloatArrayRegion(ys, 0, 1, &viewY);
  jni_test::callStatic(e, "org/dorva/engine/EngineRenderer", name.c_str(), "([I[F[F)V",
                       {jni_test::objectArg(ids), jni_test::objectArg(xs), jni_test::objectArg(ys)});
  e->DeleteLocalRef(ids);
  e->DeleteLocalRef(xs);
  e->DeleteLocalRef(ys);
  android_host::RendererQueue::runQueuedEvents();
}

void WorldMapTest::frame(float dt) { engine::Director::sharedDirector()->step(dt); }

void WorldMapTest::pumpUntilRequests(size_t count) {
  // The assertion returns from this helper only; after a timeout the calling test goes on unless
  // it checks for a fatal failure.
  ASSERT_TRUE(net_test::pumpFramesUntil([&] { return server.requests().size() >= count; }));
  net_test::pumpFramesFor(100);
}

std::vector<std::string> WorldMapTest::requestLines() const {
  std::vector<std::string> lines;
  for (const auto& request : server.requests()) lines.push_back(request.path + " " + request.body);
  return lines;
}

void WorldMapTest::openWarRoom(int level) {
  passLeve(level);
  ASSERT_TRUE(net_test::pumpFramesUntil([] { return warMapLayer && warMapLayer->figureCount() == 5; }));
  frame(0);
}

void WorldMapTest::openArena() {
  showLeiTai();
  ASSERT_TRUE(net_test::pumpFramesUntil([] { return arenaMapLayer && arenaMapLayer->figureCount() == 5; }));
  net_test::pumpFramesFor(100);
  frame(0);
}

void WorldMapTest::leaveRooms() {
  // The bound of four rounds keeps a room that does not close from hanging the teardown.
  for (int i = 0; i < 4 && (warMapLayer || arenaMapLayer); ++i) {
    DVWarScene::back();
    DVArenaScene::back();
    frame(0);
    frame(0);
  }
  net_test::pumpFramesFor(50);
}

}  // namespace worldmaps_test
