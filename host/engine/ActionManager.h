// The running actions of every node, stepped once a frame by the director.
//
// An action starts when it is added and is stepped with each frame's time
// from the next tick on; when it is done the manager calls its stop and
// drops it. Removing actions (stopAllActions, a node's cleanup) does not
// call stop. A node's actions do not advance while it is paused (off the
// stage). Actions added while actions are being stepped begin at the next
// tick. A node is retained while it has actions; the manager's reference
// goes to the autorelease pool when its last action ends.
//
// Rendering thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "host/engine/TargetEntries.h"

namespace engine {

class Action;
class Node;

class ActionManager {
 public:
  static ActionManager* sharedManager();

  void addAction(Action* action, Node* target, bool paused);
  void removeAction(Action* action);
  void removeActionByTag(int tag, Node* target);
  void removeAllActionsFromTarget(Node* target);
  void removeAllActions();

  Action* getActionByTag(int tag, Node* target) const;
  unsigned numberOfRunningActionsInTarget(Node* target) const;
  std::vector<Action*> actionsForTarget(Node* target) const;

  void pauseTarget(Node* target);
  void resumeTarget(Node* target);
  bool isTargetPaused(Node* target) const;

  void tick(float dt);

 private:
  struct Slot {
    Action* action;  // retained; null once removed
    uint64_t bornInTick;

    bool isRemoved() const { return !action; }
  };
  using Entry = TargetEntries<Slot>::Entry;

  void removeSlot(Entry* entry, Slot& slot);

  TargetEntries<Slot> m_targets;  // a tick is the walk of the entries
};

}  // namespace engine
