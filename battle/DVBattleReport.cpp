/*
 * Turns the JSON text of a battle into checked structures, or refuses the whole text with one
 * fixed reason. read() clears the object, parses the text and hands "battleResult" to a Reader,
 * which writes straight into the report's own fields. The sides are filled before the rounds,
 * because the soldier groups that actions name are checked against the officers' head counts.
 * Inside the Reader a null return means go on; a reason text passes up unchanged to read(), which
 * clears the half-filled report, then keeps and logs that reason.
 */
#include "battle/DVBattleReport.h"

#include <android/log.h>
#include <json-c/json.h>

#include <cstdlib>
#include <cstring>

#include "model/parsers/JsonReaders.h"
#include "model/parsers/OfficerParsers.h"

namespace json = dorva_model::json;

namespace {

const char* const kTag = "battlereport";

// The skill ids whose buff entries the replay reads.
constexpr int32_t kBuffAfterSoldierAttack = 1235;
constexpr int32_t kSkillIconSkill = 1240;

struct GroupName {
  const char* name;
  DVBattleReport::Unit slot;
};
const GroupName kGroupNames[] = {
    {"att_archer", DVBattleReport::kAttackerArchers},
    {"att_footman", DVBattleReport::kAttackerFootmen},
    {"att_rider", DVBattleReport::kAttackerRiders},
    {"att_special_wei", DVBattleReport::kAttackerSpecials},
    {"att_special_shu", DVBattleReport::kAttackerSpecials},
    {"att_special_wu", DVBattleReport::kAttackerSpecials},
    {"def_archer", DVBattleReport::kDefenderArchers},
    {"def_footman", DVBattleReport::kDefenderFootmen},
    {"def_rider", DVBattleReport::kDefenderRiders},
    {"def_special_wei", DVBattleReport::kDefenderSpecials},
    {"def_special_shu", DVBattleReport::kDefenderSpecials},
    {"def_special_wu", DVBattleReport::kDefenderSpecials},
};

// The text of a JSON string member; false when absent or of another kind.
bool stringMember(const json_object* object, const char* key, std::string* text) {
  const json_object* value = json::member(object, key);
  if (!json_object_is_type(value, json_type_string)) return false;
  text->assign(json_object_get_string(const_cast<json_object*>(value)),
               static_cast<size_t>(json_object_get_string_len(value)));
  return true;
}

// The head count of a slot's group from its side's officer record.
int32_t headCount(const dorva_model::Officer& officer, int slotInSide) {
  switch (slotInSide) {
    case 0: return officer.archernum();
    case 1: return officer.footmannum();
    case 2: return officer.ridernum();
    default: return officer.specialnum();
  }
}

}  // namespace

// Walks one parsed report into a DVBattleReport. Each step returns null when
// it succeeded, or the fixed reason of the refusal.
class DVBattleReport::Reader {
 public:
  explicit Reader(DVBattleReport& report) : m_report(report) {}

  const char* readBattle(const json_object* battle) {
    if (!stringMember(battle, "battleType", &m_report.m_battleType)) return "battleType is not a string";
    const json_object* rounds = json::arrayMember(battle, "roundResultList");
    if (!rounds) return "roundResultList is missing or not an array";
    // Large values reduce in 64 bits, so the lowest integer has a magnitude too.
    int64_t background = json::readInteger(json::member(battle, "backGround"));
    // The remainder is taken from the magnitude, so a negative number still lands on 1 to 3: -7
    // gives 7 % 3 = 1 and picture 2.
    m_report.m_backgroundPicture = static_cast<int>(std::llabs(background) % 3) + 1;
    m_report.m_attackerWon = json::readBoolean(json::member(battle, "isAttackerBattleWin"));
    // The four keys stand in the order readSide() indexes them, and the row number is the side's
    // index, 0 for the attacker.
    static const char* const kSideKeys[2][4] = {
        {"attackOfficer", "attackUser", "attackerFriendsCount", "attackHasHeroFlag"},
        {"defenceOfficer", "defenceUser", "defenderFriendsCount", "defenceHasHeroFlag"},
    };
    for (int i = 0; i < 2; ++i) {
      if (const char* refusal = readSide(battle, kSideKeys[i], &m_report.m_sides[i])) return refusal;
    }
    size_t count = json::arrayLength(rounds);
    m_report.m_rounds.reserve(count);
    for (size_t i = 0; i < count; ++i) {
      const json_object* round = json::asObject(json::arrayElement(rounds, i));
      if (!round) return "a round is not an object";
      if (const char* refusal = readRound(round)) return refusal;
    }
    return nullptr;
  }

 private:
  const char* readSide(const json_object* battle, const char* const keys[4], Side* side) {
    dorva_model::parseOfficer(&side->officer, json::objectMember(battle, keys[0]));
    if (side->officer.has_officerstar()) {
      int32_t star = side->officer.officerstar().starlevel();
      if (star < 0 || star > 3) side->officer.mutable_officerstar()->set_starlevel(0);
    }
    const json_object* user = json::objectMember(battle, keys[1]);
    side->user.id = json::readInteger(json::member(user, "id"));
    if (!json::readText(json::member(user, "name"), &side->user.name)) side->user.name.clear();
    if (!json::readText(json::member(user, "image"), &side->user.image)) side->user.image.clear();
    side->user.country = json::readInteger(json::member(user, "country"));
    side->friendsCount = json::readDouble(json::member(battle, keys[2]));
    side->heroFlag = json::readBoolean(json::member(battle, keys[3]));
    // The special soldiers' type is the country + 2, one of the six troop types.
    int64_t specialType = int64_t{side->user.country} + 2;
    // Countries -2 to 3 pass, giving types 0 to 5. The test applies only to a side that has
    // special soldiers; without them any country is accepted. Adding in 64 bits keeps the largest
    // country from overflowing.
    if (side->officer.specialnum() > 0 && (specialType < 0 || specialType > 5)) {
      return "the special soldiers' type is outside 0 to 5";
    }
    return nullptr;
  }

  const char* readRound(const json_object* object) {
    Round& round = m_report.m_rounds.emplace_back();
    round.number = json::readInteger(json::member(object, "roundNum"));
    const json_object* heads = json::arrayMember(object, "actionResultList");
    size_t chains = json::arrayLength(heads);
    round.chains.reserve(chains);
    // Counted over all chains of the round together, so two chains of 128 actions fill the limit
    // and one more action anywhere refuses the report.
    size_t actions = 0;
    for (size_t i = 0; i < chains; ++i) {
      Chain& chain = round.chains.emplace_back();
      const json_object* value = json::arrayElement(heads, i);
      // Follows the nested "next" members with a loop, not recursion. A JSON null is a null
      // pointer in json-c, so it ends the chain, and a null list entry leaves an empty chain in
      // place.
      while (value) {
        const json_object* action = json::asObject(value);
        if (!action) return "an action is not an object";
        if (++actions > kMaxActionsPerRound) return "a round has more than 256 actions";
        if (const char* refusal = readAction(action, &chain.emplace_back())) return refusal;
        value = json::member(action, "next");
      }
    }
    return nullptr;
  }

  // Checks the names and list sizes of every action, whatever its type, then fills in the rest for
  // attacks only. A move by an absent group therefore refuses the report too.
  const char* readAction(const json_object* object, Action* action) {
    std::string type;
    std::string actor;
    if (!stringMember(object, "actionType", &type) || !stringMember(object, "actorName", &actor)) {
      return "an action has no actionType or actorName text";
    }
    if (const char* refusal = resolve(actor, &action->actor)) return refusal;
    const json_object* effects = json::arrayMember(object, "effectList");
    const json_object* buffs = json::arrayMember(object, "buffList");
    if (json::arrayLength(effects) > kMaxEntriesPerAction || json::arrayLength(buffs) > kMaxEntriesPerAction) {
      return "an action has more than 32 effects or buff entries";
    }
    action->type = type == "ATTACK" ? ActionType::Attack : type == "MOVE" ? ActionType::Move : ActionType::Other;
    if (action->type != ActionType::Attack) return nullptr;

    // An attack: its effects, then the buff entries the replay reads.
    bool officerActor = isOfficer(action->actor);
    action->skill = json::readInteger(json::member(object, "skillXmlId"));
    // An officer's attack may carry an empty list but not lack one; a soldier attack is not
    // refused for lacking it.
    if (officerActor && !effects) return "an officer attack has no effectList";
    size_t count = json::arrayLength(effects);
    action->effects.resize(count);
    for (size_t i = 0; i < count; ++i) {
      const json_object* element = json::arrayElement(effects, i);
      Effect& effect = action->effects[i];
      std::string target;
      if (!stringMember(element, "targetName", &target)) return "a unit name is outside the list";
      if (const char* refusal = resolve(target, &effect.target)) return refusal;
      if (!officerActor && isOfficer(effect.target)) return "a soldier attack targets an officer";
      // Comparing with the first target is enough to keep the list of one kind: with a group
      // first, an officer in third place is refused.
      if (i > 0 && isOfficer(effect.target) != isOfficer(action->effects[0].target)) {
        return "an officer attack mixes officer and group targets";
      }
      effect.deltaHp = json::readInteger(json::member(element, "deltaHp"));
      effect.reaction = json::readInteger(json::member(element, "targetUsedSkillXmlId"));
      effect.targetDies = json::readBoolean(json::member(element, "isTargetDie"));
    }
    bool everyBuff = officerActor && action->skill == kSkillIconSkill;
    // Buff entries after any other officer skill are dropped unread, so a bad name in them does
    // not refuse the report.
    if (officerActor && !everyBuff) return nullptr;
    for (size_t i = 0, n = json::arrayLength(buffs); i < n; ++i) {
      const json_object* element = json::arrayElement(buffs, i);
      int32_t skill = json::readInteger(json::member(element, "targetUsedSkillXmlId"));
      // Skipped before its target is looked at, so only entries that would be kept can refuse the
      // report.
      if (!everyBuff && skill != kBuffAfterSoldierAttack) continue;
      std::string target;
      // A missing name is folded into kNoUnit, so one refusal covers it, officers and absent
      // groups alike.
      Unit unit = stringMember(element, "targetName", &target) ? unitByName(target) : kNoUnit;
      if (unit == kNoUnit || isOfficer(unit) || !m_report.hasGroup(unit)) return "a buff names no present group";
      action->buffs.push_back({unit, skill, json::readInteger(json::member(element, "repeatCount"))});
    }
    return nullptr;
  }

  // A unit name to its unit; a group must be on the field.
  const char* resolve(const std::string& name, Unit* unit) const {
    *unit = unitByName(name);
    if (*unit == kNoUnit) return "a unit name is outside the list";
    if (!isOfficer(*unit) && !m_report.hasGroup(*unit)) return "a named soldier group is absent";
    return nullptr;
  }

  DVBattleReport& m_report;
};

bool DVBattleReport::read(const char* text, size_t length) {
  // Makes the object reusable: readRound() appends, so rounds of an earlier report would otherwise
  // stay in front of the new ones.
  clear();
  const char* refusal = nullptr;
  json_object* root = nullptr;
  // The cap comes before parsing and also makes the cast to int below lossless, since 16 MiB is
  // 16777216.
  if (length > kMaxTextBytes) {
    refusal = "the text is over 16 MiB";
  } else {
    json_tokener* tokener = json_tokener_new_ex(kMaxDepth);
    root = tokener ? json_tokener_parse_ex(tokener, text, static_cast<int>(length)) : nullptr;
    // The error has to be read before the tokener is freed, and it gives deep nesting a reason of
    // its own.
    bool tooDeep = tokener && json_tokener_get_error(tokener) == json_tokener_error_depth;
    if (tokener) json_tokener_free(tokener);
    if (tooDeep) {
      refusal = "nesting is deeper than 300";
    } else if (!json::asObject(root)) {
      refusal = "not a JSON object";
    } else if (const json_object* battle = json::objectMember(root, "battleResult")) {
      // battle points into root, so the Reader has to finish before root is released. The reason
      // it returns is a string literal and outlives both.
      refusal = Reader(*this).readBattle(battle);
    } else {
      refusal = "no battleResult object";
    }
  }
  json_object_put(root);
  if (!refusal) return true;
  // clear() empties m_refusal as well, so the reason is stored after it.
  clear();
  m_refusal = refusal;
  __android_log_print(ANDROID_LOG_ERROR, kTag, "battle report refused: %s", refusal);
  return false;
}

bool DVBattleReport::hasGroup(Unit slot) const {
  // Officers are 8 and 9, so without this test they would index a third side. Slot 6, the
  // defender's riders, reads side 6 / 4 = 1 and place 6 % 4 = 2.
  if (slot < 0 || slot >= kGroupSlots) return false;
  return headCount(m_sides[slot / 4].officer, slot % 4) > 0;
}

DVBattleReport::Unit DVBattleReport::unitByName(const std::string& name) {
  for (const GroupName& group : kGroupNames) {
    if (name == group.name) return group.slot;
  }
  if (name.size() > 6 && name.find("officer") != std::string::npos) {
    return name == "att_officer" ? kAttackerOfficer : kDefenderOfficer;
  }
  return kNoUnit;
}

int DVBattleReport::sideOf(Unit unit) {
  // The officers come after all groups in the enum, so the attacker's officer, 8, would fall to
  // the defender in the comparison below.
  if (unit == kAttackerOfficer) return 0;
  if (unit == kDefenderOfficer) return 1;
  return unit < kDefenderArchers ? 0 : 1;
}

void DVBattleReport::clear() {
  m_refusal.clear();
  m_battleType.clear();
  m_backgroundPicture = 1;
  m_attackerWon = false;
  for (Side& side : m_sides) side = Side();
  m_rounds.clear();
}
