// The steps of the guide screen's row in the screen table: the player drags
// the own city's first building (item id 2) into view beside the main city,
// and the shell's newcomer guide asks for its markers (the showNewGuide
// native).
#pragma once

#include "sim/SimStep.h"

namespace sim {

// A drag of the map down and to the left: building 2 on the grid's top
// corner comes into the window above the main city's barracks.
StepResult dragToTheFirstBuilding(SimContext& context);
// showNewGuide with the steps 10 and 11 through the JVM, then 0.4 s of frames:
// the arrows on building 2 and on the main city's barracks bob.
StepResult showGuideSteps(SimContext& context);

}  // namespace sim
