// The steps of the harvest screen's row in the screen table: the player drags
// the own city's output buildings into view and the shell's one-key harvest
// (the fastFind native) collects them all.
#pragma once

#include "sim/SimStep.h"

namespace sim {

// A drag of the map 400 points to the right: the farms on the left come into
// the window.
StepResult dragToTheOutputBuildings(SimContext& context);
// The fastFind native through the JVM, frames until its reply put the yields
// on the buildings, then 0.5 s of their pop-ups' motion.
StepResult harvestAll(SimContext& context);

}  // namespace sim
