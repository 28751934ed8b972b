// One auxiliary city on the city map: the city at its level, who holds it
// (its garrison, an occupying player with officer and avatar, or bandits),
// its truce plate, the income countdown and ingot of the own city, its menu,
// the shell's panels and dialogs behind the menu, the requests and their
// replies, and its long-press tips on the control panel.
//
// Ownership: the map layer creates it (construction, init, then
// refreshWithAuxiliaryCity with a record of the shown player's list) and owns
// it as its child. The record is not owned: it lives in userInfo's or
// person's auxiliary city list, and the reply handlers change it in place.
// The sprite keeps its tip box and truce tip (retained, made on first use)
// and removes them from the panel when it goes, when they are its own.
//
// Thread: rendering thread only (touches, timers, replies, notifications,
// dialog answers).
#pragma once

#include <string>
#include <vector>

#include "cities/DVBuildingSprite.h"

namespace dorva_model {
class AuxiliaryCity;
}

namespace engine {
class MenuItem;
}

class DVMianZhanTimeTip;

class DVAuxiliaryCitySprite : public DVBuildingSprite {
 public:
  static constexpr int kItemXmlId = -50;
  static constexpr const char* kCityKind = "a";
  static constexpr const char* kChangedNotification = "A_CHANGED_NOTIFY";
  // Children of the city.
  static constexpr int kIngotTag = 120;
  static constexpr int kAvatarTag = 130;
  static constexpr int kTrucePlateTag = 558;
  // Its tips on the control panel.
  static constexpr int kTipTag = 202;
  static constexpr int kTruceTipTag = 203;
  // Dialog types and request tags.
  static constexpr int kWithdrawTag = 21;
  static constexpr int kCollectTag = 24;
  static constexpr int kHelpTag = 25;
  static constexpr int kLevyTag = 26;
  static constexpr int kConscriptTag = 27;
  // The income comes every six hours; the truce plate stays ten.
  static constexpr int kIncomeWait = 21600;
  static constexpr float kTrucePlateLife = 36000.0f;
  // lordId of bandits.
  static constexpr int kBanditLord = -200;

  DVAuxiliaryCitySprite() = default;
  ~DVAuxiliaryCitySprite() override;

  // The empty sprite, 3 x 3 cells, kind -50, observing "A_CHANGED_NOTIFY".
  bool init() override;
  // (Re)draws the city from the record, which becomes the shown one.
  void refreshWithAuxiliaryCity(dorva_model::AuxiliaryCity* record);

  // --- Touches ---
  bool isTouchInSprite(const engine::Point& point) override;
  void handleTapEvent() override;
  bool ccTouchBegan(engine::Touch* touch) override;
  void ccTouchMoved(engine::Touch* touch) override;
  void ccTouchEnded(engine::Touch* touch) override;
  // The pressed look: the level's "_2" picture, or "_1".
  void setHighORNormal(bool high);
  engine::Point getLongClickPoint(const engine::Point& point) const;
  void timerLongClick(float elapsed);
  // Takes tags 202 and 203 off the control panel, whoever put them there.
  void closeTipPanl();
  // The 3.0 s closing timer of a long press.
  void closeTipTimer(float elapsed) { (void)elapsed; closeTipPanl(); }

  // --- Income and truce ---
  void buildYuanBao();
  void timer(float elapsed);
  void yuanbaoDoAnim();
  void removeMianZhanPai();
  // The plate's ten-hour timer.
  void removeMianZhanPaiTimer(float elapsed) { (void)elapsed; removeMianZhanPai(); }

  // --- Menu ---
  void openMenu();
  // The menu's items for the shown record (autoreleased), in order.
  std::vector<engine::MenuItem*> menuItems();
  void callShengJi(engine::Object* sender);
  void callZhuFang(engine::Object* sender);
  void callShouFu(engine::Object* sender);
  void callZhanLing(engine::Object* sender);
  void callJieJiu(engine::Object* sender);
  void callJiMou(engine::Object* sender);
  void callCheFang(engine::Object* sender);
  void callDiaoBing(engine::Object* sender);
  void callYuanZhu(engine::Object* sender);
  void callZhengShui(engine::Object* sender);
  void callZhengBing(engine::Object* sender);

  // --- Answers ---
  void onHttpRequestResponse(TKHttpRequest* request, json_object* reply) override;
  void onNotification(std::string name) override;
  void onConFirmOK(int type) override;
  void onCancel(int type) override;

  // --- State for the map and the tests ---
  dorva_model::AuxiliaryCity* record() const { return m_record; }
  const std::string& imageBaseName() const { return m_imageBase; }
  engine::Sprite* ingot() const { return m_ingot; }
  bool isIngotReady() const { return m_ingotReady; }
  bool isOccupied() const { return m_occupied; }
  bool isGarrisoned() const { return m_garrisoned; }
  engine::Sprite* occupationFlag() const { return m_flag; }
  engine::Sprite* banditAnimation() const { return m_bandits; }
  engine::Sprite* trucePlate() const { return m_trucePlate; }
  engine::Node* touchedPart() const { return m_touchedPart; }
  int levyGold() const { return m_levyGold; }
  int helpExperience() const { return m_helpExperience; }
  int conscriptSoldiers() const { return m_soldiers; }
  DVTipBoxSprite* tipBox() const { return m_cityTip; }
  DVMianZhanTimeTip* truceTip() const { return m_truceTip; }
  // Whether the city may be upgraded now.
  bool isUpgradable() const;

 private:
  // Removes a child and forgets it.
  void removePart(engine::Sprite** part);
  void showTrucePlate();
  // The level's entry of "fuchengdata.plist": offset and image base name.
  void readLevelData();
  void showHolders();
  void addOfficerFigure();
  // The lord's avatar (child 130) from the address: the one shown stays
  // when it was asked for at the same address and size, so a refresh does
  // not fetch and decode the picture again.
  void showAvatar(const std::string& address);
  void removeAvatar();
  void scheduleIncome();
  // Whether the city's officer is busy (its own clock, or the record's).
  bool isOfficerBusy(bool officerClock) const;
  // The collected income and the credit of the withdraw, help, levy and conscription.
  void withdrawn();
  void addPopUp(engine::Node* popUp);
  engine::Point popUpPosition() const;

  dorva_model::AuxiliaryCity* m_record = nullptr;  // not owned
  std::string m_imageBase;
  engine::Sprite* m_ingot = nullptr;       // a child (120)
  bool m_ingotReady = false;
  int m_levyGold = 0;
  int m_helpExperience = 0;
  int m_soldiers = 0;
  engine::Sprite* m_flag = nullptr;        // a child
  engine::Sprite* m_bandits = nullptr;     // a child
  engine::Sprite* m_trucePlate = nullptr;  // a child (558)
  engine::Node* m_touchedPart = nullptr;   // the ingot or the avatar, a child
  std::string m_avatarAddress;             // of the avatar shown, with its size
  engine::Size m_avatarSize;
  bool m_occupied = false;
  bool m_garrisoned = false;
  bool m_observing = false;
  DVTipBoxSprite* m_cityTip = nullptr;        // retained
  DVMianZhanTimeTip* m_truceTip = nullptr;    // retained
};
