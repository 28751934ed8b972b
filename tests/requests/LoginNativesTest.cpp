// The shell's login, session and country-choice natives, called through the
// real JVM: from a shell thread their work reaches the rendering thread.
#include <gtest/gtest.h>
#include <jni.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "citymap/DVRootLayer.h"
#include "host/android/LogCapture.h"
#include "host/shell/JvmHost.h"
#include "model/ModelGlobals.h"
#include "platform/bridge/JavaText.h"
#include "platform/requests/DVSessionToken.h"
#include "tests/bridge/BridgeTestSupport.h"
#include "tests/net/NetTestSupport.h"
#include "tests/requests/RequestCenterFixture.h"

namespace {

using request_test::kCannedId;
using request_test::RequestCenterTest;

// Class names are written with slashes, the form JNI uses for class lookups.
constexpr char kMainActivity[] = "com/talmek/dorva/dorva";
constexpr char kNetWork[] = "com/talmek/network/NetWork";

// Runs the call on a thread of its own, attached to the JVM as the shell's
// threads are, and detaches it afterwards.
std::thread shellThread(std::function<void(JNIEnv*)> call) {
  // The call is moved into the thread, but whatever it captures by reference still belongs to the
  // test, which has to join before those variables go out of scope. A failed ASSERT_NE leaves only
  // this lambda, not the test.
  return std::thread([call = std::move(call)] {
    JNIEnv* env = shell_host::startJvm();
    ASSERT_NE(env, nullptr);
    call(env);
    // Has to come last, because env is no longer valid once the thread is detached.
    shell_host::jvm()->DetachCurrentThread();
  });
}

// Calls a login native with the texts as Java strings.
void callLogin(JNIEnv* env, const char* method, const std::vector<std::string>& texts) {
  // The signature grows with the arguments: two texts give
  // "(Ljava/lang/String;Ljava/lang/String;)V". One helper can therefore call natives that take
  // different numbers of strings.
  std::string signature = "(";
  std::vector<jvalue> args;
  for (const std::string& text : texts) {
    signature += "Ljava/lang/String;";
    args.push_back(bridge_test::objectArg(dorva_bridge::newJavaString(env, text.c_str())));
  }
  signature += ")V";
  bridge_test::callStatic(env, kMainActivity, method, signature.c_str(), args);
  // Freed by hand because the test thread calls this in a loop and never returns to Java, which
  // would otherwise release the local references.
  for (const jvalue& arg : args) env->DeleteLocalRef(arg.l);
}

// Copies the Java string into a std::string before its local reference is dropped, so the result
// does not depend on the JVM.
std::string callTextNative(JNIEnv* env, const char* method) {
  auto text = static_cast<jstring>(bridge_test::callStaticObject(env, kNetWork, method, "()Ljava/lang/String;"));
  std::string result = dorva_bridge::javaStringToUtf8(env, text);
  env->DeleteLocalRef(text);
  return result;
}

using LoginNativesTest = RequestCenterTest;

TEST_F(LoginNativesTest, ALoginFromAShellThreadRunsOnTheRenderingThread) {
  // Counted before the login, so that the wait further down ends on a close that this login
  // caused.
  const size_t closes = request_test::indicatorCloses();
  // Joining before any frame is pumped also shows that the native does not wait for the rendering
  // thread; if it did, this line would hang.
  shellThread([&](JNIEnv* env) { callLogin(env, "didLogin", {"uid-7", "tok-7", server.baseUrl()}); }).join();

  // handed over: nothing happens before the next frame
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // The pause gives a request sent too early the time to arrive. The login texts must not have
  // been stored either.
  EXPECT_TRUE(server.requests().empty());
  EXPECT_EQ(center()->loginTexts().loginId, "");

  ASSERT_TRUE(net_test::pumpFramesUntil([&] { return !server.requests().empty(); }));
  EXPECT_EQ(center()->loginTexts().loginId, "uid-7");
  const auto request = server.requests().at(0);
  EXPECT_EQ(request.path, "/dorva/userService/getUserInfo");
  // The second text, "tok-7", does not appear in the body; it travels as the authToken header
  // checked below.
  EXPECT_EQ(request.body, "p0=&p1=uid-7&p2=&p3=1.0");
  EXPECT_NE(std::find(request.headerLines.begin(), request.headerLines.end(), "authToken: tok-7"),
            request.headerLines.end());

  pumpUntilIndicatorCloses(closes);
  EXPECT_EQ(currentUser, kCannedId);
  EXPECT_EQ(homeScreenBuilds(), 1u);
}

// Uses the short texts "a", "b" and "c", so the expected body shows which argument lands in which
// parameter. The "2" and "1.0" in some bodies are not passed in by the caller.
TEST_F(LoginNativesTest, EveryLoginNativeReachesItsLogin) {
  struct Case {
    const char* method;
    std::vector<std::string> texts;  // the base URL follows
    std::string path;
    std::string body;
  };
  const std::vector<Case> cases = {
      {"didLogin", {"a", "b"}, "userService/getUserInfo", "p0=&p1=a&p2=&p3=1.0"},
      {"didLoginByTamsi", {"a", "b"}, "userService/getUserInfoByTamsi", "p0=a&p1=b"},
      {"didYothLogin", {"a", "b"}, "userService/getUserInfo", "p0=&p1=a&p2=2&p3=b&p4=1.0"},
      {"didLoginforHK", {"a", "b"}, "userService/getUserInfoByOtherPlatform", "p0=a&p1=b"},
      {"didLoginOfSundra", {"a", "b"}, "userService/getUserInfoBySundra", "p0=a&p1=b&p2=1.0"},
      {"didLoginOfVek", {"a", "b"}, "userService/getUserInfoByVek", "p0=a&p1=b"},
      {"didRiloLogin", {"a"}, "userService/getUserInfo", "p0=a"},
      {"didHarvoLogin", {"a", "b", "c"}, "userService/getUserInfo", "p0=&p1=a&p2=b&p3=c"},
      {"didLoginOfPk", {"a", "b", "c"}, "userService/getUserInfoByPelkor", "p0=a&p1=b&p2=c"},
  };
  JNIEnv* env = shell_host::startJvm();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    server.clearRequests();
    shell_host::clearRecordedCalls();
    std::vector<std::string> texts = c.texts;
    // The server URL is the last argument of each of these natives.
    texts.push_back(server.baseUrl());

    callLogin(env, c.method, texts);  // on the rendering thread: at once
    pumpUntilIndicatorCloses(0);

    const auto requests = server.requests();
    // Stops the test before requests[0] is read from an empty list.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/dorva/" + c.path);
    EXPECT_EQ(requests[0].body, c.body);
  }
}

TEST_F(LoginNativesTest, TheShellReadsTokenAndSignatureFromItsOwnThread) {
  loginWithCannedAccount();
  // Read on the test's thread and before the capture starts, as the value to compare with and to
  // search the log for.
  const std::string expectedKey = center()->getSecKey();
  android_host::startLogCapture();

  std::string token;
  std::string key;
  // Set after both strings are written, and the strings are read only after the join, so they need
  // no lock of their own.
  std::atomic<bool> done{false};
  std::thread shell = shellThread([&](JNIEnv* env) {
    token = callTextNative(env, "getAuthTokenNative");
    key = callTextNative(env, "getSecretKeyNative");  // waits for a frame
    done = true;
  });
  // Frames have to be pumped before the join: the shell thread waits for one inside
  // getSecretKeyNative, and joining first would block both threads.
  ASSERT_TRUE(net_test::pumpFramesUntil([&] { return done.load(); }));
  shell.join();
  android_host::stopLogCapture();

  EXPECT_EQ(token, request_test::kCannedToken);
  EXPECT_EQ(key, expectedKey);
  EXPECT_TRUE(android_host::logContains("NetWork", "secrety......"));
  EXPECT_TRUE(android_host::logContains("NetWork", "key......"));
  // The two log lines above must be present, but without the values: no captured line may contain
  // the key or the token.
  for (const android_host::LogLine& line : android_host::capturedLogLines()) {
    EXPECT_EQ(line.text.find(expectedKey), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
  }
}

TEST_F(LoginNativesTest, TheCountryChoiceBuildsTheHomeScreen) {
  // Rank 1 and country 0: with no country the account reply leaves the home screen unbuilt, which
  // the assertion below confirms before the choice is made.
  server.setReply("userService", "getUserInfo", request_test::accountReply(1, 0));
  loginWithCannedAccount();
  ASSERT_EQ(homeScreenBuilds(), 0u);

  shellThread([](JNIEnv* env) { bridge_test::callStatic(env, "com/talmek/dorva/SelectCountry", "startGame", "()V"); })
      .join();
  // The shell thread has already finished, yet nothing is built until stepFrame runs the work it
  // handed over.
  EXPECT_EQ(homeScreenBuilds(), 0u);
  bridge_test::stepFrame();
  EXPECT_EQ(homeScreenBuilds(), 1u);
}

}  // namespace
