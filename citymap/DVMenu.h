// The context menu of a city or building on the map: one button per action
// that the tapped sprite offers. When it enters the scene its buttons fly
// out from just below the menu's point into a low arc, and it keeps its size
// on screen whatever the city map's zoom.
//
// The map layer that shows it is its only owner (a child); see
// DVMapLayer::openMenu.
//
// Thread: rendering thread only.
#pragma once

#include <cstdarg>

#include "host/engine/Geometry.h"
#include "host/engine/Menu.h"

class DVMenu : public engine::Menu {
 public:
  // The items, ended by a null pointer (the list the sprites hand over).
  static DVMenu* createWithItems(engine::MenuItem* first, va_list rest);

  void onEnter() override;

  // Where item `index` stands once the fly-out is over: a row centred on the
  // menu's point, each item overlapping its neighbour by 5 units, rising by
  // 32 units a step toward its middle. (0, 0) for a menu without items.
  engine::Point getItemPosition(int index) const;
};
