// The control panel over the city map: the shown player's user box (photo,
// name, ID, rank, fame bar, sub-city, honour, gold and diamond counters), the
// expand, fold, home, refresh and leave-message buttons, the pay, feedback and
// activity buttons, the follow eyes and the singles-day hearts.
//
// The root layer creates it once (panelLayer) on the first refresh after a
// login and calls loadUserInfo on every refresh; later logins reuse it. Its
// sprites from "ui_main.png" are children of one batch node; the touch list
// holds, in hit-test order, every sprite the panel's own touches consider.
// Its initialisation also loads the item table for the whole core
// (m_ItemDic, citymap/DVDataDictionaries.h).
//
// Labels are set through one function that leaves a label whose text did not
// change alone, so a refresh that changes nothing has the shell draw nothing.
// Displaying reads the records and never writes into userInfo or person.
//
// Touches: the panel hit-tests its own sprites before the map sees a touch,
// shows the pressed picture while the finger stays on a button and acts when
// it is lifted on the same one (DVPanelLayerTouch.cpp). The tool bar folds and
// expands with 0.3 s moves (DVPanelLayerToolBar.cpp); the newcomer gift counts
// down once a second and is collected with a tap (DVPanelLayerGift.cpp).
//
// Thread: rendering thread only (the notification centre, the touch
// dispatcher, the dialog answers and the replies deliver there too); nothing
// here is locked.
#pragma once

#include <string>

#include "host/engine/Geometry.h"
#include "host/engine/Layer.h"
#include "platform/bridge/DVAlertDialogDelegate.h"
#include "platform/net/TKHttpRequestDelegate.h"
#include "platform/services/DVNotificationInterface.h"

namespace engine {
class Array;
class LabelAtlas;
class LabelTTF;
class Menu;
class Object;
class Sprite;
class SpriteBatchNode;
class SpriteFrame;
class Touch;
}  // namespace engine

class DVRemoteImageSprite;

class DVPanelLayer : public engine::Layer,
                     public DVAlertDialogDelegate,
                     public DVNotificationInterface,
                     public TKHttpRequestDelegate {
 public:
  // Tags of the panel's children and of the batch node's children.
  static constexpr int kBuildTag = 4;  // the tool that enters the map's build mode
  static constexpr int kExpandTag = 9;
  static constexpr int kFoldTag = 10;
  static constexpr int kRefreshTag = 11;
  static constexpr int kPhotoTag = 90;
  static constexpr int kRedHeartTag = 100;
  static constexpr int kHomeTag = 101;       // the home button (batch)
  static constexpr int kBlueHeartTag = 101;  // the blue heart (panel)
  static constexpr int kLeaveMessageTag = 102;
  static constexpr int kGiftTag = 180;
  static constexpr int kGiftLabelTag = 181;
  static constexpr int kActivityTag = 222;
  static constexpr int kZhenBaoGeTag = 338;
  static constexpr int kMissionTiShiTag = 1;
  static constexpr int kGuideArrowTag = 100001;
  static constexpr int kNotFollowedEyeTag = 1001;
  static constexpr int kFollowedEyeTag = 1002;
  static constexpr int kPayTag = 1112;
  static constexpr int kFeedbackTag = 1126;
  static constexpr int kVipBadgeTag = 100008;
  // The shown id of the special visited city: the visiting form without eyes or notice.
  static constexpr int kSpecialCityId = -100;

  // Null when the layer cannot be initialised.
  static DVPanelLayer* node();
  DVPanelLayer() = default;
  ~DVPanelLayer() override;

  // Shows or hides the panel and, with it, the shell's friend list.
  void setIsVisible(bool visible) override;
  // Targeted touches at the layers' priority, swallowing those it claims.
  void registerWithTouchDispatcher() override;
  bool init() override;

  // Counters and fame bar of the own account when its properties changed
  // ("USER_PROPERTY_CHANGE_NOTIFY" while the own city is shown).
  void onNotification(std::string name) override;

  bool getIsNewGuide() const { return _isNewGuide; }
  void setIsNewGuide(bool isNewGuide) { _isNewGuide = isNewGuide; }
  bool getIsToolExpand() const { return _isToolExpand; }

  // The shell's rose indicator.
  void refreshMeiGuiJNI();

  // --- The user display ---
  // Fills the panel for the shown player and switches between the own-city
  // and the visiting form.
  void loadUserInfo();
  // Creates the two hearts once; faction 1 shows the red, 2 the blue one,
  // anything else neither.
  void setSinglesDayFaction(int faction);
  // The "followed" eye, or the "not followed" one.
  void showBlueEye();
  void showBlackEye();
  // The activity entry, once.
  void loadLiBao();

  // --- Touches ---
  // Claims a touch on one of its visible sprites; nothing while hidden.
  bool ccTouchBegan(engine::Touch* touch) override;
  void ccTouchMoved(engine::Touch* touch) override;
  void ccTouchEnded(engine::Touch* touch) override;
  void ccTouchCancelled(engine::Touch* touch) override;
  // The sprite under a point of the engine's coordinates: the own photo
  // first, then the touch list in order; null for none.
  engine::Sprite* getSpriteOnPoint(const engine::Point& point);
  // The normal or pressed picture of a button by its tag; others, and the
  // hearts, keep theirs.
  void highlightTouchSprite(engine::Sprite* sprite, bool pressed);
  // The action of the touched sprite's tag.
  void handleTapEvent();
  // Closes the city sprites' long-press tips (the root layer's 11111, the
  // panel's 202, 203 and 246), skipping layers that do not exist yet.
  static void removeTip();

  // --- Dialog answers and replies ---
  void onConFirmOK(int type) override;
  void onCancel(int type) override;
  void onHttpRequestResponse(TKHttpRequest* request, json_object* reply) override;
  void onHttpRequestError(TKHttpRequest* request, const char* error) override;

  // --- Tool bar ---
  void expandPanel();
  // Folds the expanded bar unless the shell reports its menu open.
  void foldPanel();
  // Folds the expanded bar without asking the shell (logout).
  void foldPanelAtLogout();
  void hideTools();
  void loadZhenBaoGe();
  void dailyMissionTiShi();
  void removeDailyMissionTiShi();
  void newComerGuide();

  // --- Newcomer gift ---
  void loadNewLife();
  // The own account's gift state, on a refresh of the own city.
  void refreshGiftState();
  // The countdown, scheduled every 1.0 s.
  void newGiftScheduleTimes(float dt);
  void newGiftAction();
  void removeGiftSprite();
  engine::Sprite* giftSprite() const { return _newGiftSprite; }
  engine::LabelTTF* giftLabel() const { return _newGiftLabel; }
  int giftLeftTime() const { return _newGiftLeftTime; }
  bool giftRequestPending() const { return _giftRequestPending; }

  // --- Menu actions (the sender is ignored) ---
  void callZhenBaoGe(engine::Object* sender);
  void addNetFriend(engine::Object* sender);
  void zhengZhanClick(engine::Object* sender);
  void paiHangBangRukouClicked(engine::Object* sender);
  void showRiloCommunity(engine::Object* sender);
  void treatFriends(engine::Object* sender);
  void yothSheQu(engine::Object* sender);
  void sheQuBtnClicked(engine::Object* sender);
  void addAttention(engine::Object* sender);
  void delAttention(engine::Object* sender);
  void fankuiBtnClicked(engine::Object* sender);
  void paymentClick(engine::Object* sender);
  void callLiBao(engine::Object* sender);

  // The text of the soldiers a visited player offers, shown by the latest
  // loadUserInfo as a floating notice over the home screen (the panel's
  // parent, z 201); empty when it showed none.
  const std::string& soldierNotice() const { return _soldierNotice; }
  // That text for a number and a soldier type ("footman", "rider", "archer",
  // "special"; any other is "士兵").
  static std::string soldierNoticeText(int soldierNum, const std::string& soldierType);

  // --- State for the screens and tests ---
  int addHigh() const { return _addHigh; }
  engine::Array* touchSprites() const { return _touchSprites; }
  engine::SpriteBatchNode* batchNode() const { return _batchNode; }
  engine::Sprite* expandButton() const { return _expandBtn; }
  engine::Sprite* foldButton() const { return _foldBtn; }
  engine::Sprite* homeButton() const { return _homeBtn; }
  engine::Sprite* leaveMessageButton() const { return _leaveMsgBtn; }
  engine::Sprite* refreshButton() const { return _refreshBtn; }
  engine::Sprite* bottomBar() const { return _bottomBar; }
  engine::Sprite* photoFrame() const { return _photoFrame; }
  engine::Sprite* countryFlag() const { return _countryFlag; }
  engine::Sprite* fameBar() const { return _fameBar; }
  float fameBarWidth() const { return _fameBarWidth; }
  engine::Sprite* diamondIcon() const { return _diamondIcon; }
  engine::Sprite* redHeart() const { return _redHeart; }
  engine::Sprite* blueHeart() const { return _blueHeart; }
  engine::Sprite* toolButton(int tag) const { return tag >= 1 && tag <= 6 ? _toolBtns[tag - 1] : nullptr; }
  engine::Sprite* missionButton() const { return _missionBtn; }
  engine::Sprite* settingButton() const { return _settingBtn; }
  engine::Sprite* missionBadge() const { return _missionTiShi; }
  engine::Menu* zhenBaoGeMenu() const { return _zhenBaoGeMenu; }
  engine::Sprite* touchedSprite() const { return _touchedSprite; }
  DVRemoteImageSprite* photo() const { return _photo; }
  engine::SpriteFrame* countryFrame(int country) const;
  engine::LabelTTF* nameLabel() const { return _nameLabel; }
  engine::LabelTTF* idLabel() const { return _idLabel; }
  engine::LabelTTF* fameLabel() const { return _fameLabel; }
  engine::LabelAtlas* levelLabel() const { return _levelLabel; }
  engine::LabelAtlas* subCityLabel() const { return _subCityLabel; }
  engine::LabelAtlas* honorLabel() const { return _honorLabel; }
  engine::LabelAtlas* goldLabel() const { return _goldLabel; }
  engine::LabelAtlas* diamondLabel() const { return _diamondLabel; }

 private:
  // The 29 elements of the start layout, in order.
  void buildElements();
  // The flag frames of the three countries, held by the panel.
  void keepCountryFrames();
  // The own account's singles-day faction.
  static int ownFaction();
  // Fame bar and fame label for a rank and a fame.
  void showFame(int rank, int fame);
  // The shown player's photo, replacing the last one.
  void showPhoto(const std::string& address, bool own);
  void showVipBadge(bool isVip);
  void showCountry(int country);
  void placeHeart(engine::Sprite* heart, int zOrder, int tag);
  void appendTouchSprite(engine::Sprite* sprite);
  // The touched sprite, held while the touch lasts.
  void setTouchedSprite(engine::Sprite* sprite);
  engine::Point touchPoint(engine::Touch* touch) const;
  void fold(bool askShell);
  // Mission, setting and tool buttons, made on first use.
  engine::Sprite* toolBarButton(int tag);
  // The gift's sprite taken out of the touch list, its countdown and actions stopped, both hidden.
  void finishGift();
  void collectGift();
  void onGiftReply(json_object* reply);
  // A failed follow or unfollow: the eye switched back while that player is shown.
  void undoAttention(int tag);

  int _addHigh = 0;
  engine::Sprite* _toolBtns[6] = {};
  engine::Sprite* _settingBtn = nullptr;
  engine::Sprite* _missionBtn = nullptr;
  engine::Sprite* _missionTiShi = nullptr;
  engine::Sprite* _refreshBtn = nullptr;
  engine::LabelTTF* _idLabel = nullptr;
  engine::Size _winSize;
  engine::Sprite* _newGiftSprite = nullptr;
  engine::LabelTTF* _newGiftLabel = nullptr;
  engine::Point _guidePoint;
  int _newGiftLeftTime = 0;
  bool _isNewGuide = false;
  engine::Sprite* _fameBar = nullptr;
  float _fameBarWidth = 0;
  engine::Sprite* _countryFlag = nullptr;
  engine::Sprite* _redHeart = nullptr;
  engine::Sprite* _blueHeart = nullptr;
  engine::SpriteFrame* _countryFrames[3] = {};  // retained, released by the destructor
  engine::LabelTTF* _fameLabel = nullptr;
  engine::LabelAtlas* _levelLabel = nullptr;
  engine::Sprite* _photoFrame = nullptr;
  DVRemoteImageSprite* _photo = nullptr;
  engine::LabelTTF* _nameLabel = nullptr;
  engine::Sprite* _expandBtn = nullptr;
  engine::Sprite* _foldBtn = nullptr;
  engine::Sprite* _homeBtn = nullptr;
  engine::Sprite* _leaveMsgBtn = nullptr;
  bool _isToolExpand = false;
  engine::Menu* _zhenBaoGeMenu = nullptr;
  engine::Sprite* _bottomBar = nullptr;
  engine::SpriteBatchNode* _batchNode = nullptr;
  engine::Array* _touchSprites = nullptr;  // retained, released by the destructor
  engine::Sprite* _touchedSprite = nullptr;
  engine::Sprite* _diamondIcon = nullptr;
  engine::LabelAtlas* _goldLabel = nullptr;
  engine::LabelAtlas* _diamondLabel = nullptr;
  engine::LabelAtlas* _honorLabel = nullptr;
  engine::LabelAtlas* _subCityLabel = nullptr;
  std::string _soldierNotice;
  bool _giftRequestPending = false;
  int _attentionUserId = 0;  // the player of the last follow or unfollow confirmed
};
