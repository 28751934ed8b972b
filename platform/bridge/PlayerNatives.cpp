// The shell's questions about the shown and the own player, and its payment
// report. The records belong to the rendering thread; a question from another
// thread waits for the answer from there.
#include <android/log.h>
#include <jni.h>

#include <string>

#include "model/ModelGlobals.h"
#include "platform/bridge/DVRenderThread.h"
#include "platform/bridge/JavaText.h"

namespace {
const char* const kTag = "NetWork";
}  // namespace

extern "C" {

JNIEXPORT jint JNICALL Java_com_talmek_network_NetWork_getCurrentUserNative(JNIEnv*, jclass, jint value) {
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "int......%d", value);
  const int shown = DVRenderThread::call<int>([] { return currentUser; });
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "return....%d", shown);
  return shown;
}

JNIEXPORT jint JNICALL Java_com_talmek_network_NetWork_getUserIdNative(JNIEnv*, jclass) {
  // The default record answers 0 when there is no user.
  const int id = DVRenderThread::call<int>([] { return static_cast<int>(userInfo.user().id()); });
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "getUserIdNative==userInfo.user().id()==%d.", id);
  return id;
}

// The visited player's platform id; asking creates the user record (empty).
JNIEXPORT jstring JNICALL Java_org_dorva_engine_EngineBitmap_getPlatformIdNative(JNIEnv* env, jclass) {
  const std::string platformId = DVRenderThread::call<std::string>([] { return person.mutable_user()->platformid(); });
  return dorva_bridge::newJavaString(env, platformId.c_str());
}

// The diamond shop reports a payment.
JNIEXPORT void JNICALL Java_com_talmek_dorva_panel_BuydiamondActivity_SetPayed(JNIEnv*, jclass, jboolean payed) {
  const bool value = payed == JNI_TRUE;
  DVRenderThread::run([value] { isFirstPay = value; });
}

}  // extern "C"
