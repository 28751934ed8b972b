/*
 * Sizes a node to the window and keeps its touch registration tied to two conditions, standing on
 * the stage and having touches enabled.
 */
#include "host/engine/Layer.h"

#include "host/engine/Director.h"
#include "host/engine/TouchDispatcher.h"

namespace engine {

Layer* Layer::node() { return createWithInit<Layer>(); }

Layer::Layer() {
  setIsRelativeAnchorPoint(false);
  setAnchorPoint(Point(0.5f, 0.5f));
}

bool Layer::init() {
  setContentSize(Director::sharedDirector()->getWinSize());
  return true;
}

void Layer::onEnter() {
  if (m_isTouchEnabled) registerWithTouchDispatcher();
  Node::onEnter();
}

void Layer::onExit() {
  if (m_isTouchEnabled) TouchDispatcher::sharedDispatcher()->removeDelegate(this);
  Node::onExit();
}

void Layer::registerWithTouchDispatcher() {
  TouchDispatcher::sharedDispatcher()->addStandardDelegate(this, kLayerTouchPriority);
}

void Layer::setIsTouchEnabled(bool enabled) {
  if (m_isTouchEnabled == enabled) return;
  m_isTouchEnabled = enabled;
  // Off the stage only the flag changes; onEnter reads it later and registers then. Registering
  // here as well would add the layer to the dispatcher twice.
  if (!isRunning()) return;
  if (enabled) {
    registerWithTouchDispatcher();
  } else {
    TouchDispatcher::sharedDispatcher()->removeDelegate(this);
  }
}

}  // namespace engine
