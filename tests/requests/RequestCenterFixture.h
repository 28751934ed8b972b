// The request centre against the fake game server on loopback, with the
// stand-in shell in a real JVM, the screen hooks registered and the root
// scene running, the test's thread as the rendering thread. Every test starts from an empty session: no
// account, no token, platform code 0, no rank announced, the home screen
// already built once (no device lines), and the centre's base URL pointing at
// this test's server.
#pragma once

#include <gtest/gtest.h>
#include <json-c/json.h>

#include <functional>
#include <string>

#include "host/server/FakeGameServer.h"
#include "platform/requests/DVRequestCenter.h"

namespace request_test {

// The canned account (host/server/data/userService/getUserInfo.json): player
// 1001, country 2, rank 6, token "sim-session-0001", secret key "a81f04c2e9d7".
constexpr int kCannedId = 1001;
constexpr char kCannedToken[] = "sim-session-0001";
constexpr char kCannedSecretKey[] = "a81f04c2e9d7";
// The canned visited player (getNetFriendInfo.json).
constexpr int kCannedFriendId = 2002;

// The canned account reply, its "user" object changed by `change`.
std::string accountReplyWith(const std::function<void(json_object* user)>& change);
// The canned account reply with its rank and country replaced.
std::string accountReply(int rank, int country = 2);

// The busy indicator's close calls so far.
size_t indicatorCloses();

class RequestCenterTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  static DVRequestCenter* center() { return DVRequestCenter::sharedRequestCenter(); }

  // Runs frames until the busy indicator has closed `count` more times than
  // when `closesBefore` was read.
  void pumpUntilIndicatorCloses(size_t closesBefore, size_t count = 1);
  // Logs in with didLogin and handles the canned account reply.
  void loginWithCannedAccount(const std::string& token = "tok-0");
  // The shell's home-screen builds so far (each shows the friend list).
  static size_t homeScreenBuilds();

  server_host::FakeGameServer server;
};

}  // namespace request_test
