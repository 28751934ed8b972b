// Work from other threads runs on the rendering thread, at the next frame, in order.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "host/engine/Director.h"
#include "host/engine/Scheduler.h"
#include "platform/bridge/DVRenderThread.h"

namespace {

// Checks how work is handed to the rendering thread, with the test's own thread declared as that
// thread by setCurrentThread. Queued work waits until stepFrame moves the shared director on by a
// sixtieth of a second, so the tests that hand off from a second thread have to step before they
// look for results.
void stepFrame() { engine::Director::sharedDirector()->step(1.0f / 60); }

TEST(RenderThreadTest, WorkOnTheRenderingThreadRunsAtOnce) {
  DVRenderThread::setCurrentThread();
  int ran = 0;
  DVRenderThread::run([&] { ++ran; });
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(DVRenderThread::call<int>([] { return 7; }), 7);
}

TEST(RenderThreadTest, WorkFromOtherThreadsRunsAtTheNextFrameInOrder) {
  DVRenderThread::setCurrentThread();
  std::vector<int> order;  // rendering thread only
  std::vector<std::thread::id> threads;
  std::thread other([&] {
    EXPECT_FALSE(DVRenderThread::isCurrentThread());
    for (int i = 0; i < 3; ++i) {
      DVRenderThread::run([&, i] {
        order.push_back(i);
        threads.push_back(std::this_thread::get_id());
      });
    }
  });
  // Joined before the check, so all three hand-offs are queued by then and an empty order proves
  // that queuing runs nothing.
  other.join();
  EXPECT_TRUE(order.empty());
  stepFrame();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  for (std::thread::id id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(RenderThreadTest, ACallFromAnotherThreadWaitsForTheAnswer) {
  DVRenderThread::setCurrentThread();
  int value = 41;  // rendering thread only
  std::atomic<int> answer{0};
  std::thread other([&] { answer = DVRenderThread::call<int>([&] { return ++value; }); });
  // Stepping has to go on while the caller blocks; joining first would wait for ever.
  while (answer == 0) {
    stepFrame();
    std::this_thread::yield();
  }
  other.join();
  EXPECT_EQ(answer, 42);
}

// The director's end drops every pending hand-off: a waiting caller is released with R{}.
TEST(RenderThreadTest, ADroppedCallGivesTheEmptyAnswer) {
  DVRenderThread::setCurrentThread();
  // Starts at -1 so that the final 0 can come only from the released call.
  std::atomic<int> answer{-1};
  std::thread other([&] { answer = DVRenderThread::call<int>([] { return 5; }); });
  while (engine::Scheduler::sharedScheduler()->pendingHandOffCount() == 0) std::this_thread::yield();
  engine::Director::sharedDirector()->end();
  stepFrame();
  other.join();
  EXPECT_EQ(answer, 0);
}

}  // namespace
