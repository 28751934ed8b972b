// The officer's effective attack and defence in battle: the base raised by
// its enhancement rate, plus the rate-raised bonus of its first attack or
// defence equipment of "equips.plist".
#include "model/IntRange.h"
#include "model/dorvamodel.pb.h"
#include "officers/DVEquipmentBonus.h"
#include "officers/DVOfficerSprite.h"
#include "platform/services/DVPlistFileCache.h"

namespace {

int effective(int base, float rate, const dorva_model::Officer& officer, const char* subType) {
  const float raised = static_cast<float>(base) * (1 + rate);
  const engine::Dictionary* equips = DVPlistFileCache::sharedPlistFileCache()->dictionaryFromPlistFile("equips.plist");
  const double bonus = equipmentBonus(officer, equips, subType, BonusValue::Decimal);
  return clampToInt(static_cast<double>(raised) + (1 + static_cast<double>(rate)) * bonus);
}

}  // namespace

int DVOfficerSprite::realAttack(dorva_model::Officer officer) {
  return effective(officer.attack(), officer.skillenhance().attackenhancerate(), officer, "attack");
}

int DVOfficerSprite::realDefence(dorva_model::Officer officer) {
  return effective(officer.defence(), officer.skillenhance().defenceenhancerate(), officer, "defense");
}
