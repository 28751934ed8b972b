// DVMainCitySprite: which child a touch hits, the pressed look, the long
// press on the official residence with its tips, and the guide arrows.
#include <android/log.h>

#include <climits>
#include <cstdio>

#include "cities/DVCityIncome.h"
#include "cities/DVMainCitySprite.h"
#include "cities/DVMianZhanTimeTip.h"
#include "cities/DVTipSprite.h"
#include "citymap/DVMapHelpers.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/CallFunc.h"
#include "host/engine/DelayTime.h"
#include "host/engine/Dictionary.h"
#include "host/engine/Director.h"
#include "host/engine/MoveBy.h"
#include "host/engine/RepeatForever.h"
#include "host/engine/Scheduler.h"
#include "host/engine/Sequence.h"
#include "host/engine/SpriteFrameCache.h"
#include "host/engine/String.h"
#include "host/engine/Touch.h"
#include "model/IntRange.h"
#include "model/ModelGlobals.h"
#include "model/dorvamodel.pb.h"
#include "platform/services/DVPlistFileCache.h"

namespace {

constexpr int kTop = INT_MAX;
// When intVersion has this value, the long-press tip stands closer to the finger and the truce box
// is placed by offsets from m_tipPoint instead of from the tip.
constexpr int kLargeTipClass = 48;

engine::Scheduler* scheduler() { return engine::Scheduler::sharedScheduler(); }

// Turns the view's coordinates, with y growing downwards, into the engine's, with y growing
// upwards.
engine::Point glPoint(engine::Touch* touch) {
  return engine::Director::sharedDirector()->convertToGL(touch->locationInView());
}

// The box is centred on the child's position and its edges count as hits. A 40 by 20 child at
// scale 0.5 and position (100, 100) is hit for x from 90 to 110 and y from 95 to 105.
bool hits(const engine::Node* child, const engine::Point& q) {
  const engine::Size& size = child->getContentSize();
  const float w = size.width * child->getScale();
  const float h = size.height * child->getScale();
  const engine::Point& c = child->getPosition();
  return q.x >= c.x - w / 2 && q.x <= c.x + w / 2 && q.y >= c.y - h / 2 && q.y <= c.y + h / 2;
}

}  // namespace

engine::Sprite* DVMainCitySprite::getSpriteOnPoint(const engine::Point& point) {
  const engine::Point q = convertToNodeSpace(point);
  // These three are tried before the general search, in this order, so they win over a building
  // they overlap.
  for (int tag : {kSoldiersTag, kAvatarTag, kIngotTag}) {
    engine::Node* child = getChildByTag(tag);
    if (child && hits(child, q)) return dynamic_cast<engine::Sprite*>(child);
  }
  for (engine::Node* child : getChildren()) {
    // The first visible child with a tag above 100 that contains the point ends the search; if it
    // is not a Sprite, the cast makes the result null.
    if (child->isVisible() && child->getTag() > 100 && hits(child, q)) return dynamic_cast<engine::Sprite*>(child);
  }
  return nullptr;
}

void DVMainCitySprite::highlightTouchSprite(engine::Sprite* sprite, bool on) {
  // Only the building parts have a pressed look; null, the avatar, the ingot and the like are
  // ignored, so callers need not check first.
  if (!sprite || sprite != partOfTag(sprite->getTag())) return;
  // Relies on the parts and their tags running in the same order, so that the offset from the
  // residence is equal in both.
  const Part which = static_cast<Part>(kResidence + (sprite->getTag() - kResidenceTag));
  char levelKey[16];
  // The buffer just holds a ten-digit level: 5 letters, 10 digits and the terminator make 16.
  std::snprintf(levelKey, sizeof levelKey, "level%d", m_level);
  engine::Dictionary* table = DVPlistFileCache::sharedPlistFileCache()->dictionaryFromPlistFile("zhucheng.plist");
  auto* entry = table ? dynamic_cast<engine::Dictionary*>(table->objectForKey(levelKey)) : nullptr;
  auto* partEntry = entry ? dynamic_cast<engine::Dictionary*>(entry->objectForKey(partKey(which))) : nullptr;
  auto* image = partEntry ? dynamic_cast<engine::String*>(partEntry->objectForKey("img")) : nullptr;
  if (!image) return;
  // The table holds the base name; the suffix picks the pressed look (_2) or the normal one (_1).
  const std::string frame = image->getString() + (on ? "_2.png" : "_1.png");
  // Without the frame the part keeps its look.
  if (engine::SpriteFrame* look = engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame)) {
    sprite->setDisplayFrame(look);
  }
}

void DVMainCitySprite::touch(engine::Sprite* sprite) {
  // Retained before the old sprite is let go, so that passing the sprite already held cannot free
  // it in between.
  if (sprite) sprite->retain();
  forgetTouched();
  m_touched = sprite;
}

// Returning false leaves the touch unclaimed. A hit child is held in m_touched, which the later
// touch handlers and handleTapEvent work on.
bool DVMainCitySprite::ccTouchBegan(engine::Touch* touch) {
  if (!isTouchEnabled()) return false;
  m_longPressHandled = false;
  if (m_tipShown) closeTipPanl(m_tip);
  const engine::Point p = glPoint(touch);
  engine::Sprite* hit = getSpriteOnPoint(p);
  // Restores the look of a child still held from an earlier touch, before it is forgotten.
  highlightTouchSprite(m_touched, false);
  forgetTouched();
  if (!hit) return false;
  this->touch(hit);
  highlightTouchSprite(hit, true);
  m_touchStartPoint = p;
  if (hit->getTag() == kResidenceTag) {
    // Worked out now and kept, because the timer that shows the tip knows nothing of the touch.
    m_tipPoint = getLongClickPoint(p);
    const engine::FloatSelector longPress = engine::selector(&DVMainCitySprite::timerLongClick);
    // Any earlier timer is dropped first, so the half second counts from this touch.
    scheduler()->unscheduleSelector(longPress, this);
    scheduler()->scheduleSelector(longPress, this, 0.5f, !isRunning(), true);
  }
  return true;
}

void DVMainCitySprite::ccTouchMoved(engine::Touch* touch) {
  // Any move event stops the long press, even one within the tap slop; the tap itself survives
  // until the finger has gone farther than that.
  if (!m_longPressHandled && m_touched && m_touched->getTag() == kResidenceTag) {
    scheduler()->unscheduleSelector(engine::selector(&DVMainCitySprite::timerLongClick), this);
  }
  if (m_touched && distanceBetweenPoints(glPoint(touch), m_touchStartPoint) > kTapSlop) {
    // Once the child is forgotten, lifting the finger finds nothing to tap, even if it has moved
    // back.
    highlightTouchSprite(m_touched, false);
    forgetTouched();
  }
}

void DVMainCitySprite::ccTouchEnded(engine::Touch*) {
  if (!m_longPressHandled && m_touched && m_touched->getTag() == kResidenceTag) {
    scheduler()->unscheduleSelector(engine::selector(&DVMainCitySprite::timerLongClick), this);
  }
  if (!m_touched) return;
  highlightTouchSprite(m_touched, false);
  // A long press that has been handled replaces the tap, so the menu does not open as well.
  if (!m_longPressHandled) {
    // The tap may refresh the city: the child is held until it is done.
    engine::Sprite* tapped = m_touched;
    tapped->retain();
    handleTapEvent();
    tapped->release();
    forgetTouched();
  }
}

void DVMainCitySprite::ccTouchCancelled(engine::Touch*) {
  highlightTouchSprite(m_touched, false);
  // A long-press timer still waiting then does nothing, since timerLongClick returns without a
  // touched child.
  forgetTouched();
}

// Shifts the point towards the roomier side on each axis. In an 800 by 480 window with a factor of
// 1 and the larger offsets, (100, 400) becomes (320, 240): right by 220 and down by 160. A touch
// exactly in the middle goes left and down.
engine::Point DVMainCitySprite::getLongClickPoint(const engine::Point& p) const {
  const engine::Size window = engine::Director::sharedDirector()->getWinSize();
  const float m = mulResolution;
  const bool large = intVersion == kLargeTipClass;
  float dx = (large ? 180 : 220) * m;
  float dy = (large ? 100 : 160) * m;
  if (!(p.x < window.width - p.x)) dx = -dx;
  if (!(p.y < window.height - p.y)) dy = -dy;
  return engine::Point(p.x + dx, p.y + dy);
}

void DVMainCitySprite::timerLongClick(float) {
  if (m_longPressHandled || !m_touched || m_touched->getTag() != kResidenceTag || !m_city) return;
  // Set before the tip is made, so the tap is suppressed even if no tip can be created; it also
  // makes further ticks return at once.
  m_longPressHandled = true;
  DVTipSprite* tip = DVTipSprite::initWithMainCityTip(m_city);
  if (!tip) return;
  tip->setScale(0.8f);
  tip->setPosition(m_tipPoint);
  engine::Node* host = tipHost();
  if (host) {
    host->addChild(tip, kTop, kTipTag);
    if (m_tip) m_tip->release();
    // The tip is retained beyond its place on the host, so closeTipPanl can still compare and
    // release it after another has removed it.
    m_tip = tip;
    m_tip->retain();
    m_tipShown = true;
    // Closes the tip after its lifetime unless a new touch has done so before.
    tip->runAction(engine::Sequence::createWithTwoActions(
        engine::DelayTime::create(kMainTipLifetime),
        engine::CallFuncN::create(this, engine::selector(&DVMainCitySprite::closeTipPanl))));
    host->removeChildByTag(kTruceTipTag, true);
  }

  const int prop = m_city->propid();
  if ((prop == 2 || prop == 7) && m_city->proplefttime() >= 0) {
    // The stored time is as old as the record: 600 left at parsing shows 555 after 45 seconds. A
    // result below zero is passed on, and setTime then starts no countdown.
    const int left = clampToInt(m_city->proplefttime() - elapsedSince(m_city->timestamp()));
    // The box is created once and retained, so it survives being taken off the host and serves
    // later long presses.
    if (!m_truceTip) {
      m_truceTip = prop == 2 ? DVMianZhanTimeTip::create() : DVMianZhanTimeTip::create(true);
      if (m_truceTip) m_truceTip->retain();
    }
    if (!m_truceTip) return;
    m_truceTip->setScale(0.8f);
    m_truceTip->setTime(left);
    m_truceTip->setPosition(intVersion == kLargeTipClass
                                ? engine::Point(m_tipPoint.x - 290, m_tipPoint.y - 200)
                                : engine::Point(tip->getPosition().x - 175, tip->getPosition().y - 122));
    if (host) {
      // Detached first because a node can have only one parent.
      m_truceTip->removeFromParentAndCleanup(true);
      host->addChild(m_truceTip, kTop, kTruceTipTag);
    }
  }
}

void DVMainCitySprite::closeTipPanl(engine::Node* node) {
  // The flag makes a second call harmless, as both a new touch and the tip's own delayed action
  // lead here.
  if (!node || !m_tipShown) return;
  m_tipShown = false;
  // Only a tip still on its host goes; another may have taken it already.
  if (node->getParent()) node->removeFromParentAndCleanup(true);
  if (node == m_tip) {
    m_tip->release();
    m_tip = nullptr;
  }
  if (engine::Node* host = tipHost()) host->removeChildByTag(kTruceTipTag, true);
}

void DVMainCitySprite::newComerGuide(int step) {
  const float m = mulResolution;
  int tag = 0;
  engine::Point at;
  // Steps 11 and 12 share the barracks arrow and step 6 has the inn's. Other steps, or a missing
  // part, leave the tag at 0 and add nothing.
  if ((step == 11 || step == 12) && m_parts[kBarracks]) {
    tag = kGuideArrowTag;
    at = engine::Point(m_parts[kBarracks]->getPosition().x - 10 * m, m_parts[kBarracks]->getPosition().y + 30 * m);
  } else if (step == 6 && m_parts[kInn]) {
    tag = kSecondGuideArrowTag;
    at = engine::Point(m_parts[kInn]->getPosition().x + 10 * m, m_parts[kInn]->getPosition().y + 50 * m);
  }
  // An arrow already in place stays, so step 12 after step 11 does not add a second one.
  if (tag == 0 || getChildByTag(tag)) return;
  engine::Sprite* arrow = engine::Sprite::spriteWithFile("tishijiantou.png");
  arrow->setScale(0.9f);
  arrow->setPosition(at);
  engine::MoveBy* up = engine::MoveBy::create(0.3f, engine::Point(0, 20));
  // Rises 20 in 0.3 seconds and sinks back in the same time, without end.
  arrow->runAction(engine::RepeatForever::create(engine::Sequence::createWithTwoActions(up, up->reverse())));
  addChild(arrow, kTop, tag);
}
