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

ActionManager::Entry* ActionManager::findEntry(Node* target) const {
  auto it = m_byTarget.find(target);
  return it == m_byTarget.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) {
    __android_log_print(ANDROID_LOG_ERROR, "actions", "an action needs a target");
    return;
  }
  Entry* entry = findEntry(target);
  if (!entry) {
    auto created = std::make_unique<Entry>();
    created->target = target;
    created->paused = paused;
    target->retain();
    entry = created.get();
    m_entries.push_back(std::move(created));
    m_byTarget[target] = entry;
  }
  action->retain();
  entry->slots.push_back(Slot{action, m_ticking ? m_tickSerial : 0});
  action->startWithTarget(target);
}

void ActionManager::removeSlot(Slot& slot) {
  Action* action = slot.action;
  slot.action = nullptr;
  m_needsCompaction = true;
  action->release();
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  Entry* entry = findEntry(action->getOriginalTarget());
  if (!entry) return;
  for (Slot& slot : entry->slots) {
    if (slot.action == action) {
      removeSlot(slot);
      break;
    }
  }
  compactIfIdle();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  Entry* entry = findEntry(target);
  if (!entry) return;
  for (Slot& slot : entry->slots) {
    if (slot.action && slot.action->getTag() == tag) {
      removeSlot(slot);
      break;
    }
  }
  compactIfIdle();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  Entry* entry = findEntry(target);
  if (!entry) return;
  for (Slot& slot : entry->slots) {
    if (slot.action) removeSlot(slot);
  }
  compactIfIdle();
}

void ActionManager::removeAllActions() {
  for (auto& entry : m_entries) {
    for (Slot& slot : entry->slots) {
      if (slot.action) removeSlot(slot);
    }
  }
  compactIfIdle();
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
  Entry* entry = findEntry(target);
  if (!entry) return nullptr;
  for (const Slot& slot : entry->slots) {
    if (slot.action && slot.action->getTag() == tag) return slot.action;
  }
  return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(Node* target) const {
  Entry* entry = findEntry(target);
  if (!entry) return 0;
  return static_cast<unsigned>(
      std::count_if(entry->slots.begin(), entry->slots.end(), [](const Slot& s) { return s.action != nullptr; }));
}

std::vector<Action*> ActionManager::actionsForTarget(Node* target) const {
  std::vector<Action*> actions;
  if (Entry* entry = findEntry(target)) {
    for (const Slot& slot : entry->slots) {
      if (slot.action) actions.push_back(slot.action);
    }
  }
  return actions;
}

void ActionManager::pauseTarget(Node* target) {
  if (Entry* entry = findEntry(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
  if (Entry* entry = findEntry(target)) entry->paused = false;
}

bool ActionManager::isTargetPaused(Node* target) const {
  Entry* entry = findEntry(target);
  return entry && entry->paused;
}

void ActionManager::tick(float dt) {
  ++m_tickSerial;
  compactIfIdle();

  // Walked by index: a step may run new actions or remove any action,
  // including its own; removal only empties slots until the walk is over.
  m_ticking = true;
  for (std::size_t i = 0; i < m_entries.size(); ++i) {
    Entry* entry = m_entries[i].get();
    for (std::size_t j = 0; j < entry->slots.size() && !entry->paused; ++j) {
      Action* action = entry->slots[j].action;
      if (!action || entry->slots[j].bornInTick == m_tickSerial) continue;
      action->retain();
      action->step(dt);
      // Still ours (not removed by its own step) and finished: stop it.
      if (entry->slots[j].action == action && action->isDone()) {
        action->stop();
        if (entry->slots[j].action == action) removeSlot(entry->slots[j]);
      }
      action->release();
    }
  }
  m_ticking = false;
  compactIfIdle();
}

void ActionManager::compactIfIdle() {
  if (m_ticking || !m_needsCompaction) return;
  m_needsCompaction = false;
  std::vector<Node*> finished;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < m_entries.size(); ++i) {
    Entry* entry = m_entries[i].get();
    auto& slots = entry->slots;
    slots.erase(std::remove_if(slots.begin(), slots.end(), [](const Slot& s) { return !s.action; }), slots.end());
    if (slots.empty()) {
      m_byTarget.erase(entry->target);
      finished.push_back(entry->target);
      m_entries[i].reset();
    } else {
      if (kept != i) m_entries[kept] = std::move(m_entries[i]);
      ++kept;
    }
  }
  m_entries.resize(kept);
  // Deferred to the end of the frame: the node may be running code now.
  for (Node* target : finished) target->autorelease();
}

}  // namespace engine
