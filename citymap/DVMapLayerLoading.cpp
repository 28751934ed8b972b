// DVMapLayer: loading the shown city onto the map.
#include <android/log.h>

#include "cities/DVAuxiliaryCitySprite.h"
#include "cities/DVBuildingSprite.h"
#include "cities/DVMainCitySprite.h"
#include "cities/DVSubCitySprite.h"
#include "citymap/DVGridLayer.h"
#include "citymap/DVGridMath.h"
#include "citymap/DVGridOccupancy.h"
#include "citymap/DVMapHelpers.h"
#include "citymap/DVMapLayer.h"
#include "citymap/DVRootLayer.h"
#include "citymap/DVSceneValues.h"
#include "host/engine/Array.h"
#include "model/ModelGlobals.h"
#include "platform/bridge/DVShellCalls.h"

bool isBackHome = false;

namespace {

const char* const kTag = "maplayer";

// The shown id under which only unconfirmed buildings (id -1) are shown and
// the load leaves the map's touches as they were.
constexpr int kShowcaseUser = -100;
constexpr int kLargeScreenClass = 104;

// The shown records under the shown id -100: only buildings not confirmed yet.
constexpr int kUnconfirmedBuilding = -1;

// Whether a building record of the shown city is put on the map.
bool isBuildingShown(const dorva_model::Building& record, bool ownCity) {
  if (!ownCity && currentUser == kShowcaseUser) return record.id() == kUnconfirmedBuilding;
  return record.id() > 0;
}

// The shown player's main city record, created (and marked present) when absent.
dorva_model::MainCity* shownMainCity() {
  return isOwnCity() ? userInfo.mutable_maincity() : person.mutable_maincity();
}

}  // namespace

void DVMapLayer::loadMapInfo() {
  // The grid may have grown with the player's rank.
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "load mapinfo");
  gridLayer_->update();

  // Nothing of the last city stays.
  cleanMap();
  if (menu_) closeMenu();
  nextSpriteTag_ = 0;

  // The sprites, tagged in this order.
  loadMainCity();
  loadSubCitys();
  loadAuxiliaryCitys();
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "load auxiliarycity finished");
  loadBuildings();
  if (isOwnCity()) setUpAnimals();
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "load finished");

  if (currentUser != kShowcaseUser) setIsTouchEnabled(true);
}

void DVMapLayer::cleanMap() {
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "cleanMap");
  clearGridMap();
  // The build steps' selection goes with the sprites; a reply still under
  // way finds it gone and leaves the new map alone.
  detachDelMenu();
  selectedBuilding_ = nullptr;

  // Every tagged child: the cities, buildings and animals, with their timers.
  engine::Array* children = engine::Array::create();
  for (engine::Node* child : getChildren()) children->addObject(child);
  for (engine::Object* object : *children) {
    auto* child = static_cast<engine::Node*>(object);
    if (child->getTag() < 0) continue;
    __android_log_print(ANDROID_LOG_DEBUG, kTag, "remove:%d", child->getTag());
    child->unscheduleAllSelectors();
    child->removeFromParentAndCleanup(true);
  }
  for (engine::Object* object : *buildingSprites_) {
    auto* sprite = static_cast<engine::Node*>(object);
    sprite->unscheduleAllSelectors();
    sprite->removeFromParentAndCleanup(true);
  }
  buildingSprites_->removeAllObjects();
  // Nothing of the removed sprites may be reached any more.
  touchTarget_ = nullptr;
  forgetAnimals();

  __android_log_print(ANDROID_LOG_DEBUG, kTag, "cleanMap end");
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "==%u===%u==%u=", tilePool_->count(), tiles_->count(),
                      buildingSprites_->count());
}

void DVMapLayer::loadMainCity() {
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "load maincity");
  auto* city = new DVMainCitySprite();
  if (!city->init()) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "the main city could not be set up");
    city->release();
    return;
  }
  city->refreshWithMainCity(shownMainCity());
  addLoadedSprite(city);
  centreOn(city->getPosition());
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "load maincity finished");
}

void DVMapLayer::loadSubCitys() {
  auto* lots = isOwnCity() ? userInfo.mutable_subcitylist() : person.mutable_subcitylist();
  for (dorva_model::SubCity& record : *lots) {
    auto* sprite = new DVSubCitySprite();
    sprite->init();
    sprite->refreshWithSubCity(&record);
    addLoadedSprite(sprite);
  }
  // Coming home (or the shell's first soft guide) lets the newcomer guide go on.
  if (isOwnCity() && (isBackHome || isSoftNewGuide1JNI())) {
    isBackHome = false;
    getNewGuideXmlidJNI();
  }
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "load subcity finished");
}

void DVMapLayer::loadAuxiliaryCitys() {
  auto* cities = isOwnCity() ? userInfo.mutable_auxiliarycitylist() : person.mutable_auxiliarycitylist();
  for (dorva_model::AuxiliaryCity& record : *cities) {
    auto* sprite = new DVAuxiliaryCitySprite();
    sprite->init();
    sprite->refreshWithAuxiliaryCity(&record);
    addLoadedSprite(sprite);
  }
}

void DVMapLayer::loadBuildings() {
  const bool ownCity = isOwnCity();
  const auto& records = ownCity ? userInfo.buildinglist() : person.buildinglist();
  for (const dorva_model::Building& record : records) {
    if (!isBuildingShown(record, ownCity)) continue;
    auto* sprite = new DVBuildingSprite();
    sprite->initWithModel(&record);
    sprite->setModelPosition(engine::Point(static_cast<float>(record.posx()), static_cast<float>(record.posy())));
    addLoadedSprite(sprite);
  }
}

// Every city and building sprite joins the map the same way: drawn over
// those behind it and smaller ones, tagged, its cells marked, listed.
void DVMapLayer::addLoadedSprite(DVBuildingSprite* sprite) {
  const engine::Point cell = sprite->getGridPosition();
  const engine::Size size = sprite->getModelSize();
  if (!canPutInGrid(size, cell)) {
    __android_log_print(ANDROID_LOG_WARN, kTag, "kind %d id %d stands off the grid or on another",
                        sprite->getItemXmlId(), sprite->getItemId());
  }
  const int tag = nextSpriteTag_++;
  addChild(sprite, cellIndex(cell.y) + cellIndex(size.width) - 1, tag);
  putInGrid(size, tag, cell);
  buildingSprites_->addObject(sprite);
  sprite->release();
}

void DVMapLayer::centreOn(const engine::Point& point) {
  // The point in the middle of the window; the far edge bound last, so a
  // map smaller than the window is pinned to the window's far edge.
  const float s = getScale();
  float x = -point.x * s + winSize_.width / 2;
  if (x > 0) x = 0;
  if (winSize_.width - SCENE_WIDTH * s > x) x = winSize_.width - SCENE_WIDTH * s;
  float y = -point.y * s + winSize_.height / 2;
  if (y > 0) y = 0;
  if (winSize_.height - SCENE_HEIGHT * s > y) y = winSize_.height - SCENE_HEIGHT * s;

  if (intSolu == kLargeScreenClass) {
    __android_log_print(ANDROID_LOG_DEBUG, kTag, "ssssssssssssssssss");
    setPosition(engine::Point(x + 30, y - 40));
  } else {
    setPosition(engine::Point(x, y - 40 * mulResolution));
  }
}
