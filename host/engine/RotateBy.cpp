#include "host/engine/RotateBy.h"

#include "host/engine/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float angle) {
  RotateBy* action = new RotateBy();
  action->initWithDuration(duration, angle);
  action->autorelease();
  return action;
}

bool RotateBy::initWithDuration(float duration, float angle) {
  IntervalAction::initWithDuration(duration);
  m_angle = angle;
  return true;
}

RotateBy* RotateBy::copy() const { return create(m_duration, m_angle); }

void RotateBy::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  m_startAngle = target->getRotation();
}

void RotateBy::update(float t) {
  if (m_target) m_target->setRotation(m_startAngle + m_angle * t);
}

}  // namespace engine
