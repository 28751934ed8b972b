// Engine objects by text key. Keys are kept and iterated in bytewise order
// ("10" < "100" < "9"); the dictionary holds one reference to each value.
#pragma once

#include <map>
#include <string>

#include "host/engine/Object.h"

namespace engine {

class Array;

class Dictionary : public Object {
 public:
  static Dictionary* create();
  ~Dictionary() override;

  // A new autoreleased dictionary holding the same values.
  Dictionary* copy() const;

  unsigned count() const { return static_cast<unsigned>(m_objects.size()); }
  // Null when the key is absent.
  Object* objectForKey(const std::string& key) const;
  // Replaces an earlier value of the key.
  void setObject(Object* object, const std::string& key);
  void removeObjectForKey(const std::string& key);
  void removeAllObjects();
  // The keys as String objects, in iteration order.
  Array* allKeys() const;

  std::map<std::string, Object*>::const_iterator begin() const { return m_objects.begin(); }
  std::map<std::string, Object*>::const_iterator end() const { return m_objects.end(); }

 private:
  std::map<std::string, Object*> m_objects;
};

}  // namespace engine
