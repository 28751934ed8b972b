// The steps of the gain row in the screen table: the output buildings and the
// training platform of the own city under the player's finger.
#pragma once

#include "sim/SimStep.h"

namespace sim {

// Preparation: the login's reply puts the output buildings and the training
// platform on the free rows below the main city, where one window shows them
// all with the platform's tip, adds a 809 and a 810, and lets no animal out.
StepResult outputBuildingsInTheOpen(SimContext& context);
// The player drags the map until the output buildings and the training
// platform stand in the window.
StepResult showOutputBuildings(SimContext& context);
// A tap on the building with two generations open: its work animation, the
// generate request, the product picture and the star of one generation left.
StepResult tapGeneratingBuilding(SimContext& context);
// A tap on the building whose output waits: the harvest request, and its
// reply's "+N" starting to rise.
StepResult tapHarvestableBuilding(SimContext& context);
// The player puts a finger on the training platform and keeps it there past
// the long press: its tip stands on the control panel.
StepResult holdTrainingPlatform(SimContext& context);

}  // namespace sim
