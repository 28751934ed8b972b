// Two or more actions at the same time; it lasts as long as the longest.
// Each action is stopped when its own time is over.
#pragma once

#include "host/engine/ActionPair.h"

namespace engine {

class Spawn : public ActionPair {
 public:
  // The actions, ended by a null pointer; null when the list is empty.
  static Spawn* create(FiniteTimeAction* first, ...);
  static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

  bool initWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

  Spawn* copy() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 private:
  bool m_finished[2] = {false, false};
};

}  // namespace engine
