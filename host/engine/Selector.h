// Selectors: member functions of engine objects called back by the
// scheduler, the actions and the menus.
//
// Each kind is a pointer to a member function of Object. engine::selector()
// turns a member function of any class derived from Object into the matching
// kind, picked by its signature, so classes that mix in further interfaces
// (several bases) work as long as Object is one unambiguous, non-virtual base:
//
//   scheduler->scheduleSelector(engine::selector(&DVMapLayer::timer), this, 3.5f, !isRunning(), false);
//   engine::CallFuncN::create(this, engine::selector(&DVMapLayer::callRemoveNode));
#pragma once

#include <type_traits>

namespace engine {

class Object;
class Node;

using FloatSelector = void (Object::*)(float);         // timers: the elapsed time
using CallSelector = void (Object::*)();                // call-back, no argument
using NodeSelector = void (Object::*)(Node*);           // call-back with the node running it
using NodeDataSelector = void (Object::*)(Node*, void*);  // ... and a data pointer
using ObjectSelector = void (Object::*)(Object*);       // hand-off object, menu item sender
using PointerSelector = void (Object::*)(void*);        // one pointer (remote image)

template <class T>
FloatSelector selector(void (T::*method)(float)) {
  static_assert(std::is_base_of<Object, T>::value, "selector target must derive from engine::Object");
  return static_cast<FloatSelector>(method);
}

template <class T>
CallSelector selector(void (T::*method)()) {
  static_assert(std::is_base_of<Object, T>::value, "selector target must derive from engine::Object");
  return static_cast<CallSelector>(method);
}

template <class T>
NodeSelector selector(void (T::*method)(Node*)) {
  static_assert(std::is_base_of<Object, T>::value, "selector target must derive from engine::Object");
  return static_cast<NodeSelector>(method);
}

template <class T>
NodeDataSelector selector(void (T::*method)(Node*, void*)) {
  static_assert(std::is_base_of<Object, T>::value, "selector target must derive from engine::Object");
  return static_cast<NodeDataSelector>(method);
}

template <class T>
ObjectSelector selector(void (T::*method)(Object*)) {
  static_assert(std::is_base_of<Object, T>::value, "selector target must derive from engine::Object");
  return static_cast<ObjectSelector>(method);
}

template <class T>
PointerSelector selector(void (T::*method)(void*)) {
  static_assert(std::is_base_of<Object, T>::value, "selector target must derive from engine::Object");
  return static_cast<PointerSelector>(method);
}

}  // namespace engine
