// Parsers of an officer with its star rank and skill enhancement, of an
// equipment record and of an item count. The contract of UserParsers.h holds.
#pragma once

#include "model/dorvamodel.pb.h"

namespace dorva_model {

// Every number is present after the parse; the star rank, the enhancement,
// the battle-room fields and the name only when the reply has them.
// `timestamp` is the local clock at parse.
void parseOfficer(Officer* officer, const void* json);
void parseSkillEnhance(Officer_SkillEnhance* enhance, const void* json);
void parseEquip(Equip* equip, const void* json);
// Writes both fields of the item without clearing it first.
void parseItem(Item* item, const void* json);

}  // namespace dorva_model
