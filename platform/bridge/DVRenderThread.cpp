#include "platform/bridge/DVRenderThread.h"

#include <atomic>
#include <thread>

#include "host/engine/Object.h"
#include "host/engine/Scheduler.h"
#include "host/engine/Selector.h"

namespace {

// Written by the renderer's start, read by every native on any thread.
std::atomic<std::thread::id> renderingThread{std::thread::id()};

// The work a hand-off carries to the rendering thread.
class RenderTask : public engine::Object {
 public:
  RenderTask(std::function<void()> work, std::function<void()> dropped)
      : m_work(std::move(work)), m_dropped(std::move(dropped)) {}
  ~RenderTask() override {
    if (!m_ran && m_dropped) m_dropped();
  }
  void runOnce() {
    m_ran = true;
    m_work();
  }

 private:
  std::function<void()> m_work;
  std::function<void()> m_dropped;
  bool m_ran = false;  // rendering thread
};

// The scheduler's target for every hand-off; lives as long as the process.
class RenderTaskRunner : public engine::Object {
 public:
  static RenderTaskRunner* shared() {
    static RenderTaskRunner* runner = new RenderTaskRunner();
    return runner;
  }
  void runTask(engine::Object* task) { static_cast<RenderTask*>(task)->runOnce(); }
};

}  // namespace

void DVRenderThread::setCurrentThread() { renderingThread.store(std::this_thread::get_id()); }

bool DVRenderThread::isCurrentThread() { return renderingThread.load() == std::this_thread::get_id(); }

void DVRenderThread::run(std::function<void()> work) {
  if (isCurrentThread()) {
    work();
    return;
  }
  handOver(std::move(work), nullptr);
}

void DVRenderThread::handOver(std::function<void()> work, std::function<void()> dropped) {
  auto* task = new RenderTask(std::move(work), std::move(dropped));
  RenderTaskRunner* runner = RenderTaskRunner::shared();
  engine::Scheduler::sharedScheduler()->scheduleSelector(engine::selector(&RenderTaskRunner::runTask), runner, task,
                                                         0, false);
  task->release();  // the scheduler holds it until the call
}
