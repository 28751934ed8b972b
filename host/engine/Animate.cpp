/*
 * Turns an action's progress into an index into an animation's frames and shows that frame on the
 * target sprite. Starting records the current picture if it is to be restored, updates switch
 * frames, and stop puts the picture back before the base class clears the target. The frame list
 * is read again on each update, so changes to the animation take effect while the action runs.
 */
#include "host/engine/Animate.h"

#include <algorithm>

#include "host/engine/Animation.h"
#include "host/engine/Array.h"
#include "host/engine/Sprite.h"
#include "host/engine/SpriteFrame.h"

namespace engine {

Animate* Animate::create(Animation* animation, bool restoreOriginalFrame) {
  // A null animation gives a duration of zero; four frames with a delay of 0.25 give one second.
  const float frames = animation ? static_cast<float>(animation->getFrames()->count()) : 0;
  return create(animation ? frames * animation->getDelay() : 0, animation, restoreOriginalFrame);
}

Animate* Animate::create(float duration, Animation* animation, bool restoreOriginalFrame) {
  Animate* action = new Animate();
  action->initWithDuration(duration, animation, restoreOriginalFrame);
  action->autorelease();
  return action;
}

Animate::Animate() = default;

Animate::~Animate() {
  if (m_animation) m_animation->release();
  if (m_originalFrame) m_originalFrame->release();
}

bool Animate::initWithDuration(float duration, Animation* animation, bool restoreOriginalFrame) {
  IntervalAction::initWithDuration(duration);
  // The new animation is retained before the old one is released, so passing the one already held
  // cannot destroy it in between.
  if (animation) animation->retain();
  if (m_animation) m_animation->release();
  m_animation = animation;
  m_restoreOriginalFrame = restoreOriginalFrame;
  return true;
}

Animate* Animate::copy() const { return create(m_duration, m_animation, m_restoreOriginalFrame); }

FiniteTimeAction* Animate::reverse() const {
  Array* frames = Array::create();
  if (m_animation) {
    Array* forward = m_animation->getFrames();
    // Counts from count down to 1 and reads i - 1, because an unsigned i is never below zero and
    // could not end a loop that tests for it.
    for (unsigned i = forward->count(); i > 0; --i) frames->addObject(forward->objectAtIndex(i - 1));
  }
  Animation* backward = Animation::animationWithFrames(frames, m_animation ? m_animation->getDelay() : 0);
  return create(m_duration, backward, m_restoreOriginalFrame);
}

void Animate::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  // A frame may be left from an earlier run that ended without stop, as when the manager removes
  // the action.
  if (m_originalFrame) m_originalFrame->release();
  m_originalFrame = nullptr;
  Sprite* sprite = dynamic_cast<Sprite*>(target);
  if (!sprite || !m_restoreOriginalFrame) return;

  // the picture to come back to: the frame shown, or the texture rectangle
  m_originalFrame = sprite->displayedFrame();
  if (!m_originalFrame && sprite->getTexture()) {
    m_originalFrame = SpriteFrame::frameWithTexture(sprite->getTexture(), sprite->getTextureRectInPixels(),
                                                    sprite->isTextureRectRotated(), Point(),
                                                    sprite->getContentSizeInPixels());
  }
  if (m_originalFrame) m_originalFrame->retain();
}

void Animate::update(float t) {
  Sprite* sprite = dynamic_cast<Sprite*>(m_target);
  Array* frames = m_animation ? m_animation->getFrames() : nullptr;
  if (!sprite || !frames || frames->count() == 0) return;
  const unsigned count = frames->count();
  // With 4 frames, t = 0.5 gives index 2, and t = 1 gives 4, which is held at 3. Negative progress
  // is raised to 0 first, since converting a float of -1 or less to unsigned is undefined.
  const unsigned index = std::min(static_cast<unsigned>(std::max(0.0f, t) * static_cast<float>(count)), count - 1);
  SpriteFrame* frame = static_cast<SpriteFrame*>(frames->objectAtIndex(index));
  if (!sprite->isFrameDisplayed(frame)) sprite->setDisplayFrame(frame);
}

void Animate::stop() {
  Sprite* sprite = dynamic_cast<Sprite*>(m_target);
  if (sprite && m_restoreOriginalFrame && m_originalFrame) sprite->setDisplayFrame(m_originalFrame);
  if (m_originalFrame) m_originalFrame->release();
  m_originalFrame = nullptr;
  IntervalAction::stop();
}

}  // namespace engine

