/*
 * Places the node at its starting position plus the share t of the offset.
 */
#include "host/engine/MoveBy.h"

#include "host/engine/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Point& delta) {
  MoveBy* action = new MoveBy();
  action->initWithDuration(duration, delta);
  action->autorelease();
  return action;
}

bool MoveBy::initWithDuration(float duration, const Point& delta) {
  IntervalAction::initWithDuration(duration);
  m_delta = delta;
  return true;
}

MoveBy* MoveBy::copy() const { return create(m_duration, m_delta); }

FiniteTimeAction* MoveBy::reverse() const { return create(m_duration, -m_delta); }

void MoveBy::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  m_start = target->getPosition();
}

void MoveBy::update(float t) {
  // Computed from the start each time, not added to the last position, so rounding does not pile
  // up. From (10, 0) with offset (100, 0), t = 0.5 gives (60, 0).
  if (m_target) m_target->setPosition(m_start + m_delta * t);
}

}  // namespace engine
