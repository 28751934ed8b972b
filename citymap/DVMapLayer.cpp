#include "citymap/DVMapLayer.h"

#include <android/log.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "cities/DVBuildingSprite.h"
#include "citymap/DVDataDictionaries.h"
#include "citymap/DVGridLayer.h"
#include "citymap/DVRootLayer.h"
#include "citymap/DVSceneValues.h"
#include "host/engine/Array.h"
#include "host/engine/Menu.h"
#include "host/engine/Dictionary.h"
#include "host/engine/Director.h"
#include "host/engine/FileUtils.h"
#include "host/engine/Sprite.h"
#include "host/engine/SpriteFrameCache.h"
#include "host/engine/String.h"
#include "model/ModelGlobals.h"
#include "platform/services/DVPlistFileCache.h"

namespace {

const char* const kTag = "maplayer";

constexpr int kTileZOrder = -1;

// The sections of "jianzhu.plist", in the order they are read; a later entry
// of the same id replaces an earlier one.
struct BuildingSection {
  const char* name;
  bool required;
};
constexpr BuildingSection kBuildingSections[] = {
    {"gongneng", true}, {"chengjiu", true}, {"zhuangshi", true}, {"collect", false}};

engine::Array* newRetainedArray() {
  engine::Array* array = engine::Array::create();
  array->retain();
  return array;
}

// The floor of value as an int held to [low, high]; NaN gives high. Holding it
// before the conversion keeps any zoom and position within what an int holds.
int floorWithin(float value, int low, int high) {
  const double floored = std::floor(static_cast<double>(value));
  return static_cast<int>(std::fmax(low, std::fmin(high, floored)));
}

// The last row or column of the tile grid over a scene side at that level.
int lastGridIndex(int sceneSide, float tileSide, float level) {
  return static_cast<int>(std::floor(sceneSide * static_cast<double>(level) / tileSide));
}

}  // namespace

DVTileRange DVTileRange::none() { return {INT_MAX, INT_MAX, INT_MIN, INT_MIN}; }

bool DVTileRange::contains(int row, int column) const {
  return firstRow <= row && row <= lastRow && firstColumn <= column && column <= lastColumn;
}

DVMapLayer* DVMapLayer::node() { return engine::createWithInit<DVMapLayer>(); }

DVMapLayer::~DVMapLayer() {
  if (tilePool_) tilePool_->release();
  if (tiles_) tiles_->release();
  if (buildingSprites_) buildingSprites_->release();
  if (delMenu_) delMenu_->release();
  if (pendingSprite_) pendingSprite_->release();
  delete newBuildingModel_;
  // The collection catalogue goes with the map; the data tables stay.
  if (dic_collectItems) dic_collectItems->release();
  if (dic_chapterCollect) dic_chapterCollect->release();
  dic_collectItems = nullptr;
  dic_chapterCollect = nullptr;
}

bool DVMapLayer::init() {
  if (!engine::Layer::init()) return false;

  // The tile lists and the tile geometry of the asset class.
  tilePool_ = newRetainedArray();
  tiles_ = newRetainedArray();
  buildingSprites_ = newRetainedArray();
  tileSize_ = intVersion == kSmallAssetClass ? engine::Size(256, 256) : engine::Size(512, 512);
  tileRange_ = DVTileRange::none();
  tileLevel_ = 1.0f;
  winSize_ = engine::Director::sharedDirector()->getWinSize();

  // How far the map may be panned, by screen class.
  const float scale = getScale();
  if (intSolu == 48 || intSolu <= 0) {
    mapSize_ = engine::Size(SCENE_WIDTH, SCENE_HEIGHT);
  } else if (intSolu == 96) {
    mapSize_ = engine::Size(SCENE_WIDTH * scale, SCENE_HEIGHT * scale);
  } else {
    mapSize_ = engine::Size(SCENE_WIDTH * scale + 130, SCENE_HEIGHT * scale + 80);
  }

  // The grid overlay, shown in build mode.
  gridLayer_ = DVGridLayer::node();
  gridLayer_->setPosition(engine::Point(0, 0));
  addChild(gridLayer_);
  gridLayer_->setIsVisible(false);

  // The data the whole core reads.
  engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("building.plist");
  setOfficerDictionary(DVPlistFileCache::sharedPlistFileCache()->dictionaryFromPlistFile("officerdata.plist"));
  if (!buildinginfo) loadBuildingInfo();
  parseCollection();
  return true;
}

void DVMapLayer::loadBuildingInfo() {
  buildinginfo = engine::Dictionary::create();
  buildinginfo->retain();
  const std::string path = engine::FileUtils::fullPathFromRelativePath("jianzhu.plist");
  engine::Dictionary* list = engine::FileUtils::dictionaryWithContentsOfFile(path);
  if (!list) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "no building table in %s", path.c_str());
    return;
  }
  for (const BuildingSection& section : kBuildingSections) {
    const auto* entries = dynamic_cast<const engine::Array*>(list->objectForKey(section.name));
    if (!entries) {
      if (section.required) __android_log_print(ANDROID_LOG_ERROR, kTag, "jianzhu.plist lacks %s", section.name);
      continue;
    }
    for (engine::Object* element : *entries) {
      auto* entry = dynamic_cast<engine::Dictionary*>(element);
      const auto* id = entry ? dynamic_cast<const engine::String*>(entry->objectForKey("id")) : nullptr;
      if (id) buildinginfo->setObject(entry, id->getString());
    }
  }
}

void DVMapLayer::setPosition(const engine::Point& position) {
  engine::Layer::setPosition(position);
  layoutSubsprites();
}

void DVMapLayer::setScale(float scale) {
  engine::Layer::setScale(scale);
  if (!zoomIsUsable(scale)) return;
  const float level = scale <= 0.5f ? 0.5f : 1.0f;
  if (level == tileLevel_) return;
  tileLevel_ = level;
  reloadData();
}

bool DVMapLayer::zoomIsUsable(float scale) {
  if (std::isfinite(scale) && scale > 0) return true;
  if (!unusableZoomLogged_) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "zoom %g cannot lay out tiles, they stay as they are", scale);
    unusableZoomLogged_ = true;
  }
  return false;
}

void DVMapLayer::layoutSubsprites() {
  if (!tiles_) return;
  const float s = getScale();
  if (!zoomIsUsable(s)) return;
  const float level = tileLevel_;
  const float tileWidth = tileSize_.width;
  const float tileHeight = tileSize_.height;
  const engine::Point& position = getPosition();
  const float sceneWidth = static_cast<float>(SCENE_WIDTH);
  const float sceneHeight = static_cast<float>(SCENE_HEIGHT);

  // The view in scaled units from the map's top-left corner, y downward.
  const engine::Rect view(-position.x, sceneHeight * s - (winSize_.height - position.y), winSize_.width,
                          winSize_.height);

  // Tiles whose rectangle, grown by half a tile on every side, left the view.
  engine::Array* onMap = tiles_->copy();
  for (engine::Object* object : *onMap) {
    auto* tile = static_cast<engine::Sprite*>(object);
    const engine::Point& at = tile->getPosition();
    const engine::Rect widened((at.x - tileWidth / (2 * level)) * s, ((sceneHeight - at.y) - tileHeight / (2 * level)) * s,
                               2 * tileWidth * s / level, 2 * tileHeight * s / level);
    if (!widened.intersectsRect(view)) poolTile(tile);
  }

  // The rows and columns that meet the view. Each floor is held to the grid
  // and one step beyond it (an empty range stays empty) before it becomes an
  // int, so a far position or an extreme zoom cannot overflow.
  const float scaledTileWidth = s * tileWidth / level;
  const float scaledTileHeight = s * tileHeight / level;
  const int gridLastRow = lastGridIndex(SCENE_HEIGHT, tileHeight, level);
  const int gridLastColumn = lastGridIndex(SCENE_WIDTH, tileWidth, level);
  DVTileRange range;
  range.firstRow = floorWithin(view.origin.y / scaledTileHeight, 0, gridLastRow + 1);
  range.lastRow = std::min(floorWithin(s * sceneHeight / scaledTileHeight, -1, gridLastRow),
                           floorWithin((view.origin.y + winSize_.height) / scaledTileHeight, -1, gridLastRow));
  range.firstColumn = floorWithin(view.origin.x / scaledTileWidth, 0, gridLastColumn + 1);
  range.lastColumn = std::min(floorWithin(s * sceneWidth / scaledTileWidth, -1, gridLastColumn),
                              floorWithin((view.origin.x + winSize_.width) / scaledTileWidth, -1, gridLastColumn));

  // Load those that entered since the last layout. A tile kept by its margin
  // while it was out of the range is still on the map and is not loaded twice.
  for (int row = range.firstRow; row <= range.lastRow; ++row) {
    for (int column = range.firstColumn; column <= range.lastColumn; ++column) {
      if (tileRange_.contains(row, column)) continue;
      const engine::Point at(column * tileWidth / level, sceneHeight - row * tileHeight / level);
      if (hasTileAt(at)) continue;
      engine::Sprite* tile = getTile(row, column, level);
      tile->setAnchorPoint(engine::Point(0, 1));
      tile->setPosition(at);
      addTileChild(tile);
    }
  }
  tileRange_ = range;
}

bool DVMapLayer::hasTileAt(const engine::Point& position) const {
  for (engine::Object* object : *tiles_) {
    if (static_cast<engine::Sprite*>(object)->getPosition() == position) return true;
  }
  return false;
}

engine::Sprite* DVMapLayer::getTile(int row, int column, float level) {
  char file[64];
  std::snprintf(file, sizeof file, "map/map_%d_%d_%d.png", static_cast<int>(level * 100), row, column);
  engine::Sprite* tile = engine::Sprite::spriteWithFile(file);
  tile->setScale(1 / level);
  return tile;
}

void DVMapLayer::addTileChild(engine::Sprite* tile) {
  addChild(tile, kTileZOrder);
  tiles_->addObject(tile);
}

void DVMapLayer::poolTile(engine::Sprite* tile) {
  if (tilePool_->count() >= kTilePoolCapacity) tilePool_->removeObjectAtIndex(0);
  tilePool_->addObject(tile);
  tiles_->removeObject(tile);
  tile->removeFromParentAndCleanup(true);
}

void DVMapLayer::reloadData() {
  if (!tiles_) return;
  engine::Array* onMap = tiles_->copy();
  for (engine::Object* object : *onMap) poolTile(static_cast<engine::Sprite*>(object));
  tileRange_ = DVTileRange::none();
}

engine::Sprite* DVMapLayer::dequeueReusableTile() {
  engine::Object* tile = tilePool_ ? tilePool_->randomObject() : nullptr;
  if (!tile) return nullptr;
  tile->retain();
  tile->autorelease();
  tilePool_->removeObject(tile);
  return static_cast<engine::Sprite*>(tile);
}
