// A window-sized layer of menu items. It takes single touches ahead of the
// layers (kMenuTouchPriority, swallowing) but claims only a touch that
// begins on an enabled, visible item, so a touch beside its items reaches
// the layers below; a menu that is hidden, or inside a hidden node, takes
// nothing. The item under the finger is selected; lifting the finger on it
// activates it. Items are placed relative to the menu's origin, which
// stands at the centre of the window until the menu is moved.
#pragma once

#include <cstdarg>

#include "host/engine/Layer.h"

namespace engine {

class Array;
class MenuItem;

class Menu : public Layer {
 public:
  // The items, ended by a null pointer.
  static Menu* create(MenuItem* first, ...);
  static Menu* createWithArray(Array* items);

  bool init() override;
  bool initWithItems(MenuItem* first, va_list rest);
  bool initWithArray(Array* items);

  MenuItem* getSelectedItem() const { return m_selectedItem; }

  void registerWithTouchDispatcher() override;
  void onExit() override;
  bool ccTouchBegan(Touch* touch) override;
  void ccTouchMoved(Touch* touch) override;
  void ccTouchEnded(Touch* touch) override;
  void ccTouchCancelled(Touch* touch) override;

 private:
  // The topmost enabled, visible item under the touch, or null.
  MenuItem* itemForTouch(Touch* touch);

  MenuItem* m_selectedItem = nullptr;  // a child, while a touch is tracked
  bool m_isTracking = false;
};

}  // namespace engine
