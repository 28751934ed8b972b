/*
 * Holds the process's Java VM pointer and uses it to find the calling thread's JNI environment and
 * static Java methods. The pointer is atomic because threads other than the one that stored it may
 * read it; getStaticMethodInfo relies on getEnv, which needs setJavaVM to have run.
 */
#include "host/android/JniHelper.h"

#include <atomic>

#include "android/log.h"

namespace android_host {
namespace {
std::atomic<JavaVM*> javaVM{nullptr};
const char* const kTag = "JniHelper";
}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) { javaVM.store(vm); }

JavaVM* JniHelper::getJavaVM() { return javaVM.load(); }

JNIEnv* JniHelper::getEnv() {
  JavaVM* vm = javaVM.load();
  if (!vm) return nullptr;
  JNIEnv* env = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) == JNI_OK) return env;
  if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "Failed to attach the thread to the Java VM");
    return nullptr;
  }
  return env;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
  // Reset first, so a failed lookup leaves null members instead of those from an earlier call.
  info = JniMethodInfo();
  JNIEnv* env = getEnv();
  if (!env) return false;
  jclass found = env->FindClass(className);
  if (!found) {
    env->ExceptionClear();
    __android_log_print(ANDROID_LOG_ERROR, kTag, "Failed to find class %s", className);
    return false;
  }
  jmethodID method = env->GetStaticMethodID(found, methodName, signature);
  if (!method) {
    env->ExceptionClear();
    // On failure the caller never receives the class, so its local reference is released here.
    env->DeleteLocalRef(found);
    __android_log_print(ANDROID_LOG_ERROR, kTag, "Failed to find static method id of %s", methodName);
    return false;
  }
  info.env = env;
  info.classID = found;
  info.methodID = method;
  return true;
}

}  // namespace android_host
