/*
 * Keeps an array free of duplicates by testing membership before each add; a null object is
 * refused there too.
 */
#include "host/engine/Set.h"

namespace engine {

Set* Set::create() {
  Set* set = new Set();
  set->autorelease();
  return set;
}

Object* Set::anyObject() const { return count() ? m_objects.objectAtIndex(0) : nullptr; }

void Set::addObject(Object* object) {
  if (!object || containsObject(object)) return;
  m_objects.addObject(object);
}

}  // namespace engine
