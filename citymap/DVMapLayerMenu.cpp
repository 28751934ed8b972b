// DVMapLayer: the one context menu that can be open on the map.
#include <android/log.h>

#include <climits>
#include <cstdarg>

#include "citymap/DVMapLayer.h"
#include "citymap/DVMenu.h"
#include "platform/bridge/DVShellCalls.h"

namespace {

const char* const kTag = "maplayer";

// Above every city, building and animal.
constexpr int kMenuZOrder = INT_MAX;
constexpr float kMenuLifetime = 3.5f;
// While the new-player guide runs, the menu stays until it is closed.
constexpr float kGuideMenuLifetime = 1000000.0f;

}  // namespace

void DVMapLayer::openMenu(const engine::Point& point, engine::MenuItem* first, ...) {
  if (menu_) closeMenu();
  if (!first) {
    __android_log_print(ANDROID_LOG_WARN, kTag, "openMenu without items");
    return;
  }

  // The map's child list is the menu's only owner.
  va_list rest;
  va_start(rest, first);
  menu_ = DVMenu::createWithItems(first, rest);
  va_end(rest);
  menu_->setPosition(point);
  addChild(menu_, kMenuZOrder);

  schedule(engine::selector(&DVMapLayer::timer), isNewGuideJNI() ? kGuideMenuLifetime : kMenuLifetime);
}

void DVMapLayer::closeMenu() {
  unschedule(engine::selector(&DVMapLayer::timer));
  stopAllActions();
  if (!menu_) return;
  DVMenu* menu = menu_;
  menu_ = nullptr;
  menu->removeFromParentAndCleanup(true);
}

void DVMapLayer::timer(float) { closeMenu(); }
