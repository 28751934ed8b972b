/*
 * Keeps a vector of non-null object pointers with one reference per occurrence, so an object added
 * twice is retained twice. Additions go through insertObject and single removals through
 * removeObjectAtIndex, which keeps the counting in few places. Lookups compare pointers, not
 * contents, and return borrowed objects. Iterators are the vector's own, so changing the array
 * inside a range loop invalidates them.
 */
#include "host/engine/Array.h"

#include <android/log.h>

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {
const char* kTag = "array";
}

Array* Array::create() { return createWithCapacity(0); }

Array* Array::createWithCapacity(unsigned capacity) {
  Array* array = new Array();
  array->m_objects.reserve(capacity);
  array->autorelease();
  return array;
}

Array::~Array() { removeAllObjects(); }

Array* Array::copy() const {
  Array* array = createWithCapacity(count());
  array->addObjectsFromArray(this);
  return array;
}

Object* Array::objectAtIndex(unsigned index) const {
  if (index >= m_objects.size()) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "index %u past the end (%u objects)", index, count());
    return nullptr;
  }
  return m_objects[index];
}

Object* Array::lastObject() const { return m_objects.empty() ? nullptr : m_objects.back(); }

Object* Array::randomObject() const {
  if (m_objects.empty()) return nullptr;
  // lrand48 never returns a negative value, so the cast leaves it unchanged and the remainder is a
  // valid index.
  return m_objects[static_cast<std::size_t>(lrand48()) % m_objects.size()];
}

bool Array::containsObject(const Object* object) const { return indexOfObject(object) >= 0; }

int Array::indexOfObject(const Object* object) const {
  auto it = std::find(m_objects.begin(), m_objects.end(), object);
  return it == m_objects.end() ? -1 : static_cast<int>(it - m_objects.begin());
}

void Array::addObject(Object* object) { insertObject(object, count()); }

void Array::addObjectsFromArray(const Array* other) {
  if (!other) return;
  for (Object* object : *other) addObject(object);
}

void Array::insertObject(Object* object, unsigned index) {
  if (!object) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "null object not added");
    return;
  }
  // An index past the end appends: 9 in an array of three objects becomes 3.
  if (index > m_objects.size()) index = count();
  object->retain();
  m_objects.insert(m_objects.begin() + index, object);
}

void Array::removeObject(Object* object) {
  int index = indexOfObject(object);
  if (index >= 0) removeObjectAtIndex(static_cast<unsigned>(index));
}

void Array::removeObjectAtIndex(unsigned index) {
  if (index >= m_objects.size()) return;
  // Taken out of the vector before the release, which may run a destructor that looks at this
  // array.
  Object* object = m_objects[index];
  m_objects.erase(m_objects.begin() + index);
  object->release();
}

void Array::removeLastObject() {
  if (!m_objects.empty()) removeObjectAtIndex(count() - 1);
}

void Array::removeAllObjects() {
  std::vector<Object*> objects;
  // Swapped out first, so a destructor that reaches this array finds it empty and the loop's
  // iterators stay valid.
  objects.swap(m_objects);
  for (Object* object : objects) object->release();
}

}  // namespace engine
