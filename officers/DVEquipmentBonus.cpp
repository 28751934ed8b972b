/*
 * Finds an officer's first piece of equipment whose table entry has the wanted subtype and
 * computes its bonus from level, value and durability.
 */
#include "officers/DVEquipmentBonus.h"

#include "citymap/DVDataDictionaries.h"
#include "host/engine/Dictionary.h"
#include "host/engine/String.h"
#include "model/dorvamodel.pb.h"

namespace {

const engine::String* textOf(const engine::Dictionary* entry, const char* key) {
  // Null covers a missing entry, a missing key and a value that is not a string; the loop skips
  // all three.
  return entry ? dynamic_cast<const engine::String*>(entry->objectForKey(key)) : nullptr;
}

}  // namespace

double equipmentBonus(const dorva_model::Officer& officer, const engine::Dictionary* table, const char* subType,
                      BonusValue read) {
  for (const dorva_model::Equip& equip : officer.equiplist()) {
    engine::Dictionary* entry = dataEntry(table, equip.xmlid());
    const engine::String* type = textOf(entry, "backSubType");
    const engine::String* value = textOf(entry, "value");
    if (!type || !value || type->getString() != subType) continue;
    const double v = read == BonusValue::Integer ? value->intValue() : value->doubleValue();
    const double level = equip.level();
    // With level 10 and v 4: 10 + 4 * (1 + 2 + 0.5) = 24; at durability 0 a quarter of it, 6.
    const double bonus = level + v * (1 + 0.02 * level * level + 0.05 * level);
    return equip.durability() <= 0 ? bonus * 0.25 : bonus;
  }
  return 0;
}
