#include "host/engine/AutoreleasePool.h"

#include "host/engine/Object.h"

namespace engine {

AutoreleasePool* AutoreleasePool::sharedPool() {
  // Never destroyed: worker threads may still autorelease while the process ends.
  static AutoreleasePool* pool = new AutoreleasePool();
  return pool;
}

void AutoreleasePool::addObject(Object* object) {
  if (!object) return;
  std::lock_guard<std::mutex> lock(m_mutex);
  m_objects.push_back(object);
}

void AutoreleasePool::drain() {
  // Releasing may destroy objects whose destructors autorelease again, so
  // the list is taken out under the lock and released outside it, until empty.
  for (;;) {
    std::vector<Object*> batch;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (m_objects.empty()) return;
      batch.swap(m_objects);
    }
    for (Object* object : batch) object->release();
  }
}

std::size_t AutoreleasePool::count() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_objects.size();
}

}  // namespace engine
