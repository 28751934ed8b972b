// The scrolling city map of the home screen: the city's big picture cut into
// tiles that are loaded as they come into view and dropped when they leave
// it, with the grid overlay and the cities, buildings and animals on it.
//
// One instance lives as long as the root layer, which creates it on the first
// refresh after a login (mapLayer). Its anchor point is (0, 0): the position
// is the screen point of the map's origin (map units, bottom-left, y up).
//
// Its initialisation also loads data tables for the whole core (the officer
// and building tables, the collection catalogue; citymap/DVDataDictionaries.h).
//
// Thread: rendering thread only.
#pragma once

#include <string>

#include "host/engine/Geometry.h"
#include "host/engine/Layer.h"

namespace engine {
class Array;
class Sprite;
}  // namespace engine

class DVGridLayer;

// Rows and columns of the tiles on the map; the start value names none.
struct DVTileRange {
  int firstRow;
  int firstColumn;
  int lastRow;
  int lastColumn;
  static DVTileRange none();
  bool contains(int row, int column) const;
};

class DVMapLayer : public engine::Layer {
 public:
  // The tiles taken off the map wait in the pool, which keeps the latest few
  // screens' worth and lets older ones go.
  static constexpr unsigned kTilePoolCapacity = 24;

  static DVMapLayer* node();
  DVMapLayer() = default;
  ~DVMapLayer() override;
  bool init() override;

  // Moves the map and brings the tiles in line with the new view.
  void setPosition(const engine::Point& position) override;
  // The zoom. At 0.5 or less the tiles of level 0.5 are shown, else those of
  // level 1; a change of level drops every tile, and the next setPosition
  // loads those of the new level. A zoom that is not a positive finite number
  // changes no tile (logged the first time).
  void setScale(float scale) override;

  // Tiles that meet the view (widened by half a tile) stay; those of rows and
  // columns that entered the view since the last layout are loaded, never
  // beyond the tile grid. At an unusable zoom the tiles stay as they are.
  void layoutSubsprites();
  // The tile picture of (row, column) at that level, "map/map_<L*100>_<row>_<column>.png".
  engine::Sprite* getTile(int row, int column, float level);
  void addTileChild(engine::Sprite* tile);
  // Takes every tile off the map.
  void reloadData();
  // A tile out of the pool (autoreleased), null when the pool is empty.
  engine::Sprite* dequeueReusableTile();

  // The collection catalogue, read once from "collection.plist".
  void parseCollection();
  // One item's or officer's data as the text the shell splits: each field's
  // value followed by "|", " |" for a field the entry lacks.
  static std::string getItemDataByXmlId(int xmlId);
  static std::string getOfficerDataByXmlId(int xmlId);

  // --- State for the screens and tests ---
  engine::Array* tiles() const { return tiles_; }
  engine::Array* tilePool() const { return tilePool_; }
  float tileLevel() const { return tileLevel_; }
  const engine::Size& tileSize() const { return tileSize_; }
  const engine::Size& mapSize() const { return mapSize_; }
  const DVTileRange& tileRange() const { return tileRange_; }
  DVGridLayer* gridLayer() const { return gridLayer_; }
  engine::Array* buildingSprites() const { return buildingSprites_; }

 private:
  // Takes a tile off the map into the pool.
  void poolTile(engine::Sprite* tile);
  bool hasTileAt(const engine::Point& position) const;
  // True for a positive finite zoom; logs the first unusable one.
  bool zoomIsUsable(float scale);
  static void loadBuildingInfo();

  engine::Size winSize_;
  engine::Size mapSize_;
  float tileLevel_ = 1.0f;
  engine::Size tileSize_{512, 512};
  engine::Array* tilePool_ = nullptr;         // retained
  engine::Array* tiles_ = nullptr;            // retained
  engine::Array* buildingSprites_ = nullptr;  // retained
  DVGridLayer* gridLayer_ = nullptr;          // a child
  DVTileRange tileRange_ = DVTileRange::none();
  bool unusableZoomLogged_ = false;
};
