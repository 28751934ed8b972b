// An engine test with the real JVM and the stand-in shell: the engine's
// Java classes answer the engine's calls and call its natives back.
#pragma once

#include <jni.h>

#include <sstream>
#include <string>
#include <vector>

#include "host/shell/JvmHost.h"
#include "tests/engine/AssetFixture.h"
#include "tests/support/JniCalls.h"

constexpr const char* kBitmapClass = "org/dorva/engine/EngineBitmap";
constexpr const char* kRendererClass = "org/dorva/engine/EngineRenderer";

class JvmTest : public AssetTest {
 protected:
  void SetUp() override {
    AssetTest::SetUp();
    startShell();
  }
  void startShell() {
    env = shell_host::startJvm();
    ASSERT_NE(env, nullptr);
    shell_host::clearRecordedCalls();
    shell_host::clearAnswers();
  }

  // "method(args)" of each recorded call of the class.
  static std::vector<std::string> callsOf(const std::string& className) {
    std::vector<std::string> lines;
    for (const shell_host::ShellCall& call : shell_host::recordedCalls()) {
      if (call.className == className) lines.push_back(call.method + "(" + call.args + ")");
    }
    return lines;
  }

  // Calls a static of the shell's classes (a native of the core among them) as the shell would.
  void callStatic(const char* className, const char* method, const char* signature, const std::vector<jvalue>& args) {
    jni_test::callStatic(env, className, method, signature, args);
  }

  // The shell filling the shared bitmap buffer.
  void fillBitmap(int width, int height, const std::vector<uint8_t>& pixels) {
    jbyteArray bytes = env->NewByteArray(static_cast<jsize>(pixels.size()));
    env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(pixels.size()), reinterpret_cast<const jbyte*>(pixels.data()));
    callStatic(kBitmapClass, "nativeInitBitmapDC", "(II[B)V",
               {jni_test::intArg(width), jni_test::intArg(height), jni_test::objectArg(bytes)});
    env->DeleteLocalRef(bytes);
  }

  static std::vector<std::string> splitArgs(const std::string& args) {
    std::vector<std::string> parts;
    std::stringstream in(args);
    for (std::string part; std::getline(in, part, ',');) parts.push_back(part.substr(part.find_first_not_of(' ')));
    return parts;
  }

  JNIEnv* env = nullptr;
};
