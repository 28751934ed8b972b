// Hands each touch event to the registered delegates.
//
// Targeted delegates come first, then standard ones; within each kind by
// priority (lower numbers first), then in the order of registration. A
// targeted delegate that claims a touch gets its moves and its end; one that
// swallows takes the touches it claims away from every delegate after it.
// The standard delegates get the touches left, if any. Menus register at
// kMenuTouchPriority, ahead of layers (kLayerTouchPriority).
//
// Delegates may register or leave while an event is dispatched: those that
// leave get nothing more of it, those that join start with the next event.
// A delegate that is an engine object is retained during its calls.
//
// Rendering thread only.
#pragma once

#include <memory>
#include <vector>

namespace engine {

class Object;
class Set;
class Touch;
class TouchDelegate;

constexpr int kMenuTouchPriority = -128;
constexpr int kLayerTouchPriority = 0;

class TouchDispatcher {
 public:
  static TouchDispatcher* sharedDispatcher();

  // A delegate already registered as that kind is not added twice.
  void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
  void addStandardDelegate(TouchDelegate* delegate, int priority);
  void removeDelegate(TouchDelegate* delegate);
  void removeAllDelegates();
  bool hasTargetedDelegate(const TouchDelegate* delegate) const;
  bool hasStandardDelegate(const TouchDelegate* delegate) const;

  // The touches of one event, in view coordinates.
  void touchesBegan(Set* touches);
  void touchesMoved(Set* touches);
  void touchesEnded(Set* touches);
  void touchesCancelled(Set* touches);

 private:
  enum class Phase { Began, Moved, Ended, Cancelled };
  struct Handler {
    TouchDelegate* delegate;
    Object* object;  // the delegate as an engine object, or null
    int priority;
    bool swallows;
    bool removed;
    std::vector<Touch*> claimed;  // targeted: the touches this delegate claimed
  };
  using HandlerList = std::vector<std::shared_ptr<Handler>>;

  static void insert(HandlerList& list, const std::shared_ptr<Handler>& handler);
  static bool contains(const HandlerList& list, const TouchDelegate* delegate);
  static void remove(HandlerList& list, const TouchDelegate* delegate);
  void dispatch(Phase phase, Set* touches);
  // Calls the targeted callback of the phase; true when the delegate claims
  // (began) or holds (later phases) the touch.
  static bool dispatchTargeted(Handler& handler, Phase phase, Touch* touch);

  HandlerList m_targeted;
  HandlerList m_standard;
};

}  // namespace engine
