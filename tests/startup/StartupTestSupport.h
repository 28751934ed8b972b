// The start-up tests drive the core as the shell does: through the real JVM,
// the stand-in shell's classes and the core's natives, on the generated
// assets, with the test's thread as the rendering thread. Each test runs in
// a process of its own (ctest), so every test starts from a fresh process.
#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

#include "host/android/LogCapture.h"
#include "tests/bridge/BridgeTestSupport.h"

namespace startup_test {

constexpr const char* kRenderer = "org/dorva/engine/EngineRenderer";
constexpr const char* kMainActivity = "com/talmek/dorva/dorva";

class StartupTest : public bridge_test::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    android_host::startLogCapture();
    bridge_test::callStatic(env, kRenderer, "nativeSetResourcePath", "(Ljava/lang/String;)V",
                            {bridge_test::objectArg(env->NewStringUTF(DORVA_ASSETS_DIR "/"))});
  }
  void TearDown() override { android_host::stopLogCapture(); }

  void nativeInit(int width, int height) {
    bridge_test::callStatic(env, kRenderer, "nativeInit", "(II)V",
                            {bridge_test::intArg(width), bridge_test::intArg(height)});
  }
  void mainActivity(const char* method) { bridge_test::callStatic(env, kMainActivity, method, "()V"); }
  static void frames(int count) {
    for (int i = 0; i < count; ++i) bridge_test::stepFrame();
  }

  // The texts of the captured lines under the tag, in order.
  static std::vector<std::string> logTexts(const std::string& tag) {
    std::vector<std::string> texts;
    for (const android_host::LogLine& line : android_host::capturedLogLines()) {
      if (line.tag == tag) texts.push_back(line.text);
    }
    return texts;
  }
};

}  // namespace startup_test
