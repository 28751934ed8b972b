// A dorva-sim run is a list of steps, run in order; each says what it did.
// A later part of the core adds its step to the list in SimSteps.cpp.
#pragma once

#include <string>
#include <vector>

#include "sim/SimContext.h"

namespace sim {

enum class StepOutcome {
  Done,
  NotAvailable,  // the core cannot do this yet; the run goes on
  Failed,        // the run stops and dorva-sim exits with an error
};

struct StepResult {
  StepOutcome outcome;
  std::string detail;
};

struct SimStep {
  const char* name;
  StepResult (*run)(SimContext&);
};

const std::vector<SimStep>& simSteps();

}  // namespace sim
