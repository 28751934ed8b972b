// The embedded server's canned replies (host/server/data), read and changed
// for one screen: a screen's preparation gives the server another reply to a
// route, and every other screen keeps the shared canned player.
#pragma once

#include <json-c/json.h>

#include <functional>
#include <string>

#include "sim/SimStep.h"

namespace sim {

// The text of a route's canned reply; empty when there is none.
std::string cannedReply(const char* service, const char* method);
// The route's canned reply parsed, changed by `change` (which says what it
// changed, or answers false with what it missed), and set as the embedded
// server's reply to that route. Without the embedded server: NotAvailable.
StepResult changeCannedReply(SimContext& context, const char* service, const char* method,
                             const std::function<bool(json_object* reply, std::string& detail)>& change);

}  // namespace sim
