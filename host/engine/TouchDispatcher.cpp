/*
 * Sends the four touch events through one dispatch, which offers touches to targeted delegates via
 * dispatchTargeted and passes the rest to standard ones. It walks copies of the handler lists, so
 * callbacks can change the real ones. Handlers are shared between list and copy: a removed one
 * stays in memory until the walk ends, and its removed flag stops further calls. Claims live in
 * the handler from one event to the next, so a targeted delegate hears of later phases only after
 * claiming the touch in Began.
 */
#include "host/engine/TouchDispatcher.h"

#include <android/log.h>

#include <algorithm>

#include "host/engine/Object.h"
#include "host/engine/Set.h"
#include "host/engine/Touch.h"
#include "host/engine/TouchDelegate.h"

namespace engine {
namespace {

const char* kTag = "touch";

// Keeps the delegate alive through a call that may release it.
class CallGuard {
 public:
  // The object is null for a delegate that is not an engine object; the guard then does nothing
  // and cannot keep it alive.
  explicit CallGuard(Object* object) : m_object(object) {
    if (m_object) m_object->retain();
  }
  ~CallGuard() {
    if (m_object) m_object->release();
  }
  // A copy would release a second time for a single retain.
  CallGuard(const CallGuard&) = delete;
  CallGuard& operator=(const CallGuard&) = delete;

 private:
  Object* m_object;
};

}  // namespace

TouchDispatcher* TouchDispatcher::sharedDispatcher() {
  // Never destroyed: delegates leave it from their destructors at exit.
  static TouchDispatcher* dispatcher = new TouchDispatcher();
  return dispatcher;
}

void TouchDispatcher::insert(HandlerList& list, const std::shared_ptr<Handler>& handler) {
  // upper_bound lands after equal priorities, which keeps registration order: with -128, 0, 0 in
  // the list, another -128 goes to index 1 and another 0 to the end.
  auto position = std::upper_bound(list.begin(), list.end(), handler->priority,
                                   [](int priority, const std::shared_ptr<Handler>& other) {
                                     return priority < other->priority;
                                   });
  list.insert(position, handler);
}

bool TouchDispatcher::contains(const HandlerList& list, const TouchDelegate* delegate) {
  return std::any_of(list.begin(), list.end(),
                     [delegate](const std::shared_ptr<Handler>& h) { return h->delegate == delegate; });
}

void TouchDispatcher::remove(HandlerList& list, const TouchDelegate* delegate) {
  for (auto it = list.begin(); it != list.end();) {
    if ((*it)->delegate == delegate) {
      (*it)->removed = true;
      // The flag is set first because a running dispatch may still hold this handler in its copy,
      // where erasing it here has no effect.
      it = list.erase(it);
    } else {
      ++it;
    }
  }
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
  if (!delegate || contains(m_targeted, delegate)) {
    if (delegate) __android_log_print(ANDROID_LOG_WARN, kTag, "targeted delegate already registered");
    return;
  }
  // The cast finds the engine object once, at registration, and gives null when the delegate is
  // not one.
  insert(m_targeted, std::make_shared<Handler>(
                         Handler{delegate, dynamic_cast<Object*>(delegate), priority, swallowsTouches, false, {}}));
}

// The duplicate check covers this list alone, so one delegate can be registered as both kinds.
void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority) {
  if (!delegate || contains(m_standard, delegate)) {
    if (delegate) __android_log_print(ANDROID_LOG_WARN, kTag, "standard delegate already registered");
    return;
  }
  insert(m_standard,
         std::make_shared<Handler>(Handler{delegate, dynamic_cast<Object*>(delegate), priority, false, false, {}}));
}

// Compares addresses without calling the delegate, so it also works from the delegate's
// destructor. Claims go with the handler: a delegate that registers again gets no moves of a touch
// it held before.
void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
  remove(m_targeted, delegate);
  remove(m_standard, delegate);
}

void TouchDispatcher::removeAllDelegates() {
  for (auto& handler : m_targeted) handler->removed = true;
  for (auto& handler : m_standard) handler->removed = true;
  m_targeted.clear();
  m_standard.clear();
}

bool TouchDispatcher::hasTargetedDelegate(const TouchDelegate* delegate) const {
  return contains(m_targeted, delegate);
}

bool TouchDispatcher::hasStandardDelegate(const TouchDelegate* delegate) const {
  return contains(m_standard, delegate);
}

void TouchDispatcher::touchesBegan(Set* touches) { dispatch(Phase::Began, touches); }
void TouchDispatcher::touchesMoved(Set* touches) { dispatch(Phase::Moved, touches); }
void TouchDispatcher::touchesEnded(Set* touches) { dispatch(Phase::Ended, touches); }
void TouchDispatcher::touchesCancelled(Set* touches) { dispatch(Phase::Cancelled, touches); }

bool TouchDispatcher::dispatchTargeted(Handler& handler, Phase phase, Touch* touch) {
  CallGuard guard(handler.object);
  if (phase == Phase::Began) {
    if (!handler.delegate->ccTouchBegan(touch)) return false;
    // The delegate may have left during ccTouchBegan. Its claim is then not recorded, but the
    // result is still true, so a swallowing handler still takes the touch.
    if (!handler.removed) handler.claimed.push_back(touch);
    return true;
  }
  // Claims match by pointer, so a finger must keep the same Touch object from Began to its end.
  auto claim = std::find(handler.claimed.begin(), handler.claimed.end(), touch);
  if (claim == handler.claimed.end()) return false;
  if (phase == Phase::Moved) {
    handler.delegate->ccTouchMoved(touch);
    return true;
  }
  // Erased before the callback, which could start another dispatch and change the vector under
  // this iterator.
  handler.claimed.erase(claim);
  if (phase == Phase::Ended) {
    handler.delegate->ccTouchEnded(touch);
  } else {
    handler.delegate->ccTouchCancelled(touch);
  }
  return true;
}

void TouchDispatcher::dispatch(Phase phase, Set* touches) {
  if (!touches || touches->count() == 0) return;
  // A callback may release the set while it is still being handed out.
  CallGuard keepTouches(touches);

  // Targeted delegates, one touch at a time; swallowed touches leave `left`.
  std::vector<Touch*> left;
  for (Object* object : *touches) left.push_back(static_cast<Touch*>(object));
  bool swallowed = false;
  HandlerList targeted = m_targeted;
  for (const auto& handler : targeted) {
    // A second copy, because swallowing erases from left while this loop runs.
    std::vector<Touch*> offered = left;
    for (Touch* touch : offered) {
      // Checked for each touch, as the delegate may leave while handling an earlier one.
      if (handler->removed) break;
      // Claiming alone leaves the touch for others. With touches A and B, a swallowing handler
      // that claims A leaves B for later handlers, and the standard delegates get a set of B
      // alone.
      if (dispatchTargeted(*handler, phase, touch) && handler->swallows) {
        left.erase(std::find(left.begin(), left.end(), touch));
        swallowed = true;
      }
    }
    if (left.empty()) return;
  }

  // Standard delegates get the set of the touches left.
  if (m_standard.empty()) return;
  Set* set = touches;
  if (swallowed) {
    // Built anew so the caller's set keeps all its touches; when nothing was swallowed, that set
    // is passed on as it is.
    set = Set::create();
    for (Touch* touch : left) set->addObject(touch);
  }
  HandlerList standard = m_standard;
  for (const auto& handler : standard) {
    // An earlier callback in this event may have removed this handler, and its delegate may
    // already be destroyed.
    if (handler->removed) continue;
    CallGuard guard(handler->object);
    switch (phase) {
      case Phase::Began:
        handler->delegate->ccTouchesBegan(set);
        break;
      case Phase::Moved:
        handler->delegate->ccTouchesMoved(set);
        break;
      case Phase::Ended:
        handler->delegate->ccTouchesEnded(set);
        break;
      case Phase::Cancelled:
        handler->delegate->ccTouchesCancelled(set);
        break;
    }
  }
}

}  // namespace engine
