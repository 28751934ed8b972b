/*
 * Works out where touches, drags and tips land on a map and builds the nodes shown over it. The
 * state stays with the caller: drag and replaceFigure change the last touch and the figure slot
 * through pointers. The window point from touchPoint can feed drag and tipPoint, and the place
 * tipPoint returns suits showTip.
 */
#include "worldmaps/DVRebelMap.h"

#include <algorithm>
#include <cstdarg>

#include "citymap/DVMapHelpers.h"
#include "citymap/DVMenu.h"
#include "host/engine/CallFunc.h"
#include "host/engine/DelayTime.h"
#include "host/engine/Director.h"
#include "host/engine/LabelTTF.h"
#include "host/engine/Sequence.h"
#include "host/engine/Set.h"
#include "host/engine/Touch.h"
#include "officers/DVOfficerSprite.h"
#include "platform/bridge/DVShellCalls.h"

namespace {

constexpr float kTipShiftX = 180;
constexpr float kTipShiftY = 100;
constexpr float kTipShown = 2.5f;
constexpr float kLabelHeight = 30;

// Turns a plain argument list into the va_list that createWithItems takes. The list carries no
// count, so the caller ends it with a null.
DVMenu* menuOf(engine::MenuItem* first, ...) {
  va_list rest;
  va_start(rest, first);
  DVMenu* menu = DVMenu::createWithItems(first, rest);
  va_end(rest);
  return menu;
}

}  // namespace

bool DVRebelMap::touchPoint(engine::Set* touches, engine::Point* point) {
  // On a null or empty set the caller's point stays as it was.
  auto* touch = touches && touches->count() ? static_cast<engine::Touch*>(touches->anyObject()) : nullptr;
  if (!touch) return false;
  *point = engine::Director::sharedDirector()->convertToGL(touch->locationInView());
  return true;
}

bool DVRebelMap::drag(engine::Node* map, engine::Point* lastTouch, const engine::Point& point, float threshold,
                      const engine::Size& window, const engine::Size& picture) {
  // An ignored point does not become the last touch, so a slow finger's small steps add up until
  // they reach the threshold.
  if (distanceBetweenPoints(point, *lastTouch) < threshold) return false;
  engine::Point at = map->getPosition();
  // The test also keeps clamp's lower bound below its upper one. A window 800 wide over a picture
  // of 1000 lets x run from -200 to 0.
  if (window.width < picture.width) {
    at.x = std::clamp(at.x + point.x - lastTouch->x, window.width - picture.width, 0.0f);
  }
  if (window.height < picture.height) {
    at.y = std::clamp(at.y + point.y - lastTouch->y, window.height - picture.height, 0.0f);
  }
  map->setPosition(at);
  *lastTouch = point;
  return true;
}

engine::Point DVRebelMap::tipPoint(const engine::Point& p, float scale) {
  const engine::Size win = engine::Director::sharedDirector()->getWinSize();
  // The side with more room wins and a tie goes left: in a window 800 wide at scale 1, x = 300
  // gives 480 and x = 400 gives 220.
  const float x = p.x < win.width - p.x ? p.x + kTipShiftX * scale : p.x - kTipShiftX * scale;
  const float y = p.y < win.height - p.y ? p.y + kTipShiftY * scale : p.y - kTipShiftY * scale;
  return engine::Point(x, y);
}

bool DVRebelMap::showTip(engine::Node* map, engine::Node* tip, float scale, const engine::Point& at,
                         engine::Object* target, engine::NodeSelector close) {
  if (!tip || !map->getParent()) return false;
  tip->setScale(scale);
  tip->setPosition(at);
  map->getParent()->addChild(tip, kRebelMapTop, kRebelMapTop);
  // The action only calls `close` with the tip; taking the tip off the screen is left to that
  // callback.
  tip->runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(kTipShown),
                                                        engine::CallFuncN::create(target, close)));
  return true;
}

DVMenu* DVRebelMap::openMenu(engine::Node* map, engine::MenuItem* attack, engine::MenuItem* stratagem,
                             const engine::Point& point, float scale) {
  playEffectJNI();
  DVMenu* menu = menuOf(attack, stratagem, nullptr);
  menu->setPosition(point);
  map->addChild(menu, kRebelMapTop);
  menu->setScale(scale);
  return menu;
}

engine::LabelTTF* DVRebelMap::cityLabel(const std::string& name, long long level, float boxWidth) {
  engine::LabelTTF* label =
      engine::LabelTTF::textLabelWithRenderFlags(name + " " + std::to_string(level) + "级", engine::Size(boxWidth, kLabelHeight),
                                                 engine::TextAlignment::Center, "ArialRoundedMTBold", 17, false, 0);
  label->setColor(engine::Color3B{0, 0, 0});
  return label;
}

DVOfficerSprite* DVRebelMap::replaceFigure(engine::Node* map, DVOfficerSprite** slot,
                                           const dorva_model::Officer& officer, const engine::Point& at, float scale) {
  // A city has one figure: a new enemy replaces the old one.
  removeFigure(slot);
  // The old figure is already gone here, so a failed build leaves the city without one.
  DVOfficerSprite* figure = DVOfficerSprite::create(officer, false);
  if (!figure) return nullptr;
  *slot = figure;
  map->addChild(figure, kRebelMapTop);
  figure->setPosition(at);
  figure->setScale(scale);
  return figure;
}

// Emptying the slot keeps a second call from reaching a figure that may already be deleted.
void DVRebelMap::removeFigure(DVOfficerSprite** slot) {
  if (*slot) (*slot)->removeFromParentAndCleanup(true);
  *slot = nullptr;
}
