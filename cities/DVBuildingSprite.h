// An object on the city map's grid: a plain building or decoration set up
// from its Building record, and the base of the three city classes.
//
// It keeps the object's cell on the staggered grid and in the server's
// coordinates, its footprint, prices and image; it answers the touches the
// map layer hands it (it is never registered with the touch dispatcher) with
// a hit test of its isometric diamond, and turns a touch into a tap, a long
// press (the training platform only) or nothing. Server replies, the
// platform's notification and dialog answers come back through its bases.
//
// Ownership: the map layer creates it (construction, then initWithModel or a
// city's init and refresh), keeps it in its sprite list and as its child.
// Every field starts at 0, null or false. The sprite owns its model copy and
// holds references to its star, gain effect and tip box (the officer figure
// is its child 9); a removal of the star or the gain effect through this
// class forgets them.
//
// Thread: rendering thread only (touches, timers, replies, notifications).
#pragma once

#include <json-c/json.h>

#include <string>
#include <vector>

#include "host/engine/Geometry.h"
#include "host/engine/Sprite.h"
#include "host/engine/TouchDelegate.h"
#include "platform/bridge/DVAlertDialogDelegate.h"
#include "platform/net/TKHttpRequestDelegate.h"
#include "platform/services/DVNotificationInterface.h"

namespace dorva_model {
class Building;
class Building_Output;
class Officer;
}  // namespace dorva_model

namespace engine {
class MenuItem;
}  // namespace engine

class DVALLGainSprite;
class DVStarSprite;
class DVTipBoxSprite;

class DVBuildingSprite : public engine::Sprite,
                         public engine::TouchDelegate,
                         public TKHttpRequestDelegate,
                         public DVNotificationInterface,
                         public DVAlertDialogDelegate {
 public:
  // Child tags of the building sprites.
  static constexpr int kOfficerTag = 9;
  static constexpr int kStarTag = 101;
  static constexpr int kWaitingGainTag = 102;
  static constexpr int kGainTag = 103;
  static constexpr int kGuideArrowTag = 100001;
  // The training platform's tip on the control panel.
  static constexpr int kPlatformTipTag = 212;
  // Kinds: the training platform, and the output buildings around it.
  static constexpr int kTrainingPlatform = 803;
  static constexpr int kFirstOutputKind = 801;
  static constexpr int kLastOutputKind = 829;
  // An output building: a kind of 801 to 829 other than the platform.
  static constexpr bool isOutputKind(int kind) {
    return kind >= kFirstOutputKind && kind <= kLastOutputKind && kind != kTrainingPlatform;
  }
  // Posted when the platform's record changed.
  static constexpr const char* kPlatformChangedNotification = "DIANJIANGTAI_CHANGED_NOTIFY";
  // Dialog type and request tags of the platform.
  static constexpr int kBreakTrainingDialog = 30;
  static constexpr int kBreakTrainingTag = 30;
  static constexpr int kFinishTrainingTag = 31;
  // A touch that travels further than this from its start never taps.
  static constexpr float kTapSlop = 10.0f;
  // The long press of the training platform.
  static constexpr float kLongPressDelay = 0.5f;
  static constexpr float kTipCloseDelay = 3.0f;

  DVBuildingSprite() = default;
  ~DVBuildingSprite() override;

  // --- Set-up of a plain building (the map layer and build mode) ---
  // Copies the record, remaps the kind, reads the building table and adds
  // the output marks. The caller places the sprite afterwards.
  void initWithModel(const dorva_model::Building* model);
  // Copies the record again; the training platform rebuilds its figure.
  void refreshModel(const dorva_model::Building* model);

  // --- Placement ---
  void setGridPosition(const engine::Point& grid);
  void setModelPosition(const engine::Point& model);

  // --- Overridable behaviour (the cities replace these) ---
  // p in GL screen coordinates.
  virtual bool isTouchInSprite(const engine::Point& point);
  virtual void handleTapEvent();
  // The map layer calls these; began answers whether the sprite takes the touch.
  bool ccTouchBegan(engine::Touch* touch) override;
  void ccTouchMoved(engine::Touch* touch) override;
  void ccTouchEnded(engine::Touch* touch) override;
  void ccTouchCancelled(engine::Touch* touch) override;
  void onHttpRequestResponse(TKHttpRequest* request, json_object* reply) override;
  void onHttpRequestError(TKHttpRequest* request, const char* error) override;
  void onNotification(std::string name) override;
  void onConFirmOK(int type) override;
  void onCancel(int type) override;

  // --- Tips, guide, long press ---
  // Where a long-press tip stands for a press at p (screen coordinates).
  engine::Point getLongClickPoint(const engine::Point& point) const;
  // Takes the building tip (tag 212) off the control panel.
  void closeTipPanl();
  // The platform's long press: shows its tip on the control panel for 3.0 s.
  void timerLongClick(float elapsed);
  // The end of the tip's 3.0 s.
  void closeTipTimer(float elapsed);
  // The newcomer-guide arrow, unless one is there.
  void newComerGuide();

  // --- Output buildings and the platform's menu ---
  // Harvest-all, first half: takes the marks down when the viewer may harvest.
  void fastFind();
  // Harvest-all, second half: the effect of the harvested output.
  void fastFindAndGain(int outputXmlId, int amount, const std::string& soldierType);
  // The platform's menu: the shell's officer choice for training types 2, 1, 0.
  void qiangHuaTongYu(engine::Object* sender);
  void zuanYanWuJi(engine::Object* sender);
  void riChangXunLian(engine::Object* sender);
  // The gain effect ends: the sprite drops it, when it is the one it holds.
  void forgetGainSprite(DVALLGainSprite* gain);

  // --- Accessors ---
  int getItemId() const { return m_itemId; }
  void setItemId(int itemId) { m_itemId = itemId; }
  int getItemXmlId() const { return m_itemXmlId; }
  int getUngeneratedoutput() const { return m_ungeneratedOutput; }
  void setUngeneratedoutput(int count) { m_ungeneratedOutput = count; }
  int getUnharvestoutput() const { return m_unharvestOutput; }
  void setUnharvestoutput(int count) { m_unharvestOutput = count; }
  // The look of the star shown last (0 before any): 1 not harvestable.
  int getStarStyle() const { return m_starStyle; }
  int getCost() const { return m_cost; }
  void setCost(int cost) { m_cost = cost; }
  int getHonorCost() const { return m_honorCost; }
  void setHonorCost(int cost) { m_honorCost = cost; }
  const engine::Point& getOffset() const { return m_offset; }
  engine::Size getModelSize() const { return m_modelSize; }
  engine::Point getModelPosition() const { return m_modelPosition; }
  engine::Point getGridPosition() const { return m_gridPosition; }
  bool needTouch() const { return m_needTouch; }
  void setNeedTouch(bool need) { m_needTouch = need; }
  bool isTouchEnabled() const { return m_touchEnabled; }
  void setIsTouchEnabled(bool enabled);
  bool isLongPressed() const { return m_longPressed; }
  const engine::Point& getTouchStart() const { return m_touchStart; }
  const engine::Point& longClickPoint() const { return m_longClickPoint; }
  // The model copy (null for the cities and before initWithModel).
  const dorva_model::Building* getModel() const { return m_model; }
  // The output waiting to be harvested (null while none was recorded).
  const dorva_model::Building_Output* getOutput() const { return m_output; }
  DVStarSprite* getStarSprite() const { return m_starSprite; }
  DVALLGainSprite* getGainSprite() const { return m_gainSprite; }
  DVTipBoxSprite* getTipBox() const { return m_tipBox; }

 protected:
  // Opens the map's menu of up to four items just above the sprite (the cities' menus).
  void openMenuAbove(std::vector<engine::MenuItem*> items);
  // The pressed look; only a city with two frames sets them. Retained.
  void setPressedFrames(engine::SpriteFrame* normal, engine::SpriteFrame* pressed);
  // Moves the sprite to its grid cell, by its offset.
  void placeOnGrid();
  // The drawing offset of a city composed from parts.
  void setOffset(const engine::Point& offset) { m_offset = offset; }
  // A floating notice on the layer that holds the map (nothing without one).
  void showPrompt(const char* text);
  // The city's officer figure (child 9, z 4) of the record, at that scale
  // and place. A figure shown already that was built from the same looks
  // stays (a refresh from an unchanged record builds nothing); otherwise it
  // goes and a new one is built.
  void showOfficerFigure(const dorva_model::Officer& officer, float scale, const engine::Point& at);
  // Removes the officer figure (child 9), with clean-up.
  void removeOfficerFigure();

  int m_itemId = 0;
  int m_itemXmlId = 0;
  engine::Size m_modelSize;
  engine::Point m_modelPosition;
  engine::Point m_gridPosition;
  // Where the picture stands on its cell, design units scaled for the class.
  engine::Point m_offset;
  bool m_needTouch = false;
  bool m_touchEnabled = false;
  bool m_moved = false;
  bool m_longPressed = false;
  engine::SpriteFrame* m_normalFrame = nullptr;   // retained
  engine::SpriteFrame* m_pressedFrame = nullptr;  // retained
  engine::Point m_touchStart;
  engine::Point m_longClickPoint;

 private:
  // Reads the kind's entry of the building table.
  void readBuildingInfo();
  // The set-up of output buildings and the platform: observer, star, waiting output.
  void setUpOutputMarks();
  // The platform's figure of the officer in training (child 9), from the model copy's officer.
  void addOfficerFigure();
  // The star (child 101), replacing any; style 1 is the not-harvestable look.
  void addStar(int style, const engine::Point& position);
  void removeStar();
  // Where the star stands after a tap: its place differs on small screens.
  engine::Point tapStarPosition() const;
  // The gain effect the sprite holds: taken off, or a new one held.
  void removeGainSprite();
  void holdGainSprite(DVALLGainSprite* gain);
  // Touches off until the effect ends (or is taken off).
  void holdTouchesForEffect();
  void tapOutputBuilding();
  void tapTrainingPlatform();
  // An item of the platform's menu: "menu/<action>Button.png" and its pressed look.
  engine::MenuItem* trainingItem(const char* action, engine::ObjectSelector callback);
  // The break (30) and finish (31) replies.
  void endTraining(json_object* reply);

  dorva_model::Building* m_model = nullptr;            // owned
  dorva_model::Building_Output* m_output = nullptr;    // owned, made when output waits
  int m_ungeneratedOutput = 0;
  int m_unharvestOutput = 0;
  int m_starStyle = 0;  // the style of the star added last
  int m_cost = 0;
  int m_honorCost = 0;
  bool m_observesPlatform = false;
  // The touches are off because a gain effect works; its removal turns them on.
  bool m_touchesHeldByEffect = false;
  DVTipBoxSprite* m_tipBox = nullptr;       // retained, made on the first long press
  DVStarSprite* m_starSprite = nullptr;     // retained while it is the child 101
  DVALLGainSprite* m_gainSprite = nullptr;  // retained while the sprite holds it
};
