// Handles: the int by which the Java shell names a native object it must talk
// back to later (a dialog's asker, the battle layer, the arena map, the data
// dictionaries), and by which a pending request names its delegate.
//
// A pointer does not fit in a Java int here, and an answer may arrive after
// its object died, so handles are ids of a registry of live objects: an
// object registers in its constructor and leaves in its destructor (the
// DVHandle member does both), ids count up from 1 and are never reused, and
// an unknown or stale id gives null. 0 is never a handle.
//
// Each entry also keeps the type it was registered as; find<T> gives null for
// an id of another type, so a handle of the arena map handed to a dialog
// answer cannot be called as a dialog delegate.
//
// Threads: the registry is locked, so any thread may register, unregister or
// look up. A pointer found is only safe to use on the thread that destroys
// the object (the rendering thread for every screen object): look it up
// there, right before the call.
#pragma once

#include <typeinfo>

class DVHandleRegistry {
 public:
  // Registers the object as type T; gives its new id (0 when ids ran out).
  template <class T>
  static int add(T* object) {
    return addEntry(object, typeid(T));
  }
  // Forgets the id; an unknown id is ignored.
  static void remove(int id);
  // The live object of that id registered as exactly T, or null.
  template <class T>
  static T* find(int id) {
    return static_cast<T*>(findEntry(id, typeid(T)));
  }

 private:
  static int addEntry(void* object, const std::type_info& type);
  static void* findEntry(int id, const std::type_info& type);
};

// A member that gives its owner a handle for as long as it lives:
//
//   class TKHttpRequestDelegate {
//     DVHandle m_handle{this};   // registered as TKHttpRequestDelegate
//    public:
//     int delegateHandle() const { return m_handle.id(); }
//   };
//
// and, when the answer comes: DVHandleRegistry::find<TKHttpRequestDelegate>(id).
class DVHandle {
 public:
  template <class T>
  explicit DVHandle(T* owner) : m_id(DVHandleRegistry::add(owner)) {}
  ~DVHandle() { DVHandleRegistry::remove(m_id); }
  DVHandle(const DVHandle&) = delete;
  DVHandle& operator=(const DVHandle&) = delete;

  int id() const { return m_id; }

 private:
  const int m_id;
};
