// DVMapLayer: what the map does with the player's finger; build mode's own
// steps are in DVMapLayerBuildMode.cpp.
#include <android/log.h>

#include "cities/DVBuildingSprite.h"
#include "citymap/DVMapHelpers.h"
#include "citymap/DVMapLayer.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Array.h"
#include "host/engine/Director.h"
#include "host/engine/Set.h"
#include "host/engine/Touch.h"

namespace {

// A finger that travels this far from where it began pans the map.
constexpr float kTapDistance = 10;
const engine::Point kNoTouch(-1, -1);

// Screen classes whose map may be pulled a little past its edge.
bool isWideScreen() { return intSolu > 0 && intSolu != 48; }

// One axis of a pan: past the near edge the map snaps back (on a wide screen
// only beyond 30, to 0 on class 96 and to 80 on the others), and it never
// shows beyond its far edge.
float clampPanAxis(float value, float window, float map) {
  if (isWideScreen() && value > 30) {
    value = intSolu == 96 ? 0 : 80;
  } else if (value > 0) {
    value = 0;
  }
  if (window - value > map) value = window - map;
  return value;
}

engine::Point screenPoint(const engine::Touch* touch) {
  return engine::Director::sharedDirector()->convertToGL(touch->locationInView());
}

engine::Touch* onlyTouch(engine::Set* touches) {
  if (!touches || touches->count() != 1) return nullptr;
  return static_cast<engine::Touch*>(touches->anyObject());
}

bool isEmpty(const engine::Set* touches) { return !touches || touches->count() == 0; }

// Two fingers lifted or cancelled together only reset the touch.
bool isTwoFingers(const engine::Set* touches) { return touches->count() == 2; }

// A call into the sprite that may drop the map's last reference to it.
template <typename Call>
void callSprite(DVBuildingSprite* sprite, Call call) {
  sprite->retain();
  call(sprite);
  sprite->release();
}

}  // namespace

void DVMapLayer::ccTouchesBegan(engine::Set* touches) {
  if (isEmpty(touches)) return;
  if (menu_) closeMenu();
  engine::Touch* touch = onlyTouch(touches);
  if (!touch) return;

  // Only the sprite that takes this touch sees the rest of it.
  cancelTouchTarget(touch);
  isTap_ = true;
  touchStartPoint_ = screenPoint(touch);
  // Every touch starts without a hunt; one on an animal is nothing else.
  hitAnimalType_ = -1;
  if (touchesAnimal(touchStartPoint_)) return;
  dragging_ = false;
  if (buildMode_) {
    beginBuildTouch();
  } else {
    touchTarget_ = offerTouch(touch);
  }
}

void DVMapLayer::ccTouchesMoved(engine::Set* touches) {
  engine::Touch* touch = onlyTouch(touches);
  if (!touch || isHunting()) return;

  // Still a tap while the finger stays near its start.
  const engine::Point point = screenPoint(touch);
  if (distanceBetweenPoints(touchStartPoint_, point) < kTapDistance) return;
  isTap_ = false;
  touchPoint_ = point;
  if (touchStartPoint_.x == kNoTouch.x) touchStartPoint_ = point;

  // A drag of the selected building follows the finger's whole travel; the
  // map stays.
  if (buildMode_ && dragging_ && selectedBuilding_) {
    dragSelectedBuilding(point);
    return;
  }
  if (touchTarget_) callSprite(touchTarget_, [touch](DVBuildingSprite* sprite) { sprite->ccTouchMoved(touch); });
  panBy(point - touchStartPoint_);
  touchStartPoint_ = point;
}

void DVMapLayer::ccTouchesEnded(engine::Set* touches) {
  if (isEmpty(touches)) return;
  auto* touch = static_cast<engine::Touch*>(touches->anyObject());
  if (isTwoFingers(touches)) {
    // Two fingers end a hunt without hunting.
    hitAnimalType_ = -1;
    cancelTouchTarget(touch);
  } else if (isHunting()) {
    handleTapEvent();
  } else if (buildMode_) {
    if (isTap_) buildModeTap(screenPoint(touch));
  } else if (DVBuildingSprite* target = touchTarget_) {
    touchTarget_ = nullptr;
    callSprite(target, [touch](DVBuildingSprite* sprite) { sprite->ccTouchEnded(touch); });
  }
  touchStartPoint_ = kNoTouch;
}

void DVMapLayer::ccTouchesCancelled(engine::Set* touches) {
  if (isEmpty(touches)) return;
  // A cancelled touch ends a hunt without hunting.
  hitAnimalType_ = -1;
  cancelTouchTarget(static_cast<engine::Touch*>(touches->anyObject()));
  touchStartPoint_ = kNoTouch;
}

void DVMapLayer::setIsTouchEnabled(bool enabled) {
  for (engine::Object* object : *buildingSprites_) {
    auto* sprite = static_cast<DVBuildingSprite*>(object);
    if (sprite->needTouch()) sprite->setIsTouchEnabled(enabled);
  }
  engine::Layer::setIsTouchEnabled(enabled);
}

DVBuildingSprite* DVMapLayer::offerTouch(engine::Touch* touch) {
  for (unsigned i = 0; i < buildingSprites_->count(); ++i) {
    auto* sprite = static_cast<DVBuildingSprite*>(buildingSprites_->objectAtIndex(i));
    if (sprite->isVisible() && sprite->isTouchEnabled() && sprite->ccTouchBegan(touch)) return sprite;
  }
  return nullptr;
}

void DVMapLayer::cancelTouchTarget(engine::Touch* touch) {
  DVBuildingSprite* target = touchTarget_;
  if (!target) return;
  touchTarget_ = nullptr;
  callSprite(target, [touch](DVBuildingSprite* sprite) { sprite->ccTouchCancelled(touch); });
}

void DVMapLayer::panBy(const engine::Point& travel) {
  const engine::Point target = getPosition() + travel;
  setPosition(engine::Point(clampPanAxis(target.x, winSize_.width, mapSize_.width),
                            clampPanAxis(target.y, winSize_.height, mapSize_.height)));
}
