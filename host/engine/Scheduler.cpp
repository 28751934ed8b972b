#include "host/engine/Scheduler.h"

#include <android/log.h>

#include <algorithm>

#include "host/engine/Object.h"

namespace engine {
namespace {

const char* kTag = "scheduler";
const char* kHandOffTag = "scheduleSelector";

void releaseAll(const std::vector<Object*>& objects) {
  for (Object* object : objects) object->release();
}

}  // namespace

Scheduler* Scheduler::sharedScheduler() {
  // Never destroyed: the network worker may hand off while the process ends.
  static Scheduler* scheduler = new Scheduler();
  return scheduler;
}

void Scheduler::scheduleSelector(FloatSelector selector, Object* target, float interval, bool paused, bool repeat) {
  if (!selector || !target) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "scheduling needs a selector and a target");
    return;
  }
  Entry* entry = m_targets.findOrAdd(target, paused);
  for (Timer& timer : entry->items) {
    if (!timer.removed && timer.floatSelector == selector) {
      timer.interval = interval;
      return;
    }
  }
  Timer timer;
  timer.floatSelector = selector;
  timer.interval = interval;
  timer.repeat = repeat;
  timer.bornInTick = m_targets.birthSerial();
  entry->items.push_back(timer);
}

void Scheduler::unscheduleSelector(FloatSelector selector, Object* target) {
  Entry* entry = m_targets.find(target);
  if (!entry || !selector) return;
  std::vector<Object*> released;
  for (Timer& timer : entry->items) {
    if (!timer.removed && timer.floatSelector == selector) {
      removeTimer(entry, timer, released);
      break;
    }
  }
  m_targets.compactIfIdle();
  releaseAll(released);
}

void Scheduler::scheduleSelector(ObjectSelector selector, Object* target, Object* object, float interval,
                                 bool repeat) {
  if (!selector || !target) {
    __android_log_print(ANDROID_LOG_ERROR, kHandOffTag, "hand-off needs a selector and a target");
    return;
  }
  target->retain();
  if (object) object->retain();
  std::lock_guard<std::mutex> lock(m_handOffMutex);
  m_handOffsByTarget[target].push_back(m_handOffs.size());
  m_handOffs.push_back(HandOff{selector, target, object, interval, repeat});
}

void Scheduler::unscheduleSelector(ObjectSelector selector, Object* target) {
  if (!selector || !target) return;
  std::vector<Object*> released;
  bool found = false;
  if (Entry* entry = m_targets.find(target)) {
    for (Timer& timer : entry->items) {
      if (!timer.removed && timer.objectSelector == selector) {
        removeTimer(entry, timer, released);
        found = true;
        break;
      }
    }
  }
  // A hand-off still waiting in the queue is younger than every live timer.
  if (!found) removePendingHandOffs(target, selector, true, released);
  m_targets.compactIfIdle();
  releaseAll(released);
}

void Scheduler::unscheduleAllSelectorsForTarget(Object* target) {
  if (!target) return;
  std::vector<Object*> released;
  if (Entry* entry = m_targets.find(target)) {
    for (Timer& timer : entry->items) {
      if (!timer.removed) removeTimer(entry, timer, released);
    }
  }
  removePendingHandOffs(target, nullptr, false, released);
  m_targets.compactIfIdle();
  releaseAll(released);
}

void Scheduler::unscheduleAllSelectors() {
  std::vector<Object*> released;
  for (std::size_t i = 0; i < m_targets.size(); ++i) {
    Entry* entry = m_targets.at(i);
    for (Timer& timer : entry->items) {
      if (!timer.removed) removeTimer(entry, timer, released);
    }
  }
  removeAllPendingHandOffs(released);
  m_targets.compactIfIdle();
  releaseAll(released);
}

void Scheduler::removeTimer(Entry* entry, Timer& timer, std::vector<Object*>& released) {
  timer.removed = true;
  if (timer.object) released.push_back(timer.object);
  timer.object = nullptr;
  m_targets.noteRemoval(entry);
}

// The target's hand-offs with that selector (every selector when null), the
// first only or all; only the target's own positions are looked at.
void Scheduler::removePendingHandOffs(Object* target, ObjectSelector selector, bool firstOnly,
                                      std::vector<Object*>& released) {
  std::lock_guard<std::mutex> lock(m_handOffMutex);
  auto found = m_handOffsByTarget.find(target);
  if (found == m_handOffsByTarget.end()) return;
  std::vector<std::size_t>& positions = found->second;
  for (auto it = positions.begin(); it != positions.end();) {
    HandOff& handOff = m_handOffs[*it];
    if (selector && handOff.selector != selector) {
      ++it;
      continue;
    }
    takeOut(handOff, released);
    it = positions.erase(it);
    if (firstOnly) break;
  }
  if (positions.empty()) m_handOffsByTarget.erase(found);
}

void Scheduler::removeAllPendingHandOffs(std::vector<Object*>& released) {
  std::lock_guard<std::mutex> lock(m_handOffMutex);
  for (HandOff& handOff : m_handOffs) {
    if (handOff.target) takeOut(handOff, released);
  }
  m_handOffs.clear();
  m_handOffsByTarget.clear();
  m_takenOutHandOffs = 0;
}

// It keeps its place in the queue, without a target, until the next tick.
void Scheduler::takeOut(HandOff& handOff, std::vector<Object*>& released) {
  if (handOff.object) released.push_back(handOff.object);
  released.push_back(handOff.target);
  handOff.object = nullptr;
  handOff.target = nullptr;
  ++m_takenOutHandOffs;
}

void Scheduler::pauseTarget(Object* target) { m_targets.setPaused(target, true); }

void Scheduler::resumeTarget(Object* target) { m_targets.setPaused(target, false); }

bool Scheduler::isTargetPaused(Object* target) const { return m_targets.isPaused(target); }

bool Scheduler::isScheduled(FloatSelector selector, Object* target) const {
  Entry* entry = m_targets.find(target);
  if (!entry) return false;
  return std::any_of(entry->items.begin(), entry->items.end(),
                     [selector](const Timer& t) { return !t.removed && t.floatSelector == selector; });
}

std::vector<TimerInfo> Scheduler::timersForTarget(Object* target) const {
  std::vector<TimerInfo> infos;
  Entry* entry = m_targets.find(target);
  if (!entry) return infos;
  for (const Timer& timer : entry->items) {
    if (timer.removed) continue;
    TimerInfo info;
    info.floatSelector = timer.floatSelector;
    info.objectSelector = timer.objectSelector;
    info.object = timer.object;
    info.interval = timer.interval;
    info.elapsed = static_cast<float>(timer.elapsed);
    info.repeat = timer.repeat;
    info.paused = entry->paused;
    infos.push_back(info);
  }
  return infos;
}

std::size_t Scheduler::pendingHandOffCount() const {
  std::lock_guard<std::mutex> lock(m_handOffMutex);
  return m_handOffs.size() - m_takenOutHandOffs;
}

std::vector<TimerInfo> Scheduler::pendingHandOffsForTarget(Object* target) const {
  std::lock_guard<std::mutex> lock(m_handOffMutex);
  std::vector<TimerInfo> pending;
  auto found = m_handOffsByTarget.find(target);
  if (found == m_handOffsByTarget.end()) return pending;
  for (std::size_t position : found->second) {
    const HandOff& handOff = m_handOffs[position];
    TimerInfo info;
    info.objectSelector = handOff.selector;
    info.object = handOff.object;
    info.interval = handOff.interval;
    info.repeat = handOff.repeat;
    pending.push_back(info);
  }
  return pending;
}

void Scheduler::tick(float dt) {
  moveHandOffsIn();

  // Entries and timers are walked by index: selectors may append to both,
  // and removal only marks timers until the walk is over.
  const uint64_t serial = m_targets.beginWalk();
  for (std::size_t i = 0; i < m_targets.size(); ++i) {
    Entry* entry = m_targets.at(i);
    for (std::size_t j = 0; j < entry->items.size() && !entry->paused; ++j) {
      Timer& timer = entry->items[j];
      if (timer.removed || timer.bornInTick == serial) continue;
      if (timer.elapsed == -1.0) {
        timer.elapsed = 0;
      } else {
        timer.elapsed += dt;
      }
      if (timer.elapsed >= timer.interval) fire(entry, j);
    }
  }
  m_targets.endWalk();
}

void Scheduler::fire(Entry* entry, std::size_t index) {
  Timer& timer = entry->items[index];
  Object* target = entry->target;
  bool oneShot = !timer.repeat;
  if (timer.floatSelector) {
    FloatSelector selector = timer.floatSelector;
    const float elapsed = static_cast<float>(timer.elapsed);
    if (oneShot) {
      timer.removed = true;
      m_targets.noteRemoval(entry);
    }
    (target->*selector)(elapsed);
  } else {
    ObjectSelector selector = timer.objectSelector;
    Object* object = timer.object;
    if (oneShot) {
      // The call takes over the timer's hold on the object. The timer that
      // fired is the one removed, even when an older timer of the target has
      // the same selector.
      timer.object = nullptr;
      timer.removed = true;
      m_targets.noteRemoval(entry);
    } else if (object) {
      object->retain();  // the selector may unschedule its own timer
    }
    (target->*selector)(object);
    if (object) object->release();
  }
  // Selectors may have grown the list; the timer keeps its index.
  entry->items[index].elapsed = 0;
}

void Scheduler::moveHandOffsIn() {
  std::vector<HandOff> incoming;
  std::unordered_map<Object*, std::vector<std::size_t>> index;  // freed outside the lock
  {
    std::lock_guard<std::mutex> lock(m_handOffMutex);
    incoming.swap(m_handOffs);
    index.swap(m_handOffsByTarget);
    m_takenOutHandOffs = 0;
  }
  for (const HandOff& handOff : incoming) {
    if (!handOff.target) continue;  // unscheduled while it waited
    Entry* entry = m_targets.findOrAdd(handOff.target, false);
    Timer timer;
    timer.objectSelector = handOff.selector;
    timer.object = handOff.object;
    timer.interval = handOff.interval;
    timer.repeat = handOff.repeat;
    entry->items.push_back(timer);
    handOff.target->release();  // the entry holds the target now
  }
}

}  // namespace engine
