// Moves its node by an offset over the duration, through the node's
// (virtual) setPosition.
#pragma once

#include "host/engine/Geometry.h"
#include "host/engine/IntervalAction.h"

namespace engine {

class MoveBy : public IntervalAction {
 public:
  static MoveBy* create(float duration, const Point& delta);
  bool initWithDuration(float duration, const Point& delta);

  MoveBy* copy() const override;
  // A move by the opposite offset.
  FiniteTimeAction* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  Point m_start;
  Point m_delta;
};

}  // namespace engine
