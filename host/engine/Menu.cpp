/*
 * Turns one finger's touch into the press of a menu item. A touch that begins on an item is
 * claimed and tracked; moves shift the selection to the item now under the finger, or to none; the
 * end activates the item still selected. A cancel, or leaving the stage, only unselects it. Each
 * way out of tracking clears both the selected item and the tracking flag, and the next touch can
 * be claimed only after that.
 */
#include "host/engine/Menu.h"

#include "host/engine/Array.h"
#include "host/engine/Director.h"
#include "host/engine/MenuItem.h"
#include "host/engine/Touch.h"
#include "host/engine/TouchDispatcher.h"

namespace engine {

Menu* Menu::create(MenuItem* first, ...) {
  va_list rest;
  va_start(rest, first);
  Menu* menu = new Menu();
  menu->initWithItems(first, rest);
  va_end(rest);
  menu->autorelease();
  return menu;
}

Menu* Menu::createWithArray(Array* items) {
  Menu* menu = new Menu();
  menu->initWithArray(items);
  menu->autorelease();
  return menu;
}

bool Menu::init() {
  Layer::init();
  Size window = Director::sharedDirector()->getWinSize();
  setPosition(Point(window.width / 2, window.height / 2));
  // A menu fresh from a factory is not running yet, so this sets only the flag, and onEnter does
  // the registering.
  setIsTouchEnabled(true);
  m_selectedItem = nullptr;
  m_isTracking = false;
  return true;
}

bool Menu::initWithItems(MenuItem* first, va_list rest) {
  Menu::init();
  for (MenuItem* item = first; item; item = va_arg(rest, MenuItem*)) addChild(item, 0);
  return true;
}

bool Menu::initWithArray(Array* items) {
  Menu::init();
  if (items) {
    for (Object* object : *items) {
      if (MenuItem* item = dynamic_cast<MenuItem*>(object)) addChild(item, 0);
    }
  }
  return true;
}

void Menu::registerWithTouchDispatcher() {
  TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, kMenuTouchPriority, true);
}

void Menu::onExit() {
  if (m_isTracking && m_selectedItem) m_selectedItem->unselected();
  m_selectedItem = nullptr;
  m_isTracking = false;
  Layer::onExit();
}

MenuItem* Menu::itemForTouch(Touch* touch) {
  Point location = Director::sharedDirector()->convertToGL(touch->locationInView());
  const std::vector<Node*>& children = getChildren();
  // Children are in drawing order, so walking back from the end meets the topmost item first: of
  // two overlapping items with z order 0, the one added later gets the touch.
  for (std::size_t i = children.size(); i-- > 0;) {
    MenuItem* item = dynamic_cast<MenuItem*>(children[i]);
    if (!item || !item->isVisible() || !item->isEnabled()) continue;
    Point local = item->convertToNodeSpace(location);
    if (Rect(Point(), item->getContentSize()).containsPoint(local)) return item;
  }
  return nullptr;
}

bool Menu::ccTouchBegan(Touch* touch) {
  // One finger at a time: a second touch must not replace the selection that belongs to the first.
  if (m_isTracking) return false;
  for (Node* node = this; node; node = node->getParent()) {
    if (!node->isVisible()) return false;
  }
  m_selectedItem = itemForTouch(touch);
  if (!m_selectedItem) return false;
  m_selectedItem->selected();
  m_isTracking = true;
  return true;
}

void Menu::ccTouchMoved(Touch* touch) {
  MenuItem* current = itemForTouch(touch);
  // Also returns when both are null, so a finger sliding between items changes nothing.
  if (current == m_selectedItem) return;
  if (m_selectedItem) m_selectedItem->unselected();
  m_selectedItem = current;
  if (m_selectedItem) m_selectedItem->selected();
}

void Menu::ccTouchEnded(Touch*) {
  // The item's call-back may remove this menu (the dispatcher keeps it alive
  // through the call), so the state is settled first.
  MenuItem* item = m_selectedItem;
  m_selectedItem = nullptr;
  m_isTracking = false;
  if (item) {
    item->unselected();
    item->activate();
  }
}

void Menu::ccTouchCancelled(Touch*) {
  if (m_selectedItem) m_selectedItem->unselected();
  m_selectedItem = nullptr;
  m_isTracking = false;
}

}  // namespace engine
