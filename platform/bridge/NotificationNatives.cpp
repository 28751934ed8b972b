// Notifications coming back from the shell, and the arena's refresh.
#include <jni.h>

#include <string>

#include "platform/bridge/DVRenderThread.h"
#include "platform/bridge/JavaText.h"
#include "platform/services/DVNotificationCenter.h"

extern "C" {

// Passes both shell calls to the rendering thread, where the shared notification centre posts
// them; the arena's refresh carries no argument and posts one fixed name.
JNIEXPORT void JNICALL Java_com_talmek_util_DVNotificationCenter_postNotificationNative(JNIEnv* env, jclass,
                                                                                        jstring name) {
  // Converted before the hand-over: env and name belong to this thread and this call, so the
  // lambda captures a copied string.
  std::string text = dorva_bridge::javaStringToUtf8(env, name);
  DVRenderThread::run([text] { DVNotificationCenter::defaultCenter()->postNotificationNative(text); });
}

JNIEXPORT void JNICALL Java_com_talmek_dorva_panel_GeneralPanel_refreshLeiTaiNative(JNIEnv*, jclass) {
  DVRenderThread::run([] { DVNotificationCenter::defaultCenter()->postNotification("ARENA_CHANGED_NOTIFY"); });
}

}  // extern "C"
