#include "host/server/RawHttpCapture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace server_host {

namespace {

const char kHeaderEnd[] = "\r\n\r\n";
const int kPollMs = 20;

std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The value of a header (name matched without case) in the raw header block.
std::string headerValue(const std::string& head, const std::string& name) {
  const std::string lower = lowered(head);
  const std::string key = "\r\n" + lowered(name) + ":";
  const size_t at = lower.find(key);
  if (at == std::string::npos) return {};
  size_t begin = at + key.size();
  const size_t end = head.find("\r\n", begin);
  while (begin < end && (head[begin] == ' ' || head[begin] == '\t')) ++begin;
  return head.substr(begin, end - begin);
}

void sendAll(int fd, const std::string& data) {
  size_t sent = 0;
  while (sent < data.size()) {
    const ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<size_t>(n);
  }
}

}  // namespace

const char RawHttpCapture::kDefaultResponse[] =
    "HTTP/1.1 200 OK\r\n"
    "Content-Type: application/json\r\n"
    "Content-Length: 12\r\n"
    "Connection: close\r\n"
    "\r\n"
    "{\"status\":2}";

struct RawHttpCapture::State {
  const std::string response;
  int listenFd = -1;
  int port = 0;
  std::thread worker;
  std::atomic<bool> stopping{false};

  // Guarded by mutex: written by the worker, read by the test.
  mutable std::mutex mutex;
  mutable std::condition_variable changed;
  std::string received;
  bool complete = false;

  explicit State(std::string reply) : response(std::move(reply)) {}
  void serveOne();
  // True once the received bytes hold a whole request; headEnd is where the headers end (npos before).
  bool requestComplete(size_t& headEnd) const;
  bool waitReadable(int fd) const;
};

bool RawHttpCapture::State::waitReadable(int fd) const {
  pollfd p{fd, POLLIN, 0};
  while (!stopping) {
    const int n = poll(&p, 1, kPollMs);
    if (n > 0) return true;
    if (n < 0) return false;
  }
  return false;
}

bool RawHttpCapture::State::requestComplete(size_t& headEnd) const {
  headEnd = received.find(kHeaderEnd);
  if (headEnd == std::string::npos) return false;
  const std::string length = headerValue(received.substr(0, headEnd + 2), "Content-Length");
  const size_t bodyLength = length.empty() ? 0 : std::strtoul(length.c_str(), nullptr, 10);
  return received.size() >= headEnd + 4 + bodyLength;
}

void RawHttpCapture::State::serveOne() {
  // accept the one connection
  if (!waitReadable(listenFd)) return;
  const int fd = accept(listenFd, nullptr, nullptr);
  if (fd < 0) return;

  // keep every byte until the request is whole or the peer is gone
  bool continueSent = false;
  char buffer[4096];
  for (;;) {
    if (!waitReadable(fd)) break;
    const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    std::unique_lock<std::mutex> lock(mutex);
    received.append(buffer, static_cast<size_t>(n));
    size_t headEnd = 0;
    if (requestComplete(headEnd)) break;
    // a client waiting for "100 Continue" gets it, as from any HTTP/1.1 server
    if (headEnd != std::string::npos && !continueSent &&
        lowered(headerValue(received.substr(0, headEnd + 2), "Expect")) == "100-continue") {
      continueSent = true;
      lock.unlock();
      sendAll(fd, "HTTP/1.1 100 Continue\r\n\r\n");
    }
  }

  // answer, close, and tell the waiting test
  sendAll(fd, response);
  shutdown(fd, SHUT_RDWR);
  close(fd);
  std::lock_guard<std::mutex> lock(mutex);
  complete = true;
  changed.notify_all();
}

RawHttpCapture::RawHttpCapture(std::string response) : state_(std::make_unique<State>(std::move(response))) {}

RawHttpCapture::~RawHttpCapture() {
  state_->stopping = true;
  if (state_->worker.joinable()) state_->worker.join();
  if (state_->listenFd >= 0) close(state_->listenFd);
}

bool RawHttpCapture::start() {
  State& s = *state_;
  if (s.listenFd >= 0) return false;
  s.listenFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s.listenFd < 0) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (bind(s.listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(s.listenFd, 1) != 0 ||
      getsockname(s.listenFd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(s.listenFd);
    s.listenFd = -1;
    return false;
  }
  s.port = ntohs(address.sin_port);
  s.worker = std::thread([&s] { s.serveOne(); });
  return true;
}

int RawHttpCapture::port() const { return state_->port; }

std::string RawHttpCapture::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

bool RawHttpCapture::waitForRequest(int timeoutMs) const {
  std::unique_lock<std::mutex> lock(state_->mutex);
  return state_->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return state_->complete; });
}

std::string RawHttpCapture::bytes() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->received;
}

std::string RawHttpCapture::requestLine() const {
  const std::string all = bytes();
  return all.substr(0, all.find("\r\n"));
}

std::vector<std::string> RawHttpCapture::headerLines() const {
  const std::string all = bytes();
  const size_t headEnd = all.find(kHeaderEnd);
  std::vector<std::string> lines;
  if (headEnd == std::string::npos) return lines;
  size_t at = all.find("\r\n");
  while (at < headEnd) {
    const size_t next = all.find("\r\n", at + 2);
    lines.push_back(all.substr(at + 2, next - at - 2));
    at = next;
  }
  return lines;
}

std::string RawHttpCapture::body() const {
  const std::string all = bytes();
  const size_t headEnd = all.find(kHeaderEnd);
  return headEnd == std::string::npos ? std::string() : all.substr(headEnd + 4);
}

}  // namespace server_host
