// One sub-city lot of the city map (2 x 2 cells): empty, ruins, bandits, or a
// city owned by a player with an officer stationed in it. It draws the lot
// from its record, shows the income ingot of an owned lot in the own city and
// the collection bubble of a lot holding an item, opens the lot's menu and
// sends its actions (occupy, transfer soldiers, stratagem, enter, give up,
// clean, collect, claim), and shows its tip on a long press.
//
// Ownership: the map layer creates it (construction, init, refreshWithSubCity
// with a record of the shown player's list) and owns it as its child. The
// record is not owned: it lives in userInfo's or person's sub-city list, and
// the reply handlers change it in place. The sprite owns its tip box and
// holds a reference to the child its last hit test found.
//
// Thread: rendering thread only (touches, timers, replies, notifications,
// dialog answers).
#pragma once

#include <string>
#include <vector>

#include "cities/DVBuildingSprite.h"

namespace dorva_model {
class SubCity;
}

namespace engine {
class MenuItem;
}

class DVSubCitySprite : public DVBuildingSprite {
 public:
  static constexpr int kItemXmlId = -25;
  static constexpr const char* kCityKind = "s";
  static constexpr const char* kChangedNotification = "S_CHANGED_NOTIFY";
  // Lot states by ownerId.
  static constexpr int kEmptyLot = -1;
  static constexpr int kRuins = -2;
  static constexpr int kBandits = -3;
  // Children.
  static constexpr int kIngotTag = 120;
  static constexpr int kBubbleFillingTag = 239;
  static constexpr int kBubbleFrameTag = 240;
  // The tip on the control panel.
  static constexpr int kTipTag = 246;
  // Dialog type and request tags.
  static constexpr int kGiveUpTag = 22;
  static constexpr int kCollectTag = 24;
  static constexpr int kCleanBanditsTag = 28;
  static constexpr int kCleanRuinsTag = 29;
  static constexpr int kClaimTag = 32;
  static constexpr int kChapterTag = 33;
  // The income comes every two hours; the bubble ripens in 300 s.
  static constexpr int kIncomeWait = 7200;
  static constexpr int kBubbleSeconds = 300;
  // The codes with which removed effects go.
  static constexpr int kBanditsGone = 5;
  static constexpr int kRuinsGone = 6;

  DVSubCitySprite() = default;
  ~DVSubCitySprite() override;

  // The empty sprite, kind -25, observing "S_CHANGED_NOTIFY".
  bool init() override;
  // (Re)draws the lot from the record, which becomes the shown one.
  void refreshWithSubCity(dorva_model::SubCity* record);

  // --- Touches ---
  bool isTouchInSprite(const engine::Point& point) override;
  void handleTapEvent() override;
  bool ccTouchBegan(engine::Touch* touch) override;
  void ccTouchMoved(engine::Touch* touch) override;
  void ccTouchEnded(engine::Touch* touch) override;
  void timerLongClick(float elapsed);
  // Takes tag 246 off the control panel.
  void closeTipPanl();
  void closeTipTimer(float elapsed) { (void)elapsed; closeTipPanl(); }
  engine::Point getLongClickPoint(const engine::Point& point) const;

  // --- Menu ---
  void openMenu();
  // The menu's items for the shown record (autoreleased), in order.
  std::vector<engine::MenuItem*> menuItems();
  void callQiCheng(engine::Object* sender);
  void callJinRu(engine::Object* sender);
  void callJiMou(engine::Object* sender);
  void callDiaoBing(engine::Object* sender);
  void callZhanLing(engine::Object* sender);

  // --- Income, bubble, cleaning ---
  void buildYuanBao();
  void timer(float elapsed);
  void yuanbaoDoAnim();
  void updateCollectPro(float elapsed);
  void removeLiuKouSprite(int fame);
  void removeFeiXu(int fame);
  void callRemoveSprite(engine::Node* node, int code);
  // The chapter a collectable item's id belongs to.
  static int collectChapterOf(int itemId);

  // --- Answers ---
  void onHttpRequestResponse(TKHttpRequest* request, json_object* reply) override;
  // A claim whose answer failed gives its ripe bubble back, to be tapped again.
  void onHttpRequestError(TKHttpRequest* request, const char* error) override;
  void onNotification(std::string name) override;
  void onConFirmOK(int type) override;
  void onCancel(int type) override;

  // --- State for the map and the tests ---
  dorva_model::SubCity* record() const { return m_record; }
  engine::Sprite* ingot() const { return m_ingot; }
  engine::Sprite* banditFigure() const { return m_bandits; }
  engine::Node* touchedChild() const { return m_touchedChild; }
  int bubbleSeconds() const { return m_bubbleSeconds; }
  int bubbleFullHeight() const { return m_bubbleFullHeight; }
  bool isBubbleRipe() const { return m_bubbleSeconds > kBubbleSeconds - 1; }
  int collectChapter() const { return m_collectChapter; }
  int collectedIncome() const { return m_collectedIncome; }
  int collectedFame() const { return m_collectedFame; }
  DVTipBoxSprite* tipBox() const { return m_cityTip; }
  // The first frame of the bandits' animation (1 to 73).
  int banditFirstFrame() const { return m_banditFirstFrame; }

 private:
  // The touched child, retained.
  void setTouchedChild(engine::Node* child);
  void drawLot();
  void showEmptyLot();
  void showOwnedLot();
  void showBandits();
  void scheduleIncome();
  bool hasBubbleItem() const;
  // The bubble's filling and frame, each added when missing.
  void addBubbleParts();
  void showBubble();
  // The ripe bubble that a claim took down, back after its answer failed.
  void restoreRipeBubble();
  void removeBubble();
  // The filling's height for the share of the ripening that has passed.
  void fillBubble(double share);
  // Whether the stationed officer is busy (its own clock, or the lot's).
  bool isOfficerBusy(bool officerClock) const;
  void givenUp();
  void claimed(const json_object* reply);
  // A CallFuncND step of the cleaning effects: the code in the data pointer.
  void removeSpriteStep(engine::Node* node, void* code);

  dorva_model::SubCity* m_record = nullptr;  // not owned
  engine::Sprite* m_ingot = nullptr;         // a child (120)
  engine::Sprite* m_bandits = nullptr;       // a child
  engine::Node* m_touchedChild = nullptr;    // retained
  int m_collectedIncome = 0;
  int m_collectedFame = 0;
  int m_collectChapter = 0;
  int m_bubbleFullHeight = 0;
  int m_bubbleSeconds = 0;
  int m_banditFirstFrame = 0;
  bool m_observing = false;
  DVTipBoxSprite* m_cityTip = nullptr;  // owned (retained)
};
