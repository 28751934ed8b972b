// Runs an interval action over and over: each time it ends it is stopped
// and started again, carrying the time past its end into the next cycle.
// Never done; it ends when the node's actions are removed.
#pragma once

#include "host/engine/Action.h"

namespace engine {

class IntervalAction;

class RepeatForever : public Action {
 public:
  static RepeatForever* create(IntervalAction* action);
  ~RepeatForever() override;

  bool initWithAction(IntervalAction* action);
  IntervalAction* getInnerAction() const { return m_inner; }

  RepeatForever* copy() const override;
  bool isDone() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;

 private:
  IntervalAction* m_inner = nullptr;
};

}  // namespace engine
