#include "tests/bridge/BridgeTestSupport.h"

#include "host/android/JniHelper.h"
#include "host/engine/Director.h"
#include "platform/bridge/DVRenderThread.h"

namespace bridge_test {

JNIEnv* startCore() {
  JNIEnv* env = shell_host::startJvm();
  if (!env) return nullptr;
  // The library's load hook is not there yet: hand the VM over as it will.
  android_host::JniHelper::setJavaVM(shell_host::jvm());
  DVRenderThread::setCurrentThread();
  return env;
}

std::vector<std::string> recordedLines() {
  std::vector<std::string> lines;
  for (const shell_host::ShellCall& call : shell_host::recordedCalls()) {
    lines.push_back(call.className + "." + call.method + "(" + call.args + ")");
  }
  return lines;
}

namespace {

jmethodID findStatic(JNIEnv* env, jclass* cls, const char* className, const char* method, const char* signature) {
  *cls = env->FindClass(className);
  if (!*cls) {
    env->ExceptionClear();
    ADD_FAILURE() << "no class " << className;
    return nullptr;
  }
  jmethodID id = env->GetStaticMethodID(*cls, method, signature);
  if (!id) {
    env->ExceptionClear();
    ADD_FAILURE() << "no static " << className << "." << method << signature;
  }
  return id;
}

void expectNoException(JNIEnv* env, const char* method) {
  if (env->ExceptionCheck()) {
    env->ExceptionDescribe();
    ADD_FAILURE() << method << " threw";
  }
}

}  // namespace

void callStatic(JNIEnv* env, const char* className, const char* method, const char* signature,
                const std::vector<jvalue>& args) {
  jclass cls = nullptr;
  if (jmethodID id = findStatic(env, &cls, className, method, signature)) {
    env->CallStaticVoidMethodA(cls, id, args.data());
    expectNoException(env, method);
  }
  env->DeleteLocalRef(cls);
}

jobject callStaticObject(JNIEnv* env, const char* className, const char* method, const char* signature,
                         const std::vector<jvalue>& args) {
  jclass cls = nullptr;
  jobject result = nullptr;
  if (jmethodID id = findStatic(env, &cls, className, method, signature)) {
    result = env->CallStaticObjectMethodA(cls, id, args.data());
    expectNoException(env, method);
  }
  env->DeleteLocalRef(cls);
  return result;
}

jint callStaticInt(JNIEnv* env, const char* className, const char* method, const char* signature,
                   const std::vector<jvalue>& args) {
  jclass cls = nullptr;
  jint result = 0;
  if (jmethodID id = findStatic(env, &cls, className, method, signature)) {
    result = env->CallStaticIntMethodA(cls, id, args.data());
    expectNoException(env, method);
  }
  env->DeleteLocalRef(cls);
  return result;
}

jvalue intArg(jint value) {
  jvalue v{};
  v.i = value;
  return v;
}

jvalue objectArg(jobject value) {
  jvalue v{};
  v.l = value;
  return v;
}

void stepFrame() { engine::Director::sharedDirector()->step(1.0f / 60); }

}  // namespace bridge_test
