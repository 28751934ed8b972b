// Turns its node by an angle in degrees (clockwise) over the duration.
#pragma once

#include "host/engine/IntervalAction.h"

namespace engine {

class RotateBy : public IntervalAction {
 public:
  static RotateBy* create(float duration, float angle);
  bool initWithDuration(float duration, float angle);

  RotateBy* copy() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  float m_angle = 0;
  float m_startAngle = 0;
};

}  // namespace engine
