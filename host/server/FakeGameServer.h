// The fake game server: answers the core's POSTs on 127.0.0.1 from canned JSON
// replies and records every request it sees.
//
// Threads: httplib serves each connection on a worker thread of its own pool;
// the test (or the sim) calls every member below from its own thread. The
// record, the registered replies and the failures are shared by both sides and
// guarded by one mutex inside the server.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace server_host {

// One POST as the server parsed it.
struct RecordedRequest {
  std::string method;
  std::string path;
  // "Name: value", names spelt as sent. httplib keeps no arrival order (the
  // lines come sorted by name); a test that proves order uses RawHttpCapture.
  std::vector<std::string> headerLines;
  std::string body;
};

// What a route does instead of (or before) its normal answer.
struct Failure {
  int stallMs = 0;              // wait this long before answering or dropping
  int status = 0;               // answer this HTTP status with an empty body; 0 = normal answer
  bool dropConnection = false;  // close the connection without any reply
};

// The folder of the canned replies kept in the source tree (host/server/data).
std::string cannedDataDir();

class FakeGameServer {
 public:
  // Routes are POST <basePath><service>/<method>; the canned reply of a route is
  // the file <dataDir>/<service>/<method>.json. basePath gets its leading and
  // trailing "/" added when missing.
  explicit FakeGameServer(std::string dataDir = cannedDataDir(), std::string basePath = "/dorva/");
  ~FakeGameServer();
  FakeGameServer(const FakeGameServer&) = delete;
  FakeGameServer& operator=(const FakeGameServer&) = delete;

  // Binds 127.0.0.1 (port 0: an ephemeral port) and serves on a thread of its
  // own; false when the port cannot be bound or the server already runs.
  bool start(int port = 0);
  // Interrupts stalled answers, stops serving and joins the threads.
  void stop();
  int port() const;
  // "http://127.0.0.1:<port><basePath>": what a login hands the core.
  std::string baseUrl() const;

  // A reply registered here wins over the route's file.
  void setReply(const std::string& service, const std::string& method, std::string json);
  void clearReplies();

  // A route's own failure wins over the one set for all routes.
  void setFailure(const std::string& service, const std::string& method, Failure failure);
  void setFailureForAll(Failure failure);
  void clearFailures();

  std::vector<RecordedRequest> requests() const;
  void clearRequests();
  // Waits until at least count requests are recorded; false on time-out.
  bool waitForRequests(size_t count, int timeoutMs) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace server_host
