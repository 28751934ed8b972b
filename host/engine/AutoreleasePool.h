// The pool of references handed over by autorelease. Any thread may add to
// it (one lock guards the list); the director drains it on the rendering
// thread at the end of every frame.
#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

namespace engine {

class Object;

class AutoreleasePool {
 public:
  static AutoreleasePool* sharedPool();

  void addObject(Object* object);
  // Releases every reference held, including those added while draining.
  void drain();
  std::size_t count() const;

 private:
  mutable std::mutex m_mutex;
  std::vector<Object*> m_objects;  // guarded by m_mutex
};

}  // namespace engine
