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
// In build mode (citymap/DVMapLayerBuildMode.cpp) the player places new
// buildings, moves what stands in his city and deletes buildings; the shell's
// dialogs answer through its dialog handle and the server's replies through
// its request handle (citymap/DVMapLayerBuilding.cpp).
//
// Thread: rendering thread only.
#pragma once

#include <json-c/json.h>

#include <functional>
#include <string>

#include "host/engine/Geometry.h"
#include "host/engine/Layer.h"
#include "platform/bridge/DVAlertDialogDelegate.h"
#include "platform/net/TKHttpRequestDelegate.h"

namespace dorva_model {
class Building;
}  // namespace dorva_model

namespace engine {
class Array;
class Menu;
class MenuItem;
class Node;
class Object;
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

class DVMapLayer : public engine::Layer, public DVAlertDialogDelegate, public TKHttpRequestDelegate {
 public:
  // Dialog types of the build steps, and the tags of their requests.
  static constexpr int kPlaceDialog = 1;
  static constexpr int kDeleteDialog = 2;
  static constexpr int kPasswordDialog = 3;
  static constexpr int kPlaceTag = 1;
  static constexpr int kMoveTag = 2;
  static constexpr int kRemoveTag = 3;
  // The tag of the kill request of a hunted animal.
  static constexpr int kKillAnimalTag = 10;
  // The animals' state: present and huntable; hunted or flown away.
  static constexpr int kAnimalPresent = 1;
  static constexpr int kAnimalGone = 10;
  // The tag of the harvest-all request.
  static constexpr int kHarvestTag = 150;
  // The room of the harvest-all id list, in characters.
  static constexpr size_t kHarvestListRoom = 299;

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

  // --- Build and move mode ---
  // Build mode: the sprites' own touches off, the shell's build bar, the
  // overlay shown. Leaving it turns the touches back on, hides the overlay
  // and asks the server for the shown city again.
  void enterBuildMode();
  void exitBuildMode();
  // Move mode (inside build mode): a tap picks a building, taps elsewhere
  // move it, a tap on it sends the move, its Del button deletes it. Leaving
  // puts a picked building back where it was picked.
  void enterMoveMode();
  void exitMoveMode();
  // A button of the shell's build bar: the current placement or move is
  // abandoned first; 4 and 6 enter move mode, 5 leaves build mode.
  void buildingButtonSelected(int button);

  // Starts placing a new building of that kind (after abandoning the current
  // placement or move): count limit, price check, then a hidden sprite that
  // shows where the player taps. itemId is -1 for a new building.
  void buildingSelected(int xmlId, int itemId);
  // The Del button: asks whether to delete the picked building.
  void delBuilding(engine::Object* sender);
  // Drops the building being placed or moved off the map.
  void buildingCanceled();
  void onConFirmOK(int type) override;
  void onCancel(int type) override;
  // Replies of the build requests (tags 1 to 3) and of harvest-all (tag
  // 150); another status leaves the map as it is, except error 10031, which
  // ends the placement or move.
  void onHttpRequestResponse(TKHttpRequest* request, json_object* reply) override;
  // A transport failure changes nothing; the step may be confirmed again.
  void onHttpRequestError(TKHttpRequest* request, const char* error) override;
  // Local bookkeeping of the selected building's price on the own account
  // (the replies carry the server's totals, so no step calls them).
  void deductCostOrHonerCost();
  void addCostOrHonerCost();

  // --- Animals (own city only) ---
  // The states and types from the kept "userEvents", a fresh variant (the
  // generator seeded with the clock's seconds), then beast, fish and bird of
  // state 1 created from their variant's sheet. Step of loadMapInfo.
  void setUpAnimals();
  // One animal each, looping on the map above everything (the birds also fly
  // across and leave after 31 s).
  void initHuAnim();
  void initBeastAnim();
  void initDaYuAnim();
  void initXiaoYuAnim();
  void initDaYanFlyAnim();
  void initLaoYingFlyAnim();
  // One animal each hunted: its hit frames, then it leaves the map; the kill
  // request (tag 10) goes out at once.
  void hitHuAnim();
  void hitBeastAnim();
  void hitDaYuAnim();
  void hitXiaoYuAnim();
  void hitDaYanAnim();
  void hitLaoYingAnim();
  // End of an animal's action: removes the node; data 10 ends the bird's flight.
  void callRemoveNode(engine::Node* node, void* data);
  // Whether the map point lies on the sprite (its content size times its
  // scale, centred on its position); a hit takes the animal's type and place.
  bool getSpriteOnPointMapPlay(engine::Sprite* sprite, const engine::Point& point, int type);
  // The tap that ends on an animal: every present animal of that type is hunted.
  void handleTapEvent();
  engine::Sprite* beastSprite() const { return beastSprite_; }
  engine::Sprite* fishSprite() const { return fishSprite_; }
  engine::Sprite* birdSprite() const { return birdSprite_; }
  int beastState() const { return beastState_; }
  int fishState() const { return fishState_; }
  int birdState() const { return birdState_; }
  int animalVariant() const { return animalVariant_; }
  int hitAnimalType() const { return hitAnimalType_; }
  const engine::Point& animalHitPoint() const { return animalHitPoint_; }

  // --- Newcomer guide ---
  // Takes down the guide's old markers (the first sprite of item id 2, the
  // main city's two arrows, the panel's marker), then, in the own city, puts
  // the arrow of each step on its sprite: 10 the building of item id 2 and
  // kind 804, 13 the first sprite of item id 2. Other steps are logged only.
  void newComerGuide(const int* steps, int count);
  // The first city or building sprite in drawing order with that item id, or of that kind.
  DVBuildingSprite* firstSpriteWithId(int itemId) const;
  DVBuildingSprite* firstSpriteOfKind(int kind) const;

  // --- Harvest all ---
  // Starts the harvest on every output building of the shown city that
  // stands in its building list (in the own city only confirmed ones, id
  // above 0): each sprite takes its first step, and one request names them
  // all, "id," after "id,", sent even when empty. Ids whose entry would run
  // the list past its room are left out, and their sprites keep their marks.
  void fastFind();
  // The first city or building sprite in drawing order (ascending z, equal z
  // in the order added) with that item id and kind; null when none.
  DVBuildingSprite* firstSpriteInDrawingOrder(int itemId, int kind) const;
  // The id list of the last fastFind.
  const std::string& harvestList() const { return harvestList_; }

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
  DVBuildingSprite* selectedBuilding() const { return selectedBuilding_; }
  const engine::Point& pickedGridPos() const { return pickedGridPos_; }
  bool isDragging() const { return dragging_; }
  bool isBuildMode() const { return buildMode_; }
  bool isMoveMode() const { return moveMode_; }
  engine::Menu* delMenu() const { return delMenu_; }
  const dorva_model::Building* newBuildingModel() const { return newBuildingModel_; }
  // Whether a build request is waiting for its reply.
  bool isBuildRequestUnderWay() const { return pendingSprite_ != nullptr; }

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

  // Build mode's side of the touches: a touch beginning on the selected
  // building starts a drag, which moves it cell by cell; a tap picks, moves,
  // confirms or sends.
  void beginBuildTouch();
  void dragSelectedBuilding(const engine::Point& point);
  void buildModeTap(const engine::Point& point);
  // The first visible sprite under a screen point, in list order.
  DVBuildingSprite* spriteAtPoint(const engine::Point& point) const;
  // Moves the selected building to the cell under a screen point, the
  // overlay's highlight with it.
  void moveSelectedTo(const engine::Point& point);
  void highlightSelected();
  // Picks a building in move mode: half transparent, cells freed, on top.
  void pickBuilding(DVBuildingSprite* sprite);
  // Sets a building down on its cell: opaque, in its row's z order, its
  // cells marked, the Del button off it, nothing selected.
  void setDownSelected();
  // Back to the cell where it was picked, then set down.
  void putBackSelected();
  // The Del button off whatever carries it.
  void detachDelMenu();
  // Ends the placement or move under way, as the build bar's buttons do.
  void abandonSelection();
  // Sends a build request for the selected building; nothing is sent while
  // another is under way.
  void sendBuildRequest(int tag);
  // Whether the reply of a build request may act on the map: its sprite is
  // still the selected one. Ends the request either way.
  bool takeBuildReply(int tag);
  // The first city or building sprite in drawing order that matches.
  DVBuildingSprite* firstSpriteWhere(const std::function<bool(const DVBuildingSprite&)>& match) const;
  // One animal of the table: created, or hunted.
  void createAnimal(int animal, int variant);
  void huntAnimal(int animal, int variant);
  // The touch began on a present animal of the own city (beast, fish, bird
  // in turn); the first hit takes its type and place.
  bool touchesAnimal(const engine::Point& point);
  // A hunt is under way: own city, an animal's type above 0 under the touch.
  bool isHunting() const;
  // The animals leave the map's members (cleanMap); a hunt under way ends.
  void forgetAnimals();
  // Reply tag 10: the award's effects at the hit point.
  void onKillAnimalReply(json_object* reply);
  // Reply tag 150: each element's yield on its output sprite.
  void onHarvestReply(json_object* reply);
  void onPlaceAccepted(json_object* reply);
  void onMoveAccepted();
  void onRemoveAccepted(int itemId, bool onSelection);
  void takeTotals(json_object* reply);
  void forgetBuildRequest();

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
  engine::Sprite* beastSprite_ = nullptr;  // children of the map while present, not retained
  engine::Sprite* fishSprite_ = nullptr;
  engine::Sprite* birdSprite_ = nullptr;
  int beastState_ = 0;
  int fishState_ = 0;
  int birdState_ = 0;
  int beastType_ = 0;
  int fishType_ = 0;
  int birdType_ = 0;
  int animalVariant_ = 0;
  int hitAnimalType_ = -1;          // the type of the animal under the current touch, -1 for none
  engine::Point animalHitPoint_;    // where that animal stood (map point)
  std::string harvestList_;                   // the ids of the last harvest-all request
  int nextSpriteTag_ = 0;                     // the tag of the next city or building sprite
  DVBuildingSprite* touchTarget_ = nullptr;   // the sprite that took the current touch; one of buildingSprites_
  bool isTap_ = false;                        // the touch stayed within 10 points of its start
  DVBuildingSprite* selectedBuilding_ = nullptr;  // being placed or moved; one of buildingSprites_
  engine::Point pickedGridPos_;                   // where the moved building was picked
  engine::Point dragStartGridPos_;                // the selected building's cell when the drag began
  bool dragging_ = false;
  bool buildMode_ = false;
  bool moveMode_ = false;
  engine::Menu* delMenu_ = nullptr;                    // retained; a child of the picked building at most
  dorva_model::Building* newBuildingModel_ = nullptr;  // owned: the template of the building being placed
  DVBuildingSprite* pendingSprite_ = nullptr;          // retained: the sprite of the build request under way
  int pendingTag_ = 0;                                 // that request's tag
  DVTileRange tileRange_ = DVTileRange::none();
  bool unusableZoomLogged_ = false;
};

// Set by the control panel's home buttons; the next load of the own city's
// plots clears it and lets the shell's newcomer guide go on.
extern bool isBackHome;
