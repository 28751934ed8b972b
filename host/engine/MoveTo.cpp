/*
 * Turns a destination into an offset at the start and lets the base class do the moving.
 */
#include "host/engine/MoveTo.h"

#include "host/engine/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Point& position) {
  MoveTo* action = new MoveTo();
  action->initWithDuration(duration, position);
  action->autorelease();
  return action;
}

bool MoveTo::initWithDuration(float duration, const Point& position) {
  IntervalAction::initWithDuration(duration);
  m_end = position;
  return true;
}

MoveTo* MoveTo::copy() const { return create(m_duration, m_end); }

// A move to a point has no reverse.
FiniteTimeAction* MoveTo::reverse() const { return FiniteTimeAction::reverse(); }

void MoveTo::startWithTarget(Node* target) {
  MoveBy::startWithTarget(target);
  // Needs m_start, which the base call has just set. From x = 30 to x = 100 the offset is 70; a
  // restart elsewhere works it out anew.
  m_delta = m_end - m_start;
}

}  // namespace engine
