#include "sim/HomeScreenSteps.h"

#include <string>

#include "cities/DVAuxiliaryCitySprite.h"
#include "citymap/DVMapLayer.h"
#include "citymap/DVMenu.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Array.h"
#include "host/engine/Director.h"
#include "host/shell/JvmHost.h"
#include "sim/SimDriver.h"

namespace sim {

namespace {

// Half a second of frames: past the menu's 0.3 s fly-out.
constexpr int kMenuFrames = 30;

// The first sprite of the map's list (the order touches are offered in) that
// takes a touch at a window point (y up).
DVBuildingSprite* claimantAt(const engine::Point& point) {
  for (engine::Object* object : *mapLayer->buildingSprites()) {
    auto* sprite = static_cast<DVBuildingSprite*>(object);
    if (sprite->isVisible() && sprite->isTouchInSprite(point)) return sprite;
  }
  return nullptr;
}

// A window point inside the window where `city` is the one that takes the
// touch, searched from its middle outwards on a coarse raster.
bool pointTakenBy(DVBuildingSprite* city, engine::Point& found) {
  const engine::Size window = engine::Director::sharedDirector()->getWinSize();
  const engine::Size size = city->getContentSize();
  const engine::Point middle = city->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
  for (int radius = 0; radius <= 200; radius += 4) {
    for (int dy = -radius; dy <= radius; dy += 4) {
      for (int dx = -radius; dx <= radius; dx += 4) {
        const engine::Point point = middle + engine::Point(static_cast<float>(dx), static_cast<float>(dy));
        const bool inWindow = point.x > 0 && point.y > 0 && point.x < window.width && point.y < window.height;
        if (inWindow && claimantAt(point) == city) {
          found = point;
          return true;
        }
      }
    }
  }
  return false;
}

}  // namespace

StepResult smallAssetClass(SimContext&) {
  shell_host::setAnswer("getSCKARDPath", "32");
  return {StepOutcome::Done, "the shell's getSCKARDPath answers 32"};
}

StepResult tapAuxiliaryCity(SimContext& context) {
  DVBuildingSprite* city = nullptr;
  for (engine::Object* object : *mapLayer->buildingSprites()) {
    if (auto* auxiliary = dynamic_cast<DVAuxiliaryCitySprite*>(object)) city = city ? city : auxiliary;
  }
  if (!city) return {StepOutcome::Failed, "no auxiliary city on the map"};
  engine::Point point;
  // The player first drags the map so that the city comes towards the window's middle.
  const engine::Size window = engine::Director::sharedDirector()->getWinSize();
  const engine::Point from(window.width / 2, window.height / 2);
  const engine::Size size = city->getContentSize();
  const engine::Point travel = from - city->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
  constexpr int kDragSteps = 12;
  touchInView(context.env, "nativeTouchesBegin", from.x, window.height - from.y);
  renderFrame(kFrameTime);
  for (int i = 1; i <= kDragSteps; ++i) {
    const float f = static_cast<float>(i) / kDragSteps;
    touchInView(context.env, "nativeTouchesMove", from.x + travel.x * f, window.height - (from.y + travel.y * f));
    renderFrame(kFrameTime);
  }
  touchInView(context.env, "nativeTouchesEnd", from.x + travel.x, window.height - (from.y + travel.y));
  renderFrame(kFrameTime);

  if (!pointTakenBy(city, point)) return {StepOutcome::Failed, "no point of the window reaches the auxiliary city"};
  const float viewY = window.height - point.y;
  if (!touchInView(context.env, "nativeTouchesBegin", point.x, viewY)) {
    return {StepOutcome::Failed, "nativeTouchesBegin could not be called"};
  }
  renderFrame(kFrameTime);
  touchInView(context.env, "nativeTouchesEnd", point.x, viewY);
  renderFrames(kMenuFrames);
  if (!mapLayer->menu()) return {StepOutcome::Failed, "the tap opened no menu"};
  return {StepOutcome::Done, "tap at (" + std::to_string(static_cast<int>(point.x)) + ", " +
                                 std::to_string(static_cast<int>(viewY)) + "): the auxiliary city's menu is out"};
}

}  // namespace sim
