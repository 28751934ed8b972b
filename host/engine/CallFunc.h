// Call-back actions: an instant that calls a selector of a target object
// (which may differ from the node running the action). CallFuncN passes the
// node running it, CallFuncND that node and a data pointer. The target is
// retained by the action.
#pragma once

#include "host/engine/InstantAction.h"
#include "host/engine/Selector.h"

namespace engine {

class CallFunc : public InstantAction {
 public:
  static CallFunc* create(Object* target, CallSelector selector);
  ~CallFunc() override;

  // Keeps the target and the selector; false without either.
  bool initWithSelector(Object* target, CallSelector selector);

  CallFunc* copy() const override;
  void update(float t) override;

 protected:
  // Keeps the target; false without one.
  bool initWithTarget(Object* target);
  Object* m_callTarget = nullptr;

 private:
  CallSelector m_selector = nullptr;
};

class CallFuncN : public CallFunc {
 public:
  static CallFuncN* create(Object* target, NodeSelector selector);

  bool initWithSelector(Object* target, NodeSelector selector);

  CallFuncN* copy() const override;
  void update(float t) override;

 private:
  NodeSelector m_selector = nullptr;
};

class CallFuncND : public CallFunc {
 public:
  static CallFuncND* create(Object* target, NodeDataSelector selector, void* data);

  bool initWithSelector(Object* target, NodeDataSelector selector, void* data);

  CallFuncND* copy() const override;
  void update(float t) override;

 private:
  NodeDataSelector m_selector = nullptr;
  void* m_data = nullptr;
};

}  // namespace engine
