// Does nothing for its duration (a pause inside a sequence).
#pragma once

#include "host/engine/IntervalAction.h"

namespace engine {

class DelayTime : public IntervalAction {
 public:
  static DelayTime* create(float duration);

  DelayTime* copy() const override;
  FiniteTimeAction* reverse() const override;
};

}  // namespace engine
