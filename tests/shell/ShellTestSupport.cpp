#include "tests/shell/ShellTestSupport.h"

#include <gtest/gtest.h>

namespace shell_test {

std::vector<std::string> recordedLines() {
  std::vector<std::string> lines;
  for (const shell_host::ShellCall& call : shell_host::recordedCalls()) {
    lines.push_back(call.className + "." + call.method + "(" + call.args + ")");
  }
  return lines;
}

namespace {

jmethodID staticMethod(JNIEnv* env, jclass* cls, const char* className, const char* method, const char* signature) {
  *cls = env->FindClass(className);
  if (*cls == nullptr) {
    env->ExceptionClear();
    ADD_FAILURE() << "no class " << className;
    return nullptr;
  }
  jmethodID id = env->GetStaticMethodID(*cls, method, signature);
  if (id == nullptr) {
    env->ExceptionClear();
    ADD_FAILURE() << "no static " << className << "." << method << signature;
  }
  return id;
}

std::string utf8(JNIEnv* env, jstring text) {
  const char* chars = env->GetStringUTFChars(text, nullptr);
  std::string copy = chars;
  env->ReleaseStringUTFChars(text, chars);
  return copy;
}

void expectNoException(JNIEnv* env, const char* method) {
  if (env->ExceptionCheck()) {
    env->ExceptionDescribe();
    ADD_FAILURE() << method << " threw into the caller";
  }
}

}  // namespace

void callVoid(JNIEnv* env, const char* className, const char* method, const char* signature,
              const std::vector<jvalue>& args) {
  jclass cls = nullptr;
  jmethodID id = staticMethod(env, &cls, className, method, signature);
  if (id != nullptr) {
    env->CallStaticVoidMethodA(cls, id, args.data());
    expectNoException(env, method);
  }
  env->DeleteLocalRef(cls);
}

std::string callQuery(JNIEnv* env, const char* className, const char* method, const char* signature,
                      const std::vector<jvalue>& args) {
  jclass cls = nullptr;
  jmethodID id = staticMethod(env, &cls, className, method, signature);
  std::string answer;
  if (id != nullptr) {
    const std::string sig = signature;
    const char result = sig[sig.find(')') + 1];
    if (result == 'Z') {
      answer = env->CallStaticBooleanMethodA(cls, id, args.data()) ? "true" : "false";
    } else if (result == 'I') {
      answer = std::to_string(env->CallStaticIntMethodA(cls, id, args.data()));
    } else {
      auto text = static_cast<jstring>(env->CallStaticObjectMethodA(cls, id, args.data()));
      if (!env->ExceptionCheck()) answer = text == nullptr ? "null" : utf8(env, text);
      env->DeleteLocalRef(text);
    }
    expectNoException(env, method);
  }
  env->DeleteLocalRef(cls);
  return answer;
}

jvalue intArg(jint value) {
  jvalue v;
  v.i = value;
  return v;
}

jvalue boolArg(bool value) {
  jvalue v;
  v.z = value ? JNI_TRUE : JNI_FALSE;
  return v;
}

jvalue objectArg(jobject value) {
  jvalue v;
  v.l = value;
  return v;
}

}  // namespace shell_test
