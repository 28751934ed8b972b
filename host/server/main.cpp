// dorva-fake-server: the fake game server on its own, for running the core or
// the sim against a server in another process.
//   dorva-fake-server [--port N] [--data DIR] [--base PATH]
// Prints the base URL once it listens, serves until SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/server/FakeGameServer.h"

namespace {

void usage() { std::fprintf(stderr, "usage: dorva-fake-server [--port N] [--data DIR] [--base PATH]\n"); }

}  // namespace

int main(int argc, char** argv) {
  // options
  int port = 0;
  std::string data = server_host::cannedDataDir();
  std::string base = "/dorva/";
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--port") == 0 && hasValue) {
      char* end = nullptr;
      const long value = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || value < 0 || value > 65535) {
        usage();
        return 2;
      }
      port = static_cast<int>(value);
    } else if (std::strcmp(argv[i], "--data") == 0 && hasValue) {
      data = argv[++i];
    } else if (std::strcmp(argv[i], "--base") == 0 && hasValue) {
      base = argv[++i];
    } else {
      usage();
      return 2;
    }
  }

  // the signals are taken by sigwait below, on this thread only
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  server_host::FakeGameServer server(data, base);
  if (!server.start(port)) {
    std::fprintf(stderr, "dorva-fake-server: cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  std::printf("dorva-fake-server: serving %s from %s\n", server.baseUrl().c_str(), data.c_str());
  std::fflush(stdout);

  int received = 0;
  sigwait(&signals, &received);
  server.stop();
  return 0;
}
