/*
 * Keeps a finger's current and previous points; both start equal, so a new touch shows no
 * movement.
 */
#include "host/engine/Touch.h"

namespace engine {

Touch* Touch::create(int id, const Point& viewPoint) {
  Touch* touch = new Touch();
  touch->m_id = id;
  touch->m_point = viewPoint;
  touch->m_previousPoint = viewPoint;
  touch->autorelease();
  return touch;
}

void Touch::setTouchInfo(int id, const Point& viewPoint) {
  m_id = id;
  // Saved before m_point is overwritten.
  m_previousPoint = m_point;
  m_point = viewPoint;
}

}  // namespace engine
