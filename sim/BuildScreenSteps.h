// The steps of the build screen's row in the screen table: the shell's build
// button and build bar through their natives, the player's taps through the
// renderer's touch natives.
#pragma once

#include "sim/SimStep.h"

namespace sim {

// enterBuildingModeNative: the build bar (showBuild) and the grid overlay.
StepResult enterBuildMode(SimContext& context);
// buildingSelectedNative(875): a one-cell gold decoration, hidden until placed.
StepResult selectDecoration(SimContext& context);
// A drag through the touch natives that brings the grid into the window
// (in build mode a drag off the new building pans the map).
StepResult panToGrid(SimContext& context);
// A tap on the free cell nearest the window's middle shows it there on a
// green footprint.
StepResult tapFreeCell(SimContext& context);
// A second tap on it asks the shell to confirm (code 60011).
StepResult tapNewBuilding(SimContext& context);

}  // namespace sim
