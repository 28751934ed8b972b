#include "host/engine/Sequence.h"

#include <android/log.h>

#include <cstdarg>

namespace engine {

Sequence* Sequence::create(FiniteTimeAction* first, ...) {
  if (!first) {
    __android_log_print(ANDROID_LOG_ERROR, "actions", "a sequence needs at least one action");
    return nullptr;
  }
  va_list rest;
  va_start(rest, first);
  Sequence* sequence = chain<Sequence>(first, rest);
  va_end(rest);
  return sequence;
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
  if (!first || !second) {
    __android_log_print(ANDROID_LOG_ERROR, "actions", "a sequence needs two actions");
    return nullptr;
  }
  Sequence* sequence = new Sequence();
  sequence->initWithTwoActions(first, second);
  sequence->autorelease();
  return sequence;
}

bool Sequence::initWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
  initWithPair(first, second, first->getDuration() + second->getDuration());
  return true;
}

Sequence* Sequence::copy() const { return createWithTwoActions(m_actions[0]->copy(), m_actions[1]->copy()); }

FiniteTimeAction* Sequence::reverse() const {
  FiniteTimeAction* second = m_actions[1]->reverse();
  FiniteTimeAction* first = m_actions[0]->reverse();
  if (!first || !second) return nullptr;
  return createWithTwoActions(second, first);
}

void Sequence::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  m_split = m_duration > 0 ? m_actions[0]->getDuration() / m_duration : 0;
  m_current = -1;
}

void Sequence::stop() {
  if (m_current >= 0) m_actions[m_current]->stop();
  IntervalAction::stop();
}

void Sequence::update(float t) {
  Node* target = m_target;
  int found;
  float local;
  if (t < m_split) {
    found = 0;
    local = t / m_split;
  } else {
    found = 1;
    local = m_split >= 1 ? 1 : (t - m_split) / (1 - m_split);
  }

  if (found == 1 && m_current != 1) {
    // The first action ends (it may never have been updated when one large
    // step went past it), and is stopped before the second starts.
    if (m_current == -1) m_actions[0]->startWithTarget(target);
    m_actions[0]->update(1);
    m_actions[0]->stop();
  }
  if (found != m_current) m_actions[found]->startWithTarget(target);
  m_current = found;
  m_actions[found]->update(local);
}

}  // namespace engine
