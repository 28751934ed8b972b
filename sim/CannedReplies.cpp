/*
 * Reads a route's reply text from disk and, for a single screen, hands an altered copy to the
 * embedded server. The file itself is never written.
 */
#include "sim/CannedReplies.h"

#include <fstream>
#include <sstream>

#include "host/server/FakeGameServer.h"
#include "sim/SimContext.h"

namespace sim {

std::string cannedReply(const char* service, const char* method) {
  std::ifstream file(server_host::cannedDataDir() + "/" + service + "/" + method + ".json");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

StepResult changeCannedReply(SimContext& context, const char* service, const char* method,
                             const std::function<bool(json_object* reply, std::string& detail)>& change) {
  if (!context.server) return {StepOutcome::NotAvailable, "another server answers"};
  const std::string route = std::string(service) + "/" + method;
  json_object* reply = json_tokener_parse(cannedReply(service, method).c_str());
  // A route without a file reads as empty text, which parses to null and ends here, as does valid
  // JSON of another type, such as an array.
  if (!reply || !json_object_is_type(reply, json_type_object)) {
    if (reply) json_object_put(reply);
    return {StepOutcome::Failed, "the canned reply of " + route + " is no JSON object"};
  }
  std::string detail;
  if (!change(reply, detail)) {
    json_object_put(reply);
    return {StepOutcome::Failed, detail};
  }
  // The serialized text belongs to reply, so the object is released only after the server has been
  // given it.
  context.server->setReply(service, method, json_object_to_json_string_ext(reply, JSON_C_TO_STRING_PLAIN));
  json_object_put(reply);
  return {StepOutcome::Done, route + ": " + detail};
}

}  // namespace sim
