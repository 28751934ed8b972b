#include "host/engine/CallFunc.h"

#include <android/log.h>

namespace engine {

bool CallFunc::initWithTarget(Object* target) {
  if (!target) {
    __android_log_print(ANDROID_LOG_ERROR, "actions", "a call-back needs a target");
    return false;
  }
  target->retain();
  m_callTarget = target;
  return true;
}

CallFunc::~CallFunc() {
  if (m_callTarget) m_callTarget->release();
}

CallFunc* CallFunc::create(Object* target, CallSelector selector) {
  CallFunc* action = new CallFunc();
  if (!selector || !action->initWithTarget(target)) {
    delete action;
    return nullptr;
  }
  action->m_selector = selector;
  action->autorelease();
  return action;
}

CallFunc* CallFunc::copy() const { return create(m_callTarget, m_selector); }

void CallFunc::update(float) { (m_callTarget->*m_selector)(); }

CallFuncN* CallFuncN::create(Object* target, NodeSelector selector) {
  CallFuncN* action = new CallFuncN();
  if (!selector || !action->initWithTarget(target)) {
    delete action;
    return nullptr;
  }
  action->m_selector = selector;
  action->autorelease();
  return action;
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
  CallFuncND* action = new CallFuncND();
  if (!selector || !action->initWithTarget(target)) {
    delete action;
    return nullptr;
  }
  action->m_selector = selector;
  action->m_data = data;
  action->autorelease();
  return action;
}

CallFuncND* CallFuncND::copy() const { return create(m_callTarget, m_selector, m_data); }

void CallFuncND::update(float) {
  Object* target = m_callTarget;
  NodeDataSelector selector = m_selector;
  (target->*selector)(m_target, m_data);
}

}  // namespace engine
