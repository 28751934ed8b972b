/*
 * Actions that call a member function on a retained target, passing nothing, the running node, or
 * the node and a data pointer. Each create hands its arguments to an initWithSelector, which
 * succeeds only with both a selector and a target. update ignores the progress value and makes the
 * call, so the function runs once per update.
 */
#include "host/engine/CallFunc.h"

#include <android/log.h>

namespace engine {

bool CallFunc::initWithTarget(Object* target) {
  if (!target) {
    __android_log_print(ANDROID_LOG_ERROR, "actions", "a call-back needs a target");
    return false;
  }
  // Keeps the target alive until the action is destroyed; a target that also retains this action
  // forms a cycle that one side must break.
  target->retain();
  m_callTarget = target;
  return true;
}

CallFunc::~CallFunc() {
  if (m_callTarget) m_callTarget->release();
}

CallFunc* CallFunc::create(Object* target, CallSelector selector) {
  return createWithInit<CallFunc>(&CallFunc::initWithSelector, target, selector);
}

bool CallFunc::initWithSelector(Object* target, CallSelector selector) {
  m_selector = selector;
  // A null selector short-circuits before initWithTarget, so that failed init takes no reference.
  return selector && initWithTarget(target);
}

CallFunc* CallFunc::copy() const { return create(m_callTarget, m_selector); }

void CallFunc::update(float) { (m_callTarget->*m_selector)(); }

CallFuncN* CallFuncN::create(Object* target, NodeSelector selector) {
  return createWithInit<CallFuncN>(&CallFuncN::initWithSelector, target, selector);
}

bool CallFuncN::initWithSelector(Object* target, NodeSelector selector) {
  m_selector = selector;
  return selector && initWithTarget(target);
}

CallFuncN* CallFuncN::copy() const { return create(m_callTarget, m_selector); }

// Target and selector go through locals: GCC 12 under the sanitizers
// otherwise reports a member call through them as uninitialised (-Werror).
void CallFuncN::update(float) {
  Object* target = m_callTarget;
  NodeSelector selector = m_selector;
  (target->*selector)(m_target);
}

CallFuncND* CallFuncND::create(Object* target, NodeDataSelector selector, void* data) {
  return createWithInit<CallFuncND>(&CallFuncND::initWithSelector, target, selector, data);
}

bool CallFuncND::initWithSelector(Object* target, NodeDataSelector selector, void* data) {
  m_selector = selector;
  // Stored as a bare pointer and shared with copies of the action, so what it points to must stay
  // valid until the last call that uses it.
  m_data = data;
  return selector && initWithTarget(target);
}

CallFuncND* CallFuncND::copy() const { return create(m_callTarget, m_selector, m_data); }

void CallFuncND::update(float) {
  Object* target = m_callTarget;
  NodeDataSelector selector = m_selector;
  (target->*selector)(m_target, m_data);
}

}  // namespace engine
