// The end of a run's transcript: what the shell was asked to do and what the
// game server was sent. Request bodies never appear (they carry tokens and
// signatures), nor do header values: only each request's path and header names.
// A long text the shell was handed is shown by its length.
#pragma once

#include <ostream>

#include "sim/SimContext.h"

namespace sim {

void printShellCalls(std::ostream& out);
void printServerRequests(const SimContext& context, std::ostream& out);

}  // namespace sim
