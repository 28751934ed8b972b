// The bonus an officer's equipment adds to one of its values (hit points,
// attack, defence): the first equipment whose entry in the item table has the
// wanted "backSubType" gives L + v (1 + 0.02 L^2 + 0.05 L), L its level and v
// the entry's "value", a quarter of that when its durability is 0 or less;
// later equipment is not looked at. Entries without a "backSubType" or a
// "value" are passed over.
//
// Rendering thread (the property-list cache's).
#pragma once

namespace dorva_model {
class Officer;
}
namespace engine {
class Dictionary;
class String;
}  // namespace engine

// How the entry's "value" text reads: as an integer or as a decimal number.
enum class BonusValue { Integer, Decimal };

double equipmentBonus(const dorva_model::Officer& officer, const engine::Dictionary* table, const char* subType,
                      BonusValue read);
