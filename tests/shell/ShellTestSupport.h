// Small JNI steps shared by the shell tests. Each runs on the calling thread's environment and
// fails the test when the JVM throws.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

#include "host/shell/JvmHost.h"

namespace shell_test {

constexpr const char* kMainActivity = "com/talmek/dorva/dorva";

// The calls recorded since the last clear, as "class.method(args)" lines, easy to compare.
std::vector<std::string> recordedLines();

// Calls a static void method with the given arguments; strings in `args` must be local refs.
void callVoid(JNIEnv* env, const char* className, const char* method, const char* signature,
              const std::vector<jvalue>& args);

// Calls a query without arguments (or with the given ones) and gives its answer as text:
// true/false, the decimal integer, the string, or "null".
std::string callQuery(JNIEnv* env, const char* className, const char* method, const char* signature,
                      const std::vector<jvalue>& args = {});

jvalue intArg(jint value);
jvalue boolArg(bool value);
jvalue objectArg(jobject value);

}  // namespace shell_test
