// Moves its node to a point over the duration: a move by the distance from
// where the node stands when the action starts.
#pragma once

#include "host/engine/MoveBy.h"

namespace engine {

class MoveTo : public MoveBy {
 public:
  static MoveTo* create(float duration, const Point& position);
  bool initWithDuration(float duration, const Point& position);

  MoveTo* copy() const override;
  FiniteTimeAction* reverse() const override;
  void startWithTarget(Node* target) override;

 private:
  Point m_end;
};

}  // namespace engine
