// The fixture of the bridge tests: one real JVM with the stand-in shell and
// libdorva.so loaded, the test's thread as the rendering thread.
#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

#include "host/shell/JvmHost.h"

namespace bridge_test {

// Starts the JVM (once per process), hands its VM to the core as the load
// hook will, and makes the calling thread the rendering thread.
JNIEnv* startCore();

// Recorded shell calls since the last clear, as "class.method(args)".
std::vector<std::string> recordedLines();

// Calls a static method of a shell class the way the shell would (used to
// reach the core's natives); fails the test when it throws.
void callStatic(JNIEnv* env, const char* className, const char* method, const char* signature,
                const std::vector<jvalue>& args = {});
jobject callStaticObject(JNIEnv* env, const char* className, const char* method, const char* signature,
                         const std::vector<jvalue>& args = {});
jint callStaticInt(JNIEnv* env, const char* className, const char* method, const char* signature,
                   const std::vector<jvalue>& args = {});

jvalue intArg(jint value);
jvalue objectArg(jobject value);

// One frame of the engine, delivering what other threads handed over.
void stepFrame();

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env = startCore();
    ASSERT_NE(env, nullptr);
    shell_host::clearRecordedCalls();
    shell_host::clearAnswers();
  }
  JNIEnv* env = nullptr;
};

}  // namespace bridge_test
