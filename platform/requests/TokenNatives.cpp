// The shell's questions about the session (com/talmek/network/NetWork).
//
// Threads: any shell thread. The token is copied under its own mutex; the
// signature reads the own account, which belongs to the rendering thread,
// so it is computed there. Neither is logged.
#include <android/log.h>
#include <jni.h>

#include <string>

#include "platform/bridge/DVRenderThread.h"
#include "platform/bridge/JavaText.h"
#include "platform/requests/DVRequestCenter.h"

namespace {
const char* const kTag = "NetWork";
}  // namespace

extern "C" {

JNIEXPORT jstring JNICALL Java_com_talmek_network_NetWork_getAuthTokenNative(JNIEnv* env, jclass) {
  return dorva_bridge::newJavaString(env, DVRequestCenter::sharedRequestCenter()->getAuthToken().c_str());
}

JNIEXPORT jstring JNICALL Java_com_talmek_network_NetWork_getSecretKeyNative(JNIEnv* env, jclass) {
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "secrety......");
  const std::string key =
      DVRenderThread::call<std::string>([] { return DVRequestCenter::sharedRequestCenter()->getSecKey(); });
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "key......");
  return dorva_bridge::newJavaString(env, key.c_str());
}

}  // extern "C"
