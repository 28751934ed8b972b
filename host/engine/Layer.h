// A window-sized node that can take touches. With touches enabled it
// registers with the dispatcher when it enters the stage (as a standard
// delegate at kLayerTouchPriority unless registerWithTouchDispatcher is
// overridden) and leaves it when it exits or touches are switched off.
#pragma once

#include "host/engine/Node.h"
#include "host/engine/TouchDelegate.h"

namespace engine {

class Layer : public Node, public TouchDelegate {
 public:
  static Layer* node();
  Layer();
  bool init() override;

  void onEnter() override;
  void onExit() override;

  virtual void registerWithTouchDispatcher();
  virtual void setIsTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return m_isTouchEnabled; }

 private:
  bool m_isTouchEnabled = false;
};

}  // namespace engine
