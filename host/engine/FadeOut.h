// Takes its node's opacity from 255 down to 0 over the duration.
#pragma once

#include "host/engine/IntervalAction.h"

namespace engine {

class FadeOut : public IntervalAction {
 public:
  static FadeOut* create(float duration);

  FadeOut* copy() const override;
  void update(float t) override;
};

}  // namespace engine
