#include "citymap/DVMenu.h"

#include "citymap/DVMapLayer.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/MenuItem.h"
#include "host/engine/MoveTo.h"

namespace {

// The items start just below the menu's point and fly out in 0.3 s.
const engine::Point kFlyOutStart(0, -64);
constexpr float kFlyOutDuration = 0.3f;
constexpr float kItemOverlap = 5;
constexpr float kArcStep = 32;

}  // namespace

DVMenu* DVMenu::createWithItems(engine::MenuItem* first, va_list rest) {
  auto* menu = new DVMenu();
  menu->initWithItems(first, rest);
  menu->autorelease();
  return menu;
}

void DVMenu::onEnter() {
  engine::Menu::onEnter();

  // The buttons fly out into their arc.
  const std::vector<engine::Node*>& items = getChildren();
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i]->setPosition(kFlyOutStart);
    items[i]->runAction(engine::MoveTo::create(kFlyOutDuration, getItemPosition(static_cast<int>(i))));
  }

  // The same size on screen at any zoom of the city map.
  setAnchorPoint(engine::Point(0, 0));
  const DVMapLayer* map = DVRootLayer::getMapLayer();
  const float zoom = map ? map->getScale() : 1;
  setScale(zoom != 0 ? 1 / zoom : 1);
}

engine::Point DVMenu::getItemPosition(int index) const {
  const std::vector<engine::Node*>& items = getChildren();
  const int count = static_cast<int>(items.size());
  if (count == 0) return engine::Point(0, 0);
  const float width = items[0]->getContentSize().width;
  const float x = -(count * width - kItemOverlap * (count - 1)) / 2 + width / 2 + index * (width - kItemOverlap);
  const float y = kArcStep * (index < count / 2 ? index : count - 1 - index);
  return engine::Point(x, y);
}
