// The library's load hook. The renderer's start, which creates the
// application, belongs to the application (citymap/RendererStartNative.cpp).
#include <jni.h>

#include "host/android/JniHelper.h"

extern "C" {

// Runs before any other native: the VM is kept for every later call into
// the shell and is read-only afterwards.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  android_host::JniHelper::setJavaVM(vm);
  return JNI_VERSION_1_4;
}

}  // extern "C"
