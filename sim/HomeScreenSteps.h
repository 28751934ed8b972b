// The steps of the home screens' rows in the screen table.
#pragma once

#include "sim/SimStep.h"

namespace sim {

// Preparation: the shell reports the small asset class (32), as a phone with
// a small screen does.
StepResult smallAssetClass(SimContext& context);

}  // namespace sim
