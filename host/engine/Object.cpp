#include "host/engine/Object.h"

#include "host/engine/AutoreleasePool.h"

namespace engine {

Object::Object() : m_refCount(1) {}

Object::~Object() = default;

void Object::retain() { m_refCount.fetch_add(1, std::memory_order_relaxed); }

void Object::release() {
  // acq_rel: the thread that drops the last reference sees every write made
  // by the threads that released before it.
  if (m_refCount.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    delete this;
  }
}

Object* Object::autorelease() {
  AutoreleasePool::sharedPool()->addObject(this);
  return this;
}

unsigned Object::retainCount() const { return m_refCount.load(std::memory_order_relaxed); }

}  // namespace engine
