#include <atomic>
#include <thread>
#include <vector>

#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

class Numbered : public Object {
 public:
  Numbered(int n, std::atomic<int>* destroyed) : number(n), m_destroyed(destroyed) {}
  ~Numbered() override { ++*m_destroyed; }
  int number;

 private:
  std::atomic<int>* m_destroyed;
};

// Records the frame of each call and the values passed.
class Recorder : public Node {
 public:
  void onTimer(float elapsed) {
    fires.push_back(frame);
    elapsedSeen.push_back(elapsed);
  }
  void onObject(Object* object) {
    objects.push_back(object);
    if (auto* numbered = dynamic_cast<Numbered*>(object)) numbers.push_back(numbered->number);
    threads.push_back(std::this_thread::get_id());
  }
  void onOther(float) { otherFires.push_back(frame); }
  void onOtherObject(Object* object) {
    if (auto* numbered = dynamic_cast<Numbered*>(object)) otherNumbers.push_back(numbered->number);
  }
  // Stops itself and starts onOther in the same call.
  void handOver(float) {
    Scheduler::sharedScheduler()->unscheduleSelector(selector(&Recorder::handOver), this);
    Scheduler::sharedScheduler()->scheduleSelector(selector(&Recorder::onOther), this, 0, false, false);
    fires.push_back(frame);
  }

  int frame = 0;
  std::vector<int> fires;
  std::vector<float> elapsedSeen;
  std::vector<int> otherFires;
  std::vector<Object*> objects;
  std::vector<int> numbers;
  std::vector<int> otherNumbers;
  std::vector<std::thread::id> threads;
};

class SchedulerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    recorder = new Recorder();
  }
  void TearDown() override {
    scheduler()->unscheduleAllSelectorsForTarget(recorder);
    recorder->release();
    EngineTest::TearDown();
  }

  // One frame per dt; the recorder knows the frame's index.
  void run(const std::vector<float>& dts) {
    for (float dt : dts) {
      director()->step(dt);
      ++recorder->frame;
    }
  }

  Recorder* recorder = nullptr;
};

struct TimerCase {
  const char* name;
  float interval;
  bool repeat;
  std::vector<float> dts;
  std::vector<int> expectedFires;  // frame indices
  bool scheduledAfter;
};

TEST_F(SchedulerTest, FloatTimerFiresOnTheFrameItsIntervalIsReached) {
  const std::vector<TimerCase> cases = {
      // The first frame only starts the clock: its 0.3 s is not counted.
      {"one-shot 0.5 s", 0.5f, false, {0.3f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f}, {3}, false},
      {"one-shot reached exactly", 0.5f, false, {0.25f, 0.25f, 0.25f, 0.25f}, {2}, false},
      {"repeating 1.0 s", 1.0f, true, std::vector<float>(13, 0.25f), {4, 8, 12}, true},
      {"one-shot interval 0 fires on the first frame", 0, false, {0.1f, 0.1f, 0.1f}, {0}, false},
      {"repeating interval 0 fires every frame", 0, true, {0.1f, 0.1f, 0.1f}, {0, 1, 2}, true},
  };
  for (const TimerCase& c : cases) {
    SCOPED_TRACE(c.name);
    recorder->fires.clear();
    recorder->frame = 0;
    scheduler()->scheduleSelector(selector(&Recorder::onTimer), recorder, c.interval, false, c.repeat);
    run(c.dts);
    EXPECT_EQ(recorder->fires, c.expectedFires);
    EXPECT_EQ(scheduler()->isScheduled(selector(&Recorder::onTimer), recorder), c.scheduledAfter);
    scheduler()->unscheduleAllSelectorsForTarget(recorder);
  }
}

TEST_F(SchedulerTest, SelectorGetsTheElapsedTimeAndTheClockRestartsFromZero) {
  scheduler()->scheduleSelector(selector(&Recorder::onTimer), recorder, 0.5f, false, true);
  run({0.1f, 0.375f, 0.25f, 0.25f, 0.25f});
  ASSERT_EQ(recorder->fires, (std::vector<int>{2, 4}));
  EXPECT_FLOAT_EQ(recorder->elapsedSeen[0], 0.625f);
  EXPECT_FLOAT_EQ(recorder->elapsedSeen[1], 0.5f);
}

// At 60 frames a second a 1 s timer fires every 60 frames after the first,
// uncounted one: the frame times add up without drifting, and each firing
// drops what went past the interval.
TEST_F(SchedulerTest, SixtyFramesOfASixtiethReachOneSecond) {
  scheduler()->scheduleSelector(selector(&Recorder::onTimer), recorder, 1.0f, false, true);
  run(std::vector<float>(601, 1.0f / 60));
  ASSERT_EQ(recorder->fires.size(), 10u);
  for (std::size_t i = 0; i < recorder->fires.size(); ++i) {
    EXPECT_EQ(recorder->fires[i], 60 * static_cast<int>(i + 1)) << i;
    EXPECT_NEAR(recorder->elapsedSeen[i], 1.0f, 1e-5f) << i;
  }
  // A one-shot of 0.5 s is gone before its call, after 30 counted frames.
  recorder->fires.clear();
  recorder->frame = 0;
  scheduler()->unscheduleAllSelectorsForTarget(recorder);
  scheduler()->scheduleSelector(selector(&Recorder::onTimer), recorder, 0.5f, false, false);
  run(std::vector<float>(61, 1.0f / 60));
  EXPECT_EQ(recorder->fires, (std::vector<int>{30}));
  EXPECT_FALSE(scheduler()->isScheduled(selector(&Recorder::onTimer), recorder));
}

TEST_F(SchedulerTest, ReschedulingChangesOnlyTheInterval) {
  scheduler()->scheduleSelector(selector(&Recorder::onTimer), recorder, 10, false, false);
  run({0.25f, 0.25f});
  scheduler()->scheduleSelector(selector(&Recorder::onTimer), recorder, 0.5f, false, true);

  std::vector<TimerInfo> timers = scheduler()->timersForTarget(recorder);
  ASSERT_EQ(timers.size(), 1u);
  EXPECT_FLOAT_EQ(timers[0].interval, 0.5f);
  EXPECT_FLOAT_EQ(timers[0].elapsed, 0.25f);
  EXPECT_FALSE(timers[0].repeat);  // the first scheduling's flag stays

  run({0.25f, 0.25f});
  EXPECT_EQ(recorder->fires, (std::vector<int>{2}));
  EXPECT_FALSE(scheduler()->isScheduled(selector(&Recorder::onTimer), recorder));
}

TEST_F(SchedulerTest, SelectorMayUnscheduleItselfAndScheduleAnotherThatStartsNextFrame) {
  scheduler()->scheduleSelector(selector(&Recorder::handOver), recorder, 0, false, true);
  run({0.1f, 0.1f, 0.1f});
  EXPECT_EQ(recorder->fires, (std::vector<int>{0}));
  EXPECT_EQ(recorder->otherFires, (std::vector<int>{1}));
  EXPECT_TRUE(scheduler()->timersForTarget(recorder).empty());
}

TEST_F(SchedulerTest, PausedTargetDoesNotTickUntilResumed) {
  scheduler()->scheduleSelector(selector(&Recorder::onTimer), recorder, 0.5f, true, true);
  run({0.5f, 0.5f, 0.5f});
  EXPECT_TRUE(recorder->fires.empty());
  EXPECT_TRUE(scheduler()->timersForTarget(recorder)[0].paused);
  scheduler()->resumeTarget(recorder);
  run({0.5f, 0.5f});
  EXPECT_EQ(recorder->fires, (std::vector<int>{4}));
}

TEST_F(SchedulerTest, TwoHandOffsBeforeATickAreBothDeliveredInOrderAndEachReleasedOnce) {
  std::atomic<int> destroyed{0};
  Numbered* first = new Numbered(1, &destroyed);
  Numbered* second = new Numbered(2, &destroyed);
  scheduler()->scheduleSelector(selector(&Recorder::onObject), recorder, first, 0, false);
  scheduler()->scheduleSelector(selector(&Recorder::onObject), recorder, second, 0, false);
  first->release();
  second->release();
  EXPECT_EQ(scheduler()->pendingHandOffCount(), 2u);
  EXPECT_EQ(destroyed, 0);

  run({0.016f});
  ASSERT_EQ(recorder->objects.size(), 2u);
  EXPECT_EQ(recorder->objects[0], first);
  EXPECT_EQ(recorder->objects[1], second);
  EXPECT_EQ(destroyed, 2);
  EXPECT_TRUE(scheduler()->timersForTarget(recorder).empty());
  EXPECT_EQ(scheduler()->pendingHandOffCount(), 0u);
}

// Two waits on one selector: the one that fires is the one that ends, so the
// other still fires at its own time and each object is released once.
TEST_F(SchedulerTest, HandOffsWithOneSelectorAndDifferentIntervalsEachFireOnce) {
  std::atomic<int> destroyed{0};
  Numbered* slow = new Numbered(1, &destroyed);
  Numbered* fast = new Numbered(2, &destroyed);
  scheduler()->scheduleSelector(selector(&Recorder::onObject), recorder, slow, 1.0f, false);
  scheduler()->scheduleSelector(selector(&Recorder::onObject), recorder, fast, 0.5f, false);
  slow->release();
  fast->release();

  run(std::vector<float>(3, 0.25f));
  ASSERT_EQ(recorder->objects.size(), 1u);
  EXPECT_EQ(recorder->objects[0], fast);
  EXPECT_EQ(destroyed, 1);

  run(std::vector<float>(6, 0.25f));
  ASSERT_EQ(recorder->objects.size(), 2u);
  EXPECT_EQ(recorder->objects[1], slow);
  EXPECT_EQ(destroyed, 2);
}

TEST_F(SchedulerTest, UnscheduledHandOffReleasesItsObjectWithoutCalling) {
  std::atomic<int> destroyed{0};
  Numbered* waiting = new Numbered(1, &destroyed);  // still in the queue
  Numbered* moved = new Numbered(2, &destroyed);    // already a timer
  scheduler()->scheduleSelector(selector(&Recorder::onObject), recorder, moved, 10, false);
  run({0.1f});
  scheduler()->scheduleSelector(selector(&Recorder::onObject), recorder, waiting, 0, false);
  waiting->release();
  moved->release();

  scheduler()->unscheduleSelector(selector(&Recorder::onObject), recorder);
  EXPECT_EQ(destroyed, 1);  // the first timer of the selector: the one moved in
  scheduler()->unscheduleAllSelectorsForTarget(recorder);
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(scheduler()->pendingHandOffCount(), 0u);
  run({0.1f, 0.1f});
  EXPECT_TRUE(recorder->objects.empty());
}

// Three targets' hand-offs interleaved in the queue: unscheduling one
// target's selector, or all of a target's, takes out only those, releasing
// their objects at once; the others, and one made afterwards, are delivered
// in the order made.
TEST_F(SchedulerTest, UnschedulingTakesOutOnlyThatTargetsWaitingHandOffs) {
  std::atomic<int> destroyed{0};
  Recorder* targets[3] = {recorder, new Recorder(), new Recorder()};
  // Number 10 * round + target; round 1 goes to onOtherObject.
  auto handOff = [&](int target, int round) {
    Numbered* object = new Numbered(10 * round + target, &destroyed);
    if (round == 1) {
      scheduler()->scheduleSelector(selector(&Recorder::onOtherObject), targets[target], object, 0, false);
    } else {
      scheduler()->scheduleSelector(selector(&Recorder::onObject), targets[target], object, 0, false);
    }
    object->release();
  };
  for (int round = 0; round < 3; ++round) {
    for (int target = 0; target < 3; ++target) handOff(target, round);
  }

  scheduler()->unscheduleSelector(selector(&Recorder::onObject), targets[0]);  // takes 0, the first of 0 and 20
  scheduler()->unscheduleSelector(selector(&Recorder::onOtherObject), targets[1]);  // takes 11
  scheduler()->unscheduleAllSelectorsForTarget(targets[2]);  // takes 2, 12 and 22
  EXPECT_EQ(destroyed, 5);
  EXPECT_EQ(scheduler()->pendingHandOffCount(), 4u);
  EXPECT_EQ(scheduler()->pendingHandOffsForTarget(targets[0]).size(), 2u);
  EXPECT_TRUE(scheduler()->pendingHandOffsForTarget(targets[2]).empty());
  handOff(2, 3);

  run({0.016f});
  EXPECT_EQ(targets[0]->numbers, (std::vector<int>{20}));
  EXPECT_EQ(targets[0]->otherNumbers, (std::vector<int>{10}));
  EXPECT_EQ(targets[1]->numbers, (std::vector<int>{1, 21}));
  EXPECT_TRUE(targets[1]->otherNumbers.empty());
  EXPECT_EQ(targets[2]->numbers, (std::vector<int>{32}));
  EXPECT_EQ(destroyed, 10);
  EXPECT_EQ(scheduler()->pendingHandOffCount(), 0u);
  targets[1]->release();
  targets[2]->release();
}

TEST_F(SchedulerTest, TargetIsHeldWhileItHasTimers) {
  unsigned before = recorder->retainCount();
  scheduler()->scheduleSelector(selector(&Recorder::onTimer), recorder, 0, false, false);
  EXPECT_EQ(recorder->retainCount(), before + 1);
  run({0.1f});  // fires once, the entry ends, the pool drains
  EXPECT_EQ(recorder->retainCount(), before);
}

// A target that logs its number when its timer fires.
class Ticking : public Object {
 public:
  Ticking(int n, std::vector<int>* log, int* destroyed) : m_number(n), m_log(log), m_destroyed(destroyed) {}
  ~Ticking() override { ++*m_destroyed; }
  void tick(float) { m_log->push_back(m_number); }

 private:
  int m_number;
  std::vector<int>* m_log;
  int* m_destroyed;
};

// Thousands of targets with a timer each, unscheduled one by one outside a
// tick: each is released once, when the frame's pool drains, and the timers
// left fire in the order their targets came, a target scheduled anew last.
TEST_F(SchedulerTest, ThousandsOfTargetsLeavingOneByOneAreReleasedAndTheRestKeepTheirOrder) {
  constexpr int kTargets = 3000;
  constexpr int kKeptEvery = 1000;
  std::vector<int> log;
  int destroyed = 0;
  std::vector<Ticking*> targets;
  for (int i = 0; i < kTargets; ++i) {
    Ticking* target = new Ticking(i, &log, &destroyed);
    scheduler()->scheduleSelector(selector(&Ticking::tick), target, 0.5f, false);
    targets.push_back(target);
  }
  for (Ticking* target : targets) target->release();
  for (int i = 0; i < kTargets; ++i) {
    if (i % kKeptEvery != 0) scheduler()->unscheduleAllSelectorsForTarget(targets[static_cast<size_t>(i)]);
  }
  Ticking* first = targets[0];
  scheduler()->unscheduleSelector(selector(&Ticking::tick), first);
  scheduler()->scheduleSelector(selector(&Ticking::tick), first, 0.5f, false);
  EXPECT_EQ(destroyed, 0);  // the scheduler's references wait for the pool
  run({0, 0.5f});
  EXPECT_EQ(destroyed, kTargets - kTargets / kKeptEvery);
  EXPECT_EQ(log, (std::vector<int>{1000, 2000, 0}));
  EXPECT_EQ(scheduler()->timersForTarget(targets[1000]).size(), 1u);
  for (int i = 0; i < kTargets; i += kKeptEvery) scheduler()->unscheduleAllSelectorsForTarget(targets[static_cast<size_t>(i)]);
  run({0});
  EXPECT_EQ(destroyed, kTargets);
}

// A worker hands objects off while the rendering thread steps frames: every
// object arrives once, in the order made, on the rendering thread, and is
// released once.
TEST_F(SchedulerTest, HandOffFromAnotherThreadWhileFramesRun) {
  constexpr int kCount = 5000;
  std::atomic<int> destroyed{0};
  std::atomic<bool> done{false};
  std::thread worker([&] {
    for (int i = 0; i < kCount; ++i) {
      Numbered* object = new Numbered(i, &destroyed);
      Scheduler::sharedScheduler()->scheduleSelector(selector(&Recorder::onObject), recorder, object, 0, false);
      object->release();
      if (i % 64 == 0) std::this_thread::yield();
    }
    done = true;
  });
  while (!done || scheduler()->pendingHandOffCount() > 0) director()->step(0.001f);
  worker.join();
  director()->step(0.001f);

  ASSERT_EQ(recorder->objects.size(), static_cast<std::size_t>(kCount));
  EXPECT_EQ(destroyed, kCount);
  for (int i = 0; i < kCount; ++i) ASSERT_EQ(recorder->numbers[i], i);
  for (const std::thread::id& id : recorder->threads) ASSERT_EQ(id, std::this_thread::get_id());
}

}  // namespace
