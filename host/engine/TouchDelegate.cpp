/*
 * Supplies callbacks that do nothing, so receivers override just what they need; the default
 * ccTouchBegan claims no touch.
 */
#include "host/engine/TouchDelegate.h"

#include "host/engine/TouchDispatcher.h"

namespace engine {

// Leaves both lists, so later events do not reach a destroyed delegate.
TouchDelegate::~TouchDelegate() { TouchDispatcher::sharedDispatcher()->removeDelegate(this); }

bool TouchDelegate::ccTouchBegan(Touch*) { return false; }
void TouchDelegate::ccTouchMoved(Touch*) {}
void TouchDelegate::ccTouchEnded(Touch*) {}
void TouchDelegate::ccTouchCancelled(Touch*) {}

void TouchDelegate::ccTouchesBegan(Set*) {}
void TouchDelegate::ccTouchesMoved(Set*) {}
void TouchDelegate::ccTouchesEnded(Set*) {}
void TouchDelegate::ccTouchesCancelled(Set*) {}

}  // namespace engine
