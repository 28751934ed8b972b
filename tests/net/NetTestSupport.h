// What the network suites share: a delegate that records what it hears, the
// frame pump of the rendering thread (the test's thread), and the busy
// indicator calls the shell received.
#pragma once

#include <json-c/json.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "host/shell/JvmHost.h"
#include "platform/net/TKHttpRequest.h"
#include "platform/net/TKHttpRequestDelegate.h"

namespace net_test {

struct HeardOutcome {
  bool success = false;
  int tag = -1;
  std::string text;          // the reply as JSON text, or the error text
  std::thread::id thread;    // where the delegate was called
  unsigned frame = 0;        // the director's frame count at the call
  size_t shellCallsBefore = 0;  // shell calls recorded when the delegate ran
};

class RecordingDelegate : public TKHttpRequestDelegate {
 public:
  void onHttpRequestResponse(TKHttpRequest* request, json_object* reply) override;
  void onHttpRequestError(TKHttpRequest* request, const char* error) override;

  std::vector<HeardOutcome> heard;
};

// A POST request to `url`, autoreleased, as the request centre makes them.
TKHttpRequest* makeRequest(const std::string& url, int tag, TKHttpRequestDelegate* delegate, bool showHint = true);

// Runs frames of 1/60 s (sleeping a millisecond between them) until `done`
// holds or the time runs out; false on time-out. The default is generous:
// it only ends a wait that fails, and a login under ThreadSanitizer on a
// loaded machine has taken more than 5 s.
bool pumpFramesUntil(const std::function<bool()>& done, int timeoutMs = 20000);
// Runs frames for about that long.
void pumpFramesFor(int ms);

// The shell calls of the given methods, in order ("showBroadsword", ...).
std::vector<std::string> shellCallsOf(const std::vector<std::string>& methods);
// The shell calls with their arguments, "method(args)", of the given methods.
std::vector<std::string> shellCallsWithArgs(const std::vector<std::string>& methods);

// The busy indicator calls, in order.
std::vector<std::string> busyIndicatorCalls();

// Raw request header lines without those libcurl adds itself (Host, Accept,
// Content-Length, Content-Type), in arrival order.
std::vector<std::string> addedHeaderLines(const std::vector<std::string>& lines);

// A loopback port on which nothing listens.
int closedLoopbackPort();

}  // namespace net_test
