/*
 * Turns sprites of the city map into window points and window points into touches. Searches walk
 * the map's sprite list in its own order, so the first match wins. Points stay y up throughout and
 * are flipped against the window's height just before they reach the touch natives.
 */
#include "sim/MapTouches.h"

#include "cities/DVBuildingSprite.h"
#include "citymap/DVMapLayer.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Array.h"
#include "host/engine/Director.h"
#include "sim/SimDriver.h"

namespace sim {

namespace {

constexpr int kDragSteps = 12;

engine::Point windowMiddle() {
  const engine::Size window = engine::Director::sharedDirector()->getWinSize();
  return engine::Point(window.width / 2, window.height / 2);
}

}  // namespace

// Invisible sprites are passed over, so they never hide the one behind them.
DVBuildingSprite* claimantAt(const engine::Point& point) {
  for (engine::Object* object : *mapLayer->buildingSprites()) {
    auto* sprite = static_cast<DVBuildingSprite*>(object);
    if (sprite->isVisible() && sprite->isTouchInSprite(point)) return sprite;
  }
  return nullptr;
}

bool pointTakenBy(DVBuildingSprite* sprite, engine::Point& found) {
  return pointTakenBy(sprite, windowMiddleOf(sprite), found);
}

bool pointTakenBy(DVBuildingSprite* sprite, const engine::Point& start, engine::Point& found) {
  const engine::Size window = engine::Director::sharedDirector()->getWinSize();
  // Each round scans a whole square again, 4 points wider on every side, so a hit comes from the
  // smallest square that has one. Radius 4 tries nine points, from (-4, -4) to (4, 4) around the
  // start. Beyond 200 points the search gives up and leaves `found` untouched.
  for (int radius = 0; radius <= 200; radius += 4) {
    for (int dy = -radius; dy <= radius; dy += 4) {
      for (int dx = -radius; dx <= radius; dx += 4) {
        const engine::Point point = start + engine::Point(static_cast<float>(dx), static_cast<float>(dy));
        const bool inWindow = point.x > 0 && point.y > 0 && point.x < window.width && point.y < window.height;
        if (inWindow && claimantAt(point) == sprite) {
          found = point;
          return true;
        }
      }
    }
  }
  return false;
}

void dragMap(SimContext& context, const engine::Point& travel) {
  const float height = engine::Director::sharedDirector()->getWinSize().height;
  const engine::Point from = windowMiddle();
  touchInView(context.env, "nativeTouchesBegin", from.x, height - from.y);
  renderFrame(kFrameTime);
  // Each move is computed from the starting point, so rounding does not add up, and the last one
  // has f = 1, the full travel. A travel of (120, 0) moves 10 points per frame.
  for (int i = 1; i <= kDragSteps; ++i) {
    const float f = static_cast<float>(i) / kDragSteps;
    touchInView(context.env, "nativeTouchesMove", from.x + travel.x * f, height - (from.y + travel.y * f));
    renderFrame(kFrameTime);
  }
  touchInView(context.env, "nativeTouchesEnd", from.x + travel.x, height - (from.y + travel.y));
  renderFrame(kFrameTime);
}

// In a window of 960 by 640, the point (300, 200) gives (180, 120).
engine::Point travelToMiddle(const engine::Point& point) { return windowMiddle() - point; }

DVBuildingSprite* mapSpriteWithItemId(int itemId) {
  for (engine::Object* object : *mapLayer->buildingSprites()) {
    auto* sprite = static_cast<DVBuildingSprite*>(object);
    if (sprite->getItemId() == itemId) return sprite;
  }
  return nullptr;
}

engine::Point windowMiddleOf(DVBuildingSprite* sprite) {
  const engine::Size size = sprite->getContentSize();
  return sprite->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
}

bool touchAtWindowPoint(SimContext& context, const char* method, const engine::Point& point, float dt) {
  const bool ok =
      touchInView(context.env, method, point.x, engine::Director::sharedDirector()->getWinSize().height - point.y);
  // The frame runs even when the native could not be called.
  renderFrame(dt);
  return ok;
}

// The casts cut toward zero: (12.9, 7.2) reads "(12, 7)".
std::string pointText(const engine::Point& point) {
  return "(" + std::to_string(static_cast<int>(point.x)) + ", " + std::to_string(static_cast<int>(point.y)) + ")";
}

}  // namespace sim
