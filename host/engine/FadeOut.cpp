/*
 * Maps an action's progress to its node's opacity.
 */
#include "host/engine/FadeOut.h"

#include "host/engine/Node.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
  FadeOut* action = new FadeOut();
  action->initWithDuration(duration);
  action->autorelease();
  return action;
}

FadeOut* FadeOut::copy() const { return create(m_duration); }

void FadeOut::update(float t) {
  // The cast truncates: t = 0.5 gives 127.5, stored as 127, and t = 1 gives 0.
  if (m_target) m_target->setOpacity(static_cast<uint8_t>(255 * (1 - t)));
}

}  // namespace engine
