// The shell's logout and its country choice (com/talmek/dorva/SelectCountry.
// startGame). Both act on the home screen, so their work runs on the
// rendering thread.
#include <android/log.h>
#include <jni.h>

#include "battle/DVBattleGlobals.h"
#include "citymap/DVMapLayer.h"
#include "citymap/DVPanelLayer.h"
#include "citymap/DVPlayerRank.h"
#include "citymap/DVPushedScreen.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Director.h"
#include "host/engine/SpriteFrameCache.h"
#include "host/engine/TextureCache.h"
#include "platform/bridge/DVRenderThread.h"
#include "platform/requests/CommonReplyHandling.h"

namespace {

// The root scene, the map, the panel and their pointers stay for the next
// login; the screens pushed over the root scene end, and everything else that
// belonged to the player is dropped or reset.
void logOut() {
  __android_log_print(ANDROID_LOG_DEBUG, "main", "logout");
  DVPushedScreen::endAllAtLogout();
  engine::TextureCache::purgeSharedTextureCache();
  engine::SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile("battle/battleinfo.plist");
  // the next login finds the tool bar folded, whatever the shell's menu
  if (panelLayer) {
    panelLayer->foldPanelAtLogout();
    panelLayer->removeGiftSprite();
  }
  if (mapLayer) mapLayer->setScale(1.0f);
  isHasZhuanpan = false;
  level = -1;
  battleLayer = nullptr;
  battleFieldLayer = nullptr;
  battleInfoLayer = nullptr;
  engine::Director::sharedDirector()->purgeCachedData();
  DVRootLayer::logout();
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_talmek_dorva_dorva_logoutNative(JNIEnv*, jclass) { DVRenderThread::run(logOut); }

// A new player has chosen a country: the home screen is built now.
JNIEXPORT void JNICALL Java_com_talmek_dorva_SelectCountry_startGame(JNIEnv*, jclass) {
  DVRenderThread::run([] { DVRootLayer::refreshGame(); });
}

}  // extern "C"
