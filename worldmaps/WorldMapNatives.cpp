// The shell's ways into the war room and the arena: the war-level choice
// (ListViewAdapter.passLeve), the arena entrance
// (ArenaEntranceView.showLeiTaiLayerNative) and the troop-order dialog's
// answer (TreasureDialog.setFightLimitNative). Their work runs on the
// rendering thread; before the home screen exists they do nothing.
#include <android/log.h>
#include <jni.h>

#include "citymap/DVRootLayer.h"
#include "host/engine/Director.h"
#include "host/engine/Scene.h"
#include "platform/bridge/DVHandleRegistry.h"
#include "platform/bridge/DVRenderThread.h"
#include "worldmaps/DVArenaMapLayer.h"
#include "worldmaps/DVArenaScene.h"
#include "worldmaps/DVWarMapLayer.h"
#include "worldmaps/DVWarScene.h"

namespace {

const char* const kTag = "worldmaps";

bool homeScreenExists(const char* what) {
  if (DVRootLayer::getMapLayer()) return true;
  __android_log_print(ANDROID_LOG_INFO, kTag, "%s before the home screen: nothing", what);
  return false;
}

void pushScene(engine::Scene* scene, const char* what) {
  if (!scene) {
    __android_log_print(ANDROID_LOG_WARN, kTag, "%s: the scene could not be built", what);
    return;
  }
  engine::Director::sharedDirector()->pushScene(scene);
}

// A war room that is open and not leaving asks for a room of the new level;
// otherwise a new one opens.
void chooseWarLevel(int level) {
  if (!homeScreenExists("passLeve")) return;
  warLevel = level;
  if (warMapLayer && !warMapLayer->isLeft()) {
    warMapLayer->sendRequestRoom();
    return;
  }
  engine::Scene* scene = DVWarScene::scene();
  if (scene) isFirstLoadWar = true;
  pushScene(scene, "passLeve");
}

void enterArena() {
  if (!homeScreenExists("showLeiTaiLayerNative")) return;
  if (arenaMapLayer && !arenaMapLayer->isLeft()) {
    __android_log_print(ANDROID_LOG_INFO, kTag, "the arena is open already");
    return;
  }
  pushScene(DVArenaScene::scene(), "showLeiTaiLayerNative");
}

void answerFightLimit(int handle, int fights) {
  if (!homeScreenExists("setFightLimitNative")) return;
  DVArenaMapLayer* arena = DVHandleRegistry::find<DVArenaMapLayer>(handle);
  if (!arena || arena->isLeft()) {
    __android_log_print(ANDROID_LOG_INFO, kTag, "setFightLimitNative for no live arena");
    return;
  }
  arena->setFightLimit(fights);
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_talmek_dorva_adapter_ListViewAdapter_passLeve(JNIEnv*, jclass, jint level) {
  __android_log_print(ANDROID_LOG_DEBUG, "ListViewAdapter", "passLeve...%d...", static_cast<int>(level));
  const int chosen = level == 0 ? 1 : static_cast<int>(level);
  DVRenderThread::run([chosen] { chooseWarLevel(chosen); });
}

JNIEXPORT void JNICALL Java_com_talmek_dorva_view_ArenaEntranceView_showLeiTaiLayerNative(JNIEnv*, jclass) {
  DVRenderThread::run(enterArena);
}

JNIEXPORT void JNICALL Java_com_talmek_dorva_panel_TreasureDialog_setFightLimitNative(JNIEnv*, jclass, jint handle,
                                                                                      jint fights) {
  const int id = static_cast<int>(handle);
  const int number = static_cast<int>(fights);
  DVRenderThread::run([id, number] { answerFightLimit(id, number); });
}

}  // extern "C"
