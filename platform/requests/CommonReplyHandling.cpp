#include "platform/requests/CommonReplyHandling.h"

#include <string>

#include "model/ModelGlobals.h"
#include "platform/bridge/DVShellCalls.h"

bool isHasZhuanpan = false;

namespace {

// Award kinds of the shell's awards activity.
constexpr int kMissionAward = 1;
constexpr int kDailyTaskAward = 2;

// A member as the older json-c gave it: null when absent or JSON null.
json_object* member(json_object* object, const char* key) {
  json_object* value = nullptr;
  if (!json_object_object_get_ex(object, key, &value)) return nullptr;
  return value;
}

// A member that is an array, else null.
json_object* arrayMember(json_object* object, const char* key) {
  json_object* value = member(object, key);
  return json_object_is_type(value, json_type_array) ? value : nullptr;
}

// An array element that is an object, else null (an entry of another kind is skipped).
json_object* objectAt(json_object* array, size_t index) {
  json_object* value = json_object_array_get_idx(array, index);
  return json_object_is_type(value, json_type_object) ? value : nullptr;
}

int intMember(json_object* object, const char* key) { return json_object_get_int(member(object, key)); }

void announce(int awardId, int kind) { showReceiveAwardsActivityJNI(std::to_string(awardId).c_str(), kind); }

void announceDailyTasks(json_object* reply) {
  json_object* ids = arrayMember(reply, "completeDailyTaskIds");
  for (size_t i = 0; ids && i < json_object_array_length(ids); ++i) {
    announce(json_object_get_int(json_object_array_get_idx(ids, i)), kDailyTaskAward);
  }
}

void announceDailyMissions(json_object* reply) {
  // the list only counts while the daily missions are in play
  if (!member(reply, "dailyMissionLeftTimes")) return;
  json_object* list = arrayMember(reply, "dailyMissionList");
  for (size_t i = 0; list && i < json_object_array_length(list); ++i) {
    json_object* mission = objectAt(list, i);
    if (mission && json_object_get_boolean(member(mission, "completed"))) announce(intMember(mission, "index"), kDailyTaskAward);
  }
}

void showErrorOfFailedAction(json_object* reply) {
  if (intMember(reply, "status") != 2) showErrorDialogJNI(intMember(reply, "errorcode"));
}

// At most one mission per reply: the first completed one, else the first in
// progress whose condition is met.
void announceMission(json_object* reply) {
  json_object* completed = arrayMember(reply, "completeMissions");
  if (completed && json_object_array_length(completed) > 0) {
    if (json_object* first = objectAt(completed, 0)) announce(intMember(first, "xmlId"), kMissionAward);
    return;
  }
  json_object* missions = arrayMember(reply, "missions");
  for (size_t i = 0; missions && i < json_object_array_length(missions); ++i) {
    json_object* mission = objectAt(missions, i);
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
