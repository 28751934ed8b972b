// The shell's dialog answers: the handle names the asker's
// DVAlertDialogDelegate, looked up on the rendering thread when the answer
// is delivered, so an asker destroyed meanwhile is not reached.
#include <jni.h>

#include "platform/bridge/DVAlertDialogDelegate.h"
#include "platform/bridge/DVHandleRegistry.h"
#include "platform/bridge/DVRenderThread.h"

namespace {

void answerConfirm(int handle, int type) {
  DVRenderThread::run([handle, type] {
    if (DVAlertDialogDelegate* asker = DVHandleRegistry::find<DVAlertDialogDelegate>(handle)) asker->onConFirmOK(type);
  });
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_talmek_util_ShowDialogTool_onConfirmNative(JNIEnv*, jclass, jint handle, jint type) {
  answerConfirm(handle, type);
}

JNIEXPORT void JNICALL Java_com_talmek_util_ShowDialogTool_onCancelNative(JNIEnv*, jclass, jint handle, jint type) {
  DVRenderThread::run([handle, type] {
    if (DVAlertDialogDelegate* asker = DVHandleRegistry::find<DVAlertDialogDelegate>(handle)) asker->onCancel(type);
  });
}

// The battle-result screen's answer goes to the battle layer's delegate.
JNIEXPORT void JNICALL Java_com_talmek_dorva_dorva_fightingResultNative(JNIEnv*, jclass, jint handle, jint value) {
  answerConfirm(handle, value);
}

}  // extern "C"
