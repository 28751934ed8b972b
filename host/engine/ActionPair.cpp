/*
 * Holds one reference to each of two actions until destruction, where null members are skipped so
 * that a pair never initialised can still be destroyed.
 */
#include "host/engine/ActionPair.h"

namespace engine {

ActionPair::~ActionPair() {
  for (FiniteTimeAction* action : m_actions) {
    if (action) action->release();
  }
}

void ActionPair::initWithPair(FiniteTimeAction* first, FiniteTimeAction* second, float duration) {
  IntervalAction::initWithDuration(duration);
  // Neither action may be null. The same action given twice is retained twice, matching the two
  // releases.
  first->retain();
  second->retain();
  m_actions[0] = first;
  m_actions[1] = second;
}

}  // namespace engine
