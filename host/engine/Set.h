// A set of engine objects in the order they were added (the touches of one
// event); the set holds one reference to each.
#pragma once

#include <vector>

#include "host/engine/Object.h"

namespace engine {

class Set : public Object {
 public:
  static Set* create();
  ~Set() override;

  unsigned count() const { return static_cast<unsigned>(m_objects.size()); }
  bool containsObject(const Object* object) const;
  // The first object, null when empty.
  Object* anyObject() const;
  // Adding an object already present changes nothing.
  void addObject(Object* object);
  void removeObject(Object* object);
  void removeAllObjects();

  std::vector<Object*>::const_iterator begin() const { return m_objects.begin(); }
  std::vector<Object*>::const_iterator end() const { return m_objects.end(); }

 private:
  std::vector<Object*> m_objects;
};

}  // namespace engine
