/*
 * Brings the request centre and the globals it works on to the same starting point before each
 * test, and supplies the replies and waits the tests share. The JVM is started per suite and the
 * root scene is built once, while the server is started and stopped per test. SetUp logs in once
 * with a refused reply just to hand the centre the server's address, then wipes the session.
 * Waiting is done by counting the shell's recorded "stopBroadsword" calls, so clearing the
 * recorded calls also sets that count back to zero.
 */
#include "tests/requests/RequestCenterFixture.h"

#include <json-c/json.h>

#include <fstream>
#include <sstream>

#include "citymap/AppDelegate.h"
#include "citymap/DVPlayerRank.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Director.h"
#include "host/shell/JvmHost.h"
#include "model/ModelGlobals.h"
#include "platform/bridge/DVRenderThread.h"
#include "platform/net/NetworkSettings.h"
#include "platform/requests/CommonReplyHandling.h"
#include "platform/requests/DVSessionToken.h"
#include "tests/net/NetTestSupport.h"

namespace request_test {

std::string accountReplyWith(const std::function<void(json_object* user)>& change) {
  std::ifstream file(server_host::cannedDataDir() + "/userService/getUserInfo.json");
  std::stringstream text;
  text << file.rdbuf();
  json_object* reply = json_tokener_parse(text.str().c_str());
  // The user object is borrowed from the reply, so `change` may edit it but must not release or
  // keep it.
  change(json_object_object_get(reply, "user"));
  // The text belongs to the reply object and has to be copied into the string before
  // json_object_put frees the tree.
  std::string result = json_object_to_json_string_ext(reply, JSON_C_TO_STRING_PLAIN);
  json_object_put(reply);
  return result;
}

std::string accountReply(int rank, int country) {
  return accountReplyWith([&](json_object* user) {
    json_object_object_add(user, "country", json_object_new_int(country));
    // Rank sits one level deeper than country, in userProperty. Adding an existing key replaces
    // its value, and the tree takes over the new object.
    json_object_object_add(json_object_object_get(user, "userProperty"), "rank", json_object_new_int(rank));
  });
}

size_t indicatorCloses() { return net_test::shellCallsOf({"stopBroadsword"}).size(); }

void RequestCenterTest::SetUpTestSuite() {
  ASSERT_NE(shell_host::startJvm(), nullptr);
  dorva_net::setTransferTimeoutMs(1000);
}

void RequestCenterTest::SetUp() {
  DVRenderThread::setCurrentThread();
  ASSERT_TRUE(server.start());
  shell_host::clearAnswers();
  // The scene outlives a single test, so this block runs only while there is no root layer and
  // later tests reuse it.
  if (!rootLayer) {
    // what the application does at its start, without the GL view
    AppDelegate::registerScreenHooks();
    engine::Director::sharedDirector()->setWinSize(engine::Size(960, 540));
    engine::Director::sharedDirector()->runWithScene(DVRootLayer::scene());
    engine::Director::sharedDirector()->step(0);
  }

  // point the centre at this server with a login whose reply changes nothing
  server.setReply("userService", "getUserInfo", R"({"status":7,"errorcode":1})");
  // Clearing the record first makes the count start at zero, so the wait for 0 + 1 closes below
  // ends with this login's close and not an older one.
  shell_host::clearRecordedCalls();
  center()->didLogin("", "", server.baseUrl());
  pumpUntilIndicatorCloses(0);

  // an empty session
  userInfo.Clear();
  person.Clear();
  currentUser = 0;
  g_isByTamsi = 0;
  level = -1;
  isFirstLoad = false;
  isHasZhuanpan = false;
  dorva_requests::setSessionToken("");
  // Drops the refusal set above, so that getUserInfo answers with the canned account again, as
  // loginWithCannedAccount needs.
  server.clearReplies();
  server.clearRequests();
  shell_host::clearRecordedCalls();
}

void RequestCenterTest::TearDown() { server.stop(); }

void RequestCenterTest::pumpUntilIndicatorCloses(size_t closesBefore, size_t count) {
  // A failed ASSERT leaves only this helper; the calling test goes on with its next statement.
  ASSERT_TRUE(net_test::pumpFramesUntil([&] { return indicatorCloses() >= closesBefore + count; }));
}

void RequestCenterTest::loginWithCannedAccount(const std::string& token) {
  // Read before the login, so that closes from earlier requests do not end the wait.
  const size_t closes = indicatorCloses();
  center()->didLogin("uid-0", token, server.baseUrl());
  pumpUntilIndicatorCloses(closes);
  ASSERT_EQ(currentUser, kCannedId);
}

// Calls with another argument than 0 are left out, so the count is of the times the list was
// shown.
size_t RequestCenterTest::homeScreenBuilds() {
  size_t builds = 0;
  for (const std::string& call : net_test::shellCallsWithArgs({"showFriendListStatic"})) {
    if (call == "showFriendListStatic(0)") ++builds;  // 0: visible
  }
  return builds;
}

}  // namespace request_test
