// Plays an animation on a sprite over a duration: the frames evenly spread
// over it (by default the frame count times the animation's delay). On
// completion the sprite shows again the picture it had at the start when
// restoreOriginalFrame is set; an animation without frames changes nothing.
// On a node that is no sprite it does nothing.
#pragma once

#include "host/engine/IntervalAction.h"

namespace engine {

class Animation;
class SpriteFrame;

class Animate : public IntervalAction {
 public:
  static Animate* create(Animation* animation, bool restoreOriginalFrame = true);
  static Animate* create(float duration, Animation* animation, bool restoreOriginalFrame);
  Animate();
  ~Animate() override;

  bool initWithDuration(float duration, Animation* animation, bool restoreOriginalFrame);

  Animation* getAnimation() const { return m_animation; }

  Animate* copy() const override;
  FiniteTimeAction* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 private:
  Animation* m_animation = nullptr;      // retained
  SpriteFrame* m_originalFrame = nullptr;  // retained while running
  bool m_restoreOriginalFrame = true;
};

}  // namespace engine
