#include "sim/Transcript.h"

#include <string>

#include "host/shell/JvmHost.h"
#include "platform/requests/RequestOperations.h"

namespace sim {

namespace {

// The values p1 and p2 of a game action's body where the caller's arguments
// give them (a level, a room, an officer id): never a token, a stored login
// text or a signature, and nothing of the user-information requests.
std::string argumentValues(const std::string& path, const std::string& body) {
  using dorva_requests::Source;
  for (const dorva_requests::RequestOperation& operation : dorva_requests::requestOperations()) {
    if (operation.replier != dorva_requests::Replier::Caller) continue;
    const std::string route = std::string("/") + operation.service + "/" + operation.method;
    if (path.size() < route.size() || path.compare(path.size() - route.size(), route.size(), route) != 0) continue;
    std::string shown;
    for (size_t index : {size_t{1}, size_t{2}}) {
      if (operation.params[index].source != Source::Argument) continue;
      const std::string key = "p" + std::to_string(index) + "=";
      const size_t at = body.find(key);
      if (at != 0 && (at == std::string::npos || body[at - 1] != '&')) continue;
      const size_t end = body.find('&', at);
      shown += " " + body.substr(at, end == std::string::npos ? std::string::npos : end - at);
    }
    return shown;
  }
  return "";
}

// A quoted text argument longer than this is shown by its length only, as
// text[N bytes] (a battle report handed back to the shell, say).
constexpr size_t kLongText = 2048;

// The arguments as the shell recorded them, long texts shortened. Inside a
// quoted text a backslash escapes the next character.
std::string shortenLongTexts(const std::string& args) {
  std::string shown;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != '"') {
      shown += args[i];
      continue;
    }
    size_t end = i + 1;
    size_t bytes = 0;
    for (; end < args.size() && args[end] != '"'; ++end, ++bytes) {
      if (args[end] == '\\') ++end;
    }
    if (bytes > kLongText) {
      shown += "text[" + std::to_string(bytes) + " bytes]";
    } else {
      shown += args.substr(i, end + 1 - i);
    }
    i = end;
  }
  return shown;
}

}  // namespace

void printShellCalls(std::ostream& out) {
  const auto calls = shell_host::recordedCalls();
  out << "shell calls: " << calls.size() << "\n";
  for (const auto& call : calls) {
    out << "  " << call.className << "." << call.method << "(" << shortenLongTexts(call.args) << ")\n";
  }
}

void printServerRequests(const SimContext& context, std::ostream& out) {
  if (!context.server) {
    out << "server requests: not visible (the server runs in another process)\n";
    return;
  }
  const auto requests = context.server->requests();
  out << "server requests: " << requests.size() << "\n";
  for (const auto& request : requests) {
    out << "  " << request.method << " " << request.path << argumentValues(request.path, request.body) << "  headers:";
    for (const auto& line : request.headerLines) out << " " << line.substr(0, line.find(':'));
    out << "\n";
  }
}

}  // namespace sim
