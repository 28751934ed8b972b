/*
 * Steps actions and drops them when done, holding one reference per filled slot. Slots hang off a
 * per-target entry. Removal empties a slot and releases its action but leaves the slot in place
 * until compactIfIdle or endWalk, so loops over the slots survive removals. The serial from
 * beginWalk lets a tick tell slots added during its own walk from older ones.
 */
#include "host/engine/ActionManager.h"

#include <android/log.h>

#include <algorithm>

#include "host/engine/Action.h"
#include "host/engine/Node.h"

namespace engine {

ActionManager* ActionManager::sharedManager() {
  static ActionManager* manager = new ActionManager();
  return manager;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) {
    __android_log_print(ANDROID_LOG_ERROR, "actions", "an action needs a target");
    return;
  }
  Entry* entry = m_targets.findOrAdd(target, paused);
  action->retain();
  // The slot is filled before the action starts, so a start hook that queries the manager already
  // finds the action.
  entry->items.push_back(Slot{action, m_targets.birthSerial()});
  action->startWithTarget(target);
}

void ActionManager::removeSlot(Entry* entry, Slot& slot) {
  Action* action = slot.action;
  // Emptied before the release, because releasing may run a destructor that calls back into the
  // manager, which must then find no action here.
  slot.action = nullptr;
  m_targets.noteRemoval(entry);
  action->release();
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  // Looked up by the original target, since stop clears only the current one and a stopped action
  // must still be found.
  Entry* entry = m_targets.find(action->getOriginalTarget());
  if (!entry) return;
  for (Slot& slot : entry->items) {
    if (slot.action == action) {
      removeSlot(entry, slot);
      break;
    }
  }
  m_targets.compactIfIdle();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  Entry* entry = m_targets.find(target);
  if (!entry) return;
  // Only the first match goes: with two actions tagged 7, one call removes the one added earlier
  // and leaves the other.
  for (Slot& slot : entry->items) {
    if (slot.action && slot.action->getTag() == tag) {
      removeSlot(entry, slot);
      break;
    }
  }
  m_targets.compactIfIdle();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  Entry* entry = m_targets.find(target);
  if (!entry) return;
  for (Slot& slot : entry->items) {
    if (slot.action) removeSlot(entry, slot);
  }
  m_targets.compactIfIdle();
}

void ActionManager::removeAllActions() {
  for (std::size_t i = 0; i < m_targets.size(); ++i) {
    Entry* entry = m_targets.at(i);
    for (Slot& slot : entry->items) {
      if (slot.action) removeSlot(entry, slot);
    }
  }
  m_targets.compactIfIdle();
}

// The returned pointer is borrowed; a caller that keeps it beyond the action's removal needs its
// own retain.
Action* ActionManager::getActionByTag(int tag, Node* target) const {
  Entry* entry = m_targets.find(target);
  if (!entry) return nullptr;
  for (const Slot& slot : entry->items) {
    if (slot.action && slot.action->getTag() == tag) return slot.action;
  }
  return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(Node* target) const {
  Entry* entry = m_targets.find(target);
  if (!entry) return 0;
  return static_cast<unsigned>(
      std::count_if(entry->items.begin(), entry->items.end(), [](const Slot& s) { return s.action != nullptr; }));
}

std::vector<Action*> ActionManager::actionsForTarget(Node* target) const {
  std::vector<Action*> actions;
  if (Entry* entry = m_targets.find(target)) {
    for (const Slot& slot : entry->items) {
      if (slot.action) actions.push_back(slot.action);
    }
  }
  return actions;
}

void ActionManager::pauseTarget(Node* target) { m_targets.setPaused(target, true); }

void ActionManager::resumeTarget(Node* target) { m_targets.setPaused(target, false); }

bool ActionManager::isTargetPaused(Node* target) const { return m_targets.isPaused(target); }

void ActionManager::tick(float dt) {
  // Walked by index: a step may run new actions or remove any action,
  // including its own; removal only empties slots until the walk is over.
  const uint64_t serial = m_targets.beginWalk();
  for (std::size_t i = 0; i < m_targets.size(); ++i) {
    Entry* entry = m_targets.at(i);
    // Size and pause state are read again on each pass: a step may add actions to this vector, or
    // pause the target and so hold back its remaining actions.
    for (std::size_t j = 0; j < entry->items.size() && !entry->paused; ++j) {
      Action* action = entry->items[j].action;
      if (!action || entry->items[j].bornInTick == serial) continue;
      // Keeps the action alive through its own step, since removing itself there gives up the
      // slot's reference.
      action->retain();
      action->step(dt);
      // Still ours (not removed by its own step) and finished: stop it.
      if (entry->items[j].action == action && action->isDone()) {
        action->stop();
        // stop may have removed the action already; checking the slot again prevents a second
        // release. The slot is indexed afresh because a push may have moved the vector's storage.
        if (entry->items[j].action == action) removeSlot(entry, entry->items[j]);
      }
      action->release();
    }
  }
  m_targets.endWalk();
}

}  // namespace engine
