#include "sim/GainScreenSteps.h"

#include <string>

#include "cities/DVALLGainSprite.h"
#include "cities/DVBuildingSprite.h"
#include "cities/DVStarSprite.h"
#include "citymap/DVMapLayer.h"
#include "citymap/DVPanelLayer.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Array.h"
#include "host/engine/Director.h"
#include "sim/CannedReplies.h"
#include "sim/MapTouches.h"
#include "sim/SimDriver.h"

namespace sim {

namespace {

// The canned player's buildings of this screen (host/server/data).
constexpr int kWaitingOutput = 8001;   // 801, its output waits
constexpr int kTwoGenerations = 8004;  // 806, two generations open
constexpr int kPlatform = 8003;        // 803, an officer in training
// Where the buildings stand for this screen (server cells), and the two kinds
// the canned player lacks: 809 with nothing open, 810 (no work of its own)
// with one generation open.
struct Placement {
  int itemId;
  int kind;
  int x;
  int y;
  int ungenerated;
};
constexpr Placement kPlacements[] = {
    {kPlatform, 803, 12, 10, 0}, {kTwoGenerations, 806, 16, 6, 0}, {kWaitingOutput, 801, 18, 4, 0},
    {8007, 809, 8, 7, 0},        {8008, 810, 10, 9, 1},
};
// Wall time a reply may take.
constexpr double kReplySeconds = 10;
// Where the middle of the three buildings is dragged to (window, y up).
const engine::Point kRowInWindow(480, 120);

// A point on the building that no sprite before it takes, or a failure.
bool findBuilding(int itemId, DVBuildingSprite*& building, engine::Point& point, std::string& error) {
  building = mapSpriteWithItemId(itemId);
  if (!building) {
    error = "no building " + std::to_string(itemId) + " on the map";
    return false;
  }
  if (!pointTakenBy(building, point)) {
    error = "no point of the window reaches building " + std::to_string(itemId);
    return false;
  }
  return true;
}

// A building entry of the login reply by its item id; null for none.
json_object* buildingEntry(json_object* reply, int itemId) {
  json_object* list = nullptr;
  if (!json_object_object_get_ex(reply, "building", &list) || !json_object_is_type(list, json_type_array)) {
    return nullptr;
  }
  for (size_t i = 0; i < json_object_array_length(list); ++i) {
    json_object* entry = json_object_array_get_idx(list, i);
    json_object* id = nullptr;
    if (json_object_object_get_ex(entry, "itemId", &id) && json_object_get_int(id) == itemId) return entry;
  }
  return nullptr;
}

}  // namespace

StepResult outputBuildingsInTheOpen(SimContext& context) {
  return changeCannedReply(context, "userService", "getUserInfo", [](json_object* reply, std::string& detail) {
    json_object* list = nullptr;
    if (!json_object_object_get_ex(reply, "building", &list) || !json_object_is_type(list, json_type_array)) {
      detail = "the canned player has no buildings";
      return false;
    }
    for (const Placement& place : kPlacements) {
      json_object* entry = buildingEntry(reply, place.itemId);
      if (!entry) {
        entry = json_object_new_object();
        json_object_object_add(entry, "itemId", json_object_new_int(place.itemId));
        json_object_object_add(entry, "itemXmlId", json_object_new_int(place.kind));
        json_object_object_add(entry, "leftTime", json_object_new_int(0));
        json_object_object_add(entry, "ungeneratedOutput", json_object_new_int(place.ungenerated));
        json_object_object_add(entry, "unharvestOutput", json_object_new_int(0));
        json_object_array_add(list, entry);
      }
      json_object_object_add(entry, "posX", json_object_new_int(place.x));
      json_object_object_add(entry, "posY", json_object_new_int(place.y));
    }
    // No animal walks over the buildings.
    leaveOutAnimals(reply);
    detail = "the output buildings and the platform stand on the free rows below the main city, with a 809 and a 810";
    return true;
  });
}

StepResult showOutputBuildings(SimContext& context) {
  DVBuildingSprite* buildings[] = {mapSpriteWithItemId(kWaitingOutput), mapSpriteWithItemId(kTwoGenerations),
                                   mapSpriteWithItemId(kPlatform)};
  engine::Point sum;
  for (DVBuildingSprite* building : buildings) {
    if (!building) return {StepOutcome::Failed, "the canned output buildings are not on the map"};
    sum = sum + windowMiddleOf(building);
  }
  // Their row towards the window's bottom, as far as the map's edge lets it come.
  dragMap(context, kRowInWindow - engine::Point(sum.x / 3, sum.y / 3));
  std::string where;
  for (DVBuildingSprite* building : buildings) {
    where += " " + std::to_string(building->getItemXmlId()) + " at " + pointText(windowMiddleOf(building));
  }
  return {StepOutcome::Done, "the map dragged:" + where};
}

StepResult tapGeneratingBuilding(SimContext& context) {
  DVBuildingSprite* building = nullptr;
  engine::Point point;
  std::string error;
  if (!findBuilding(kTwoGenerations, building, point, error)) return {StepOutcome::Failed, error};
  DVStarSprite* harvestableStar = building->getStarSprite();
  if (!harvestableStar || building->getUngeneratedoutput() != 2) {
    return {StepOutcome::Failed, "the building has not two generations open"};
  }
  harvestableStar->retain();
  touchAtWindowPoint(context, "nativeTouchesBegin", point, 0);
  touchAtWindowPoint(context, "nativeTouchesEnd", point, 0);
  const bool starChanged = building->getStarSprite() && building->getStarSprite() != harvestableStar;
  harvestableStar->release();
  // The work animation's second (and the frame of its end), the generate
  // reply, then the product picture's second.
  const int workFrames = static_cast<int>(DVALLGainSprite::kWorkDuration / kFrameTime) + 2;
  renderFrames(workFrames);
  const int waited = renderUntil(
      [building] {
        DVALLGainSprite* gain = building->getGainSprite();
        return gain && gain->getOutputKind() != 0;
      },
      kReplySeconds);
  if (waited < 0) return {StepOutcome::Failed, "the generate reply never came"};
  renderFrames(workFrames);
  if (!starChanged) return {StepOutcome::Failed, "the star did not change"};
  return {StepOutcome::Done, "tap at " + pointText(point) + ": the work animation, the waiting star for the " +
                                 std::to_string(building->getUngeneratedoutput()) +
                                 " generation left, the generated output " +
                                 std::to_string(building->getGainSprite()->getOutputKind()) + " shown"};
}

StepResult tapHarvestableBuilding(SimContext& context) {
  DVBuildingSprite* building = nullptr;
  engine::Point point;
  std::string error;
  if (!findBuilding(kWaitingOutput, building, point, error)) return {StepOutcome::Failed, error};
  DVALLGainSprite* gain = building->getGainSprite();
  if (!gain || !gain->getIsHasOutPut()) return {StepOutcome::Failed, "no output waits on the building"};
  gain->retain();
  touchAtWindowPoint(context, "nativeTouchesBegin", point, 0);
  touchAtWindowPoint(context, "nativeTouchesEnd", point, 0);
  const int waited = renderUntil([gain] { return !gain->getIsHasOutPut(); }, kReplySeconds);
  const int amount = gain->getAmount();
  gain->release();
  if (waited < 0) return {StepOutcome::Failed, "the harvest reply never came"};
  return {StepOutcome::Done, "tap at " + pointText(point) + ": harvested, \"+" + std::to_string(amount) + "\" rises"};
}

StepResult holdTrainingPlatform(SimContext& context) {
  DVBuildingSprite* platform = nullptr;
  engine::Point point;
  std::string error;
  if (!findBuilding(kPlatform, platform, point, error)) return {StepOutcome::Failed, error};
  touchAtWindowPoint(context, "nativeTouchesBegin", point, 0);
  // Past the long press, well before the tip's end.
  renderFrames(static_cast<int>(DVBuildingSprite::kLongPressDelay / kFrameTime) + 4);
  DVPanelLayer* panel = DVRootLayer::getPanelLayer();
  if (!panel || !panel->getChildByTag(DVBuildingSprite::kPlatformTipTag)) {
    return {StepOutcome::Failed, "the long press showed no tip on the panel"};
  }
  return {StepOutcome::Done, "held at " + pointText(point) + ": the platform's tip stands on the panel"};
}

}  // namespace sim
