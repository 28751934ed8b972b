// A loopback listener for the tests that must see a request's exact bytes
// (header order and spelling, which httplib does not keep): it accepts one
// connection, keeps every byte until the request is complete, answers with a
// fixed HTTP response and closes.
//
// Threads: accepting and reading run on a thread of the capture; the accessors
// may be called from any thread (the bytes are guarded by a mutex).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace server_host {

class RawHttpCapture {
 public:
  // A 200 reply carrying {"status":2}.
  static const char kDefaultResponse[];

  explicit RawHttpCapture(std::string response = kDefaultResponse);
  ~RawHttpCapture();
  RawHttpCapture(const RawHttpCapture&) = delete;
  RawHttpCapture& operator=(const RawHttpCapture&) = delete;

  // Listens on 127.0.0.1 at an ephemeral port; false when that fails.
  bool start();
  int port() const;
  // "http://127.0.0.1:<port>" followed by path.
  std::string url(const std::string& path) const;

  // Waits until a whole request (headers and Content-Length body) has arrived
  // or the peer closed; false on time-out.
  bool waitForRequest(int timeoutMs) const;
  // Everything received, byte for byte.
  std::string bytes() const;
  std::string requestLine() const;
  // The header lines in arrival order, without their CR LF.
  std::vector<std::string> headerLines() const;
  std::string body() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace server_host
