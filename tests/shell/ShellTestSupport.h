// What the shell tests share: the fixture with the started JVM, and the
// queries read back as text. Each step runs on the calling thread's
// environment and fails the test when the JVM throws.
#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

#include "host/shell/JvmHost.h"
#include "platform/bridge/JavaText.h"
#include "tests/support/JniCalls.h"

namespace shell_test {

constexpr const char* kMainActivity = "com/talmek/dorva/dorva";

using jni_test::boolArg;
using jni_test::callStatic;
using jni_test::intArg;
using jni_test::objectArg;
using jni_test::recordedLines;

// Calls a query without arguments (or with the given ones) and gives its answer as text:
// true/false, the decimal integer, the string, or "null".
std::string callQuery(JNIEnv* env, const char* className, const char* method, const char* signature,
                      const std::vector<jvalue>& args = {});

// The started JVM with no recorded calls and every query at its default; the
// local references a test makes are dropped after it.
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env = shell_host::startJvm();
    ASSERT_NE(env, nullptr);
    ASSERT_EQ(env->PushLocalFrame(32), JNI_OK);
    shell_host::clearAnswers();
    shell_host::clearRecordedCalls();
  }
  void TearDown() override {
    if (env != nullptr) env->PopLocalFrame(nullptr);
  }

  jobject text(const char* utf8) { return dorva_bridge::newJavaString(env, utf8); }

  JNIEnv* env = nullptr;
};

}  // namespace shell_test
