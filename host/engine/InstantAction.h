// An action of no duration: its only step updates with t = 1.
#pragma once

#include "host/engine/FiniteTimeAction.h"

namespace engine {

class InstantAction : public FiniteTimeAction {
 public:
  bool isDone() const override;
  void step(float dt) override;
};

}  // namespace engine
