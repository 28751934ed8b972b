// The steps of the home screens' rows in the screen table.
#pragma once

#include "sim/SimStep.h"

namespace sim {

// Preparation: the shell reports the small asset class (32), as a phone with
// a small screen does.
StepResult smallAssetClass(SimContext& context);

// A tap on the auxiliary city through the renderer's touch natives, at a point
// that it (and no sprite offered the touch before it) takes, then frames past
// the menu's 0.3 s fly-out.
StepResult tapAuxiliaryCity(SimContext& context);

}  // namespace sim
