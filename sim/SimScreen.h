// The screens of dorva-sim: one row each in the table of SimScreens.cpp, the
// one place a screen is added. A row is a name (the --screen option and the
// picture dorva-sim-NAME.png), a one-line description (--list-screens), the
// steps that prepare the run (canned replies of the fake server, shell
// answers; they run once the server and the JVM are up, before the login)
// and the steps that reach the screen once the home screen stands.
//
// A step drives the core the way the shell and the player would: natives
// through the real JVM, touches through the renderer's touch natives in view
// coordinates, canned server replies, frames of Director::step (SimDriver.h).
// It never calls drawing code or a screen's members directly. A step the core
// cannot do yet answers StepOutcome::NotAvailable and the run goes on.
#pragma once

#include <string>
#include <vector>

#include "sim/SimStep.h"

namespace sim {

struct SimScreen {
  const char* name;
  const char* description;
  std::vector<SimStep> preparation;
  std::vector<SimStep> steps;
};

// In the order --list-screens prints and --screen all runs them.
const std::vector<SimScreen>& simScreens();
// Null for a name that is not in the table.
const SimScreen* findScreen(const std::string& name);

}  // namespace sim
