/*
 * Keeps engine objects in an ordered map and balances one retain per stored value with one release
 * when the value is replaced, removed or cleared, or when the dictionary is destroyed. Copies are
 * shallow: the new dictionary retains the same objects.
 */
#include "host/engine/Dictionary.h"

#include <android/log.h>

#include "host/engine/Array.h"
#include "host/engine/String.h"

namespace engine {

Dictionary* Dictionary::create() {
  Dictionary* dictionary = new Dictionary();
  dictionary->autorelease();
  return dictionary;
}

Dictionary::~Dictionary() { removeAllObjects(); }

Dictionary* Dictionary::copy() const {
  Dictionary* dictionary = create();
  for (const auto& entry : m_objects) dictionary->setObject(entry.second, entry.first);
  return dictionary;
}

Object* Dictionary::objectForKey(const std::string& key) const {
  auto it = m_objects.find(key);
  return it == m_objects.end() ? nullptr : it->second;
}

void Dictionary::setObject(Object* object, const std::string& key) {
  if (!object) {
    __android_log_print(ANDROID_LOG_ERROR, "dictionary", "null value for key \"%s\" not stored", key.c_str());
    return;
  }
  // Retained before the old value is released, so storing the object a key already holds cannot
  // destroy it. emplace leaves an existing entry alone, which is why the pointer is then swapped
  // by hand.
  object->retain();
  auto result = m_objects.emplace(key, object);
  if (!result.second) {
    Object* previous = result.first->second;
    result.first->second = object;
    previous->release();
  }
}

void Dictionary::removeObjectForKey(const std::string& key) {
  auto it = m_objects.find(key);
  if (it == m_objects.end()) return;
  Object* object = it->second;
  m_objects.erase(it);
  object->release();
}

void Dictionary::removeAllObjects() {
  // The map is emptied before the releases, so a destructor that reaches back into this dictionary
  // finds it empty instead of half released.
  std::map<std::string, Object*> objects;
  objects.swap(m_objects);
  for (auto& entry : objects) entry.second->release();
}

Array* Dictionary::allKeys() const {
  Array* keys = Array::createWithCapacity(count());
  for (const auto& entry : m_objects) keys->addObject(String::create(entry.first));
  return keys;
}

}  // namespace engine
