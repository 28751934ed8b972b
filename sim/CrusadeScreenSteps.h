// The steps of the crusade's row in the screen table: the shell's entrance
// and a finger held on a city through the renderer's touch natives.
#pragma once

#include "sim/SimStep.h"

namespace sim {

// MyMilitaryPlanView.showBattlefield(0), frames until the canned enemies'
// four figures stand.
StepResult enterCrusade(SimContext& context);
// A finger held 0.9 s on city 3 (past the long press): its tip shows.
StepResult holdCrusadeCity(SimContext& context);

}  // namespace sim
