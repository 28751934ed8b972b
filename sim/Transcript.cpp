#include "sim/Transcript.h"

#include "host/shell/JvmHost.h"

namespace sim {

void printShellCalls(std::ostream& out) {
  const auto calls = shell_host::recordedCalls();
  out << "shell calls: " << calls.size() << "\n";
  for (const auto& call : calls) out << "  " << call.className << "." << call.method << "(" << call.args << ")\n";
}

void printServerRequests(const SimContext& context, std::ostream& out) {
  if (!context.server) {
    out << "server requests: not visible (the server runs in another process)\n";
    return;
  }
  const auto requests = context.server->requests();
  out << "server requests: " << requests.size() << "\n";
  for (const auto& request : requests) {
    out << "  " << request.method << " " << request.path << "  headers:";
    for (const auto& line : request.headerLines) out << " " << line.substr(0, line.find(':'));
    out << "\n";
  }
}

}  // namespace sim
