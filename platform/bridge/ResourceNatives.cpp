// The shell's reads of the resources and its archive updates
// (com/talmek/util/DVFileInputStream, com/talmek/util/DVUpdateResource).
// They run on the calling thread: the archive and the index lock their own
// reads, lookups and patches, and the file access may be used from any thread.
#include <jni.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <string>

#include "host/engine/FileUtils.h"
#include "platform/archive/DVArcFile.h"
#include "platform/bridge/JavaText.h"

namespace {

DVArcFile* archive() { return DVArcFile::sharedDVArcFile(); }

std::string text(JNIEnv* env, jstring value) { return dorva_bridge::javaStringToUtf8(env, value); }

// A new Java byte array with the bytes; null only when the VM cannot make one.
jbyteArray newJavaBytes(JNIEnv* env, const unsigned char* data, unsigned long size) {
  const jsize length = static_cast<jsize>(size);
  jbyteArray array = env->NewByteArray(length);
  if (!array) {
    env->ExceptionClear();
    return nullptr;
  }
  if (length > 0) env->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(data));
  return array;
}

}  // namespace

extern "C" {

JNIEXPORT jstring JNICALL Java_com_talmek_util_DVFileInputStream_getPakName(JNIEnv* env, jclass) {
  return dorva_bridge::newJavaString(env, archive()->getPackageName().c_str());
}

JNIEXPORT jboolean JNICALL Java_com_talmek_util_DVFileInputStream_isFileExist(JNIEnv* env, jclass, jstring name) {
  return archive()->isFileExist(text(env, name)) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jint JNICALL Java_com_talmek_util_DVFileInputStream_getOffset(JNIEnv* env, jclass, jstring name) {
  return static_cast<jint>(archive()->getFileOffset(text(env, name)));
}

JNIEXPORT jint JNICALL Java_com_talmek_util_DVFileInputStream_getSize(JNIEnv* env, jclass, jstring name) {
  return static_cast<jint>(archive()->getFileSize(text(env, name)));
}

// The resource's bytes from wherever the resource path routes; an absent
// resource, or one too large for a Java array, gives an empty array.
JNIEXPORT jbyteArray JNICALL Java_com_talmek_util_DVFileInputStream_getFileContentNative(JNIEnv* env, jclass,
                                                                                         jstring name) {
  const std::string resource = text(env, name);
  unsigned long size = 0;
  std::unique_ptr<unsigned char[]> data(engine::FileUtils::getFileData(resource.c_str(), "rb", &size));
  if (!data || size > static_cast<unsigned long>(INT_MAX)) return newJavaBytes(env, nullptr, 0);
  return newJavaBytes(env, data.get(), size);
}

JNIEXPORT jint JNICALL Java_com_talmek_util_DVUpdateResource_getPlatformNative(JNIEnv*, jclass) {
  return archive()->getArcPlatform();
}

// 1 applied and saved, 2 the patch cannot be opened, 16 it does not fit.
JNIEXPORT jint JNICALL Java_com_talmek_util_DVUpdateResource_updateFromPatchNative(JNIEnv* env, jclass,
                                                                                   jstring path) {
  return archive()->updateResource(text(env, path));
}

JNIEXPORT jint JNICALL Java_com_talmek_util_DVUpdateResource_getVersionNative(JNIEnv* env, jclass, jstring path) {
  return static_cast<jint>(archive()->getArcVersion(text(env, path)));
}

// Only the small-screen class is told apart; every other class is 48.
JNIEXPORT jint JNICALL Java_com_talmek_util_DVUpdateResource_getResolutionNative(JNIEnv* env, jclass,
                                                                                 jstring path) {
  return archive()->getArcResolution(text(env, path)) == 32 ? 32 : 48;
}

}  // extern "C"
