// The shell's synchronous POST, called as the shell calls it (the static
// native of its data provider class, through the JVM), against the fake game
// server and a raw capture of the request bytes.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/android/LogCapture.h"
#include "host/server/RawHttpCapture.h"
#include "platform/bridge/JavaText.h"
#include "platform/net/TKNetworkJava.h"
#include "platform/requests/DVSessionToken.h"
#include "tests/net/NetworkFixture.h"

using server_host::Failure;

namespace {

// AbstractDataProvider.PostRequest(url, body, headers, tag) on the calling thread.
std::string postThroughShell(const std::string& url, const std::string& body, const char* headers, int tag) {
  // A JNIEnv belongs to one thread, so it is asked for on each call instead of being kept. The
  // worker threads of a later test come through here too and detach themselves when they are done.
  JNIEnv* env = shell_host::startJvm();
  jclass provider = env->FindClass("com/talmek/dorva/apis/AbstractDataProvider");
  jmethodID post = env->GetStaticMethodID(
      provider, "PostRequest", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)Ljava/lang/String;");
  jstring jurl = dorva_bridge::newJavaString(env, url.c_str());
  jstring jbody = dorva_bridge::newJavaString(env, body.c_str());
  jstring jheaders = dorva_bridge::newJavaString(env, headers);
  auto reply = static_cast<jstring>(env->CallStaticObjectMethod(provider, post, jurl, jbody, jheaders, tag));
  // A Java exception stays pending after the call returns, so a throw on the Java side fails here
  // instead of showing up as a puzzling reply text.
  EXPECT_FALSE(env->ExceptionCheck());
  std::string text = dorva_bridge::javaStringToUtf8(env, reply);
  // The callers are native threads that do not return into Java code, so the JVM would keep these
  // local references until the thread detaches. Freeing them by hand keeps the tests that post in
  // a loop from piling them up.
  for (jobject local : {static_cast<jobject>(provider), static_cast<jobject>(jurl), static_cast<jobject>(jbody),
                        static_cast<jobject>(jheaders), static_cast<jobject>(reply)}) {
    env->DeleteLocalRef(local);
  }
  return text;
}

class PostRequestTest : public NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    // Set after the base set-up and before any post: the header tests expect this token as the
    // line "authToken:tok-5521", and the log test searches for it.
    dorva_requests::setSessionToken("tok-5521");
  }
};

// The header text goes out three ways, in this order: whole and unsplit as one line, then the
// session token, then its pieces cut at each semicolon. So two pairs in one text give four added
// lines.
TEST_F(PostRequestTest, HeaderLinesGoOutAsTextTokenAndPieces) {
  server_host::RawHttpCapture capture;
  ASSERT_TRUE(capture.start());

  // The test sets no reply; this status text is what the capture answers by itself.
  EXPECT_EQ(postThroughShell(capture.url("/provider/list"), "page=2", "model:X1;os:7", 3), R"({"status":2})");

  ASSERT_TRUE(capture.waitForRequest(2000));
  EXPECT_EQ(capture.requestLine(), "POST /provider/list HTTP/1.1");
  EXPECT_EQ(capture.body(), "page=2");
  EXPECT_EQ(net_test::addedHeaderLines(capture.headerLines()),
            (std::vector<std::string>{"model:X1;os:7", "authToken:tok-5521", "model:X1", "os:7"}));
}

TEST_F(PostRequestTest, EmptyHeaderTextAndEmptyPiecesAddNoLines) {
  struct Case {
    const char* headers;
    std::vector<std::string> lines;
  };
  // Cut at the semicolons, "a:1;;b:2;" gives "a:1", an empty piece, "b:2" and another empty piece.
  // The empty ones are skipped, while the unsplit line still carries the text unchanged. A null
  // text and an empty text both leave just the token line.
  const Case cases[] = {
      {nullptr, {"authToken:tok-5521"}},
      {"", {"authToken:tok-5521"}},
      {"a:1;;b:2;", {"a:1;;b:2;", "authToken:tok-5521", "a:1", "b:2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.headers ? c.headers : "null");
    server_host::RawHttpCapture capture;
    ASSERT_TRUE(capture.start());
    postThroughShell(capture.url("/p"), "", c.headers, 0);
    ASSERT_TRUE(capture.waitForRequest(2000));
    EXPECT_EQ(net_test::addedHeaderLines(capture.headerLines()), c.lines);
  }
}

TEST_F(PostRequestTest, RepliesAndFailuresComeBackAsText) {
  // libcurl hands a body over in pieces of at most 16 KB by default, so 100000 characters take at
  // least seven writes and the reply has to be joined from them.
  const std::string large = R"({"status":2,"list":")" + std::string(100000, 'q') + R"("})";
  server.setReply("provider", "ok", large);
  server.setReply("provider", "empty", "");
  // A good body stands behind the 500, so the expected error text must come from the status and
  // not from a lack of data.
  server.setReply("provider", "broken", R"({"status":2})");
  server.setFailure("provider", "broken", Failure{0, 500, false});
  server.setReply("provider", "stalled", R"({"status":2})");
  // A delay of 3 x 1000 ms runs well past the fixture's transfer time-out of 1000 ms, so the
  // client gives up first.
  server.setFailure("provider", "stalled", Failure{3 * static_cast<int>(kTestTimeoutMs), 0, false});
  server.setReply("provider", "huge", std::string(TKReplyBuffer::kMaxReplyBytes + 1, ' '));

  struct Case {
    std::string url;
    std::string reply;
  };
  // A 404, a 500, a time-out and a refused connection all come back as the same text here, since
  // the shell gets a plain string and no error code. The size cap alone has its own text. The
  // queued network differs: it names a refused connection CURLE_COULDNT_CONNECT.
  const Case cases[] = {
      {url("provider", "ok"), large},
      {url("provider", "empty"), ""},
      {url("provider", "missing"), "file requested do not exist"},
      {url("provider", "broken"), "file requested do not exist"},
      {url("provider", "stalled"), "file requested do not exist"},
      {"http://127.0.0.1:" + std::to_string(net_test::closedLoopbackPort()) + "/", "file requested do not exist"},
      {url("provider", "huge"), "content is too large"},
      {url("provider", "ok"), large},  // the buffer is reset between calls
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(postThroughShell(c.url, "p0=1", "", 1), c.reply);
  }
}

TEST_F(PostRequestTest, TwoShellThreadsPostingAtOnceEachGetTheirOwnReply) {
  server.setReply("provider", "one", R"({"who":"one"})");
  server.setReply("provider", "two", R"({"who":"two"})");
  // Every answer takes 100 ms, which makes the two threads' calls overlap; without the delay they
  // could run one after the other by chance and prove little.
  server.setFailureForAll(Failure{100, 0, false});

  std::vector<std::string> replies[2];
  std::vector<std::thread> threads;
  for (int i = 0; i < 2; ++i) {
    // The index is captured by value because the loop goes on changing it. Each thread writes to
    // its own vector, and the vectors are read after the joins, so they need no lock.
    threads.emplace_back([&, i] {
      for (int round = 0; round < 3; ++round) {
        replies[i].push_back(postThroughShell(url("provider", i == 0 ? "one" : "two"), "", "", i));
      }
      // The JVM requires a native thread that is attached to it to detach before it ends.
      shell_host::jvm()->DetachCurrentThread();
    });
  }
  for (std::thread& thread : threads) thread.join();

  EXPECT_EQ(replies[0], std::vector<std::string>(3, R"({"who":"one"})"));
  EXPECT_EQ(replies[1], std::vector<std::string>(3, R"({"who":"two"})"));
  EXPECT_EQ(server.requests().size(), 6u);
}

TEST_F(PostRequestTest, ARecordIsPostedWithItsBodyWhateverItsMethod) {
  server.setReply("provider", "ok", R"({"status":2})");
  auto request = std::make_unique<TKHttpRequestJava>();
  request->setUrl(url("provider", "ok").c_str());
  request->setBody("p0=7");
  request->setMethod("GET");

  TKNetworkJava* network = TKNetworkJava::sharedNetworkJava();
  std::string reply;
  {
    // Adding and posting are two calls on one shared object, so the lock spans both. Released in
    // between, it would let another thread's request take the place of this one.
    std::lock_guard<std::mutex> lock(network->callMutex());
    network->addRequest(std::move(request));
    reply = network->postRequest();
  }

  EXPECT_EQ(reply, R"({"status":2})");
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  // The record says GET, yet the shell's path posts it with its body; the method field has no
  // effect here.
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].body, "p0=7");
}

TEST_F(PostRequestTest, LogsTheUrlAndTagButNeitherBodyNorHeadersNorReply) {
  server.setReply("provider", "ok", R"({"secret":"reply-7731"})");
  android_host::startLogCapture();
  postThroughShell(url("provider", "ok"), "password=body-4410", "imei:header-9902", 12);
  const std::vector<android_host::LogLine> lines = android_host::capturedLogLines();
  android_host::stopLogCapture();

  // This positive check also guards the loop below, which would pass on an empty capture.
  EXPECT_TRUE(android_host::logContains("main", "result...url..." + url("provider", "ok") + "==type=:12"));
  for (const android_host::LogLine& line : lines) {
    // One marker for each source of private text: the body, the header text, the session token
    // from SetUp and the server's reply.
    for (const char* secret : {"body-4410", "header-9902", "tok-5521", "reply-7731"}) {
      EXPECT_EQ(line.text.find(secret), std::string::npos) << line.tag << ": " << line.text;
    }
  }
}

}  // namespace
