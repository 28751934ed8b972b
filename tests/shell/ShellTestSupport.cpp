/*
 * Calls a static Java query through JNI and turns its result into text, choosing the JNI call by
 * the return type in the signature.
 */
#include "tests/shell/ShellTestSupport.h"

namespace shell_test {
namespace {

std::string utf8(JNIEnv* env, jstring text) {
  const char* chars = env->GetStringUTFChars(text, nullptr);
  std::string copy = chars;
  env->ReleaseStringUTFChars(text, chars);
  return copy;
}

}  // namespace

std::string callQuery(JNIEnv* env, const char* className, const char* method, const char* signature,
                      const std::vector<jvalue>& args) {
  std::string answer;
  jni_test::withStatic(env, className, method, signature, [&](jclass cls, jmethodID id) {
    const std::string sig = signature;
    const char result = sig[sig.find(')') + 1];
    if (result == 'Z') {
      answer = env->CallStaticBooleanMethodA(cls, id, args.data()) ? "true" : "false";
    } else if (result == 'I') {
      answer = std::to_string(env->CallStaticIntMethodA(cls, id, args.data()));
    } else {
      auto text = static_cast<jstring>(env->CallStaticObjectMethodA(cls, id, args.data()));
      // After a throw the answer stays empty and the string is not read.
      if (!env->ExceptionCheck()) answer = text == nullptr ? "null" : utf8(env, text);
      env->DeleteLocalRef(text);
    }
  });
  return answer;
}

}  // namespace shell_test
