// DVTaofaMapLayer: touches, the city menu and the long press.
#include "cities/DVTaofaTipSprite.h"
#include "citymap/DVDataDictionaries.h"
#include "citymap/DVMenu.h"
#include "host/engine/MenuItemSprite.h"
#include "host/engine/Sprite.h"
#include "model/ModelGlobals.h"
#include "platform/bridge/DVShellCalls.h"
#include "worldmaps/DVRebelMap.h"
#include "worldmaps/DVTaofaMapLayer.h"

namespace {

constexpr float kLongPressDelay = 0.8f;
constexpr float kDragThreshold = 10;
constexpr float kMenuLifetime = 3.5f;
constexpr float kMenuScale = 1.0f;
constexpr float kMenuRise = 80;
constexpr float kTipScale = 0.8f;
constexpr float kTipShiftScale = 1;  // the crusade's tip offsets are plain points
constexpr int kExtraProvisions = 4;  // an attack on city n costs n + 4

engine::MenuItem* frameItem(const char* normal, const char* pressed, engine::Object* target,
                            engine::ObjectSelector selector) {
  return engine::MenuItemSprite::create(engine::Sprite::spriteWithSpriteFrameName(normal),
                                        engine::Sprite::spriteWithSpriteFrameName(pressed), target, selector);
}

}  // namespace

// Tests the cities in id order, so the lower id wins where two overlap. The point is converted
// into the sprite's own space, which accounts for the layer's centring and dragging. A miss leaves
// the former selection in place.
engine::Sprite* DVTaofaMapLayer::getTouchableSpriteOnPoint(const engine::Point& point) {
  for (int n = 1; n <= kTaofaCities; ++n) {
    engine::Sprite* city = m_cities[n - 1];
    if (!city) continue;
    const engine::Point local = city->convertToNodeSpace(point);
    const engine::Size size = city->getContentSize();
    if (local.x >= 0 && local.x <= size.width && local.y >= 0 && local.y <= size.height) {
      m_selectedCity = n;
      return city;
    }
  }
  return nullptr;
}

void DVTaofaMapLayer::ccTouchesBegan(engine::Set* touches) {
  engine::Point point;
  if (!DVRebelMap::touchPoint(touches, &point)) return;
  // Closing the menu also stops its countdown. The same touch then goes on and may press a city.
  if (m_menu) closeMenu();
  m_longPressFired = false;
  if (m_tipShown) closeTipPanl(m_tip);
  m_pressedCity = nullptr;
  m_lastTouch = point;
  if (engine::Sprite* city = getTouchableSpriteOnPoint(point)) {
    m_pressedCity = city;
    m_longPressCity = city;
    m_tipPosition = getLongClickPoint(point);
    // schedule repeats at this interval, so timerLongClick has to unschedule itself to fire once.
    schedule(engine::selector(&DVTaofaMapLayer::timerLongClick), kLongPressDelay);
    setHighlight(city);
  }
  // Holds until a drag is recognised, even for a touch that began on no city.
  m_tap = true;
}

void DVTaofaMapLayer::ccTouchesMoved(engine::Set* touches) {
  engine::Point point;
  if (!DVRebelMap::touchPoint(touches, &point)) return;
  const engine::Size picture(kTaofaMapWidth, kTaofaMapHeight);
  // Until drag reports a move, the touch still counts as a tap. m_lastTouch is handed over by
  // address so that the next step can be measured from it.
  if (!DVRebelMap::drag(this, &m_lastTouch, point, kDragThreshold, m_windowSize, picture)) return;
  m_tap = false;
  // The long-press city stays armed: a finger that drags and rests still shows the tip.
  if (m_pressedCity) setNormal(m_pressedCity);
  m_pressedCity = nullptr;
}

void DVTaofaMapLayer::ccTouchesEnded(engine::Set* touches) {
  // Disarmed before the point is checked, so the timer cannot fire after the finger is up even if
  // the touch set gives no point.
  if (!m_longPressFired && m_longPressCity) stopLongPress();
  m_longPressCity = nullptr;
  engine::Point point;
  if (!DVRebelMap::touchPoint(touches, &point) || !m_tap) return;
  // The city is looked up again at the release point, and this updates m_selectedCity. A slide too
  // short to be a drag, from city 3 onto city 4, therefore opens the menu for city 4.
  if (engine::Sprite* city = getTouchableSpriteOnPoint(point)) {
    setNormal(city);
    if (!m_longPressFired) handleTapEvent(city);
  }
}

void DVTaofaMapLayer::ccTouchesCancelled(engine::Set*) {
  // A cancelled touch ends like any other: no tip follows it.
  stopLongPress();
  m_longPressCity = nullptr;
}

void DVTaofaMapLayer::stopLongPress() { unschedule(engine::selector(&DVTaofaMapLayer::timerLongClick)); }

void DVTaofaMapLayer::handleTapEvent(engine::Sprite* city) {
  // A locked city has no menu. The tag is the id given in buildCities.
  if (!city || !isOpen(city->getTag())) return;
  const engine::Point at = city->getPosition();
  // The city's position serves unchanged for the menu, because the batch sits at the layer's
  // origin.
  openMenu(engine::Point(at.x, at.y + kMenuRise));
}

void DVTaofaMapLayer::openMenu(const engine::Point& point) {
  if (m_menu) closeMenu();
  m_menu = DVRebelMap::openMenu(
      this, frameItem("TaoFaButton.png", "TaoFaButton2.png", this, engine::selector(&DVTaofaMapLayer::taofa)),
      frameItem("JiMouButton.png", "JiMouButton2.png", this, engine::selector(&DVTaofaMapLayer::jimou)), point,
      kMenuScale);
  // openMenu and closeMenu start and stop this countdown as a pair, so a menu left alone closes
  // after 3.5 s.
  schedule(engine::selector(&DVTaofaMapLayer::timer), kMenuLifetime);
}

bool DVTaofaMapLayer::closeMenu() {
  // Unscheduled even when no menu is open. When the timer itself calls this, it keeps it from
  // firing again.
  unschedule(engine::selector(&DVTaofaMapLayer::timer));
  if (m_menu) {
    DVMenu* menu = m_menu;
    m_menu = nullptr;
    menu->removeFromParentAndCleanup(true);
  }
  return true;
}

void DVTaofaMapLayer::timer(float) { closeMenu(); }

void DVTaofaMapLayer::taofa(engine::Object*) {
  // City 10 costs 14: with 13 provisions the player gets the alert, with 14 the dialog opens. The
  // provisions are those of the last successful reply.
  const int needed = m_selectedCity + kExtraProvisions;
  if (m_provisions < needed) {
    showAlertDialogResponseJNI("", ("粮饷不足，所需粮饷" + std::to_string(needed)).c_str());
    return;
  }
  showTaoFaDialogJNI(m_selectedCity, itemDictionaryHandle(), officerDictionaryHandle());
}

void DVTaofaMapLayer::jimou(engine::Object*) {
  // The selected city's own enemy (an empty record and flag 0 without one).
  TreasureDialogJNI(m_selectedCity, figure(m_selectedCity) ? 1 : 0, -1, -1, cityOfficer(m_selectedCity), "z",
                    currentUser);
}

engine::Point DVTaofaMapLayer::getLongClickPoint(const engine::Point& point) const {
  return DVRebelMap::tipPoint(point, kTipShiftScale);
}

void DVTaofaMapLayer::timerLongClick(float) {
  stopLongPress();
  // The finger may have been lifted, or this press may already have fired.
  if (m_longPressFired || !m_longPressCity) return;
  // Set before the tip is made, so the release that follows opens no menu even if no tip could be
  // shown.
  m_longPressFired = true;
  DVTaofaTipSprite* tip = DVTaofaTipSprite::initWithTaofaTip(cityName(m_selectedCity).c_str(), m_selectedCity);
  // The position was worked out from the touch-down point and is not changed by a drag. On failure
  // m_tip and m_tipShown keep their cleared state.
  if (!DVRebelMap::showTip(this, tip, kTipScale, m_tipPosition, this,
                           engine::selector(&DVTaofaMapLayer::closeTipPanl))) {
    return;
  }
  m_tip = tip;
  m_tipShown = true;
}

// Reached from the tip's own timeout and from the next touch. The flag and the pointer make a
// repeated call harmless, and the node passed in is not used.
void DVTaofaMapLayer::closeTipPanl(engine::Node*) {
  if (m_tipShown && m_tip) m_tip->removeFromParentAndCleanup(true);
  m_tip = nullptr;
  m_tipShown = false;
}

engine::Node* DVTaofaMapLayer::tip() const { return m_tipShown ? m_tip : nullptr; }
