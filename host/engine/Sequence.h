// Two or more actions one after the other. When the first ends, its stop is
// called before the second starts; the sequence's own stop stops the action
// running then. A longer list is a chain of pairs.
#pragma once

#include "host/engine/ActionPair.h"

namespace engine {

class Sequence : public ActionPair {
 public:
  // The actions, ended by a null pointer; null when the list is empty.
  static Sequence* create(FiniteTimeAction* first, ...);
  static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

  bool initWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

  Sequence* copy() const override;
  // The reversed actions in the opposite order; null when one has no reverse.
  FiniteTimeAction* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 private:
  float m_split = 0;  // the first action's share of the duration
  int m_current = -1;  // the action running, -1 before the first update
};

}  // namespace engine
