// A dorva-sim run is a list of steps, run in order; each says what it did.
// The steps every screen shares are in SimSteps.cpp; a screen's own steps
// are rows of the screen table (SimScreen.h).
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

// Embedded server (or --server) and the JVM with the shell: before a screen's
// preparation, which may set canned replies and shell answers.
const std::vector<SimStep>& startSteps();
// Resource path, renderer start, platform login and frames until the home
// screen stands: after the preparation, before the screen's own steps.
const std::vector<SimStep>& homeSteps();
// The frame written as dorva-sim-NAME.png: the last step of every screen.
const SimStep& screenshotStep();

}  // namespace sim
