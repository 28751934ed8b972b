#include "host/server/FakeGameServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "host/server/ConnectionDrop.h"

namespace server_host {

namespace {

const char kHost[] = "127.0.0.1";
// How long start() waits for the listening loop to run.
constexpr int kStartWaitMs = 5000;

std::string routeKey(const std::string& service, const std::string& method) {
  return service + "/" + method;
}

// Service and method names become file names: letters, digits and "_" only,
// so a request path can never reach outside the data folder.
bool isPlainName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

std::string normalisedBasePath(std::string base) {
  if (base.empty() || base.front() != '/') base.insert(base.begin(), '/');
  if (base.back() != '/') base.push_back('/');
  return base;
}

std::optional<std::string> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// httplib listens with a backlog of 5, so a burst of clients connecting at
// once loses SYNs and waits a second for the retry; the listening socket gets
// the system's usual backlog instead.
class LoopbackHttpServer : public httplib::Server {
 public:
  void widenBacklog() { ::listen(svr_sock_, SOMAXCONN); }
};

}  // namespace

std::string cannedDataDir() { return DORVA_SERVER_DATA_DIR; }

struct FakeGameServer::State {
  const std::string dataDir;
  const std::string basePath;
  LoopbackHttpServer http;
  std::thread listener;
  int port = 0;

  // Guarded by mutex: shared between the caller's thread and httplib's workers.
  mutable std::mutex mutex;
  mutable std::condition_variable changed;  // a request was recorded, or stopping was set
  bool stopping = false;
  std::vector<RecordedRequest> record;
  std::map<std::string, std::string> replies;
  std::map<std::string, Failure> failures;
  std::optional<Failure> failureForAll;

  State(std::string dir, std::string base) : dataDir(std::move(dir)), basePath(normalisedBasePath(std::move(base))) {}

  void handle(const httplib::Request& req, httplib::Response& res);
  void recordRequest(const httplib::Request& req);
  Failure failureFor(const std::string& key) const;
  // Sleeps up to ms, cut short by stop(); false when the server is stopping.
  bool stall(int ms) const;
  std::optional<std::string> replyFor(const std::string& service, const std::string& method) const;
};

void FakeGameServer::State::recordRequest(const httplib::Request& req) {
  RecordedRequest entry{req.method, req.path, {}, req.body};
  for (const auto& [name, value] : req.headers) entry.headerLines.push_back(name + ": " + value);
  std::lock_guard<std::mutex> lock(mutex);
  record.push_back(std::move(entry));
  changed.notify_all();
}

Failure FakeGameServer::State::failureFor(const std::string& key) const {
  std::lock_guard<std::mutex> lock(mutex);
  auto it = failures.find(key);
  if (it != failures.end()) return it->second;
  return failureForAll.value_or(Failure{});
}

bool FakeGameServer::State::stall(int ms) const {
  std::unique_lock<std::mutex> lock(mutex);
  changed.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping; });
  return !stopping;
}

std::optional<std::string> FakeGameServer::State::replyFor(const std::string& service,
                                                           const std::string& method) const {
  {
    std::lock_guard<std::mutex> lock(mutex);
    auto it = replies.find(routeKey(service, method));
    if (it != replies.end()) return it->second;
  }
  return readFile(dataDir + "/" + service + "/" + method + ".json");
}

void FakeGameServer::State::handle(const httplib::Request& req, httplib::Response& res) {
  recordRequest(req);

  // the route: <basePath><service>/<method>, nothing more
  std::string service, method;
  if (req.path.compare(0, basePath.size(), basePath) == 0) {
    const std::string rest = req.path.substr(basePath.size());
    const size_t slash = rest.find('/');
    if (slash != std::string::npos) {
      service = rest.substr(0, slash);
      method = rest.substr(slash + 1);
    }
  }
  const std::string key = routeKey(service, method);

  // the failure set for this route, or for all routes
  const Failure failure = failureFor(key);
  if (failure.stallMs > 0 && !stall(failure.stallMs)) {
    dropConnection(req.local_port, req.remote_port);
    return;
  }
  if (failure.dropConnection) {
    dropConnection(req.local_port, req.remote_port);
    return;
  }
  if (failure.status != 0) {
    res.status = failure.status;
    return;
  }

  // the canned answer
  std::optional<std::string> reply;
  if (isPlainName(service) && isPlainName(method)) reply = replyFor(service, method);
  if (!reply) {
    res.status = 404;
    return;
  }
  res.status = 200;
  res.set_content(*reply, "application/json;charset=UTF-8");
}

FakeGameServer::FakeGameServer(std::string dataDir, std::string basePath)
    : state_(std::make_unique<State>(std::move(dataDir), std::move(basePath))) {
  State* state = state_.get();
  state->http.Post(".*", [state](const httplib::Request& req, httplib::Response& res) { state->handle(req, res); });
  // A client that keeps its connection open must not hold stop() for long.
  state->http.set_keep_alive_timeout(1);
}

FakeGameServer::~FakeGameServer() { stop(); }

bool FakeGameServer::start(int port) {
  State& s = *state_;
  if (s.listener.joinable()) return false;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    s.stopping = false;
  }
  if (port == 0) {
    s.port = s.http.bind_to_any_port(kHost);
    if (s.port <= 0) return false;
  } else {
    if (!s.http.bind_to_port(kHost, port)) return false;
    s.port = port;
  }
  s.http.widenBacklog();
  s.listener = std::thread([&s] { s.http.listen_after_bind(); });
  // httplib's stop() does nothing until the listening loop has started, so a
  // stop() right after start() would leave the listener blocked in accept().
  for (int waited = 0; !s.http.is_running() && waited < kStartWaitMs; ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void FakeGameServer::stop() {
  State& s = *state_;
  if (!s.listener.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    s.stopping = true;
    s.changed.notify_all();
  }
  s.http.stop();
  s.listener.join();
}

int FakeGameServer::port() const { return state_->port; }

std::string FakeGameServer::baseUrl() const {
  return std::string("http://") + kHost + ":" + std::to_string(state_->port) + state_->basePath;
}

void FakeGameServer::setReply(const std::string& service, const std::string& method, std::string json) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->replies[routeKey(service, method)] = std::move(json);
}

void FakeGameServer::clearReplies() {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->replies.clear();
}

void FakeGameServer::setFailure(const std::string& service, const std::string& method, Failure failure) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->failures[routeKey(service, method)] = failure;
}

void FakeGameServer::setFailureForAll(Failure failure) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->failureForAll = failure;
}

void FakeGameServer::clearFailures() {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->failures.clear();
  state_->failureForAll.reset();
}

std::vector<RecordedRequest> FakeGameServer::requests() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->record;
}

void FakeGameServer::clearRequests() {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->record.clear();
}

bool FakeGameServer::waitForRequests(size_t count, int timeoutMs) const {
  std::unique_lock<std::mutex> lock(state_->mutex);
  return state_->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                  [this, count] { return state_->record.size() >= count; });
}

}  // namespace server_host
