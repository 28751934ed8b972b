// The engine's Android layer keeps the Java VM and gives each thread its JNI
// environment. The VM pointer is set once at load and read-only afterwards.
#pragma once

#include <jni.h>

namespace android_host {

// A static method of a Java class, found for one call from native code. The
// class is a local reference of env that the caller deletes.
struct JniMethodInfo {
  JNIEnv* env = nullptr;
  jclass classID = nullptr;
  jmethodID methodID = nullptr;
};

class JniHelper {
 public:
  static void setJavaVM(JavaVM* vm);
  static JavaVM* getJavaVM();
  // The calling thread's environment (GetEnv at 1.4), attaching the thread
  // when it has none; null without a VM or when attaching fails.
  static JNIEnv* getEnv();
  // The static method of the class (slashes, as "org/dorva/engine/EngineBitmap")
  // on the calling thread; false, logged and with no exception pending, when
  // there is no VM or the class or method is missing.
  static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                  const char* signature);
};

}  // namespace android_host
