/*
 * Turns frame times into a fraction of the duration and hands it to update. startWithTarget sets
 * the clock to zero, step advances it, and isDone compares it with the duration.
 */
#include "host/engine/IntervalAction.h"

#include <android/log.h>

#include <algorithm>

namespace engine {

IntervalAction* IntervalAction::create(float duration) {
  IntervalAction* action = new IntervalAction();
  action->initWithDuration(duration);
  action->autorelease();
  return action;
}

bool IntervalAction::initWithDuration(float duration) {
  if (duration < 0) {
    __android_log_print(ANDROID_LOG_WARN, "actions", "duration %f should not be negative; 0 is used",
                        static_cast<double>(duration));
    duration = 0;
  }
  m_duration = duration;
  m_elapsed = 0;
  return true;
}

// The copy has the same duration but starts at elapsed 0, and is autoreleased.
IntervalAction* IntervalAction::copy() const { return create(m_duration); }

// With a duration of 0 this is true before the first step.
bool IntervalAction::isDone() const { return m_elapsed >= m_duration; }

void IntervalAction::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  // Lets the same action be run again from its beginning.
  m_elapsed = 0;
}

void IntervalAction::step(float dt) {
  m_elapsed += dt;
  // The elapsed time may pass the duration, but the fraction stops at 1: 1.9 s plus a step of 0.2
  // s of a 2 s action gives 1, not 1.05. A duration of 0 avoids the division.
  update(m_duration > 0 ? std::min(1.0f, m_elapsed / m_duration) : 1.0f);
}

}  // namespace engine
