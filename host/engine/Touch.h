// One finger on the screen, in view coordinates (origin top left, y down);
// the director converts them to the scene's (y up).
#pragma once

#include "host/engine/Geometry.h"
#include "host/engine/Object.h"

namespace engine {

class Touch : public Object {
 public:
  static Touch* create(int id, const Point& viewPoint);

  // The finger moved: the current point becomes the previous one.
  void setTouchInfo(int id, const Point& viewPoint);
  int getId() const { return m_id; }
  const Point& locationInView() const { return m_point; }
  const Point& previousLocationInView() const { return m_previousPoint; }

 private:
  int m_id = 0;
  Point m_point;
  Point m_previousPoint;
};

}  // namespace engine
