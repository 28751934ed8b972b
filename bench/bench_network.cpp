// 1,000 small requests to the loopback fake game server: through the queue
// (worker thread, hand-off, delegate on the rendering thread, common reply
// handling) against a plain loop of libcurl easy transfers in the same run.
// Both make a new easy handle per transfer and POST the same body.
//
// Counters: requests per second of each, the queue's ratio to the plain loop,
// and late_frames, the frames after which a finished transfer was still
// waiting for its delegate: a hand-off seen pending before frame N must have
// reached its delegate within frame N, so 0 means "always the next frame".
// The busy indicator is off (it only adds two shell calls per request).
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>
#include <string>
#include <thread>

#include "host/engine/Director.h"
#include "host/engine/Scheduler.h"
#include "host/server/FakeGameServer.h"
#include "platform/net/TKHttpRequest.h"
#include "platform/net/TKHttpRequestDelegate.h"
#include "platform/net/TKNetwork.h"

namespace {

constexpr int kRequests = 1000;
const char kBody[] = "p0=1001&p1=7";

server_host::FakeGameServer& server() {
  static server_host::FakeGameServer* instance = [] {
    auto* s = new server_host::FakeGameServer();
    s->start();
    s->setReply("bench", "small", R"({"status":2,"gold":70})");
    return s;
  }();
  return *instance;
}

std::string benchUrl() { return server().baseUrl() + "bench/small"; }

double plainRequestsPerSecond = 0;  // of the last plain run, for the ratio

size_t collect(char* data, size_t size, size_t count, void* reply) {
  static_cast<std::string*>(reply)->append(data, size * count);
  return size * count;
}

void BM_PlainLibcurlLoop(benchmark::State& state) {
  const std::string url = benchUrl();
  CURLSH* share = curl_share_init();
  curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRequests; ++i) {
      std::string reply;
      CURL* easy = curl_easy_init();
      curl_easy_setopt(easy, CURLOPT_SHARE, share);
      curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
      curl_easy_setopt(easy, CURLOPT_TIMEOUT, 30L);
      curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
      curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &collect);
      curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply);
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, kBody);
      if (curl_easy_perform(easy) != CURLE_OK) state.SkipWithError("transfer failed");
      curl_easy_cleanup(easy);
      benchmark::DoNotOptimize(reply.data());
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  curl_share_cleanup(share);
  plainRequestsPerSecond = kRequests * static_cast<double>(state.iterations()) / seconds;
  state.counters["requests_per_s"] = plainRequestsPerSecond;
}

class CountingDelegate : public TKHttpRequestDelegate {
 public:
  void onHttpRequestResponse(TKHttpRequest*, json_object*) override { ++replies; }
  void onHttpRequestError(TKHttpRequest*, const char*) override { ++errors; }
  int replies = 0;
  int errors = 0;
};

void BM_QueuedRequests(benchmark::State& state) {
  engine::Director* director = engine::Director::sharedDirector();
  engine::Scheduler* scheduler = engine::Scheduler::sharedScheduler();
  TKNetwork* network = TKNetwork::sharedNetwork();
  const std::string url = benchUrl();
  double seconds = 0;
  long frames = 0;
  long lateFrames = 0;  // frames that left an earlier hand-off undelivered

  for (auto _ : state) {
    CountingDelegate delegate;
    const auto start = std::chrono::steady_clock::now();
    // the sender queues everything in one frame, as a burst of taps would
    for (int i = 0; i < kRequests; ++i) {
      auto* request = new TKHttpRequest();
      request->autorelease();
      request->setMethod("POST");
      request->setUrl(url.c_str());
      request->setBody(kBody);
      request->setTag(i);
      request->setShowHint(false);
      request->setDelegate(&delegate);
      network->addRequest(request);
    }
    // the rendering thread runs frames until every reply has been delivered
    while (delegate.replies + delegate.errors < kRequests) {
      const size_t pending = scheduler->pendingHandOffCount();
      const int before = delegate.replies + delegate.errors;
      director->step(1.0f / 60);
      ++frames;
      if (delegate.replies + delegate.errors - before < static_cast<int>(pending)) ++lateFrames;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (delegate.errors > 0) state.SkipWithError("a request failed");
  }
  const double requestsPerSecond = kRequests * static_cast<double>(state.iterations()) / seconds;
  state.counters["requests_per_s"] = requestsPerSecond;
  if (plainRequestsPerSecond > 0) state.counters["ratio_to_plain"] = requestsPerSecond / plainRequestsPerSecond;
  // 0: every delegate ran in the frame right after its transfer ended
  state.counters["late_frames"] = static_cast<double>(lateFrames);
  state.counters["frames"] = static_cast<double>(frames);
}

BENCHMARK(BM_PlainLibcurlLoop)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_QueuedRequests)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
