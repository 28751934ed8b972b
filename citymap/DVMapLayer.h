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
class MenuItem;
class Set;
class Sprite;
class Touch;
}  // namespace engine

class DVBuildingSprite;
class DVGridLayer;
class DVMenu;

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

  // --- Loading the shown city ---
  // Throws away everything that stands on the map and rebuilds it from the
  // shown player's records (the own account's in the own city, the visited
  // player's otherwise), then takes touches (unless the shown id is -100).
  void loadMapInfo();
  // Frees every cell and removes every city, building and animal, with
  // their timers; tiles, the overlay and the menu stay.
  void cleanMap();
  void loadMainCity();
  void loadSubCitys();
  void loadAuxiliaryCitys();
  void loadBuildings();
  // Places the map so that a map point (the main city) stands in the middle
  // of the window, as far as the map's edges allow.
  void centreOn(const engine::Point& point);

  // --- Touches ---
  // One finger pans the map and reaches the city and building sprites; a
  // touch that stays within 10 points of where it began is a tap. Points
  // are the window's (GL), as the sprites take them.
  void ccTouchesBegan(engine::Set* touches) override;
  void ccTouchesMoved(engine::Set* touches) override;
  void ccTouchesEnded(engine::Set* touches) override;
  void ccTouchesCancelled(engine::Set* touches) override;
  // The map's touches and, with them, those of every sprite on it that
  // takes touches at all.
  void setIsTouchEnabled(bool enabled) override;

  // --- Context menu ---
  // Opens a menu of the items (ended by a null item) at a map point, above
  // everything on the map, after closing the one that is open. It closes by
  // itself after 3.5 s (1000000 s while the shell's new-player guide runs).
  void openMenu(const engine::Point& point, engine::MenuItem* first, ...);
  // Closes the open menu, if any, and stops the map's own actions.
  void closeMenu();
  // The closing timer (a scheduled selector).
  void timer(float dt);
  DVMenu* menu() const { return menu_; }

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
  const engine::Point& touchStartPoint() const { return touchStartPoint_; }
  const engine::Point& touchPoint() const { return touchPoint_; }
  bool isTap() const { return isTap_; }
  int nextSpriteTag() const { return nextSpriteTag_; }
  DVBuildingSprite* touchTarget() const { return touchTarget_; }

 private:
  // Takes a tile off the map into the pool.
  void poolTile(engine::Sprite* tile);
  bool hasTileAt(const engine::Point& position) const;
  // True for a positive finite zoom; logs the first unusable one.
  bool zoomIsUsable(float scale);
  static void loadBuildingInfo();

  // Moves the map by a finger's travel, held inside the pan bounds.
  void panBy(const engine::Point& travel);
  // The first visible, touch-enabled sprite that takes the touch, in list order.
  DVBuildingSprite* offerTouch(engine::Touch* touch);
  // The sprite that took an earlier touch gets a cancel (with the touch at
  // hand) and is forgotten.
  void cancelTouchTarget(engine::Touch* touch);
  // Adds a loaded city or building sprite (taking over its creation reference).
  void addLoadedSprite(DVBuildingSprite* sprite);

  engine::Point touchStartPoint_;  // where the touch began, then the last pan point; (-1, -1) after an end
  engine::Point touchPoint_;       // the current point of a moving touch
  engine::Size winSize_;
  engine::Size mapSize_;
  float tileLevel_ = 1.0f;
  engine::Size tileSize_{512, 512};
  engine::Array* tilePool_ = nullptr;         // retained
  engine::Array* tiles_ = nullptr;            // retained
  engine::Array* buildingSprites_ = nullptr;  // retained
  DVGridLayer* gridLayer_ = nullptr;          // a child
  DVMenu* menu_ = nullptr;                    // a child (the open context menu), not retained
  int nextSpriteTag_ = 0;                     // the tag of the next city or building sprite
  DVBuildingSprite* touchTarget_ = nullptr;   // the sprite that took the current touch; one of buildingSprites_
  bool isTap_ = false;                        // the touch stayed within 10 points of its start
  DVTileRange tileRange_ = DVTileRange::none();
  bool unusableZoomLogged_ = false;
};

// Set by the control panel's home buttons; the next load of the own city's
// plots clears it and lets the shell's newcomer guide go on.
extern bool isBackHome;
