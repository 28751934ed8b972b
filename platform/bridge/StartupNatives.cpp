// The library's load hook and the renderer's start.
#include <jni.h>

#include "host/android/JniHelper.h"

// Runs before any other native: the VM is kept for every later call into
// the shell and is read-only afterwards.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  android_host::JniHelper::setJavaVM(vm);
  return JNI_VERSION_1_4;
}
