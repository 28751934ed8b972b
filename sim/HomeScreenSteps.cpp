#include "sim/HomeScreenSteps.h"

#include "host/shell/JvmHost.h"

namespace sim {

StepResult smallAssetClass(SimContext&) {
  shell_host::setAnswer("getSCKARDPath", "32");
  return {StepOutcome::Done, "the shell's getSCKARDPath answers 32"};
}

}  // namespace sim
