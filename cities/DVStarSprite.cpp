/*
 * Loops one of two six-frame star animations on a sprite. The factory picks the look from the
 * style, and both looks end in one routine that drops the running loop before it starts the next,
 * so a star can change its look at any time.
 */
#include "cities/DVStarSprite.h"

#include "cities/DVFrameAnimation.h"
#include "host/engine/Animation.h"
#include "host/engine/Array.h"
#include "host/engine/IntervalAction.h"
#include "host/engine/RepeatForever.h"
#include "host/engine/SpriteFrame.h"

namespace {
constexpr int kStarFrames = 6;
}

DVStarSprite* DVStarSprite::initWithStyle(StarStyleType style) {
  DVStarSprite* star = engine::createWithInit<DVStarSprite>();
  if (!star) return nullptr;
  if (style == kNotHarvestable) {
    // Styles other than 1 are not kept: a star made with style 5 reports 0.
    star->buKeShouHuoStar();
  } else {
    star->keShouHuoStar();
  }
  return star;
}

void DVStarSprite::keShouHuoStar() {
  m_style = 0;
  blink("KeShouHuoXingXing000%d.png");
}

void DVStarSprite::buKeShouHuoStar() {
  m_style = kNotHarvestable;
  blink("BuKeShouHuoXingXing000%d.png");
}

void DVStarSprite::blink(const char* format) {
  stopAllActions();
  engine::Animation* frames = frameAnimation(format, format, kStarFrames);
  if (!frames) return;
  setDisplayFrame(static_cast<engine::SpriteFrame*>(frames->getFrames()->objectAtIndex(0)));
  runAction(engine::RepeatForever::create(playFrames(frames, kBlinkDuration)));
}
