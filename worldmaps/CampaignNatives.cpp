// The shell's calls into the campaign and the crusade: the campaign's
// entrance (MyMilitaryPlanView.showZhengZhanLayerNative, the enemies request
// whose reply reaches the main city, which opens the campaign scene), the
// crusade's entrance (MyMilitaryPlanView.showBattlefield), the stratagem
// dialog's officer (TreasureDialog.loadOfficerNative) and the back command of
// the campaign view (CrusadeView.back), which the shell shows over both maps.
// Their work runs on the rendering thread; before the home screen, without a
// main city (the campaign's entrance) or without a live map, they do nothing.
#include <android/log.h>
#include <jni.h>

#include <string>

#include "cities/DVMainCitySprite.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Director.h"
#include "host/engine/Scene.h"
#include "platform/bridge/DVRenderThread.h"
#include "platform/bridge/JavaText.h"
#include "platform/requests/DVRequestCenter.h"
#include "worldmaps/DVTaofaMapLayer.h"
#include "worldmaps/DVTaofaScene.h"
#include "worldmaps/DVZhengZhanLayer.h"
#include "worldmaps/DVZhengZhanRootLayer.h"
#include "worldmaps/DVZhengZhanScene.h"

namespace {

const char* const kTag = "worldmaps";
// The main city's reply of this tag opens the campaign scene.
constexpr int kCampaignEnemiesTag = 999;

bool homeScreenExists(const char* what) {
  if (DVRootLayer::getMapLayer()) return true;
  __android_log_print(ANDROID_LOG_INFO, kTag, "%s before the home screen: nothing", what);
  return false;
}

void enterCampaign() {
  if (!homeScreenExists("showZhengZhanLayerNative")) return;
  if (!g_DVMainCityTarget) {
    __android_log_print(ANDROID_LOG_INFO, kTag, "showZhengZhanLayerNative without a main city: nothing");
    return;
  }
  DVRequestCenter::sharedRequestCenter()->sendLoadEnemiesRequest(g_DVMainCityTarget, kCampaignEnemiesTag);
}

void loadOfficer(const std::string& json) {
  if (!homeScreenExists("loadOfficerNative")) return;
  if (!zhengzhan) {
    __android_log_print(ANDROID_LOG_INFO, kTag, "loadOfficerNative without a campaign map: nothing");
    return;
  }
  zhengzhan->loadOfficerByJson(json.c_str());
}

void enterCrusade() {
  if (!homeScreenExists("showBattlefield")) return;
  if (taoFa && !taoFa->isLeaving()) {
    __android_log_print(ANDROID_LOG_INFO, kTag, "the crusade is open already");
    return;
  }
  engine::Scene* scene = DVTaofaScene::scene();
  if (!scene) {
    __android_log_print(ANDROID_LOG_WARN, kTag, "showBattlefield: the crusade could not be built");
    return;
  }
  engine::Director::sharedDirector()->pushScene(scene);
}

bool campaignIsRunning() {
  DVZhengZhanRootLayer* root = DVZhengZhanRootLayer::live();
  engine::Node* holder = root ? root->getParent() : nullptr;
  return holder && holder->getParent() == engine::Director::sharedDirector()->getRunningScene();
}

// Only a campaign or crusade scene that is the running one leaves; the
// shell's back reloads no city.
void backFromMap() {
  if (!homeScreenExists("CrusadeView.back")) return;
  if (campaignIsRunning()) {
    DVZhengZhanScene::back();
  } else if (taoFa && taoFa->isInRunningScene()) {
    taoFa->leave(false);
  } else {
    __android_log_print(ANDROID_LOG_INFO, kTag, "CrusadeView.back without a running campaign or crusade: nothing");
  }
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_talmek_dorva_view_MyMilitaryPlanView_showZhengZhanLayerNative(JNIEnv*, jclass) {
  DVRenderThread::run(enterCampaign);
}

JNIEXPORT void JNICALL Java_com_talmek_dorva_panel_TreasureDialog_loadOfficerNative(JNIEnv* env, jclass, jstring json) {
  __android_log_print(ANDROID_LOG_DEBUG, "loadOfficerNative", "...loadOfficerNative...");
  std::string text = json ? dorva_bridge::javaStringToUtf8(env, json) : std::string();
  DVRenderThread::run([text = std::move(text)] { loadOfficer(text); });
}

JNIEXPORT void JNICALL Java_com_talmek_dorva_view_MyMilitaryPlanView_showBattlefield(JNIEnv*, jclass, jint) {
  __android_log_print(ANDROID_LOG_DEBUG, "MyMilitaryPlanActivity", "showBattlefield......");
  DVRenderThread::run(enterCrusade);
}

JNIEXPORT void JNICALL Java_com_talmek_dorva_view_CrusadeView_back(JNIEnv*, jclass) {
  DVRenderThread::run(backFromMap);
}

}  // extern "C"
