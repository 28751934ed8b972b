#include "sim/SubCityScreenSteps.h"

#include <json-c/json.h>

#include <string>

#include "cities/DVAuxiliaryCitySprite.h"
#include "cities/DVSubCitySprite.h"
#include "citymap/DVMapLayer.h"
#include "citymap/DVPanelLayer.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Array.h"
#include "host/engine/Director.h"
#include "model/ModelGlobals.h"
#include "sim/CannedReplies.h"
#include "sim/MapTouches.h"
#include "sim/SimDriver.h"

namespace sim {

namespace {

constexpr int kOwnedLot = 6101;
constexpr int kRuins = 6102;
// Wall time a reply may take.
constexpr double kReplySeconds = 10;
// Where the middle of the lots and cities is dragged to (window, y up): the
// lots' row in the window's lower half, so that the owned lot's tip stands
// above it, over the grass beyond the grid's top row.
const engine::Point kCitiesInWindow(480, 190);
const engine::Point kHoldAboveMiddle(0, 20);

// The lots and cities of this screen, as the server sends them. The lots
// stand on the grid's top row, the cities on the rows below it, the owned lot
// rightmost (server cells; a cell's grid row is x + y). The owned lot's
// officer is the garrison's officer record, the occupier's that of the main
// city, each under another id.
const char* const kSubCities = R"([
  {"id": 6101, "level": 4, "ownerId": 1001, "ownerCityId": 5001, "officerId": 7104, "posX": 8, "posY": -8,
   "userId": 1001, "hasGeneratedIncome": 1, "nextCollectLeftTime": 0, "occupiedAt": 0,
   "owner": {"id": 1001, "name": "赵云 Zilong", "country": 2, "image": "head/head_12.png"},
   "robbingItem": {"id": 15, "beginTime": 0, "leftTime": 0, "robbedUserId": 2003, "status": "ROBBING"}},
  {"id": 6102, "level": 1, "ownerId": -2, "officerId": 0, "posX": 2, "posY": -2, "userId": 1001,
   "nextCollectLeftTime": 0},
  {"id": 6103, "level": 1, "ownerId": -3, "officerId": 0, "posX": 6, "posY": -6, "userId": 1001,
   "nextCollectLeftTime": 0},
  {"id": 6104, "level": 1, "ownerId": -1, "officerId": 0, "posX": 4, "posY": -4, "userId": 1001,
   "nextCollectLeftTime": 0}
])";
const char* const kAuxiliaryCities = R"([
  {"id": 5102, "level": 5, "lordId": 3003, "lordCityId": 5003, "officerId": 7301, "posX": 3, "posY": 0,
   "userId": 1001, "generateIncomeLeftTime": 2400, "propId": 0,
   "lord": {"id": 3003, "name": "Cao Ren", "image": "head/head_9.png"}},
  {"id": 5103, "level": 8, "lordId": 0, "lordCityId": 0, "officerId": -1, "posX": 10, "posY": -5, "userId": 1001,
   "generateIncomeLeftTime": 2400, "propId": 2, "propLeftTime": 18000, "propStartedAt": 0}
])";
// The garrisoned city keeps its canned record; it moves to row 1 too.
constexpr int kGarrisonedCity[] = {6, -3};
// Officer ids given to copies of the garrison's officer: the owned lot's, the occupier's.
constexpr int kLotOfficer = 7104;
constexpr int kOccupierOfficer = 7301;

json_object* member(json_object* object, const char* key) {
  json_object* value = nullptr;
  return json_object_object_get_ex(object, key, &value) ? value : nullptr;
}

// A copy of an officer record under another id.
json_object* officerCopy(json_object* officer, int id) {
  json_object* copy = nullptr;
  if (json_object_deep_copy(officer, &copy, nullptr) != 0) return nullptr;
  json_object_object_add(copy, "id", json_object_new_int(id));
  return copy;
}


}  // namespace

StepResult subCitiesAroundTheMainCity(SimContext& context) {
  return changeCannedReply(context, "userService", "getUserInfo", [](json_object* reply, std::string& detail) {
    json_object* cities = member(reply, "auxiliaryCityList");
    json_object* garrison = cities ? json_object_array_get_idx(cities, 0) : nullptr;
    json_object* officer = garrison ? member(garrison, "officer") : nullptr;
    json_object* mainCity = member(reply, "mainCity");
    json_object* lordsOfficer = mainCity ? member(mainCity, "officer") : nullptr;
    json_object* lots = json_tokener_parse(kSubCities);
    json_object* more = json_tokener_parse(kAuxiliaryCities);
    if (!officer || !lordsOfficer || !lots || !more) {
      if (lots) json_object_put(lots);
      if (more) json_object_put(more);
      detail = "the canned player has no garrisoned auxiliary city or no officer in the main city";
      return false;
    }
    json_object_object_add(garrison, "posX", json_object_new_int(kGarrisonedCity[0]));
    json_object_object_add(garrison, "posY", json_object_new_int(kGarrisonedCity[1]));
    json_object_object_add(json_object_array_get_idx(lots, 0), "officer", officerCopy(officer, kLotOfficer));
    json_object_object_add(json_object_array_get_idx(more, 0), "officer", officerCopy(lordsOfficer, kOccupierOfficer));
    for (size_t i = 0; i < json_object_array_length(more); ++i) {
      json_object_array_add(cities, json_object_get(json_object_array_get_idx(more, i)));
    }
    json_object_put(more);
    json_object_object_add(reply, "subCityList", lots);
    // The plain buildings would stand on the lots' cells; no animal walks over them.
    json_object_object_add(reply, "building", json_object_new_array());
    leaveOutAnimals(reply);
    detail = "four lots (owned with its officer, a ripe bubble and the income due; ruins; bandits; empty) and three "
             "auxiliary cities (garrisoned, occupied by Cao Ren, under truce) above the main city";
    return true;
  });
}

StepResult showSubCities(SimContext& context) {
  engine::Point sum;
  int count = 0;
  for (engine::Object* object : *mapLayer->buildingSprites()) {
    auto* sprite = static_cast<DVBuildingSprite*>(object);
    if (!dynamic_cast<DVSubCitySprite*>(sprite) && !dynamic_cast<DVAuxiliaryCitySprite*>(sprite)) continue;
    sum = sum + windowMiddleOf(sprite);
    ++count;
  }
  if (count == 0) return {StepOutcome::Failed, "no lot and no auxiliary city on the map"};
  dragMap(context, kCitiesInWindow - engine::Point(sum.x / count, sum.y / count));
  return {StepOutcome::Done, "the map dragged: " + std::to_string(count) + " lots and cities in the window"};
}

StepResult tapRuins(SimContext& context) {
  DVSubCitySprite* ruins = dynamic_cast<DVSubCitySprite*>(mapSpriteWithItemId(kRuins));
  engine::Point point;
  if (!ruins || !ruins->record() || ruins->record()->ownerid() != DVSubCitySprite::kRuins) {
    return {StepOutcome::Failed, "no ruins on the map"};
  }
  if (!pointTakenBy(ruins, point)) return {StepOutcome::Failed, "no point of the window reaches the ruins"};
  touchAtWindowPoint(context, "nativeTouchesBegin", point, 0);
  touchAtWindowPoint(context, "nativeTouchesEnd", point, 0);
  const int waited = renderUntil(
      [ruins] { return ruins->record() && ruins->record()->ownerid() == DVSubCitySprite::kEmptyLot; }, kReplySeconds);
  if (waited < 0) return {StepOutcome::Failed, "the clean reply never came"};
  return {StepOutcome::Done, "tap at " + pointText(point) + ": the ruins are cleared, the fame pop-up shows"};
}

StepResult holdOwnedLot(SimContext& context) {
  DVSubCitySprite* lot = dynamic_cast<DVSubCitySprite*>(mapSpriteWithItemId(kOwnedLot));
  engine::Point point;
  if (!lot) return {StepOutcome::Failed, "no owned lot on the map"};
  // A little above the lot's middle, so that the tip clears the bandits' heads.
  if (!pointTakenBy(lot, windowMiddleOf(lot) + kHoldAboveMiddle, point)) {
    return {StepOutcome::Failed, "no point of the window reaches the owned lot"};
  }
  touchAtWindowPoint(context, "nativeTouchesBegin", point, 0);
  // Past the long press, well before the tip's end.
  renderFrames(static_cast<int>(DVBuildingSprite::kLongPressDelay / kFrameTime) + 4);
  DVPanelLayer* panel = DVRootLayer::getPanelLayer();
  if (!panel || !panel->getChildByTag(DVSubCitySprite::kTipTag)) {
    return {StepOutcome::Failed, "the long press showed no tip on the panel"};
  }
  return {StepOutcome::Done, "held at " + pointText(point) + ": the lot's tip box stands on the panel"};
}

}  // namespace sim
