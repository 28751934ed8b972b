// The renderer's queue of events: work that the shell's threads hand to the
// rendering thread (touches, pause and resume), run in the order queued at
// the start of the next rendered frame, as a phone's GL surface runs the
// events queued to it.
//
// Threads: any thread queues; the rendering thread runs them.
#pragma once

#include <cstddef>
#include <functional>

namespace android_host {

class RendererQueue {
 public:
  static void queueEvent(std::function<void()> event);
  // Runs what was queued before the call; events queued meanwhile wait for the next.
  static void runQueuedEvents();
  static size_t queuedEventCount();
};

}  // namespace android_host
