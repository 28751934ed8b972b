// One button of a menu: a node with a content box that the menu hit-tests,
// and a sender call-back (the item itself is passed) run on activation. The
// item does not retain its call-back target.
#pragma once

#include "host/engine/Node.h"
#include "host/engine/Selector.h"

namespace engine {

class MenuItem : public Node {
 public:
  static MenuItem* create(Object* target, ObjectSelector selector);
  MenuItem();

  bool initWithTarget(Object* target, ObjectSelector selector);
  void setTarget(Object* target, ObjectSelector selector);

  virtual void selected();
  virtual void unselected();
  // Runs the call-back when the item is enabled.
  virtual void activate();
  virtual void setIsEnabled(bool enabled);
  bool isEnabled() const { return m_isEnabled; }
  bool isSelected() const { return m_isSelected; }

 private:
  Object* m_target = nullptr;
  ObjectSelector m_selector = nullptr;
  bool m_isEnabled = true;
  bool m_isSelected = false;
};

}  // namespace engine
