/*
 * Turns the elapsed fraction of an interval action into a pose index and lays that pose out on the
 * officer figure. The engine calls startWithTarget, then update with a growing fraction, then
 * stop; the figure pointer is set only between the first and the last. The same index plus the
 * first frame gives the effect number, so poses and effect pictures cannot drift apart.
 */
#include "officers/OfficerAnimate.h"

#include <cstdio>

#include "host/engine/Array.h"
#include "host/engine/SpriteFrameCache.h"
#include "officers/DVEffectSprite.h"
#include "officers/DVOfficerPose.h"
#include "officers/DVOfficerSprite.h"
#include "platform/bridge/DVShellCalls.h"

namespace {

// The effect frame at which the shell shakes the phone.
constexpr int kShockFrame = 182;

std::string effectFrameName(const char* layer, int number) {
  char name[48];
  // The number is padded to four digits: layer "Xia" with 39 gives "TeXiaoXia0039.png".
  std::snprintf(name, sizeof name, "TeXiao%s%04d.png", layer, number);
  return name;
}

}  // namespace

OfficerAnimate* OfficerAnimate::create(float duration, int firstFrame, bool showEffect, engine::Array* poses,
                                       bool restoreOnStop) {
  OfficerAnimate* action = new OfficerAnimate();
  action->initWithDuration(duration, firstFrame, showEffect, poses, restoreOnStop);
  action->autorelease();
  return action;
}

OfficerAnimate::~OfficerAnimate() {
  if (m_poses) m_poses->release();
}

bool OfficerAnimate::initWithDuration(float duration, int firstFrame, bool showEffect, engine::Array* poses,
                                      bool restoreOnStop) {
  if (!engine::IntervalAction::initWithDuration(duration)) return false;
  // Retained before the old list is released, so that passing the list already held cannot destroy
  // it in between.
  if (poses) poses->retain();
  if (m_poses) m_poses->release();
  m_poses = poses;
  m_firstFrame = firstFrame;
  m_showEffect = showEffect;
  m_restoreOnStop = restoreOnStop;
  return true;
}

void OfficerAnimate::startWithTarget(engine::Node* target) {
  engine::IntervalAction::startWithTarget(target);
  // Null for a target of another class, which makes update and stop leave that target alone.
  m_figure = dynamic_cast<DVOfficerSprite*>(target);
}

void OfficerAnimate::stop() {
  // Must come before the pointer is cleared, since the rest pose is laid out through it.
  if (m_restoreOnStop && m_figure) m_figure->restoreOriginalFrame();
  m_figure = nullptr;
  engine::IntervalAction::stop();
}

void OfficerAnimate::update(float t) {
  const unsigned count = poseCount(m_poses);
  if (!m_figure || count == 0) return;
  // With 12 poses, t = 0.5 gives index 6, and t = 1 gives 12, which the next line cuts to 11. A
  // negative t counts as 0, because converting a negative float to unsigned is undefined.
  unsigned index = static_cast<unsigned>(static_cast<float>(count) * (t > 0 ? t : 0));
  if (index >= count) index = count - 1;

  m_figure->layoutWithDictoinary(poseAt(m_poses, index));
  const int frameNumber = static_cast<int>(index) + m_firstFrame;
  if (frameNumber == kShockFrame) showShockJNI(kShockFrame);
  if (m_showEffect) {
    showEffectFrames(frameNumber);
  } else {
    // Hides what an earlier action left on the layers, such as the attack's last effect frame once
    // the figure stands again. Both layers are null on a figure not built for battle.
    if (m_figure->lowerEffectLayer()) m_figure->lowerEffectLayer()->setIsVisible(false);
    if (m_figure->upperEffectLayer()) m_figure->upperEffectLayer()->setIsVisible(false);
  }
}

// The lower layer keeps its picture and records the number when its frame is
// missing; the upper layer hides.
void OfficerAnimate::showEffectFrames(int frameNumber) {
  engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
  if (DVEffectSprite* lower = m_figure->lowerEffectLayer()) {
    const std::string name = effectFrameName("Xia", frameNumber);
    if (cache->hasSpriteFrame(name)) {
      lower->setDisplayFrame(cache->spriteFrameByName(name));
    } else {
      lower->setFlashNumber(frameNumber);
    }
    lower->setIsVisible(true);
  }
  if (engine::Sprite* upper = m_figure->upperEffectLayer()) {
    const std::string name = effectFrameName("Shang", frameNumber);
    const bool shown = cache->hasSpriteFrame(name);
    if (shown) upper->setDisplayFrame(cache->spriteFrameByName(name));
    upper->setIsVisible(shown);
  }
}

OfficerAnimate* OfficerAnimate::reverse() const { return copy(); }

OfficerAnimate* OfficerAnimate::copy() const {
  // The copy retains the same pose list and starts without a figure.
  return create(m_duration, m_firstFrame, m_showEffect, m_poses, m_restoreOnStop);
}
