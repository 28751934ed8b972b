/*
 * Supplies the factories of a pause action: copying or reversing one gives a new autoreleased
 * action of equal duration.
 */
#include "host/engine/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
  DelayTime* action = new DelayTime();
  action->initWithDuration(duration);
  action->autorelease();
  return action;
}

DelayTime* DelayTime::copy() const { return create(m_duration); }

FiniteTimeAction* DelayTime::reverse() const { return create(m_duration); }

}  // namespace engine
