#include "tests/net/NetTestSupport.h"

#include <algorithm>
#include <chrono>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "host/engine/Director.h"

namespace net_test {

void RecordingDelegate::onHttpRequestResponse(TKHttpRequest* request, json_object* reply) {
  heard.push_back({true, request->getTag(), json_object_to_json_string_ext(reply, JSON_C_TO_STRING_PLAIN),
                   std::this_thread::get_id(), engine::Director::sharedDirector()->getTotalFrames(),
                   shell_host::recordedCalls().size()});
}

void RecordingDelegate::onHttpRequestError(TKHttpRequest* request, const char* error) {
  heard.push_back({false, request->getTag(), error, std::this_thread::get_id(),
                   engine::Director::sharedDirector()->getTotalFrames(), shell_host::recordedCalls().size()});
}

TKHttpRequest* makeRequest(const std::string& url, int tag, TKHttpRequestDelegate* delegate, bool showHint) {
  auto* request = new TKHttpRequest();
  request->autorelease();
  request->setMethod("POST");
  request->setUrl(url.c_str());
  request->setBody("p0=1001");
  request->setTag(tag);
  request->setDelegate(delegate);
  request->setShowHint(showHint);
  return request;
}

bool pumpFramesUntil(const std::function<bool()>& done, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    engine::Director::sharedDirector()->step(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void pumpFramesFor(int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  pumpFramesUntil([end] { return std::chrono::steady_clock::now() > end; }, ms + 1000);
}

std::vector<std::string> shellCallsWithArgs(const std::vector<std::string>& methods) {
  std::vector<std::string> calls;
  for (const shell_host::ShellCall& call : shell_host::recordedCalls()) {
    if (std::find(methods.begin(), methods.end(), call.method) != methods.end()) {
      calls.push_back(call.method + "(" + call.args + ")");
    }
  }
  return calls;
}

std::vector<std::string> shellCallsOf(const std::vector<std::string>& methods) {
  std::vector<std::string> calls;
  for (const shell_host::ShellCall& call : shell_host::recordedCalls()) {
    if (std::find(methods.begin(), methods.end(), call.method) != methods.end()) calls.push_back(call.method);
  }
  return calls;
}

std::vector<std::string> busyIndicatorCalls() { return shellCallsOf({"showBroadsword", "stopBroadsword"}); }

std::vector<std::string> addedHeaderLines(const std::vector<std::string>& lines) {
  static const char* const kOwn[] = {"Host: ", "Accept: ", "Content-Length: ", "Content-Type: "};
  std::vector<std::string> added;
  for (const std::string& line : lines) {
    bool own = false;
    for (const char* prefix : kOwn) own = own || line.rfind(prefix, 0) == 0;
    if (!own) added.push_back(line);
  }
  return added;
}

int closedLoopbackPort() {
  // bind an ephemeral port, note it, and let it go
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);
  return ntohs(address.sin_port);
}

}  // namespace net_test
