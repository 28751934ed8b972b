// The fixture of the bridge tests: one real JVM with the stand-in shell and
// libdorva.so loaded, the test's thread as the rendering thread.
#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

#include "host/shell/JvmHost.h"
#include "tests/support/JniCalls.h"

namespace bridge_test {

// Starts the JVM (once per process; loading the core runs its load hook,
// which keeps the VM) and makes the calling thread the rendering thread.
JNIEnv* startCore();

// Recorded lines, void statics and their arguments, as every JVM suite has them.
using jni_test::callStatic;
using jni_test::intArg;
using jni_test::objectArg;
using jni_test::recordedLines;

// Statics with a result, called as callStatic calls them; null or 0 when
// the call fails.
jobject callStaticObject(JNIEnv* env, const char* className, const char* method, const char* signature,
                         const std::vector<jvalue>& args = {});
jint callStaticInt(JNIEnv* env, const char* className, const char* method, const char* signature,
                   const std::vector<jvalue>& args = {});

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
