#include "tests/bridge/BridgeTestSupport.h"

#include "host/engine/Director.h"
#include "platform/bridge/DVRenderThread.h"

namespace bridge_test {

JNIEnv* startCore() {
  JNIEnv* env = shell_host::startJvm();
  if (env) DVRenderThread::setCurrentThread();
  return env;
}

jobject callStaticObject(JNIEnv* env, const char* className, const char* method, const char* signature,
                         const std::vector<jvalue>& args) {
  jobject result = nullptr;
  jni_test::withStatic(env, className, method, signature,
                       [&](jclass cls, jmethodID id) { result = env->CallStaticObjectMethodA(cls, id, args.data()); });
  return result;
}

jint callStaticInt(JNIEnv* env, const char* className, const char* method, const char* signature,
                   const std::vector<jvalue>& args) {
  jint result = 0;
  jni_test::withStatic(env, className, method, signature,
                       [&](jclass cls, jmethodID id) { result = env->CallStaticIntMethodA(cls, id, args.data()); });
  return result;
}

void stepFrame() { engine::Director::sharedDirector()->step(1.0f / 60); }

}  // namespace bridge_test
