/*
 * Runs two actions side by side, with a flag for each that keeps it from being updated or stopped
 * again once it has ended. Starting clears the flags, update ends an action when its own time is
 * up, and stop ends whatever still runs.
 */
#include "host/engine/Spawn.h"

#include <android/log.h>

#include <algorithm>
#include <cstdarg>

namespace engine {

Spawn* Spawn::create(FiniteTimeAction* first, ...) {
  if (!first) {
    __android_log_print(ANDROID_LOG_ERROR, "actions", "a spawn needs at least one action");
    return nullptr;
  }
  va_list rest;
  va_start(rest, first);
  Spawn* spawn = chain<Spawn>(first, rest);
  va_end(rest);
  return spawn;
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
  if (!first || !second) {
    __android_log_print(ANDROID_LOG_ERROR, "actions", "a spawn needs two actions");
    return nullptr;
  }
  Spawn* spawn = new Spawn();
  spawn->initWithTwoActions(first, second);
  spawn->autorelease();
  return spawn;
}

bool Spawn::initWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
  initWithPair(first, second, std::max(first->getDuration(), second->getDuration()));
  return true;
}

Spawn* Spawn::copy() const { return createWithTwoActions(m_actions[0]->copy(), m_actions[1]->copy()); }

void Spawn::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  for (int i = 0; i < 2; ++i) {
    m_finished[i] = false;
    m_actions[i]->startWithTarget(target);
  }
}

void Spawn::stop() {
  for (int i = 0; i < 2; ++i) {
    if (!m_finished[i]) m_actions[i]->stop();
    m_finished[i] = true;
  }
  IntervalAction::stop();
}

void Spawn::update(float t) {
  for (int i = 0; i < 2; ++i) {
    if (m_finished[i]) continue;
    float duration = m_actions[i]->getDuration();
    // t * m_duration is the time elapsed, so dividing by the action's own duration gives its
    // progress. With durations 1 and 3, t = 0.5 is 1.5 seconds: the first gets 1 and ends, the
    // second gets 0.5. An action of no duration goes straight to 1, without a division.
    float local = duration > 0 ? std::min(1.0f, t * m_duration / duration) : 1.0f;
    m_actions[i]->update(local);
    if (local >= 1) {
      m_actions[i]->stop();
      m_finished[i] = true;
    }
  }
}

}  // namespace engine
