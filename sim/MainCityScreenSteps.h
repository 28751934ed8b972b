// The steps of the main city's rows in the screen table.
#pragma once

#include "sim/SimStep.h"

namespace sim {

// The player taps the income ingot over the official residence; the frames
// run until the collection's reply took it away.
StepResult tapIngot(SimContext& context);
// The player puts a finger on the official residence and keeps it there past
// the long press: the tip and the truce countdown stand on the root layer.
StepResult holdResidence(SimContext& context);

}  // namespace sim
