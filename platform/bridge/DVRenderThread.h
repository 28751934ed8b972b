// The rendering thread, and how work from other threads gets there.
//
// Everything that touches scenes, layers, sprites, the model records, the
// caches or the request centre runs on the engine's rendering thread. The
// core learns which thread that is from the renderer's start (nativeInit runs
// on it and calls setCurrentThread() first); tests, whose own thread is the
// rendering thread, call it in their fixture. Until it is set no thread is
// the rendering thread, and all work is handed over.
//
// A hand-off goes through the engine scheduler's object-carrying one-shot
// (interval 0, no repeat), which is safe from any thread and runs the work on
// the rendering thread at the start of the next frame, in the order handed
// over. Whatever the work needs must be copied into it before the caller
// returns (Java strings and arrays are only valid during the native call).
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

class DVRenderThread {
 public:
  // Makes the calling thread the rendering thread.
  static void setCurrentThread();
  static bool isCurrentThread();

  // Runs the work now when called on the rendering thread; otherwise hands
  // it over and returns at once.
  static void run(std::function<void()> work);

  // Runs the work on the rendering thread and gives its result: at once on
  // the rendering thread, otherwise the caller waits for the next frame. A
  // hand-off that is dropped before it ran (the director ended) gives R{}.
  // The rendering thread must never wait for the calling thread meanwhile.
  template <class R>
  static R call(std::function<R()> work) {
    if (isCurrentThread()) return work();
    auto answer = std::make_shared<Answer<R>>();
    handOver([answer, work = std::move(work)] { answer->set(work()); },
             [answer] { answer->abandon(); });
    return answer->wait();
  }

 private:
  template <class R>
  struct Answer {
    std::mutex mutex;
    std::condition_variable ready;
    bool done = false;  // guarded by mutex
    R value{};          // guarded by mutex
    void set(R result) {
      std::lock_guard<std::mutex> lock(mutex);
      value = std::move(result);
      done = true;
      ready.notify_all();
    }
    void abandon() {
      std::lock_guard<std::mutex> lock(mutex);
      done = true;
      ready.notify_all();
    }
    R wait() {
      std::unique_lock<std::mutex> lock(mutex);
      ready.wait(lock, [this] { return done; });
      return std::move(value);
    }
  };

  // Queues the work for the rendering thread; `dropped` runs instead when
  // the hand-off is discarded without running (on whichever thread drops it).
  static void handOver(std::function<void()> work, std::function<void()> dropped);
};
