// The capital of the shown player (the own one or a visited one) on the city
// map: one 7 x 7 building sprite drawn from seven parts of its level (back
// wall, official residence, barracks, inn, army camp, blacksmith, front wall)
// with its state on top: the occupation flag with the occupier's avatar and
// officer (or bandits), the own garrison officer, fires on three parts,
// scattered soldiers, a truce plate and, in the own city, the income ingot.
// Each part answers touches of its own; a long press on the official
// residence opens the main-city tip (and the truce countdown).
//
// Ownership: the map layer creates it (construction, init, then
// refreshWithMainCity with the shown player's record, which it does not own)
// and holds it as its child. The sprite holds a reference to the touched
// child, the figure and the bandits, the tip it shows and the truce
// countdown tip (made once). Every other overlay is a plain child whose
// pointer is forgotten when the sprite removes it. g_DVMainCityTarget names the last initialised main city until
// it is destroyed.
//
// Thread: rendering thread only (touches, timers, replies, notifications).
#pragma once

#include <json-c/json.h>

#include "cities/DVBuildingSprite.h"

namespace dorva_model {
class MainCity;
}

class DVMianZhanTimeTip;
class DVTipSprite;

class DVMainCitySprite : public DVBuildingSprite {
 public:
  // The seven parts, in the order they are composed.
  enum Part { kBackWall, kResidence, kBarracks, kInn, kArmyCamp, kBlacksmith, kFrontWall, kPartCount };
  // Fire slots: barracks, inn, official residence.
  enum FireSlot { kBarracksFire, kInnFire, kResidenceFire, kFireSlots };

  // Child tags.
  static constexpr int kResidenceTag = 110;
  static constexpr int kBarracksTag = 111;
  static constexpr int kInnTag = 112;
  static constexpr int kArmyCampTag = 113;
  static constexpr int kBlacksmithTag = 114;
  static constexpr int kIngotTag = 120;
  static constexpr int kAvatarTag = 130;
  static constexpr int kSoldiersTag = 140;
  static constexpr int kPlateTag = 558;
  static constexpr int kSecondGuideArrowTag = 100002;
  // Tags of the tips on the root layer.
  static constexpr int kTipTag = 11111;
  static constexpr int kTruceTipTag = 100101;
  // The city in the requests and dialogs.
  static constexpr int kCityId = -100;
  static constexpr const char* kCityKind = "m";
  static constexpr const char* kChangedNotification = "M_CHANGED_NOTIFY";
  // Request tags and dialog types.
  static constexpr int kWithdrawTag = 21;
  static constexpr int kCollectTag = 24;
  static constexpr int kHelpTag = 25;
  static constexpr int kLevyTag = 26;
  static constexpr int kConscriptTag = 27;
  static constexpr int kIncorporateTag = 140;
  static constexpr int kEnemiesTag = 999;
  // The income period.
  static constexpr int kIncomePeriod = 21600;
  static constexpr float kPlateLifetime = 36000.0f;
  static constexpr float kMainTipLifetime = 2.5f;

  DVMainCitySprite() = default;
  ~DVMainCitySprite() override;
  // xml id -100, 7 x 7 cells, 760 x 448, g_DVMainCityTarget, the observer.
  bool init() override;

  // --- Drawing ---
  // Everything again from the record (not owned; it must outlive the sprite
  // or the next refresh). Null draws nothing.
  void refreshWithMainCity(dorva_model::MainCity* city);
  // The seven parts of a level (held to 1..21).
  void refreshWithLevel(int level);
  // The income ingot; timer is the income timer's callback.
  void buildYuanBao();
  void timer(float elapsed);
  void buildONFire(const engine::Point& point, int index);
  void buildONSanBing();
  void removeMianZhanPai(float elapsed);
  // The children take the opacity; the city keeps its own.
  void setOpacity(uint8_t opacity) override;
  void onNotification(std::string name) override;

  // --- Taps, menus, dialogs and replies ---
  void handleTapEvent() override;
  void openMenu();
  void closeMenu();
  void callZhuFang(engine::Object* sender);
  void callShouFu(engine::Object* sender);
  void callJiMou(engine::Object* sender);
  void callCheFang(engine::Object* sender);
  void callDiaoBing(engine::Object* sender);
  void callZhanLing(engine::Object* sender);
  void callJieJiu(engine::Object* sender);
  void callYuanZhu(engine::Object* sender);
  void callZhengShui(engine::Object* sender);
  void callZhengBing(engine::Object* sender);
  void onConFirmOK(int type) override;
  void onCancel(int type) override;
  void onHttpRequestResponse(TKHttpRequest* request, json_object* reply) override;
  void yuanbaoDoAnim();
  void cleanONFire(const engine::Point& point, int index);
  // The bucket's end; data is the fire slot.
  void cleanFireBackCall(engine::Node* bucket, void* data);

  // --- Touches, long press, guide ---
  bool ccTouchBegan(engine::Touch* touch) override;
  void ccTouchMoved(engine::Touch* touch) override;
  void ccTouchEnded(engine::Touch* touch) override;
  void ccTouchCancelled(engine::Touch* touch) override;
  // The child under a screen point, or null.
  engine::Sprite* getSpriteOnPoint(const engine::Point& point);
  void highlightTouchSprite(engine::Sprite* sprite, bool on);
  engine::Point getLongClickPoint(const engine::Point& point) const;
  void timerLongClick(float elapsed);
  // Takes the tip given (while it has a parent) and the truce countdown off the root layer.
  void closeTipPanl(engine::Node* node);
  void newComerGuide(int step);

  // --- State for the map and the tests ---
  dorva_model::MainCity* getCity() const { return m_city; }
  int getLevel() const { return m_level; }
  engine::Sprite* part(Part which) const { return m_parts[which]; }
  engine::Sprite* fire(int slot) const { return m_fires[slot]; }
  engine::Sprite* bucket(int slot) const { return m_buckets[slot]; }
  int fireState(int slot) const { return m_fireStates[slot]; }
  engine::Sprite* touchedSprite() const { return m_touched; }
  engine::Node* figure() const { return m_figure; }
  engine::Sprite* flag() const { return m_flag; }
  engine::Sprite* bandits() const { return m_bandits; }
  engine::Sprite* avatar() const { return m_avatar; }
  engine::Sprite* ingot() const { return m_ingot; }
  engine::Sprite* plate() const { return m_plate; }
  engine::Sprite* soldiers() const { return m_soldiers; }
  DVTipSprite* shownTip() const { return m_tip; }
  DVMianZhanTimeTip* truceTip() const { return m_truceTip; }
  bool isOccupied() const { return m_occupied; }
  bool hasGarrison() const { return m_garrison; }
  int goldAmount() const { return m_goldAmount; }
  int fameAmount() const { return m_fameAmount; }
  int soldiersAmount() const { return m_soldiersAmount; }
  int fireFame() const { return m_fireFame; }

 private:
  // The part's sprite of the composed level; null outside 110..114.
  engine::Sprite* partOfTag(int tag) const;
  const char* partKey(Part which) const;
  engine::Node* tipHost() const;
  // The overlays of the last refresh go (their pointers with them).
  void removeOverlays();
  void removeFigure();
  void addFigure(const engine::Point& place);
  void readFires();
  void forgetTouched();
  void touch(engine::Sprite* sprite);
  // The pop-up at a point, z top.
  void popUp(engine::Node* popup, const engine::Point& point);
  // The shell's dialogs answered or sent from the menu's callbacks.
  bool officerBusy(double parseTime) const;
  void tapInn();
  void prompt(const char* text);
  void fireReply(int slot, json_object* reply);
  void withdrawReply();
  void incorporateReply(json_object* reply);
  void showTruceTip(const engine::Point& tipPoint, const engine::Point& mainTipPosition);

  dorva_model::MainCity* m_city = nullptr;  // not owned
  int m_level = 0;
  engine::Sprite* m_parts[kPartCount] = {};      // children
  engine::Sprite* m_touched = nullptr;           // retained
  engine::Node* m_figure = nullptr;              // retained while shown (child 9)
  engine::Sprite* m_flag = nullptr;              // child
  engine::Sprite* m_bandits = nullptr;           // retained while shown
  engine::Sprite* m_avatar = nullptr;            // child 130
  engine::Sprite* m_fires[kFireSlots] = {};      // children
  engine::Sprite* m_buckets[kFireSlots] = {};    // children
  engine::Sprite* m_bucketFires[kFireSlots] = {};  // retained: the fire each bucket puts out
  int m_fireStates[kFireSlots] = {};
  // The fires put out stay out while the request centre still holds these events.
  bool m_putOut[kFireSlots] = {};
  json_object* m_putOutEvents = nullptr;  // a reference held
  engine::Sprite* m_ingot = nullptr;      // child 120
  engine::Sprite* m_plate = nullptr;      // child 558
  engine::Sprite* m_soldiers = nullptr;   // child 140
  bool m_occupied = false;
  bool m_garrison = false;
  int m_goldAmount = 0;
  int m_fameAmount = 0;
  int m_soldiersAmount = 0;
  int m_fireFame = 0;
  engine::Point m_touchStartPoint;
  engine::Point m_tipPoint;
  DVTipSprite* m_tip = nullptr;              // retained while shown
  DVMianZhanTimeTip* m_truceTip = nullptr;   // retained, made at the first long press under a prop
  bool m_longPressHandled = false;
  bool m_tipShown = false;
  bool m_observing = false;
};

// The main city last initialised, null once it is destroyed.
extern DVMainCitySprite* g_DVMainCityTarget;
