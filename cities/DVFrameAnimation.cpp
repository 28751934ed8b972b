/*
 * Looks up numbered sprite frames, joins them into an animation and wraps that in a timed action.
 * Both frameAnimation overloads go through framesOf, and playFrames accepts the null they may
 * return.
 */
#include "cities/DVFrameAnimation.h"

#include <cstdio>

#include "host/engine/Animate.h"
#include "host/engine/Animation.h"
#include "host/engine/Array.h"
#include "host/engine/DelayTime.h"
#include "host/engine/SpriteFrame.h"
#include "host/engine/SpriteFrameCache.h"

namespace {

engine::Animation* framesOf(const char* formatToNine, const char* formatFromTen, int first, int last) {
  engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
  engine::Array* frames = engine::Array::create();
  for (int number = first; number <= last; ++number) {
    char name[128];
    // Number 9 still takes the first format and 10 the second, so the zeros written into each
    // format can keep the names equally long.
    std::snprintf(name, sizeof name, number <= 9 ? formatToNine : formatFromTen, number);
    if (engine::SpriteFrame* frame = cache->spriteFrameByName(name)) frames->addObject(frame);
  }
  // Null, not an empty animation, is what playFrames tests for; a range with first above last ends
  // here too.
  if (frames->count() == 0) return nullptr;
  return engine::Animation::animationWithFrames(frames);
}

}  // namespace

engine::Animation* frameAnimation(const char* formatToNine, const char* formatFromTen, int count) {
  return framesOf(formatToNine, formatFromTen, 1, count);
}

engine::Animation* frameAnimation(const char* format, int first, int last) {
  return framesOf(format, format, first, last);
}

engine::IntervalAction* playFrames(engine::Animation* animation, float duration) {
  if (!animation) return engine::DelayTime::create(duration);
  return engine::Animate::create(duration, animation, false);
}
