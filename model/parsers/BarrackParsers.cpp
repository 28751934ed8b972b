/*
 * Fills a barrack record from a server reply: a key table reads the flat counters, then one map
 * parser runs twice, for the training under way and for the finished training. The map parser
 * walks a table that pairs each troop kind's JSON key with the accessor that creates its record,
 * and passes every object found to the soldier parser. Each parser clears its own record before
 * reading, so a reused record keeps nothing from an earlier reply.
 */
#include "model/parsers/BarrackParsers.h"

#include "model/parsers/JsonFields.h"

namespace dorva_model {
namespace {

using json::Field;
using Soldier = Barrack_TrainingStateMap_Soldier;
using TrainingMap = Barrack_TrainingStateMap;

const Field<Barrack> kBarrackFields[] = {
    {"archerNum", &Barrack::set_archernum},
    {"footmanNum", &Barrack::set_footmannum},
    {"randomSoldierType", &Barrack::mutable_randomsoldiertype},  // empty text when absent
    {"riderNum", &Barrack::set_ridernum},
    {"specialNum", &Barrack::set_specialnum},
    {"userId", &Barrack::set_userid},
};

const Field<Soldier> kSoldierFields[] = {
    {"finished", &Soldier::set_finished},
    {"leftTrainingTime", &Soldier::set_lefttrainingtime},
    {"needTrainingTime", &Soldier::set_needtrainingtime},
    {"startTrainingTime", &Soldier::set_starttrainingtime},
    {"soldierType", &Soldier::mutable_soldiertype},  // empty text when absent
    {"trainingNum", &Soldier::set_trainingnum},
};

// The troop kinds of a training map, in reading order.
struct TroopKind {
  const char* key;
  Soldier* (TrainingMap::*mutableSoldier)();
};
const TroopKind kTroopKinds[] = {
    {"archer", &TrainingMap::mutable_archer},
    {"footman", &TrainingMap::mutable_footman},
    {"rider", &TrainingMap::mutable_rider},
    {"special", &TrainingMap::mutable_special},
};

}  // namespace

void parseBarrack(Barrack* barrack, const void* json) {
  const json_object* object = json::asObject(json);
  barrack->Clear();
  json::readFields(*barrack, object, kBarrackFields);
  // Both maps are created even when the reply lacks their key; the null object then leaves a map
  // without troop kinds.
  parseTrainingStateMap(barrack->mutable_trainingstatemap(), json::objectMember(object, "trainingStateMap"));
  parseTrainingStateMap(barrack->mutable_finishedtrainingstatemap(),
                        json::objectMember(object, "finishedTrainingStateMap"));
  barrack->set_timestamp(json::localTimestamp());
}

void parseTrainingStateMap(Barrack_TrainingStateMap* map, const void* json) {
  const json_object* object = json::asObject(json);
  map->Clear();  // leaves every troop kind absent
  for (const TroopKind& kind : kTroopKinds) {
    // The accessor runs only after the object is found, because calling it already marks the kind
    // present. A reply holding just "archer" leaves footman, rider and special absent.
    if (const json_object* soldier = json::objectMember(object, kind.key)) parseSoldier((map->*kind.mutableSoldier)(), soldier);
  }
}

void parseSoldier(Barrack_TrainingStateMap_Soldier* soldier, const void* json) {
  soldier->Clear();
  json::readFields(*soldier, json::asObject(json), kSoldierFields);
}

}  // namespace dorva_model
