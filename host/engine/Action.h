// Base of every action: something a node runs over time.
//
// The action manager starts an action on its node (startWithTarget), steps
// it once a frame with the frame time, and calls stop when it is done.
// Creators (create, copy, reverse) return autoreleased actions.
#pragma once

#include "host/engine/Object.h"

namespace engine {

class Node;

constexpr int kActionTagInvalid = -1;

class Action : public Object {
 public:
  Action();

  virtual Action* copy() const = 0;
  virtual bool isDone() const;
  virtual void startWithTarget(Node* target);
  // Called on completion (and by enclosing actions); clears the target.
  virtual void stop();
  virtual void step(float dt);
  // t runs from 0 to 1 over the action.
  virtual void update(float t);

  // The node the action acts on while started; null after stop.
  Node* getTarget() const { return m_target; }
  // The node the action was started on, kept after stop.
  Node* getOriginalTarget() const { return m_originalTarget; }
  int getTag() const { return m_tag; }
  void setTag(int tag) { m_tag = tag; }

 protected:
  Node* m_target = nullptr;
  Node* m_originalTarget = nullptr;

 private:
  int m_tag = kActionTagInvalid;
};

}  // namespace engine
