// The shell's questions and calls to the control panel. They come from the
// shell's threads; the panel is used on the rendering thread: a question
// waits for it, a call is handed over. Without a panel they leave it alone.
#include <android/log.h>
#include <jni.h>

#include "citymap/DVPanelLayer.h"
#include "citymap/DVRootLayer.h"
#include "model/ModelGlobals.h"
#include "platform/bridge/DVRenderThread.h"
#include "platform/requests/DVRequestCenter.h"

extern "C" {

// Whether the panel's tool bar is expanded; false while there is no panel.
JNIEXPORT jboolean JNICALL Java_com_talmek_dorva_dorva_getIsToolExpandNative(JNIEnv*, jclass) {
  const bool expanded = DVRenderThread::call<bool>([] {
    const DVPanelLayer* panel = DVRootLayer::getPanelLayer();
    return panel && panel->getIsToolExpand();
  });
  return expanded ? JNI_TRUE : JNI_FALSE;
}

// The shell's daily missions are done: the mission button's badge goes.
JNIEXPORT void JNICALL Java_com_talmek_dorva_panel_ReceiveAwardsActivity_removeDailyMissionTiShiNative(JNIEnv*,
                                                                                                        jclass) {
  DVRenderThread::run([] {
    if (DVPanelLayer* panel = DVRootLayer::getPanelLayer()) panel->removeDailyMissionTiShi();
  });
}

// A friend of the shell's friend list is visited.
JNIEXPORT void JNICALL Java_com_talmek_dorva_adapter_FriendListAdapter_visit(JNIEnv*, jclass, jint userId) {
  const int id = userId;
  DVRenderThread::run([id] {
    __android_log_print(ANDROID_LOG_DEBUG, "visit", "userId.....%d.", id);
    if (userInfo.user().country() > 0) DVPanelLayer::removeTip();
    DVRequestCenter::sharedRequestCenter()->visit(id);
  });
}

// The settings screen's request to clean the scene: the core keeps nothing
// there to clean, so it does nothing (declared by the shell, so it must bind).
JNIEXPORT void JNICALL Java_com_talmek_dorva_panel_SetUpActivity_cleanSceneNative(JNIEnv*, jclass) {}

}  // extern "C"
