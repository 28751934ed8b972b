/*
 * Builds an ordered list of frames from existing frames, picture files or texture regions,
 * together with a delay. Each way of adding ends in addFrame, which ignores null, and the array
 * retains what it is given.
 */
#include "host/engine/Animation.h"

#include <android/log.h>

#include "host/engine/Array.h"
#include "host/engine/SpriteFrame.h"
#include "host/engine/Texture2D.h"
#include "host/engine/TextureCache.h"

namespace engine {

Animation* Animation::animation() { return static_cast<Animation*>((new Animation())->autorelease()); }

Animation* Animation::animationWithFrames(Array* frames, float delay) {
  Animation* animation = Animation::animation();
  animation->setDelay(delay);
  if (frames) {
    // The cast gives null for an object of another type and addFrame drops it, so the animation
    // can end up with fewer frames than the array has objects.
    for (Object* object : *frames) animation->addFrame(dynamic_cast<SpriteFrame*>(object));
  }
  return animation;
}

// The array's initial reference belongs to this animation and is given back in the destructor.
Animation::Animation() : m_frames(new Array()) {}

Animation::~Animation() { m_frames->release(); }

void Animation::addFrame(SpriteFrame* frame) {
  if (frame) m_frames->addObject(frame);
}

void Animation::addFrameWithFileName(const std::string& file) {
  Texture2D* texture = TextureCache::sharedTextureCache()->addImage(file);
  if (!texture) {
    __android_log_print(ANDROID_LOG_ERROR, "animation", "no frame picture %s", file.c_str());
    return;
  }
  addFrame(SpriteFrame::frameWithTexture(texture, Rect(Point(), texture->getContentSize())));
}

void Animation::addFrameWithTexture(Texture2D* texture, const Rect& rect) {
  if (texture) addFrame(SpriteFrame::frameWithTexture(texture, rect));
}

}  // namespace engine
