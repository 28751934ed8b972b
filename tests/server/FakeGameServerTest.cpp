// The fake game server seen through a real libcurl client on loopback.
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "host/server/FakeGameServer.h"
#include "host/server/RawHttpCapture.h"

using server_host::Failure;
using server_host::FakeGameServer;
using server_host::RawHttpCapture;

namespace {

struct Reply {
  CURLcode code = CURLE_OK;
  long status = 0;
  std::string body;
};

size_t keep(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

Reply post(const std::string& url, const std::vector<std::string>& headers, const std::string& body,
           long timeoutMs = 5000) {
  static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  (void)initialised;
  Reply reply;
  CURL* curl = curl_easy_init();
  curl_slist* list = nullptr;
  for (const auto& h : headers) list = curl_slist_append(list, h.c_str());
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, keep);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
  reply.code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
  curl_slist_free_all(list);
  curl_easy_cleanup(curl);
  return reply;
}

std::string fileText(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool hasLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class FakeGameServerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.start()); }
  std::string route(const std::string& serviceAndMethod) const { return server.baseUrl() + serviceAndMethod; }

  FakeGameServer server;
};

}  // namespace

TEST_F(FakeGameServerTest, AnswersFromItsCannedFileAndRecordsTheRequest) {
  ASSERT_GT(server.port(), 0);
  EXPECT_EQ(server.baseUrl(), "http://127.0.0.1:" + std::to_string(server.port()) + "/dorva/");

  const Reply reply =
      post(route("userService/getUserInfo"), {"authToken: tok", "dorvaversion: 1.0"}, "p0=&p1=77&p2=&p3=1.0");

  ASSERT_EQ(reply.code, CURLE_OK);
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, fileText(server_host::cannedDataDir() + "/userService/getUserInfo.json"));
  const auto seen = server.requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].path, "/dorva/userService/getUserInfo");
  EXPECT_TRUE(hasLine(seen[0].headerLines, "authToken: tok"));
  EXPECT_TRUE(hasLine(seen[0].headerLines, "dorvaversion: 1.0"));
  EXPECT_EQ(seen[0].body, "p0=&p1=77&p2=&p3=1.0");

  server.clearRequests();
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(FakeGameServerTest, ARegisteredReplyWinsAndUnknownRoutesAreNotFound) {
  server.setReply("userService", "getUserInfo", R"({"status":7,"errorcode":10031})");
  server.setReply("cityService", "noCannedReply", R"({"status":2})");

  EXPECT_EQ(post(route("userService/getUserInfo"), {}, "p0=1").body, R"({"status":7,"errorcode":10031})");
  EXPECT_EQ(post(route("cityService/noCannedReply"), {}, "p0=1").body, R"({"status":2})");
  EXPECT_EQ(post(route("noService/noMethod"), {}, "p0=1").status, 404);
  EXPECT_EQ(post(route("..%2F..%2Fetc/passwd"), {}, "").status, 404);
  EXPECT_EQ(post("http://127.0.0.1:" + std::to_string(server.port()) + "/other/userService/getUserInfo", {}, "")
                .status,
            404);
  EXPECT_EQ(server.requests().size(), 5u);

  server.clearReplies();
  EXPECT_EQ(post(route("cityService/noCannedReply"), {}, "p0=1").status, 404);
}

TEST_F(FakeGameServerTest, FailureModesReachTheClient) {
  struct Case {
    const char* name;
    Failure failure;
    bool forAllRoutes;
    long clientTimeoutMs;
    CURLcode code;
    long status;
  };
  const Case cases[] = {
      {"status 500", {0, 500, false}, false, 5000, CURLE_OK, 500},
      {"status 404 on every route", {0, 404, false}, true, 5000, CURLE_OK, 404},
      {"stall past the client's time-out", {3000, 0, false}, false, 200, CURLE_OPERATION_TIMEDOUT, 0},
      {"short stall, then the answer", {100, 0, false}, true, 5000, CURLE_OK, 200},
      {"connection closed without reply", {0, 0, true}, false, 5000, CURLE_GOT_NOTHING, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.clearFailures();
    server.clearRequests();
    if (c.forAllRoutes) {
      server.setFailureForAll(c.failure);
    } else {
      server.setFailure("userService", "getUserInfo", c.failure);
    }

    const Reply reply = post(route("userService/getUserInfo"), {"authToken: tok"}, "p0=1", c.clientTimeoutMs);

    EXPECT_EQ(reply.code, c.code) << curl_easy_strerror(reply.code);
    EXPECT_EQ(reply.status, c.status);
    // a failed route is still recorded
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].body, "p0=1");
  }
}

TEST_F(FakeGameServerTest, ARouteFailureWinsOverTheOneForAllRoutes) {
  server.setFailureForAll({0, 500, false});
  server.setFailure("userService", "getUserInfo", {0, 0, false});

  EXPECT_EQ(post(route("userService/getUserInfo"), {}, "p0=1").status, 200);
  EXPECT_EQ(post(route("noSuchService/noSuchMethod"), {}, "p0=1").status, 500);

  server.clearFailures();
  EXPECT_EQ(post(route("noSuchService/noSuchMethod"), {}, "p0=1").status, 404);
}

TEST_F(FakeGameServerTest, StopCutsAStallShort) {
  server.setFailureForAll({60000, 0, false});
  std::thread client([this] { post(route("userService/getUserInfo"), {}, "p0=1", 30000); });
  ASSERT_TRUE(server.waitForRequests(1, 5000));

  const auto begin = std::chrono::steady_clock::now();
  server.stop();
  client.join();

  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(5));
}

TEST_F(FakeGameServerTest, RecordsConcurrentClientsWithoutLosingOne) {
  const int kClients = 8, kEach = 5;
  std::vector<std::thread> clients;
  for (int i = 0; i < kClients; ++i) {
    clients.emplace_back([this, i] {
      for (int j = 0; j < kEach; ++j) post(route("userService/getUserInfo"), {}, "p0=" + std::to_string(i * 100 + j));
    });
  }
  for (auto& c : clients) c.join();

  ASSERT_TRUE(server.waitForRequests(kClients * kEach, 5000));
  std::vector<std::string> bodies;
  for (const auto& r : server.requests()) bodies.push_back(r.body);
  std::sort(bodies.begin(), bodies.end());
  EXPECT_EQ(std::unique(bodies.begin(), bodies.end()) - bodies.begin(), kClients * kEach);
}

// A stop that follows start at once must still end the listener (it used to
// wait in accept() forever when the listening loop had not started yet).
TEST(FakeGameServerLifetime, StopRightAfterStartAlwaysReturns) {
  for (int i = 0; i < 200; ++i) {
    server_host::FakeGameServer server;
    ASSERT_TRUE(server.start());
    server.stop();
  }
}

TEST(RawHttpCaptureTest, KeepsTheHeaderLinesInTheOrderSent) {
  RawHttpCapture capture;
  ASSERT_TRUE(capture.start());

  const Reply reply = post(capture.url("/dorva/userService/getUserInfo"),
                           {"authToken: tok", "dorvaversion: 1.0", "imei: 3500", "model: X1"}, "p0=&p1=77");

  ASSERT_EQ(reply.code, CURLE_OK);
  EXPECT_EQ(reply.body, R"({"status":2})");
  ASSERT_TRUE(capture.waitForRequest(5000));
  EXPECT_EQ(capture.requestLine(), "POST /dorva/userService/getUserInfo HTTP/1.1");
  std::vector<std::string> ours;
  for (const auto& line : capture.headerLines()) {
    if (line.rfind("authToken:", 0) == 0 || line.rfind("dorvaversion:", 0) == 0 || line.rfind("imei:", 0) == 0 ||
        line.rfind("model:", 0) == 0) {
      ours.push_back(line);
    }
  }
  EXPECT_EQ(ours, (std::vector<std::string>{"authToken: tok", "dorvaversion: 1.0", "imei: 3500", "model: X1"}));
  EXPECT_EQ(capture.body(), "p0=&p1=77");
  EXPECT_NE(capture.bytes().find("\r\n\r\np0=&p1=77"), std::string::npos);
}
