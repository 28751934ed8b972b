// The per-target lists of the scheduler (timers) and the action manager
// (running actions): one entry a target, in the order targets first came,
// each with its paused flag and its items.
//
// A target is retained while its entry exists; when its last item is gone the
// reference goes to the autorelease pool, deferred to the end of the frame
// because the target may be the very object whose code is running now.
//
// The owner walks the entries by index between beginWalk and endWalk. While a
// walk runs, items are only marked removed (Item::isRemoved) and erased once
// it is over, so the walk stays valid whatever the items' calls add or
// remove; an item made during a walk carries that walk's serial, so the owner
// can leave it for the next one.
//
// Compaction looks only at the entries that had an item removed, so tearing
// down a scene whose thousands of targets leave one by one stays linear. An
// entry left without items is gone at once (find no longer gives it, its
// target's reference is in the pool) but may keep its place, empty and
// without target, until the next walk begins or the gone ones outnumber the
// rest; a walk never meets a gone entry.
//
// Rendering thread only.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "host/engine/Object.h"

namespace engine {

template <typename Item>
class TargetEntries {
 public:
  struct Entry {
    Object* target = nullptr;  // retained while the entry exists; null once it is gone
    bool paused = false;
    bool hasRemovals = false;  // listed for the next compaction
    std::vector<Item> items;
  };

  Entry* find(Object* target) const {
    auto it = m_byTarget.find(target);
    return it == m_byTarget.end() ? nullptr : it->second;
  }

  // The target's entry; one made now starts with `paused`.
  Entry* findOrAdd(Object* target, bool paused) {
    if (Entry* entry = find(target)) return entry;
    auto entry = std::make_unique<Entry>();
    entry->target = target;
    entry->paused = paused;
    target->retain();
    Entry* raw = entry.get();
    m_entries.push_back(std::move(entry));
    m_byTarget[target] = raw;
    return raw;
  }

  void setPaused(Object* target, bool paused) {
    if (Entry* entry = find(target)) entry->paused = paused;
  }
  bool isPaused(Object* target) const {
    Entry* entry = find(target);
    return entry && entry->paused;
  }

  // Entries by index, gone ones included (they have no items and no target).
  std::size_t size() const { return m_entries.size(); }
  Entry* at(std::size_t index) const { return m_entries[index].get(); }

  // The serial of the walk running now, 0 outside a walk.
  uint64_t birthSerial() const { return m_walking ? m_serial : 0; }

  // Erases what was removed since and gives the new walk's serial.
  uint64_t beginWalk() {
    ++m_serial;
    compactIfIdle();
    dropGoneEntries();
    m_walking = true;
    return m_serial;
  }
  void endWalk() {
    m_walking = false;
    compactIfIdle();
  }

  // An item of the entry has been marked removed.
  void noteRemoval(Entry* entry) {
    if (entry->hasRemovals) return;
    entry->hasRemovals = true;
    m_withRemovals.push_back(entry);
  }

  // Outside a walk: erases the removed items, and the entries left without any.
  void compactIfIdle() {
    if (m_walking || m_withRemovals.empty()) return;
    std::vector<Entry*> touched;
    touched.swap(m_withRemovals);
    std::vector<Object*> finished;
    for (Entry* entry : touched) {
      entry->hasRemovals = false;
      auto& items = entry->items;
      items.erase(std::remove_if(items.begin(), items.end(), [](const Item& item) { return item.isRemoved(); }),
                  items.end());
      if (!items.empty()) continue;
      m_byTarget.erase(entry->target);
      finished.push_back(entry->target);
      entry->target = nullptr;
      ++m_gone;
    }
    if (m_gone * 2 > m_entries.size()) dropGoneEntries();
    for (Object* target : finished) target->autorelease();
  }

 private:
  // Erases the gone entries, keeping the order of the others.
  void dropGoneEntries() {
    if (m_gone == 0) return;
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [](const std::unique_ptr<Entry>& entry) { return !entry->target; }),
                    m_entries.end());
    m_gone = 0;
  }

  std::vector<std::unique_ptr<Entry>> m_entries;  // in the order targets first came
  std::unordered_map<Object*, Entry*> m_byTarget;
  std::vector<Entry*> m_withRemovals;  // entries with items marked removed
  std::size_t m_gone = 0;              // entries left without items, still in m_entries
  bool m_walking = false;
  uint64_t m_serial = 0;
};

}  // namespace engine
