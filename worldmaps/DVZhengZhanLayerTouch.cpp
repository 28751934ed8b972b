// DVZhengZhanLayer: touches, the city menu and the long press.
#include <android/log.h>

#include "citymap/DVDataDictionaries.h"
#include "citymap/DVMapHelpers.h"
#include "citymap/DVMenu.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Array.h"
#include "host/engine/CallFunc.h"
#include "host/engine/DelayTime.h"
#include "host/engine/Sequence.h"
#include "host/engine/Director.h"
#include "host/engine/MenuItemImage.h"
#include "host/engine/Set.h"
#include "host/engine/Sprite.h"
#include "host/engine/Touch.h"
#include "model/ModelGlobals.h"
#include "platform/bridge/DVShellCalls.h"
#include "worldmaps/CityInfo.h"
#include "worldmaps/DVRebelMap.h"
#include "worldmaps/DVZhengZhanLayer.h"

namespace {

constexpr float kLongPressDelay = 0.8f;
constexpr float kDragThreshold = 15;
constexpr float kMenuLifetime = 3.5f;
// In seconds, nearly three hours: in practice the first menu stays until a touch or an action
// closes it.
constexpr float kFirstMenuLifetime = 10000;  // before the first victory
constexpr float kMenuScale = 0.8f;
constexpr float kMenuRise = 80;

}  // namespace

// Besides returning the city, it replaces m_touchedCity, which is null after a miss. The point is
// converted first because dragging moves the layer under the screen. Where towns overlap, the
// first in the list wins.
CityInfo* DVZhengZhanLayer::getTouchSprite(const engine::Point& point) {
  m_touchedCity = nullptr;
  const engine::Point local = convertToNodeSpace(point);
  for (engine::Object* object : *m_cities) {
    auto* city = static_cast<CityInfo*>(object);
    if (!city->town || !city->town->isVisible() || city->state == kCityLocked) continue;
    const engine::Size size = city->town->getContentSize();
    const float w = size.width * city->town->getScaleX();
    const float h = size.height * city->town->getScaleY();
    const engine::Point at = city->town->getPosition();
    // The town's position is taken as the middle of its scaled picture, edges included. A town of
    // 80 by 60 at (300, 200) with scale 0.5 is hit for x from 280 to 320 and y from 185 to 215.
    if (local.x >= at.x - w / 2 && local.x <= at.x + w / 2 && local.y >= at.y - h / 2 && local.y <= at.y + h / 2) {
      m_touchedCity = city;
      return city;
    }
  }
  return nullptr;
}

void DVZhengZhanLayer::ccTouchesBegan(engine::Set* touches) {
  engine::Point point;
  if (!DVRebelMap::touchPoint(touches, &point)) return;
  if (m_menu) closeMenu();
  if (engine::Node* guide = getChildByTag(kZhengZhanGuideTag)) guide->setIsVisible(false);
  // Cleared for every new touch, since timerLongClick does nothing while it is set.
  m_longPressFired = false;
  if (m_tipShown) closeTipPanl(m_tip);
  m_lastTouch = point;
  if (CityInfo* city = getTouchSprite(point)) {
    // Stored now because timerLongClick receives no touch point when it fires.
    m_tipPosition = getLongClickPoint(point);
    schedule(engine::selector(&DVZhengZhanLayer::timerLongClick), kLongPressDelay);
    setHighLight(city, true);
    m_tap = true;
  }
}

void DVZhengZhanLayer::ccTouchesMoved(engine::Set* touches) {
  engine::Point point;
  if (!DVRebelMap::touchPoint(touches, &point)) return;
  // Until drag reports a real movement the touch still counts as a tap, so a slightly shaking
  // finger can open the menu.
  if (!DVRebelMap::drag(this, &m_lastTouch, point, kDragThreshold, m_windowSize, m_pictureSize)) return;
  m_tap = false;
  if (m_touchedCity) setHighLight(m_touchedCity, false);
  // Forgetting the city also disarms the long press: timerLongClick returns at once without one.
  // The highlight has to be taken off before, while the record is still known.
  m_touchedCity = nullptr;
}

void DVZhengZhanLayer::ccTouchesEnded(engine::Set* touches) {
  if (!m_longPressFired) stopLongPress();
  engine::Point point;
  if (!DVRebelMap::touchPoint(touches, &point) || !m_tap) return;
  if (CityInfo* city = getTouchSprite(point)) {
    setHighLight(city, false);
    // After a long press the tip is up, so lifting the finger opens no menu and the tip stays
    // until it is closed.
    if (!m_tipShown) handelEvent(city);
  }
}

void DVZhengZhanLayer::ccTouchesCancelled(engine::Set*) {
  // A cancelled touch ends like any other: no long press follows it.
  stopLongPress();
  if (m_touchedCity) setHighLight(m_touchedCity, false);
  m_touchedCity = nullptr;
  m_tap = false;
}

void DVZhengZhanLayer::stopLongPress() { unschedule(engine::selector(&DVZhengZhanLayer::timerLongClick)); }

void DVZhengZhanLayer::handelEvent(CityInfo* city) {
  if (!city || city->state == kCityLocked || !city->town) return;
  const engine::Point at = city->town->getPosition();
  // The rise follows the resolution: with mulResolution 0.5, a town at y 200 gets its menu at y
  // 240.
  openMenu(engine::Point(at.x, at.y + kMenuRise * mulResolution));
  // The menu's actions read this id later, so it must name the city the menu was opened for.
  m_selectedCity = city->id;
  if (city->id == 1) showMainGuideJNI();
}

void DVZhengZhanLayer::openMenu(const engine::Point& point) {
  // Keeps at most one menu open, and also ends the timer and the delayed close left by the
  // previous one.
  if (m_menu) closeMenu();
  engine::MenuItem* attack = engine::MenuItemImage::create("menu/TaoFaButton.png", "menu/TaoFaButton2.png", this,
                                                           engine::selector(&DVZhengZhanLayer::callTaoFa));
  engine::MenuItem* stratagem = engine::MenuItemImage::create("menu/JiMouButton.png", "menu/JiMouButton2.png", this,
                                                              engine::selector(&DVZhengZhanLayer::callJiMou));
  m_menu = DVRebelMap::openMenu(this, attack, stratagem, point, kMenuScale);
  isNewGuideJNI();  // the shell's answer does not change the delay
  schedule(engine::selector(&DVZhengZhanLayer::timer), progress() == 0 ? kFirstMenuLifetime : kMenuLifetime);
}

bool DVZhengZhanLayer::closeMenu() {
  unschedule(engine::selector(&DVZhengZhanLayer::timer));
  // Cancels the two-second close that callTaoFa may have started, which could otherwise shut a
  // menu opened later. It stops whatever else the layer itself runs, so lasting animations belong
  // on child nodes.
  stopAllActions();
  if (m_menu) {
    DVMenu* menu = m_menu;
    // The field is cleared before the removal, so it never points at a menu already taken off the
    // layer.
    m_menu = nullptr;
    menu->removeFromParentAndCleanup(true);
  }
  return true;
}

void DVZhengZhanLayer::timer(float) { closeMenu(); }

void DVZhengZhanLayer::callTaoFa(engine::Object*) {
  showTaoFaDialogJNI(m_selectedCity, itemDictionaryHandle(), officerDictionaryHandle());
  // The menu stays for two more seconds after the dialog is requested. A touch before that closes
  // it through ccTouchesBegan and drops this delay.
  runAction(engine::Sequence::createWithTwoActions(
      engine::DelayTime::create(2), engine::CallFunc::create(this, engine::selector(&DVZhengZhanLayer::menuDelayEnded))));
}

void DVZhengZhanLayer::menuDelayEnded() { closeMenu(); }

void DVZhengZhanLayer::callJiMou(engine::Object*) {
  // The selected city's own record, found by id: the touched one may be gone.
  const CityInfo* city = cityWithId(m_selectedCity);
  const dorva_model::Officer none;
  // A city that is no longer in the list is sent as one without a figure, together with an empty
  // officer.
  TreasureDialogJNI(m_selectedCity, city && city->figure ? 1 : 0, -1, -1, city ? city->officer : none, "z",
                    currentUser);
}

engine::Point DVZhengZhanLayer::getLongClickPoint(const engine::Point& p) const {
  return DVRebelMap::tipPoint(p, mulResolution);
}

// The node passed in is ignored and m_tip is used instead. A second call finds the flag down and
// removes nothing.
void DVZhengZhanLayer::closeTipPanl(engine::Node*) {
  if (m_tipShown && m_tip) m_tip->removeFromParentAndCleanup(true);
  m_tip = nullptr;
  m_tipShown = false;
}
