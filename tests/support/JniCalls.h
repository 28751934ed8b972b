// The JNI steps every JVM suite takes: reading back what the stand-in shell
// recorded, and calling a shell class's static (a native of the core among
// them) the way the shell would, on the calling thread's environment. A
// missing class or method and a call that throws fail the test.
//
// Header only: the suites of other folders compile the bridge's support
// source into their own test, and that source builds on these.
#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

#include "host/shell/JvmHost.h"

namespace jni_test {

// The calls recorded since the last clear, as "class.method(args)" lines, easy to compare.
inline std::vector<std::string> recordedLines() {
  std::vector<std::string> lines;
  for (const shell_host::ShellCall& call : shell_host::recordedCalls()) {
    lines.push_back(call.className + "." + call.method + "(" + call.args + ")");
  }
  return lines;
}

// Looks the static up and runs `call(cls, id)` with it, then fails the test
// (and clears the exception) when the call threw. Without the class or the
// method the test fails and `call` does not run.
template <typename Call>
void withStatic(JNIEnv* env, const char* className, const char* method, const char* signature, Call call) {
  jclass cls = env->FindClass(className);
  if (!cls) {
    env->ExceptionClear();
    ADD_FAILURE() << "no class " << className;
    return;
  }
  if (jmethodID id = env->GetStaticMethodID(cls, method, signature)) {
    call(cls, id);
    if (env->ExceptionCheck()) {
      env->ExceptionDescribe();
      ADD_FAILURE() << method << " threw into the caller";
    }
  } else {
    env->ExceptionClear();
    ADD_FAILURE() << "no static " << className << "." << method << signature;
  }
  env->DeleteLocalRef(cls);
}

// A static void method with the given arguments; strings in `args` must be local refs.
inline void callStatic(JNIEnv* env, const char* className, const char* method, const char* signature,
                       const std::vector<jvalue>& args = {}) {
  withStatic(env, className, method, signature,
             [&](jclass cls, jmethodID id) { env->CallStaticVoidMethodA(cls, id, args.data()); });
}

inline jvalue intArg(jint value) {
  jvalue v{};
  v.i = value;
  return v;
}

inline jvalue boolArg(bool value) {
  jvalue v{};
  v.z = value ? JNI_TRUE : JNI_FALSE;
  return v;
}

inline jvalue objectArg(jobject value) {
  jvalue v{};
  v.l = value;
  return v;
}

}  // namespace jni_test
