// The battle report the shell hands over for a replay. An accepted report
// must hold what the battle field relies on: every unit resolved, every named
// group on the field, an officer's effects all on officers or all on groups,
// a soldier's only on groups, and the caps kept.
#include <cstdlib>

#include "battle/DVBattleReport.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Unit = DVBattleReport::Unit;

bool onField(const DVBattleReport& report, Unit unit) {
  return DVBattleReport::isOfficer(unit) || report.hasGroup(unit);
}

void check(bool held) {
  if (!held) std::abort();
}

void checkAction(const DVBattleReport& report, const DVBattleReport::Action& action) {
  check(action.actor != DVBattleReport::kNoUnit && onField(report, action.actor));
  check(action.effects.size() <= DVBattleReport::kMaxEntriesPerAction);
  check(action.buffs.size() <= DVBattleReport::kMaxEntriesPerAction);
  bool officerActor = DVBattleReport::isOfficer(action.actor);
  for (const DVBattleReport::Effect& effect : action.effects) {
    check(effect.target != DVBattleReport::kNoUnit && onField(report, effect.target));
    check(officerActor || !DVBattleReport::isOfficer(effect.target));
    check(DVBattleReport::isOfficer(effect.target) == DVBattleReport::isOfficer(action.effects[0].target));
  }
  for (const DVBattleReport::Buff& buff : action.buffs) {
    check(!DVBattleReport::isOfficer(buff.target) && report.hasGroup(buff.target));
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  dorva_fuzz::startFuzzTarget();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DVBattleReport report;
  if (!report.read(reinterpret_cast<const char*>(data), size)) {
    check(report.rounds().empty() && !report.refusal().empty());
    return 0;
  }
  check(report.backgroundPicture() >= 1 && report.backgroundPicture() <= 3);
  for (int side = 0; side < 2; ++side) {
    int star = report.side(side).officer.officerstar().starlevel();
    check(star >= 0 && star <= 3);
  }
  for (const DVBattleReport::Round& round : report.rounds()) {
    size_t actions = 0;
    for (const DVBattleReport::Chain& chain : round.chains) {
      for (const DVBattleReport::Action& action : chain) checkAction(report, action);
      actions += chain.size();
    }
    check(actions <= DVBattleReport::kMaxActionsPerRound);
  }
  return 0;
}
