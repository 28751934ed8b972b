// The steps of the war-room and arena rows in the screen table.
#pragma once

#include "sim/SimStep.h"

namespace sim {

// The shell's level choice of level 3, frames until the room's five figures stand.
StepResult chooseWarLevel(SimContext& context);
// A finger held 0.6 s on the own officer's stronghold (2), then lifted.
StepResult holdOwnStronghold(SimContext& context);
// The shell's arena entrance, frames until the figures and the score stand.
StepResult enterArena(SimContext& context);
// A tap on the troop-order button.
StepResult tapTroopOrder(SimContext& context);
// The troop-order dialog answers 4 fights left, naming the arena by the
// handle it was given.
StepResult answerFightLimit(SimContext& context);

}  // namespace sim
