// Parsers of the own barrack: soldiers of the four troop kinds, the training
// under way and the training finished. The contract of UserParsers.h holds.
#pragma once

#include "model/dorvamodel.pb.h"

namespace dorva_model {

// `timestamp` is the local clock at parse.
void parseBarrack(Barrack* barrack, const void* json);
// A troop kind's record is present exactly when the reply names the kind.
void parseTrainingStateMap(Barrack_TrainingStateMap* map, const void* json);
void parseSoldier(Barrack_TrainingStateMap_Soldier* soldier, const void* json);

}  // namespace dorva_model
