// The control panel's touches and taps, its menu actions, the dialog answers
// and the replies they lead to, and the removal of the city sprites' tips.
#include <android/log.h>

#include <string>

#include "citymap/DVDataDictionaries.h"
#include "citymap/DVMapLayer.h"
#include "citymap/DVPanelLayer.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Array.h"
#include "host/engine/Director.h"
#include "host/engine/Sprite.h"
#include "host/engine/SpriteFrame.h"
#include "host/engine/SpriteFrameCache.h"
#include "host/engine/Touch.h"
#include "model/ModelGlobals.h"
#include "model/parsers/JsonReaders.h"
#include "platform/bridge/DVShellCalls.h"
#include "platform/net/TKHttpRequest.h"
#include "platform/requests/DVRequestCenter.h"

namespace json = dorva_model::json;

namespace {

// The value of "status" in a reply that counts as success.
constexpr int kSuccess = 2;

// Dialog types and request tags of the panel's own dialogs and requests.
constexpr int kFriendApplication = 1;
// Serves both as the dialog type in onConFirmOK and as the tag of the request it sends, which is
// how undoAttention knows what to take back.
constexpr int kFollow = 2;
constexpr int kUnfollow = 3;
constexpr int kEnemies = 999;
constexpr int kFriendApplicationText = 60020;
constexpr int kFriendApplicationSent = 60021;

// Pages of the shell's message panel.
constexpr int kMessagesPage = 111;
constexpr int kOwnPhotoPage = 113;

// The long-press tips of the city sprites: on the root layer, and on the panel.
constexpr int kRootTipTag = 11111;
constexpr int kPanelTipTags[] = {202, 203, 246};

// The pressed pictures of the buttons with fixed names.
struct PressedFrames {
  int tag;
  const char* normal;
  const char* pressed;
};
constexpr PressedFrames kPressedFrames[] = {
    {DVPanelLayer::kExpandTag, "TanChuButton.png", "TanChuAfterButton.png"},
    {DVPanelLayer::kFoldTag, "ShouHuiButton.png", "ShouHuiAfterButton.png"},
    {DVPanelLayer::kRefreshTag, "ShuaXinButton.png", "ShuaXinButton2.png"},
    {DVPanelLayer::kHomeTag, "HuiChengButton.png", "HuiChengButton2.png"},
    {DVPanelLayer::kLeaveMessageTag, "LiuYanSprite.png", "LiuYanSpriteAfter.png"},
};

// The frame name of a tag's picture, empty when the tag has none.
std::string pressedFrameName(int tag, bool pressed) {
  // The tool bar buttons follow a naming pattern instead of the table: tag 3 gives "3_2.png" when
  // pressed and "3_1.png" otherwise.
  if (tag >= 1 && tag <= 8) return std::to_string(tag) + "_" + (pressed ? "2" : "1") + ".png";
  for (const PressedFrames& frames : kPressedFrames) {
    if (frames.tag == tag) return pressed ? frames.pressed : frames.normal;
  }
  return {};
}

bool contains(const engine::Point& origin, const engine::Size& size, const engine::Point& p) {
  return engine::Rect(origin, size).containsPoint(p);
}

}  // namespace

void DVPanelLayer::setTouchedSprite(engine::Sprite* sprite) {
  // Retaining first keeps the sprite alive when the same one is set again. The panel holds this
  // reference for the length of the touch, even if the sprite is removed from its parent
  // meanwhile.
  if (sprite) sprite->retain();
  if (_touchedSprite) _touchedSprite->release();
  _touchedSprite = sprite;
}

engine::Point DVPanelLayer::touchPoint(engine::Touch* touch) const {
  return engine::Director::sharedDirector()->convertToGL(touch->locationInView());
}

// Returning false leaves the touch to others; true claims it, and the moved, ended or cancelled
// calls then work on the sprite stored here.
bool DVPanelLayer::ccTouchBegan(engine::Touch* touch) {
  if (!isVisible()) return false;
  engine::Sprite* hit = getSpriteOnPoint(touchPoint(touch));
  if (!hit) return false;
  setTouchedSprite(hit);
  highlightTouchSprite(hit, true);
  return true;
}

void DVPanelLayer::ccTouchMoved(engine::Touch* touch) {
  if (!_touchedSprite) return;
  // The picture stays pressed while the finger is on the sprite the touch began on. Sliding onto
  // another button doesn't pick that one up.
  highlightTouchSprite(_touchedSprite, getSpriteOnPoint(touchPoint(touch)) == _touchedSprite);
}

void DVPanelLayer::ccTouchEnded(engine::Touch* touch) {
  if (!_touchedSprite) return;
  const bool onIt = getSpriteOnPoint(touchPoint(touch)) == _touchedSprite;
  highlightTouchSprite(_touchedSprite, false);
  // A tap counts only if the finger lifts on the sprite it began on. The reference is dropped
  // afterwards because handleTapEvent reads _touchedSprite.
  if (onIt) handleTapEvent();
  setTouchedSprite(nullptr);
}

void DVPanelLayer::ccTouchCancelled(engine::Touch*) {
  if (!_touchedSprite) return;
  highlightTouchSprite(_touchedSprite, false);
  setTouchedSprite(nullptr);
}

// Returns the first visible sprite under the point, with the photo tested before the touch list,
// or null.
engine::Sprite* DVPanelLayer::getSpriteOnPoint(const engine::Point& point) {
  const engine::Point p = convertToNodeSpace(point);
  // the own photo, centred on its position
  if (auto* photo = dynamic_cast<engine::Sprite*>(getChildByTag(kPhotoTag)); photo && photo->isVisible()) {
    const engine::Size size(photo->getContentSize().width * photo->getScaleX(),
                            photo->getContentSize().height * photo->getScaleY());
    // Half the scaled size is taken off the position: an 80 x 80 photo at scale 1.2 covers 48 to
    // each side.
    const engine::Point origin(photo->getPosition().x - size.width / 2, photo->getPosition().y - size.height / 2);
    if (contains(origin, size, p)) return photo;
  }
  // the touch list: the anchor offset unscaled, the size scaled
  for (engine::Object* object : *_touchSprites) {
    auto* sprite = static_cast<engine::Sprite*>(object);
    // Needed since the expand, fold and home buttons share one place; the hidden ones must not
    // take the touch.
    if (!sprite->isVisible()) continue;
    const engine::Point anchor = sprite->getAnchorPointInPoints();
    const engine::Size size(sprite->getContentSize().width * sprite->getScaleX(),
                            sprite->getContentSize().height * sprite->getScaleY());
    if (contains(sprite->getPosition() - anchor, size, p)) return sprite;
  }
  return nullptr;
}

void DVPanelLayer::highlightTouchSprite(engine::Sprite* sprite, bool pressed) {
  // the blue heart shares its tag with the home button
  if (!sprite || sprite == _redHeart || sprite == _blueHeart) return;
  const std::string name = pressedFrameName(sprite->getTag(), pressed);
  // A tag without pressed pictures, such as the photo's, keeps its picture but can still be
  // tapped.
  if (name.empty()) return;
  // a missing frame leaves the picture
  engine::SpriteFrame* frame = engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
  if (frame) sprite->setDisplayFrame(frame);
}

// Acts on the tag of the touched sprite. The hearts are left out by pointer before the switch, as
// the blue one would otherwise run the home button's case.
void DVPanelLayer::handleTapEvent() {
  if (!_touchedSprite || _touchedSprite == _redHeart || _touchedSprite == _blueHeart) return;
  DVRequestCenter* center = DVRequestCenter::sharedRequestCenter();
  switch (_touchedSprite->getTag()) {
    case 1:
      showGeneralPanelJNI(0, 0, "0", currentUser, 0, itemDictionaryHandle(), officerDictionaryHandle());
      break;
    case 2:
      showMessagePanelJNI(kMessagesPage);
      break;
    case 3:
      showUnionPanelJNI();
      break;
    case 5:
      showBagPanelJNI();
      break;
    case 6:
      showMallPanelJNI();
      break;
    case 7:
      showMissionActivityJNI();
      break;
    case 8:
      showSetUpActivityJNI();
      break;
    case kExpandTag:
      expandPanel();
      break;
    case kFoldTag:
      foldPanel();
      break;
    case kRefreshTag:
      isBackHome = true;
      // Visits the city now shown again, whereas the home button visits the user's own id.
      center->visit(currentUser);
      break;
    case kPhotoTag:
      showMessagePanelJNI(kOwnPhotoPage);
      break;
    case kHomeTag:
      isBackHome = true;
      removeTip();
      center->visit(userInfo.user().id());
      break;
    case kLeaveMessageTag:
      showLeaveMsgActivityJNI(currentUser);
      break;
    case kGiftTag:
      collectGift();
      break;
    case kBuildTag:
      if (mapLayer) mapLayer->enterBuildMode();
      break;
    default:
      break;
  }
}

// Works on the global map and panel layers, not on this object, and copes with either being
// absent. Each tip is looked up first, so tags with no tip are passed over.
void DVPanelLayer::removeTip() {
  if (mapLayer) {
    if (engine::Node* root = mapLayer->getParent()) {
      if (root->getChildByTag(kRootTipTag)) root->removeChildByTag(kRootTipTag, true);
    }
  }
  if (!panelLayer) return;
  for (int tag : kPanelTipTags) {
    if (panelLayer->getChildByTag(tag)) panelLayer->removeChildByTag(tag, true);
  }
}

void DVPanelLayer::callZhenBaoGe(engine::Object*) { showTreasurePavilionJNI(); }

void DVPanelLayer::addNetFriend(engine::Object*) {
  // The dialog's type comes back in onConFirmOK, which sends the request.
  showAlertDialogJNI(dialogHandle(), kFriendApplication, 0, kFriendApplicationText);
}

void DVPanelLayer::zhengZhanClick(engine::Object*) {
  showCollectDrawer(1);
  // The reply opens the drawer again through its tag.
  DVRequestCenter::sharedRequestCenter()->sendLoadEnemiesRequest(this, kEnemies);
}

void DVPanelLayer::paiHangBangRukouClicked(engine::Object*) { openPaiHangBangJNI(); }

void DVPanelLayer::showRiloCommunity(engine::Object*) { showRiloCommuntiyDialogJNI(); }

void DVPanelLayer::treatFriends(engine::Object*) { treatFriendJni(); }

void DVPanelLayer::yothSheQu(engine::Object*) { showBackYothSheQuJNI(); }

void DVPanelLayer::sheQuBtnClicked(engine::Object*) {}

// Follow and unfollow switch the eye at once, before the server has answered. The user's id is
// kept so that a failure can be matched to the right city.
void DVPanelLayer::onConFirmOK(int type) {
  DVRequestCenter* center = DVRequestCenter::sharedRequestCenter();
  switch (type) {
    case kFriendApplication:
      center->sendApplyNewFriendRequest(this, kFriendApplication);
      break;
    case kFollow:
      _attentionUserId = currentUser;
      showBlueEye();
      center->sendAddAttentionRequest(this, kFollow);
      break;
    case kUnfollow:
      _attentionUserId = currentUser;
      showBlackEye();
      center->sendDeleteAttentionRequest(this, kUnfollow);
      break;
    default:
      break;
  }
}

void DVPanelLayer::onCancel(int) {}

void DVPanelLayer::undoAttention(int tag) {
  // By the time a failure arrives another city may be on show; its eye must then stay as it is.
  if (currentUser != _attentionUserId) return;
  if (tag == kFollow) showBlackEye();
  if (tag == kUnfollow) showBlueEye();
}

void DVPanelLayer::onHttpRequestResponse(TKHttpRequest* request, json_object* reply) {
  // Without a request the tag is 0, which matches none of the cases.
  const int tag = request ? request->getTag() : 0;
  // Cleared before the status is checked, so a refused gift request doesn't block the next one.
  if (tag == kGiftTag) _giftRequestPending = false;
  if (json::readInteger(json::member(reply, "status")) != kSuccess) {
    undoAttention(tag);
    return;
  }
  switch (tag) {
    case kFriendApplication:
      showDialogByCodeJNI(kFriendApplicationSent);
      break;
    case kGiftTag:
      onGiftReply(reply);
      break;
    case kEnemies:
      showCollectDrawer(1);
      break;
    // A successful follow or unfollow ends here, since the eye was already switched when the
    // request went out.
    default:
      break;
  }
}

void DVPanelLayer::onHttpRequestError(TKHttpRequest* request, const char*) {
  const int tag = request ? request->getTag() : 0;
  if (tag == kGiftTag) _giftRequestPending = false;
  // A failed connection takes the eye back just as a refused reply does; for other tags this does
  // nothing.
  undoAttention(tag);
}
