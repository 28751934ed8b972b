// An action that runs over its duration: each step adds the frame time to
// the elapsed time and updates with the elapsed fraction (0 to 1; 1 at once
// for a duration of 0). Subclasses override startWithTarget, update, stop,
// reverse and copy.
#pragma once

#include "host/engine/FiniteTimeAction.h"

namespace engine {

class IntervalAction : public FiniteTimeAction {
 public:
  static IntervalAction* create(float duration);

  // A negative duration counts as 0.
  bool initWithDuration(float duration);

  float getElapsed() const { return m_elapsed; }

  IntervalAction* copy() const override;
  bool isDone() const override;
  void startWithTarget(Node* target) override;
  void step(float dt) override;

 protected:
  float m_elapsed = 0;
};

}  // namespace engine
