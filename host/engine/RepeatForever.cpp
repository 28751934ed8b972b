#include "host/engine/RepeatForever.h"

#include <android/log.h>

#include "host/engine/IntervalAction.h"

namespace engine {

RepeatForever* RepeatForever::create(IntervalAction* action) {
  if (!action) {
    __android_log_print(ANDROID_LOG_ERROR, "actions", "repeat forever needs an action");
    return nullptr;
  }
  RepeatForever* repeat = new RepeatForever();
  repeat->initWithAction(action);
  repeat->autorelease();
  return repeat;
}

RepeatForever::~RepeatForever() {
  if (m_inner) m_inner->release();
}

bool RepeatForever::initWithAction(IntervalAction* action) {
  action->retain();
  if (m_inner) m_inner->release();
  m_inner = action;
  return true;
}

RepeatForever* RepeatForever::copy() const { return create(m_inner->copy()); }

bool RepeatForever::isDone() const { return false; }

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
  m_inner->stop();
  Action::stop();
}

void RepeatForever::step(float dt) {
  m_inner->step(dt);
  if (!m_inner->isDone()) return;
  float overrun = m_inner->getElapsed() - m_inner->getDuration();
  Node* target = m_target;
  m_inner->stop();
  m_inner->startWithTarget(target);
  // An action of no duration runs once a frame, not twice.
  if (overrun > 0 && m_inner->getDuration() > 0) m_inner->step(overrun);
}

}  // namespace engine
