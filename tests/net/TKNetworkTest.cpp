// The queued network against the fake game server: order, threads, error
// texts, the busy indicator, delegates that are missing or gone, replies that
// are no JSON object, reply sizes and the request bytes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "host/server/RawHttpCapture.h"
#include "platform/net/TKNetwork.h"
#include "platform/net/TKReplyBuffer.h"
#include "tests/net/NetworkFixture.h"

using net_test::busyIndicatorCalls;
using net_test::HeardOutcome;
using net_test::makeRequest;
using net_test::pumpFramesUntil;
using net_test::RecordingDelegate;
using server_host::Failure;

namespace {

// What one request with its hint on leaves in the shell record, whether it succeeds or fails.
const std::vector<std::string> kShowAndClose = {"showBroadsword", "stopBroadsword"};

class TKNetworkTest : public NetworkFixture {
 protected:
  void send(TKHttpRequest* request) { TKNetwork::sharedNetwork()->addRequest(request); }

  // Sends one request and runs frames until its busy indicator has closed.
  void sendAndFinish(TKHttpRequest* request) {
    // Counted before sending, so closes from earlier requests of the same test do not end the
    // wait. With one close already recorded, for example, the wait ends at the second. The
    // indicator closes after the delegate has been called, so the outcome is complete when this
    // returns.
    const size_t closedBefore = closeCount();
    send(request);
    // A failed ASSERT leaves this helper but not the calling test, which is why the tests that
    // index delegate.heard first assert its size themselves.
    ASSERT_TRUE(pumpFramesUntil([&] { return closeCount() > closedBefore; }));
  }

  static size_t closeCount() { return net_test::shellCallsOf({"stopBroadsword"}).size(); }

  RecordingDelegate delegate;
};

TEST_F(TKNetworkTest, SuccessReachesTheDelegateOnTheRenderingThreadBetweenTheIndicatorCalls) {
  server.setReply("city", "collect", R"({"status":2,"gold":70})");

  sendAndFinish(makeRequest(url("city", "collect"), 42, &delegate));

  ASSERT_EQ(delegate.heard.size(), 1u);
  const HeardOutcome& outcome = delegate.heard[0];
  EXPECT_TRUE(outcome.success);
  EXPECT_EQ(outcome.tag, 42);
  EXPECT_EQ(outcome.text, R"({"status":2,"gold":70})");
  // The test's own thread pumps the frames, so it is the rendering thread here; a call made
  // straight from the network's worker would carry another id.
  EXPECT_EQ(outcome.thread, std::this_thread::get_id());
  EXPECT_EQ(outcome.shellCallsBefore, 1u);  // the indicator is shown, not yet closed
  EXPECT_EQ(busyIndicatorCalls(), kShowAndClose);

  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  // The test sets no body; this one comes from makeRequest.
  EXPECT_EQ(requests[0].body, "p0=1001");
}

TEST_F(TKNetworkTest, TheCommonHandlingFollowsTheDelegateOnTheSameReply) {
  // This one reply gives the common handling two things to do: report a finished daily task, 3,
  // and show the server's error, 10031. The recorded order below shows that both happen after the
  // delegate and before the indicator closes.
  server.setReply("city", "upgrade", R"({"status":7,"errorcode":10031,"completeDailyTaskIds":[3]})");

  sendAndFinish(makeRequest(url("city", "upgrade"), 11, &delegate));

  ASSERT_EQ(delegate.heard.size(), 1u);
  EXPECT_EQ(delegate.heard[0].shellCallsBefore, 1u);  // only the indicator before the delegate
  EXPECT_EQ(net_test::shellCallsWithArgs({"showBroadsword", "showReceiveAwardsActivity", "showErrorDialog",
                                          "stopBroadsword"}),
            (std::vector<std::string>{"showBroadsword()", R"(showReceiveAwardsActivity("3", 2))",
                                      "showErrorDialog(10031)", "stopBroadsword()"}));
}

TEST_F(TKNetworkTest, RequestsRunOneAtATimeAndAnswerInTheOrderSent) {
  server.setReply("slow", "first", R"({"status":2,"n":1})");
  server.setReply("fast", "second", R"({"status":2,"n":2})");
  // The first answer takes 400 ms, so if requests ran side by side, the second, which has no
  // delay, would overtake it.
  server.setFailure("slow", "first", Failure{400, 0, false});

  // both in one frame
  send(makeRequest(url("slow", "first"), 1, &delegate));
  send(makeRequest(url("fast", "second"), 2, &delegate));

  // while the first is stalled, the second has not been sent
  ASSERT_TRUE(server.waitForRequests(1, 2000));
  // Half of the first request's 400 ms: long enough for a second transfer to reach the server if
  // one had been started, short enough that the first is still waiting.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(server.requests().size(), 1u);

  // Both conditions are needed, because the last close is recorded after the second delegate call;
  // waiting for the two outcomes alone could stop one call short of four.
  ASSERT_TRUE(pumpFramesUntil([&] { return delegate.heard.size() == 2 && busyIndicatorCalls().size() == 4; }));
  EXPECT_EQ(delegate.heard[0].tag, 1);
  EXPECT_EQ(delegate.heard[1].tag, 2);
  EXPECT_EQ(busyIndicatorCalls(),
            (std::vector<std::string>{"showBroadsword", "stopBroadsword", "showBroadsword", "stopBroadsword"}));
}

TEST_F(TKNetworkTest, FailuresGiveOneErrorTextAndCloseTheIndicator) {
  server.setReply("a", "servererror", R"({"status":2})");
  server.setFailure("a", "servererror", Failure{0, 500, false});
  server.setReply("a", "stalled", R"({"status":2})");
  server.setFailure("a", "stalled", Failure{3 * static_cast<int>(kTestTimeoutMs), 0, false});
  server.setReply("a", "dropped", R"({"status":2})");
  // The last field makes the server drop the connection without a reply, where the first delays
  // the answer in milliseconds and the second sets the HTTP status.
  server.setFailure("a", "dropped", Failure{0, 0, true});
  const std::string closedPort = "http://127.0.0.1:" + std::to_string(net_test::closedLoopbackPort()) + "/a/b";

  struct Case {
    std::string url;
    std::string error;
  };
  // Error statuses share one text. A refused connection, a malformed address and an unknown scheme
  // each have their own, and a time-out or a dropped connection falls through to the general one.
  // The spelling of that text is part of what is compared, so it must match the code's to the
  // letter.
  const Case cases[] = {
      {url("a", "missing"), "file requested do not exist"},  // 404
      {url("a", "servererror"), "file requested do not exist"},
      {closedPort, "CURLE_COULDNT_CONNECT"},
      {url("a", "stalled"), "UNKOWN_ERROR"},  // past the time-out
      {url("a", "dropped"), "UNKOWN_ERROR"},  // no reply at all
      {"http://", "CURLE_URL_MALFORMAT"},
      {"gopher2://127.0.0.1/", "CURLE_UNSUPPORTED_PROTOCOL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // The delegate and the shell record serve all the cases, so both are emptied first; otherwise
    // the second case would find two outcomes and four indicator calls.
    delegate.heard.clear();
    shell_host::clearRecordedCalls();

    sendAndFinish(makeRequest(c.url, 9, &delegate));

    ASSERT_EQ(delegate.heard.size(), 1u);
    EXPECT_FALSE(delegate.heard[0].success);
    EXPECT_EQ(delegate.heard[0].text, c.error);
    EXPECT_EQ(delegate.heard[0].tag, 9);
    EXPECT_EQ(busyIndicatorCalls(), kShowAndClose);
  }
}

TEST_F(TKNetworkTest, ARequestWithTheHintOffMakesNoIndicatorCalls) {
  server.setReply("city", "collect", R"({"status":2})");

  // sendAndFinish cannot be used here: it waits for a close, which a request with its hint off
  // does not make.
  send(makeRequest(url("city", "collect"), 3, &delegate, false));
  ASSERT_TRUE(pumpFramesUntil([&] { return !delegate.heard.empty(); }));
  // The close would come after the delegate call, so a few more frames run to give a stray one
  // time to appear.
  net_test::pumpFramesFor(50);

  EXPECT_TRUE(delegate.heard[0].success);
  EXPECT_TRUE(busyIndicatorCalls().empty());
}

TEST_F(TKNetworkTest, ARequestWithoutDelegateShowsAndClosesTheIndicatorOnly) {
  // With a delegate, this reply would bring up both the error dialog and the awards, so their
  // absence shows that the common handling is skipped along with the missing delegate.
  server.setReply("city", "fail", R"({"status":7,"errorcode":31,"completeDailyTaskIds":[4]})");

  // a reply and a transport failure: neither reaches any handling
  sendAndFinish(makeRequest(url("city", "fail"), 0, nullptr));
  sendAndFinish(makeRequest("http://127.0.0.1:" + std::to_string(net_test::closedLoopbackPort()) + "/", 0, nullptr));

  EXPECT_EQ(busyIndicatorCalls(),
            (std::vector<std::string>{"showBroadsword", "stopBroadsword", "showBroadsword", "stopBroadsword"}));
  EXPECT_TRUE(net_test::shellCallsOf({"showErrorDialog", "showReceiveAwardsActivity"}).empty());
}

// Counts its calls in a place that outlives it.
class CountingDelegate : public TKHttpRequestDelegate {
 public:
  // The delegate does not own the counter, which has to outlive it so that the test can read it
  // after the delegate is gone.
  explicit CountingDelegate(int* calls) : m_calls(calls) {}
  void onHttpRequestResponse(TKHttpRequest*, json_object*) override { ++*m_calls; }
  void onHttpRequestError(TKHttpRequest*, const char*) override { ++*m_calls; }

 private:
  int* m_calls;
};

TEST_F(TKNetworkTest, ADelegateDestroyedBeforeItsReplyIsNotCalled) {
  server.setReply("city", "late", R"({"status":7,"errorcode":31})");
  // The delay keeps the first reply under way while the delegate is destroyed.
  server.setFailure("city", "late", Failure{200, 0, false});
  const std::string closedPort = "http://127.0.0.1:" + std::to_string(net_test::closedLoopbackPort()) + "/";

  int calls = 0;
  auto screen = std::make_unique<CountingDelegate>(&calls);
  // Two requests share the delegate, one ending in a reply and one in a refused connection, so
  // both ways of calling it are tried after its end.
  send(makeRequest(url("city", "late"), 5, screen.get()));
  send(makeRequest(closedPort, 6, screen.get()));
  // No frame has run yet, and outcomes are delivered in frames, so the delegate is gone before
  // either could reach it. This differs from a request made with a null delegate, whose reply gets
  // no common handling at all.
  screen.reset();  // the screen goes before either outcome arrives

  // Two requests with two indicator calls each; the fourth call means that both are finished.
  ASSERT_TRUE(pumpFramesUntil([&] { return busyIndicatorCalls().size() == 4; }));
  EXPECT_EQ(calls, 0);
  // the reply itself is still handled: the server's error reaches the player
  EXPECT_EQ(net_test::shellCallsWithArgs({"showErrorDialog"}), std::vector<std::string>{"showErrorDialog(31)"});
}

TEST_F(TKNetworkTest, AReplyThatIsNoJsonObjectReachesTheDelegateAsAFailureOnly) {
  // The array, the quoted text and the 7 are valid JSON but no objects; the others do not parse,
  // the fourth because it breaks off. All six must take the same path, since the delegate's
  // response call is meant for an object.
  for (const char* body : {"[1,2]", "\"text\"", "not json", "{\"status\":", "", "7"}) {
    SCOPED_TRACE(body);
    server.setReply("city", "odd", body);
    delegate.heard.clear();
    shell_host::clearRecordedCalls();

    sendAndFinish(makeRequest(url("city", "odd"), 8, &delegate));

    // one failure, where a reply would have been heard, and no reply
    ASSERT_EQ(delegate.heard.size(), 1u);
    const HeardOutcome& outcome = delegate.heard[0];
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(outcome.text, "reply is not a JSON object");
    EXPECT_EQ(outcome.tag, 8);
    EXPECT_EQ(outcome.thread, std::this_thread::get_id());
    EXPECT_EQ(outcome.shellCallsBefore, 1u);  // after the indicator is shown, before it closes
    // a common handling would have shown the error dialog for a missing "status"
    EXPECT_TRUE(net_test::shellCallsOf({"showErrorDialog"}).empty());
    EXPECT_EQ(busyIndicatorCalls(), kShowAndClose);
  }
}

TEST_F(TKNetworkTest, AReplyThatIsNoJsonObjectWithoutDelegateStaysSilent) {
  server.setReply("city", "odd", "not json");
  int calls = 0;
  auto screen = std::make_unique<CountingDelegate>(&calls);
  // Two ways to have no delegate: one destroyed while its request is out, and one that was null
  // from the start.
  send(makeRequest(url("city", "odd"), 5, screen.get()));
  screen.reset();  // gone before its reply
  send(makeRequest(url("city", "odd"), 0, nullptr));

  ASSERT_TRUE(pumpFramesUntil([&] { return busyIndicatorCalls().size() == 4; }));
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(busyIndicatorCalls(),
            (std::vector<std::string>{"showBroadsword", "stopBroadsword", "showBroadsword", "stopBroadsword"}));
  EXPECT_TRUE(net_test::shellCallsOf({"showErrorDialog"}).empty());
}

TEST_F(TKNetworkTest, ReplyBodiesArriveWholeAndZeroTerminated) {
  // several kilobytes in many pieces, an empty body, and one at the size cap
  std::string large = R"({"status":2,"pad":")" + std::string(200000, 'x') + R"("})";
  std::string atCap = R"({"status":2,"pad":")";
  // The 2 leaves room for the closing quote and brace. The opening part has 19 characters, so the
  // filler has the cap less 21, and 19 + (cap - 21) + 2 is exactly the cap, the largest reply that
  // still succeeds.
  atCap += std::string(TKReplyBuffer::kMaxReplyBytes - atCap.size() - 2, 'y') + R"("})";
  for (const std::string& reply : {large, std::string(), atCap}) {
    SCOPED_TRACE(reply.size());
    server.setReply("city", "big", reply);
    TKHttpRequest* request = makeRequest(url("city", "big"), 4, &delegate);
    // The request is autoreleased and would be gone after the frames that finish it. This
    // reference keeps it alive until its texts have been read, and the release at the end of the
    // loop balances it.
    request->retain();

    sendAndFinish(request);

    EXPECT_EQ(std::string(request->getResponse()), reply);
    // An empty body is a completed transfer, so the response text is empty and correct; the error
    // comes from the JSON check that follows.
    EXPECT_STREQ(request->getError(), reply.empty() ? "reply is not a JSON object" : "");
    request->release();
  }
  // the empty body is no JSON object: a failure between the two replies
  ASSERT_EQ(delegate.heard.size(), 3u);
  EXPECT_TRUE(delegate.heard[0].success && delegate.heard[2].success);
  EXPECT_FALSE(delegate.heard[1].success);
}

TEST_F(TKNetworkTest, AReplyAboveTheCapFailsAsTooLarge) {
  // Spaces alone are no JSON object either, so the error text also shows that the size is judged
  // before the content.
  server.setReply("city", "huge", std::string(TKReplyBuffer::kMaxReplyBytes + 1, ' '));

  sendAndFinish(makeRequest(url("city", "huge"), 4, &delegate));

  ASSERT_EQ(delegate.heard.size(), 1u);
  EXPECT_EQ(delegate.heard[0].text, "content is too large");
}

TEST_F(TKNetworkTest, OnlyPostInCapitalsOrSmallLettersSendsTheBody) {
  struct Case {
    const char* method;
    std::string requestLine;
    std::string body;
  };
  // The method is matched in just two spellings. "Post" goes out as a GET, and the body that
  // makeRequest filled in is left behind.
  const Case cases[] = {
      {"POST", "POST /city/collect HTTP/1.1", "p0=1001"},
      {"post", "POST /city/collect HTTP/1.1", "p0=1001"},
      {"Post", "GET /city/collect HTTP/1.1", ""},
      {"GET", "GET /city/collect HTTP/1.1", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    server_host::RawHttpCapture capture;
    ASSERT_TRUE(capture.start());
    TKHttpRequest* request = makeRequest(capture.url("/city/collect"), 1, &delegate);
    // Replaces the method that makeRequest has set, so it must come before the request is sent.
    request->setMethod(c.method);

    sendAndFinish(request);

    ASSERT_TRUE(capture.waitForRequest(2000));
    EXPECT_EQ(capture.requestLine(), c.requestLine);
    EXPECT_EQ(capture.body(), c.body);
  }
}

TEST_F(TKNetworkTest, HeaderLinesGoOutInTheirOrderAndNoneWithoutThem) {
  server_host::RawHttpCapture bare;
  ASSERT_TRUE(bare.start());
  sendAndFinish(makeRequest(bare.url("/u/info"), 1, &delegate));
  ASSERT_TRUE(bare.waitForRequest(2000));
  // The queued network adds no header lines of its own; what goes out is what the caller put on
  // the request.
  EXPECT_TRUE(net_test::addedHeaderLines(bare.headerLines()).empty());

  server_host::RawHttpCapture capture;
  ASSERT_TRUE(capture.start());
  TKHttpRequest* request = makeRequest(capture.url("/u/info"), 1, &delegate);
  request->addHeader("authToken:abc");
  request->addHeader("dorvaversion:1.0");
  request->addHeader("model:X1");
  // The line break makes the record refuse this line as a whole, so neither "evil:1" nor the
  // second part reaches the wire, while the request itself still goes out.
  request->addHeader("evil:1\r\nX-Injected: yes");
  sendAndFinish(request);
  ASSERT_TRUE(capture.waitForRequest(2000));

  EXPECT_EQ(net_test::addedHeaderLines(capture.headerLines()),
            (std::vector<std::string>{"authToken:abc", "dorvaversion:1.0", "model:X1"}));
}

}  // namespace
