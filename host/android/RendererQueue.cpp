/*
 * Moves callables from the threads that queue them to the thread that runs them, through one
 * mutex-guarded vector: producers append, and the consumer swaps the whole batch out before
 * calling it in order.
 */
#include "host/android/RendererQueue.h"

#include <mutex>
#include <utility>
#include <vector>

namespace android_host {
namespace {

std::mutex queueMutex;
std::vector<std::function<void()>>& queue() {  // guarded by queueMutex
  static auto* events = new std::vector<std::function<void()>>();
  return *events;
}

}  // namespace

void RendererQueue::queueEvent(std::function<void()> event) {
  if (!event) return;
  std::lock_guard<std::mutex> lock(queueMutex);
  queue().push_back(std::move(event));
}

void RendererQueue::runQueuedEvents() {
  std::vector<std::function<void()>> events;
  {
    std::lock_guard<std::mutex> lock(queueMutex);
    events.swap(queue());
  }
  // Called with the mutex released, so an event may queue another without deadlocking on the
  // non-recursive mutex.
  for (auto& event : events) event();
}

size_t RendererQueue::queuedEventCount() {
  std::lock_guard<std::mutex> lock(queueMutex);
  return queue().size();
}

}  // namespace android_host
