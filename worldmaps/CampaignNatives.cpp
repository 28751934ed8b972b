// The shell's calls into the campaign: its entrance
// (MyMilitaryPlanView.showZhengZhanLayerNative, the enemies request whose
// reply reaches the main city, which opens the campaign scene), the
// stratagem dialog's officer (TreasureDialog.loadOfficerNative) and the back
// command of the campaign view (CrusadeView.back). Their work runs on the
// rendering thread; before the home screen, without a main city (the
// entrance) or without a live campaign, they do nothing.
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

// Only a campaign scene that is the running one leaves.
void backFromCampaign() {
  if (!homeScreenExists("CrusadeView.back")) return;
  DVZhengZhanRootLayer* root = DVZhengZhanRootLayer::live();
  engine::Node* holder = root ? root->getParent() : nullptr;
  if (!holder || holder->getParent() != engine::Director::sharedDirector()->getRunningScene()) {
    __android_log_print(ANDROID_LOG_INFO, kTag, "CrusadeView.back without a running campaign: nothing");
    return;
  }
  DVZhengZhanScene::back();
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

JNIEXPORT void JNICALL Java_com_talmek_dorva_view_CrusadeView_back(JNIEnv*, jclass) {
  DVRenderThread::run(backFromCampaign);
}

}  // extern "C"
