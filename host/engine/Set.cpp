#include "host/engine/Set.h"

#include <algorithm>

namespace engine {

Set* Set::create() {
  Set* set = new Set();
  set->autorelease();
  return set;
}

Set::~Set() { removeAllObjects(); }

bool Set::containsObject(const Object* object) const {
  return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

Object* Set::anyObject() const { return m_objects.empty() ? nullptr : m_objects.front(); }

void Set::addObject(Object* object) {
  if (!object || containsObject(object)) return;
  object->retain();
  m_objects.push_back(object);
}

void Set::removeObject(Object* object) {
  auto it = std::find(m_objects.begin(), m_objects.end(), object);
  if (it == m_objects.end()) return;
  m_objects.erase(it);
  object->release();
}

void Set::removeAllObjects() {
  std::vector<Object*> objects;
  objects.swap(m_objects);
  for (Object* object : objects) object->release();
}

}  // namespace engine
