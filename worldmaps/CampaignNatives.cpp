// The shell's calls into the campaign: the stratagem dialog's officer
// (TreasureDialog.loadOfficerNative) and the back command of the campaign
// view (CrusadeView.back). Their work runs on the rendering thread; before
// the home screen, or without a live campaign, they do nothing.
#include <android/log.h>
#include <jni.h>

#include <string>

#include "citymap/DVRootLayer.h"
#include "host/engine/Director.h"
#include "host/engine/Scene.h"
#include "platform/bridge/DVRenderThread.h"
#include "platform/bridge/JavaText.h"
#include "worldmaps/DVZhengZhanLayer.h"
#include "worldmaps/DVZhengZhanRootLayer.h"
#include "worldmaps/DVZhengZhanScene.h"

namespace {

const char* const kTag = "worldmaps";

bool homeScreenExists(const char* what) {
  if (DVRootLayer::getMapLayer()) return true;
  __android_log_print(ANDROID_LOG_INFO, kTag, "%s before the home screen: nothing", what);
  return false;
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

JNIEXPORT void JNICALL Java_com_talmek_dorva_panel_TreasureDialog_loadOfficerNative(JNIEnv* env, jclass, jstring json) {
  __android_log_print(ANDROID_LOG_DEBUG, "loadOfficerNative", "...loadOfficerNative...");
  std::string text = json ? dorva_bridge::javaStringToUtf8(env, json) : std::string();
  DVRenderThread::run([text = std::move(text)] { loadOfficer(text); });
}

JNIEXPORT void JNICALL Java_com_talmek_dorva_view_CrusadeView_back(JNIEnv*, jclass) {
  DVRenderThread::run(backFromCampaign);
}

}  // extern "C"
