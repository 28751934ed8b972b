// The engine's Android layer keeps the Java VM and gives each thread its JNI
// environment. The VM pointer is set once at load and read-only afterwards.
#pragma once

#include <jni.h>

namespace android_host {

class JniHelper {
 public:
  static void setJavaVM(JavaVM* vm);
  static JavaVM* getJavaVM();
  // The calling thread's environment (GetEnv at 1.4), attaching the thread
  // when it has none; null without a VM or when attaching fails.
  static JNIEnv* getEnv();
};

}  // namespace android_host
