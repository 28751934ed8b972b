// DVMapLayer: harvest-all, the shell's one-key harvest of every output
// building of the shown city, and its reply.
#include <android/log.h>

#include <string>

#include "cities/DVBuildingSprite.h"
#include "citymap/DVMapHelpers.h"
#include "citymap/DVMapLayer.h"
#include "model/ModelGlobals.h"
#include "model/parsers/JsonReaders.h"
#include "platform/requests/DVRequestCenter.h"

namespace json = dorva_model::json;

namespace {

const char* const kTag = "maplayer";

}  // namespace

// A linear search in which the first match in drawing order wins, so of several matches the one
// drawn furthest back is returned. Null when nothing matches.
DVBuildingSprite* DVMapLayer::firstSpriteWhere(const std::function<bool(const DVBuildingSprite&)>& match) const {
  // The layer's children are kept in drawing order.
  for (engine::Node* child : getChildren()) {
    // The layer also holds children that are not buildings, such as the open menu; the cast passes
    // over them.
    auto* sprite = dynamic_cast<DVBuildingSprite*>(child);
    if (sprite && match(*sprite)) return sprite;
  }
  return nullptr;
}

// The id alone is not enough: a sub-city plot and a building can share one. Id 2 with kind 804
// finds the building and not the plot with id 2.
DVBuildingSprite* DVMapLayer::firstSpriteInDrawingOrder(int itemId, int kind) const {
  return firstSpriteWhere([itemId, kind](const DVBuildingSprite& sprite) {
    return sprite.getItemId() == itemId && sprite.getItemXmlId() == kind;
  });
}

void DVMapLayer::fastFind() {
  const bool ownCity = isOwnCity();
  const auto& records = ownCity ? userInfo.buildinglist() : person.buildinglist();
  std::string list;
  int leftOut = 0;
  for (const dorva_model::Building& record : records) {
    // Buildings placed since the list came from the server are not known to it yet.
    if (ownCity && record.id() <= 0) continue;
    DVBuildingSprite* sprite = firstSpriteInDrawingOrder(record.id(), record.xmlid());
    if (!sprite || !DVBuildingSprite::isOutputKind(sprite->getItemXmlId())) continue;
    const std::string entry = std::to_string(sprite->getItemId()) + ",";
    // The comma counts toward the room, and an exact fit is accepted. The loop goes on after a
    // miss because a shorter id may still fit: with 3 characters left, "1234," is left out but
    // "27," goes in.
    if (list.size() + entry.size() > kHarvestListRoom) {
      ++leftOut;
      continue;
    }
    // Comes after the room check, so a building left out of the request is not started on the map
    // either.
    sprite->fastFind();
    __android_log_print(ANDROID_LOG_DEBUG, kTag, ownCity ? "items==user=" : "items==person=");
    list += entry;
  }
  if (leftOut > 0) {
    __android_log_print(ANDROID_LOG_WARN, kTag, "harvest-all: %d buildings left out, the id list is full",
                        leftOut);
  }
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "items==%s=", list.c_str());
  harvestList_ = list;
  // The list ends with a comma, as in "12,7,", and is sent even when no building qualified.
  DVRequestCenter::sharedRequestCenter()->sendHarvestRequestOnKey(this, kHarvestTag, list);
}

// Matches each reply element to a sprite by id and kind. A reply without "buildings" changes
// nothing on the map.
void DVMapLayer::onHarvestReply(json_object* reply) {
  const json_object* buildings = json::member(json::asObject(reply), "buildings");
  if (!buildings) return;
  const size_t count = json::arrayLength(buildings);
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "=res== %zu buildings ==", count);
  for (size_t i = 0; i < count; ++i) {
    const json_object* element = json::asObject(json::arrayElement(buildings, i));
    if (!element) continue;
    const json_object* output = json::objectMember(element, "output");
    const int itemId = json::readInteger(json::member(element, "itemId"));
    const int kind = json::readInteger(json::member(element, "itemXmlId"));
    const int amount = json::readInteger(json::member(output, "outputNum"));
    const int goods = json::readInteger(json::member(output, "outputXmlId"));
    // Declared inside the loop so that one building's soldier type cannot carry over to the next.
    std::string soldierType;
    json::readText(json::member(output, "soldierType"), &soldierType);
    __android_log_print(ANDROID_LOG_DEBUG, kTag, "=itemXmlId=%d==%d=%d=%s==", kind, amount, goods,
                        soldierType.c_str());
    if (!DVBuildingSprite::isOutputKind(kind)) continue;
    // Searched afresh because the map may have been reloaded since the request; a building no
    // longer there is skipped.
    DVBuildingSprite* sprite = firstSpriteInDrawingOrder(itemId, kind);
    // The goods kind goes before the amount here, the reverse of the order in which they are read.
    if (sprite) sprite->fastFindAndGain(goods, amount, soldierType);
  }
}
