// The control panel's newcomer gift: a box near the top of the own city with
// a label under it counting down to the next gift, or "可收取" when it is
// ready; a tap on the ready box asks the server for it.
//
// The countdown is the panel's only scheduled selector. Without the gift's
// sprite (not made yet, or removed at logout) the countdown, the ready
// animation and a late reply do nothing.
#include <climits>
#include <string>

#include "citymap/DVClockText.h"
#include "citymap/DVLabelText.h"
#include "citymap/DVPanelLayer.h"
#include "citymap/DVRootLayer.h"
#include "citymap/DVScreenClassTable.h"
#include "host/engine/Animate.h"
#include "host/engine/Animation.h"
#include "host/engine/Array.h"
#include "host/engine/LabelAtlas.h"
#include "host/engine/LabelTTF.h"
#include "host/engine/RepeatForever.h"
#include "host/engine/Sprite.h"
#include "host/engine/SpriteFrame.h"
#include "host/engine/SpriteFrameCache.h"
#include "model/IntRange.h"
#include "model/ModelGlobals.h"
#include "model/parsers/JsonReaders.h"
#include "platform/bridge/DVShellCalls.h"
#include "platform/requests/DVRequestCenter.h"

namespace json = dorva_model::json;

namespace {

using engine::Point;

constexpr int kTopZOrder = INT_MAX;
constexpr int kLargeAssetClass = 72;
// A count of gifts taken that stands for a finished series, in the stored state as well as in a
// reply.
constexpr int kFinished = -1;
constexpr int kLastWaitingCount = 4;  // from 5 gifts taken the series is over
constexpr float kCountdownInterval = 1.0f;
constexpr float kAnimationTime = 0.8f;
constexpr int kAnimationFrames = 7;
const char* const kGiftSheet = "xinshoulibao.plist";
const char* const kStillFrame = "XinShouLiBao0001.png";
const char* const kReadyText = "可收取";

// The gift's place by screen class, for classes 32 with a high screen and 48.
constexpr DVCornerPlace kGiftPlaces[] = {{1, 650, 50}, {3, 570, 55}, {2, 590, 50}, {104, 650, 50}};

// Guards the gift state, which exists for the own account only.
bool ownCityShown() { return currentUser == userInfo.user().id(); }

}  // namespace

void DVPanelLayer::loadNewLife() {
  // The sprite doubles as the mark that the gift was set up. finishGift hides it but keeps the
  // pointer, so a finished gift is not built again on the next refresh; removeGiftSprite clears
  // it, and the next own refresh may build a new one.
  if (_newGiftSprite || isSoftNewGuide1JNI()) return;
  // The sheet has to be loaded before the sprite can be found by its frame name.
  engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(kGiftSheet);
  _newGiftSprite = engine::Sprite::spriteWithSpriteFrameName(kStillFrame);
  // Nothing else has been set up yet, so a missing frame leaves the gift out and the next refresh
  // of the own city tries again.
  if (!_newGiftSprite) return;
  const float W = _winSize.width;
  const float H = _winSize.height;
  const float m = mulResolution;
  const Point& hn = _honorLabel->getPosition();
  const float hnTop = hn.y + _honorLabel->getContentSize().height;
  const bool large = intVersion >= kLargeAssetClass;
  const bool small = intVersion == kSmallAssetClass;

  // Stands when no branch below applies. On an 800 by 480 window, table class 1 would give (150,
  // 430).
  Point place(W - 220, hnTop - 74);
  if (large) {
    place = Point(W - 320, hnTop - 104);
  } else if (small && !isHighScreen) {
    place = Point(W - 220 * m, hnTop - 74 * m - 10);
  } else if (const DVCornerPlace* entry = screenClassEntry(kGiftPlaces, intSolu)) {
    place = Point(W - entry->fromRight, H - entry->fromTop);
  }
  _newGiftSprite->setPosition(place);
  addChild(_newGiftSprite, kTopZOrder, kGiftTag);

  // Starts empty; the text comes from the countdown or from newGiftAction.
  _newGiftLabel = engine::LabelTTF::textLabelWithRenderFlags("", engine::Size(350, 20), engine::TextAlignment::Center,
                                                             "Arial", 25, true, 0);
  const float giftHalf = _newGiftSprite->getContentSize().height / 2;
  if (large) {
    _newGiftLabel->setPosition(Point(W - 320, hnTop - 154));
  } else if (small) {
    _newGiftLabel->setScale(0.7f);
    _newGiftLabel->setPosition(Point(place.x, place.y - giftHalf * m - 20));
  } else {
    _newGiftLabel->setPosition(Point(W - 220, place.y - giftHalf * m));
  }
  addChild(_newGiftLabel, kTopZOrder, kGiftLabelTag);
}

void DVPanelLayer::refreshGiftState() {
  if (!_newGiftSprite || !ownCityShown()) return;
  // an account without a state gets one of zeros, so a ready gift
  const dorva_model::NewcomerGiftState& state = *userInfo.mutable_newcomergiftstate();
  if (state.pickedgifttimes() == kFinished) {
    finishGift();
    return;
  }
  const double now = json::localTimestamp();
  // Takes the time since the state was stored off the stored wait: 600 left, stored 100 ago, gives
  // 500. A state of zeros gives a large negative number, which the clamp holds within int.
  _newGiftLeftTime = clampToInt(state.nextpickgiftlefttime() - (now - state.timestamp()));
  // a running countdown never stays beside a new one, nor beside the ready animation
  unschedule(engine::selector(&DVPanelLayer::newGiftScheduleTimes));
  if (_newGiftLeftTime <= 0) {
    newGiftAction();
  } else {
    schedule(engine::selector(&DVPanelLayer::newGiftScheduleTimes), kCountdownInterval);
  }
}

void DVPanelLayer::newGiftScheduleTimes(float) {
  // Each tick shows the number and then lowers it. From 2, the ticks show 2 and 1, and the third
  // finds 0, stops the schedule and turns the gift ready.
  if (!_newGiftSprite || _newGiftLeftTime < 1) {
    unschedule(engine::selector(&DVPanelLayer::newGiftScheduleTimes));
    newGiftAction();
    return;
  }
  if (_newGiftLabel) setLabelText(_newGiftLabel, clockText(_newGiftLeftTime, DVClockHours::kWhole));
  --_newGiftLeftTime;
}

void DVPanelLayer::newGiftAction() {
  if (!_newGiftSprite) return;
  // Removing before appending keeps the sprite in the touch list once, however often the gift
  // becomes ready.
  _touchSprites->removeObject(_newGiftSprite);
  appendTouchSprite(_newGiftSprite);

  engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
  engine::Animation* animation = engine::Animation::animation();
  for (int i = 1; i <= kAnimationFrames; ++i) {
    // A frame missing from the sheet is skipped and the animation runs with the rest.
    if (engine::SpriteFrame* frame = cache->spriteFrameByName("XinShouLiBao000" + std::to_string(i) + ".png")) {
      animation->addFrame(frame);
    }
  }
  // A refresh can get here while the animation already runs; stopping it first keeps two endless
  // ones from running on the same sprite.
  _newGiftSprite->stopAllActions();
  _newGiftSprite->runAction(engine::RepeatForever::create(engine::Animate::create(kAnimationTime, animation, false)));
  _newGiftSprite->setIsVisible(true);
  if (_newGiftLabel) {
    setLabelText(_newGiftLabel, kReadyText);
    _newGiftLabel->setIsVisible(true);
  }
}

void DVPanelLayer::collectGift() {
  // Only a visible, ready gift with no request under way is collected, so a second tap before the
  // answer sends nothing.
  if (!_newGiftSprite || !_newGiftSprite->isVisible() || _newGiftLeftTime >= 1 || _giftRequestPending) return;
  // The endless animation would otherwise go on changing the picture; the still frame marks the
  // box as no longer ready.
  _newGiftSprite->stopAllActions();
  if (engine::SpriteFrame* still = engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(kStillFrame)) {
    _newGiftSprite->setDisplayFrame(still);
  }
  // Set before the request goes out, so the guard above already holds when sending begins.
  _giftRequestPending = true;
  DVRequestCenter::sharedRequestCenter()->sendGiveNovicePackageRequest(this, kGiftTag);
}

void DVPanelLayer::onGiftReply(json_object* reply) {
  const json_object* state = json::asObject(json::member(reply, "newcomerGiftState"));
  // The sprite may have been removed at logout while the request was under way; a late reply then
  // changes nothing.
  if (!state || !_newGiftSprite) return;
  const int picked = json::readInteger(json::member(state, "pickedGiftTimes"));
  if (picked == kFinished) {
    finishGift();
    return;
  }
  _newGiftLeftTime = json::readInteger(json::member(state, "nextPickGiftLeftTime"));
  // Called before the test for the end of the series, so the last gift is shown as well. With 4
  // taken the countdown starts again; with 5 the box is hidden.
  showGiftJNI(picked);
  if (picked > kLastWaitingCount) {
    finishGift();
    return;
  }
  // Stops any countdown still running before starting the new one, as refreshGiftState does.
  unschedule(engine::selector(&DVPanelLayer::newGiftScheduleTimes));
  schedule(engine::selector(&DVPanelLayer::newGiftScheduleTimes), kCountdownInterval);
}

void DVPanelLayer::finishGift() {
  unschedule(engine::selector(&DVPanelLayer::newGiftScheduleTimes));
  if (_newGiftSprite) {
    _newGiftSprite->stopAllActions();
    _newGiftSprite->setIsVisible(false);
    // The sprite leaves the touch list but stays a child of the panel, so the pointer remains
    // valid.
    _touchSprites->removeObject(_newGiftSprite);
  }
  if (_newGiftLabel) _newGiftLabel->setIsVisible(false);
}

void DVPanelLayer::removeGiftSprite() {
  unschedule(engine::selector(&DVPanelLayer::newGiftScheduleTimes));
  if (_newGiftSprite) {
    // The touch list has to let go of the sprite too, or hit tests would still consider one that
    // is no longer on the panel.
    _touchSprites->removeObject(_newGiftSprite);
    removeChild(_newGiftSprite, true);
    // Cleared because the panel no longer holds the sprite after removeChild; the null is also
    // what makes the countdown, the ready animation and late replies do nothing.
    _newGiftSprite = nullptr;
  }
  if (_newGiftLabel) {
    removeChild(_newGiftLabel, true);
    _newGiftLabel = nullptr;
  }
}
