// Per-target timers, ticked once a frame by the director.
//
// A timer calls a float selector with its elapsed time, or an object
// selector with the object it carries. Its elapsed time starts at -1: the
// first tick only sets it to 0, so the time of the frame in which it was
// scheduled is not counted. It fires on the tick at which the elapsed time
// reaches its interval, and then starts again from 0 (what went past the
// interval is dropped); a timer without the repeat flag is unscheduled just
// before its only call. The elapsed time adds the frame times in double
// precision, so n frames of 1/60 s reach n/60 s: a 1 s timer fires every
// 60 such frames.
//
// Threads: everything runs on the rendering thread, except the object-
// carrying scheduleSelector (the hand-off), which any thread may call. Hand-
// offs wait in a queue under m_handOffMutex and are moved into the timers at
// the start of the next tick, so they always run on the rendering thread,
// on the first tick after they were made, in the order they were made.
// Unscheduling a target finds its waiting hand-offs through an index by
// target, so its cost does not grow with the queue.
//
// A target is retained while it has timers, so a selector may remove its own
// node from the scene; the scheduler's reference goes to the autorelease
// pool when the last timer of the target ends. Selectors may schedule and
// unschedule anything while they run; timers created during a tick start
// counting at the next tick.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "host/engine/Selector.h"
#include "host/engine/TargetEntries.h"

namespace engine {

class Object;

// One timer as tests and screens can read it.
struct TimerInfo {
  FloatSelector floatSelector = nullptr;    // timers of elapsed time
  ObjectSelector objectSelector = nullptr;  // object-carrying timers
  Object* object = nullptr;
  float interval = 0;
  float elapsed = -1;
  bool repeat = true;
  bool paused = false;
};

class Scheduler {
 public:
  static Scheduler* sharedScheduler();

  // Schedules a float selector. The target's entry is created with `paused`
  // when the target has none; an entry that exists keeps its state. A
  // selector already scheduled for the target only takes the new interval.
  void scheduleSelector(FloatSelector selector, Object* target, float interval, bool paused, bool repeat = true);
  void unscheduleSelector(FloatSelector selector, Object* target);

  // The hand-off, safe from any thread: every call adds a timer of its own
  // carrying `object`, which is retained until the call and released once
  // after it (or when the timer is unscheduled before firing). The target's
  // entry is created not paused when it has none.
  void scheduleSelector(ObjectSelector selector, Object* target, Object* object, float interval, bool repeat);
  // Removes the first timer of the target with that selector, releasing its object.
  void unscheduleSelector(ObjectSelector selector, Object* target);

  void unscheduleAllSelectorsForTarget(Object* target);
  void unscheduleAllSelectors();

  void pauseTarget(Object* target);
  void resumeTarget(Object* target);
  bool isTargetPaused(Object* target) const;

  bool isScheduled(FloatSelector selector, Object* target) const;
  // The target's live timers in the order they were made (hand-offs appear
  // once the next tick has moved them in).
  std::vector<TimerInfo> timersForTarget(Object* target) const;
  // Hand-offs made and not yet moved in. Any thread.
  std::size_t pendingHandOffCount() const;
  // The target's hand-offs made and not yet moved in, in the order made. Any thread.
  std::vector<TimerInfo> pendingHandOffsForTarget(Object* target) const;

  void tick(float dt);

 private:
  struct Timer {
    FloatSelector floatSelector = nullptr;
    ObjectSelector objectSelector = nullptr;
    Object* object = nullptr;  // held until the call or the unscheduling
    float interval = 0;
    double elapsed = -1;
    bool repeat = true;
    bool removed = false;  // unscheduled; erased when no tick is running
    uint64_t bornInTick = 0;

    bool isRemoved() const { return removed; }
  };
  using Entry = TargetEntries<Timer>::Entry;
  struct HandOff {
    ObjectSelector selector;
    Object* target;  // retained while queued; null once unscheduled while waiting
    Object* object;  // retained until the call
    float interval;
    bool repeat;
  };

  // Marks the timer removed; its object goes to `released`.
  void removeTimer(Entry* entry, Timer& timer, std::vector<Object*>& released);
  // Take waiting hand-offs out of the queue; their holds go to `released`.
  void removePendingHandOffs(Object* target, ObjectSelector selector, bool firstOnly, std::vector<Object*>& released);
  void removeAllPendingHandOffs(std::vector<Object*>& released);
  void takeOut(HandOff& handOff, std::vector<Object*>& released);  // m_handOffMutex held
  void fire(Entry* entry, std::size_t index);
  void moveHandOffsIn();

  // Rendering thread only; a tick is the walk of the entries.
  TargetEntries<Timer> m_targets;

  // Guarded by m_handOffMutex: the queue in the order made, the positions
  // of each target's hand-offs in it (in that order, taken-out ones
  // dropped), and how many were taken out.
  mutable std::mutex m_handOffMutex;
  std::vector<HandOff> m_handOffs;
  std::unordered_map<Object*, std::vector<std::size_t>> m_handOffsByTarget;
  std::size_t m_takenOutHandOffs = 0;
};

}  // namespace engine
