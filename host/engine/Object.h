// Reference-counted base of every engine object.
//
// A new object holds one reference, owned by whoever created it. retain and
// release may be called from any thread (the network worker holds requests
// while the rendering thread hands them out); the count is atomic.
// autorelease hands that reference to the autorelease pool, which the
// director drains at the end of every frame.
#pragma once

#include <atomic>

namespace engine {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  void retain();
  // Drops one reference; the last one destroys the object.
  virtual void release();
  // Gives the caller's reference to the autorelease pool; returns this.
  Object* autorelease();
  unsigned retainCount() const;

 private:
  std::atomic<unsigned> m_refCount;
};

// Two-phase creation for classes whose init() takes no argument: construct,
// init, autorelease; null (and the object deleted) when init fails.
template <class T>
T* createWithInit() {
  T* object = new T();
  if (!object->init()) {
    delete object;
    return nullptr;
  }
  object->autorelease();
  return object;
}

}  // namespace engine
