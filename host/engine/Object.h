// Reference-counted base of every engine object.
//
// A new object holds one reference, owned by whoever created it. retain and
// release may be called from any thread (the network worker holds requests
// while the rendering thread hands them out); the count is atomic.
// autorelease hands that reference to the autorelease pool, which the
// director drains at the end of every frame.
#pragma once

#include <atomic>
#include <utility>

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

// Two-phase creation: construct, call the member `init` of T (or of a base)
// with the arguments, autorelease; null (and the object deleted) when init
// fails.
template <class T, class Init, class... Args>
T* createWithInit(Init init, Args&&... args) {
  T* object = new T();
  if (!(object->*init)(std::forward<Args>(args)...)) {
    delete object;
    return nullptr;
  }
  object->autorelease();
  return object;
}

// The same for classes whose init() takes no argument.
template <class T>
T* createWithInit() {
  return createWithInit<T>(&T::init);
}

}  // namespace engine
