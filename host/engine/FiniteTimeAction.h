// An action with a duration in seconds, which may have a reverse.
#pragma once

#include "host/engine/Action.h"

namespace engine {

class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return m_duration; }
  void setDuration(float duration) { m_duration = duration; }

  FiniteTimeAction* copy() const override = 0;
  // The action played backwards; null (and a log line) for actions without one.
  virtual FiniteTimeAction* reverse() const;

 protected:
  float m_duration = 0;
};

}  // namespace engine
