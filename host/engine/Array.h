// An ordered list of engine objects; the array holds one reference to each
// element. Rendering thread only, like the objects it holds.
#pragma once

#include <vector>

#include "host/engine/Object.h"

namespace engine {

class Array : public Object {
 public:
  static Array* create();
  static Array* createWithCapacity(unsigned capacity);
  ~Array() override;

  // A new autoreleased array holding the same objects.
  Array* copy() const;

  unsigned count() const { return static_cast<unsigned>(m_objects.size()); }
  // Null (and a log line) past the end.
  Object* objectAtIndex(unsigned index) const;
  Object* lastObject() const;
  // A random element (lrand48), null when empty.
  Object* randomObject() const;
  bool containsObject(const Object* object) const;
  // -1 when absent.
  int indexOfObject(const Object* object) const;

  void addObject(Object* object);
  void addObjectsFromArray(const Array* other);
  void insertObject(Object* object, unsigned index);
  // Removes the first occurrence.
  void removeObject(Object* object);
  void removeObjectAtIndex(unsigned index);
  void removeLastObject();
  void removeAllObjects();

  std::vector<Object*>::const_iterator begin() const { return m_objects.begin(); }
  std::vector<Object*>::const_iterator end() const { return m_objects.end(); }

 private:
  std::vector<Object*> m_objects;
};

}  // namespace engine
