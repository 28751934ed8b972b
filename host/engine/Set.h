// A set of engine objects in the order they were added (the touches of one
// event); the set holds one reference to each. It is an array that refuses
// an object it already holds.
#pragma once

#include <vector>

#include "host/engine/Array.h"

namespace engine {

class Set : public Object {
 public:
  static Set* create();

  unsigned count() const { return m_objects.count(); }
  bool containsObject(const Object* object) const { return m_objects.containsObject(object); }
  // The first object, null when empty.
  Object* anyObject() const;
  // Adding an object already present changes nothing.
  void addObject(Object* object);
  void removeObject(Object* object) { m_objects.removeObject(object); }
  void removeAllObjects() { m_objects.removeAllObjects(); }

  std::vector<Object*>::const_iterator begin() const { return m_objects.begin(); }
  std::vector<Object*>::const_iterator end() const { return m_objects.end(); }

 private:
  Array m_objects;  // the set's own, never handed out
};

}  // namespace engine
