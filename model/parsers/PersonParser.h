// Parser of the visited player: identity, cities, buildings, protection and a
// few counters. The contract of UserParsers.h holds.
#pragma once

#include "model/dorvamodel.pb.h"

namespace dorva_model {

// Buildings whose kind is below 1 are left out of `buildingList`.
void parsePerson(Person* person, const void* json);

}  // namespace dorva_model
