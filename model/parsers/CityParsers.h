// Parsers of a player's territory: the main city, auxiliary cities, sub-cities,
// the home city's buildings and a producing building's output. The contract of
// UserParsers.h holds. Each city record and every training or producing
// building gets `timestamp` from the local clock at parse.
#pragma once

#include <google/protobuf/repeated_ptr_field.h>

#include "model/dorvamodel.pb.h"

struct json_object;

namespace dorva_model {

// The officer and the lord are parsed when their ids are 1 or more, or -100.
void parseMainCity(MainCity* city, const void* json);
void parseAuxiliaryCity(AuxiliaryCity* city, const void* json);
// The robbing record is always present; its fields only when the reply has one.
void parseSubCity(SubCity* city, const void* json);
// Kind 803 trains an officer, kinds 801 to 829 produce output; other kinds get
// only their id, kind and position.
void parseBuilding(Building* building, const void* json);
void parseOutput(Building_Output* output, const void* json);

// Appends a building for each element of the array whose kind ("itemXmlId")
// is 1 or more, in order; other elements (null ones too) add nothing.
void appendBuildingsOfKnownKind(google::protobuf::RepeatedPtrField<Building>* list, const json_object* array);

}  // namespace dorva_model
