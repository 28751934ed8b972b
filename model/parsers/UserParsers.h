// Parsers of a player's public identity: the own account's user, the visited
// player, a city's lord and a sub-city's owner.
//
// Every parser of this folder takes the record to fill (never null) and an
// untyped pointer to a json-c object that the caller owns; it clears the record
// (unless said otherwise), fills it, keeps no reference to the JSON and never
// fails. Thread: the rendering thread, without a lock.
#pragma once

#include "model/dorvamodel.pb.h"

namespace dorva_model {

// Also creates the VIP record, read only when the reply carries "vip".
void parseUser(User* user, const void* json);
void parseUserProperty(User_UserProperty* property, const void* json);

}  // namespace dorva_model
