// The steps of the subcity row in the screen table: the own city's sub-city
// lots in their states and its auxiliary cities, under the player's finger.
#pragma once

#include "sim/SimStep.h"

namespace sim {

// Preparation: the login's reply gives the own city four lots (one owned with
// its officer, a ripe bubble and its income due; ruins; bandits; an empty
// one) and three auxiliary cities (garrisoned, occupied by another lord,
// under truce) on the free rows above the main city, and lets no animal out.
StepResult subCitiesAroundTheMainCity(SimContext& context);
// The player drags the map until the lots and the auxiliary cities stand in
// the window.
StepResult showSubCities(SimContext& context);
// A tap on the ruins: the clean request, and with its reply the clearing
// effect and the fame pop-up.
StepResult tapRuins(SimContext& context);
// The player puts a finger on the owned lot and keeps it there past the long
// press: its tip box stands on the control panel.
StepResult holdOwnedLot(SimContext& context);

}  // namespace sim
