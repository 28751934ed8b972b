// The model's byte exchange with the shell (com/talmek/dorva/model/UserInfo):
// the records go out and come back in their byte form. The records belong to
// the rendering thread, so reading and replacing them happens there; the
// Java arrays are made and read on the calling thread.
#include <android/log.h>
#include <jni.h>

#include <cstdint>
#include <vector>

#include "model/ByteForm.h"
#include "model/ModelGlobals.h"
#include "platform/bridge/DVRenderThread.h"

namespace {

jbyteArray newJavaBytes(JNIEnv* env, const std::vector<uint8_t>& bytes) {
  const jsize size = static_cast<jsize>(bytes.size());
  jbyteArray array = env->NewByteArray(size);
  if (!array) {
    env->ExceptionClear();
    return nullptr;
  }
  env->SetByteArrayRegion(array, 0, size, reinterpret_cast<const jbyte*>(bytes.data()));
  return array;
}

std::vector<uint8_t> copyJavaBytes(JNIEnv* env, jbyteArray array) {
  if (!array) return {};
  std::vector<uint8_t> bytes(static_cast<size_t>(env->GetArrayLength(array)));
  env->GetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<jbyte*>(bytes.data()));
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return {};
  }
  return bytes;
}

template <class Record>
jbyteArray recordOut(JNIEnv* env, const Record& record, const char* tag) {
  std::vector<uint8_t> bytes =
      DVRenderThread::call<std::vector<uint8_t>>([&record, tag] { return dorva_model::recordToBytes(record, tag); });
  return newJavaBytes(env, bytes);
}

// Replaces the record from the bytes; malformed bytes leave what was read.
template <class Record>
void recordIn(JNIEnv* env, jbyteArray array, Record& record, const char* tag) {
  std::vector<uint8_t> bytes = copyJavaBytes(env, array);
  DVRenderThread::run([bytes = std::move(bytes), &record, tag] {
    if (!dorva_model::bytesToRecord(record, bytes.data(), bytes.size())) {
      __android_log_print(ANDROID_LOG_DEBUG, tag, "malformed record bytes, kept what was read");
    }
  });
}

}  // namespace

extern "C" {

JNIEXPORT jbyteArray JNICALL Java_com_talmek_dorva_model_UserInfo_getUserInfoNative(JNIEnv* env, jclass) {
  return recordOut(env, userInfo, "userinfo");
}

JNIEXPORT jbyteArray JNICALL Java_com_talmek_dorva_model_UserInfo_getPersonNative(JNIEnv* env, jclass) {
  return recordOut(env, person, "userinfo");
}

JNIEXPORT jbyteArray JNICALL Java_com_talmek_dorva_model_UserInfo_getWarTheatreNative(JNIEnv* env, jclass) {
  return recordOut(env, warTheatre, "warTheatre");
}

JNIEXPORT void JNICALL Java_com_talmek_dorva_model_UserInfo_saveNative(JNIEnv* env, jclass, jbyteArray bytes) {
  __android_log_print(ANDROID_LOG_DEBUG, "userinfo", "save userinfo native");
  recordIn(env, bytes, userInfo, "userinfo");
}

JNIEXPORT void JNICALL Java_com_talmek_dorva_model_UserInfo_saveNativePerson(JNIEnv* env, jclass, jbyteArray bytes) {
  __android_log_print(ANDROID_LOG_DEBUG, "userinfo", "saveNativePerson==");
  recordIn(env, bytes, person, "userinfo");
}

JNIEXPORT void JNICALL Java_com_talmek_dorva_model_UserInfo_saveNativeWarTheatre(JNIEnv* env, jclass,
                                                                                 jbyteArray bytes) {
  __android_log_print(ANDROID_LOG_DEBUG, "warTheatre", "save userinfo native");
  recordIn(env, bytes, warTheatre, "warTheatre");
}

}  // extern "C"
