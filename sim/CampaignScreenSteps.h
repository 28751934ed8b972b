// The steps of the campaign row in the screen table.
#pragma once

#include "sim/SimStep.h"

namespace sim {

// The shell's campaign entrance; frames until the main city's reply opened
// the campaign scene and the guarding figures stand.
StepResult enterCampaign(SimContext& context);
// The player drags the map 40 points to the left, so that city 3 stands
// left of the middle and its tip opens toward the locked cities.
StepResult dragCampaignLeft(SimContext& context);
// A finger held 0.9 s on city 3, the next to attack, until its tip shows.
StepResult holdCampaignCity(SimContext& context);

}  // namespace sim
