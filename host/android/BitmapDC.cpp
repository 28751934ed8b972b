/*
 * Sends text drawing and picture requests to static methods of a Java class and keeps the pixels
 * that come back in one process-wide buffer. Requests go out through callBitmapClass; pixels come
 * in through nativeInitBitmapDC and fill, and leave through take. A text request empties the
 * buffer first, so pixels left from before cannot be mistaken for its result. invokeNativeCallBack
 * does not touch the buffer: it passes a handle and ticket on to engine::Image.
 */
#include "host/android/BitmapDC.h"

#include <jni.h>

#include <mutex>

#include "android/log.h"
#include "host/android/JniHelper.h"
#include "host/engine/Image.h"
#include "platform/bridge/JavaText.h"

namespace android_host {
namespace {

const char* const kTag = "BitmapDC";
const char* const kBitmapClass = "org/dorva/engine/EngineBitmap";

struct Buffer {
  std::mutex mutex;
  int width = 0;              // guarded by mutex
  int height = 0;             // guarded by mutex
  std::vector<uint8_t> pixels;  // guarded by mutex
};

Buffer& buffer() {
  // Allocated once and never freed, so no destructor can destroy the mutex at process exit while
  // another thread still uses it.
  static Buffer* shared = new Buffer();
  return *shared;
}

void clearBuffer() {
  Buffer& b = buffer();
  std::lock_guard<std::mutex> lock(b.mutex);
  b.width = 0;
  b.height = 0;
  b.pixels.clear();
}

// Calls a void static of the bitmap class; the exception it throws, if any, is cleared.
template <class... Args>
bool callBitmapClass(const char* method, const char* signature, Args... args) {
  JniMethodInfo info;
  if (!JniHelper::getStaticMethodInfo(info, kBitmapClass, method, signature)) return false;
  info.env->CallStaticVoidMethod(info.classID, info.methodID, args...);
  // Most JNI functions must not be called while an exception is pending, so it is cleared before
  // control goes back to code that makes more of them.
  if (info.env->ExceptionCheck()) {
    info.env->ExceptionClear();
    __android_log_print(ANDROID_LOG_ERROR, kTag, "%s threw", method);
  }
  info.env->DeleteLocalRef(info.classID);
  // A method that threw still counts as called, so true does not promise that any pixels arrived.
  return true;
}

}  // namespace

bool BitmapDC::createTextBitmap(const std::string& text, const std::string& fontName, int fontSize, int alignment,
                                int width, int height, bool flag, int value) {
  clearBuffer();
  JNIEnv* env = JniHelper::getEnv();
  if (!env) return false;
  jstring javaText = dorva_bridge::newJavaString(env, text.c_str());
  jstring javaFont = dorva_bridge::newJavaString(env, fontName.c_str());
  bool called = callBitmapClass("createTextBitmap", "(Ljava/lang/String;Ljava/lang/String;IIIIZI)V", javaText,
                                javaFont, static_cast<jint>(fontSize), static_cast<jint>(alignment),
                                static_cast<jint>(width), static_cast<jint>(height),
                                static_cast<jboolean>(flag ? JNI_TRUE : JNI_FALSE), static_cast<jint>(value));
  // Deleted by hand because on a thread attached by native code, local references would otherwise
  // pile up until it detaches.
  if (javaText) env->DeleteLocalRef(javaText);
  if (javaFont) env->DeleteLocalRef(javaFont);
  return called;
}

bool BitmapDC::getRemoteImage(const std::string& url, int width, int height, int handle, int ticket) {
  JNIEnv* env = JniHelper::getEnv();
  if (!env) return false;
  jstring javaUrl = dorva_bridge::newJavaString(env, url.c_str());
  bool called = callBitmapClass("getRemoteImage", "(Ljava/lang/String;IIII)V", javaUrl, static_cast<jint>(width),
                                static_cast<jint>(height), static_cast<jint>(handle), static_cast<jint>(ticket));
  if (javaUrl) env->DeleteLocalRef(javaUrl);
  return called;
}

void BitmapDC::fill(int width, int height, const uint8_t* pixels, size_t length) {
  // Widened before multiplying, so 30000 x 30000 x 4 = 3,600,000,000 does not overflow an int. A
  // zero or negative side gives 0, which means an empty picture rather than an error.
  const size_t needed = width > 0 && height > 0 ? static_cast<size_t>(width) * static_cast<size_t>(height) * 4 : 0;
  if (needed > 0 && (!pixels || length < needed)) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "a bitmap of %dx%d needs %zu bytes, %zu given", width, height,
                        needed, length);
  }
  if (needed == 0 || !pixels || length < needed) {
    // clearBuffer takes the lock itself, so it has to run before this method locks: std::mutex is
    // not recursive.
    clearBuffer();  // an empty picture
    return;
  }
  Buffer& b = buffer();
  std::lock_guard<std::mutex> lock(b.mutex);
  b.width = width;
  b.height = height;
  b.pixels.assign(pixels, pixels + needed);
}

bool BitmapDC::take(int& width, int& height, std::vector<uint8_t>& pixels) {
  Buffer& b = buffer();
  std::lock_guard<std::mutex> lock(b.mutex);
  // fill stores at least 4 bytes for a picture, so empty pixels mean there is none; the caller's
  // arguments then stay untouched.
  if (b.pixels.empty()) return false;
  width = b.width;
  height = b.height;
  pixels = std::move(b.pixels);
  // A moved-from vector has no guaranteed content; clearing it makes a second take return false.
  b.pixels.clear();
  b.width = 0;
  b.height = 0;
  return true;
}

}  // namespace android_host

extern "C" {

JNIEXPORT void JNICALL Java_org_dorva_engine_EngineBitmap_nativeInitBitmapDC(JNIEnv* env, jclass, jint width,
                                                                             jint height, jbyteArray pixels) {
  if (!pixels) {
    android_host::BitmapDC::fill(width, height, nullptr, 0);
    return;
  }
  const jsize length = env->GetArrayLength(pixels);
  jbyte* bytes = env->GetByteArrayElements(pixels, nullptr);
  if (!bytes) return;
  android_host::BitmapDC::fill(width, height, reinterpret_cast<const uint8_t*>(bytes), static_cast<size_t>(length));
  // JNI_ABORT frees the elements without copying them back, which is enough because fill only
  // reads them and has made its own copy.
  env->ReleaseByteArrayElements(pixels, bytes, JNI_ABORT);
}

JNIEXPORT void JNICALL Java_org_dorva_engine_EngineBitmap_invokeNativeCallBack(JNIEnv*, jclass, jint handle,
                                                                               jint ticket) {
  engine::Image::invokeNativeCallBack(handle, ticket);
}

}  // extern "C"
