#include "platform/requests/CommonReplyHandling.h"

#include <string>

#include "model/ModelGlobals.h"
#include "model/parsers/JsonReaders.h"
#include "platform/bridge/DVShellCalls.h"

bool isHasZhuanpan = false;

namespace {

using namespace dorva_model::json;

// Award kinds of the shell's awards activity.
constexpr int kMissionAward = 1;
constexpr int kDailyTaskAward = 2;

// An array entry that is an object, else null (an entry of another kind is skipped).
const json_object* objectAt(const json_object* array, size_t index) { return asObject(arrayElement(array, index)); }

int intMember(const json_object* object, const char* key) { return readInteger(member(object, key)); }

void announce(int awardId, int kind) { showReceiveAwardsActivityJNI(std::to_string(awardId).c_str(), kind); }

void announceDailyTasks(const json_object* reply) {
  const json_object* ids = arrayMember(reply, "completeDailyTaskIds");
  for (size_t i = 0; i < arrayLength(ids); ++i) announce(readInteger(arrayElement(ids, i)), kDailyTaskAward);
}

void announceDailyMissions(const json_object* reply) {
  // the list only counts while the daily missions are in play
  if (!member(reply, "dailyMissionLeftTimes")) return;
  const json_object* list = arrayMember(reply, "dailyMissionList");
  for (size_t i = 0; i < arrayLength(list); ++i) {
    const json_object* mission = objectAt(list, i);
    if (mission && readBoolean(member(mission, "completed"))) announce(intMember(mission, "index"), kDailyTaskAward);
  }
}

void showErrorOfFailedAction(const json_object* reply) {
  if (intMember(reply, "status") != 2) showErrorDialogJNI(intMember(reply, "errorcode"));
}

// At most one mission per reply: the first completed one, else the first in
// progress whose condition is met.
void announceMission(const json_object* reply) {
  const json_object* completed = arrayMember(reply, "completeMissions");
  if (arrayLength(completed) > 0) {
    if (const json_object* first = objectAt(completed, 0)) announce(intMember(first, "xmlId"), kMissionAward);
    return;
  }
  const json_object* missions = arrayMember(reply, "missions");
  for (size_t i = 0; i < arrayLength(missions); ++i) {
    const json_object* mission = objectAt(missions, i);
    if (mission && intMember(mission, "totalCondition") == intMember(mission, "currentCondition")) {
      announce(intMember(mission, "xmlId"), kMissionAward);
      return;
    }
  }
}

void openTurntableOnce() {
  if (userInfo.continuousloginawardcount() > 0 && isHasZhuanpan) {
    isHasZhuanpan = false;
    showTurntablePanelActivityJNI();
  }
}

}  // namespace

void handleCommonReply(json_object* reply) {
  announceDailyTasks(reply);
  announceDailyMissions(reply);
  showErrorOfFailedAction(reply);
  announceMission(reply);
  openTurntableOnce();
}
