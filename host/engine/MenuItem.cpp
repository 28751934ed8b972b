/*
 * Holds an item's enabled and selected state and calls a member function of the target, with the
 * item as sender, when it is activated.
 */
#include "host/engine/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create(Object* target, ObjectSelector selector) {
  MenuItem* item = new MenuItem();
  item->initWithTarget(target, selector);
  item->autorelease();
  return item;
}

MenuItem::MenuItem() { setAnchorPoint(Point(0.5f, 0.5f)); }

bool MenuItem::initWithTarget(Object* target, ObjectSelector selector) {
  setTarget(target, selector);
  m_isEnabled = true;
  m_isSelected = false;
  return true;
}

void MenuItem::setTarget(Object* target, ObjectSelector selector) {
  m_target = target;
  m_selector = selector;
}

void MenuItem::selected() { m_isSelected = true; }

void MenuItem::unselected() { m_isSelected = false; }

void MenuItem::activate() {
  // The state is read at activation, so an item disabled while the finger was already on it does
  // not fire. An item without a target or selector can still be selected, but does nothing.
  if (!m_isEnabled || !m_target || !m_selector) return;
  // The call-back may remove the menu and with it this item.
  retain();
  (m_target->*m_selector)(this);
  release();
}

void MenuItem::setIsEnabled(bool enabled) { m_isEnabled = enabled; }

}  // namespace engine
