// DVRoomMapLayer: the finger on the map, the stronghold menu and the tip.
#include <android/log.h>

#include <climits>
#include <cstdarg>

#include "citymap/DVDataDictionaries.h"
#include "citymap/DVMenu.h"
#include "host/engine/CallFunc.h"
#include "host/engine/DelayTime.h"
#include "host/engine/MenuItemSprite.h"
#include "host/engine/Scheduler.h"
#include "host/engine/Sequence.h"
#include "host/engine/Sprite.h"
#include "host/engine/SpriteFrameCache.h"
#include "model/ModelGlobals.h"
#include "platform/bridge/DVShellCalls.h"
#include "worldmaps/DVRoomMapLayer.h"

namespace {

constexpr float kLongPressDelay = 0.5f;
// The shell's message panel opens on this page.
constexpr int kMessagePanelPage = 112;
constexpr float kMenuLifetime = 3.5f;
constexpr float kTipLifetime = 2.5f;
constexpr float kTipScale = 0.8f;
// The menu and the tip are added at this z so that they draw above the layer's other children. The
// tip also gets the value as its tag.
constexpr int kTopZ = INT_MAX;

// Tags 100 to 107 are strongholds. A null sprite counts as tag -1 and so fails the range test,
// which lets callers pass m_touchedSprite unchecked.
bool isStronghold(const engine::Sprite* sprite) {
  const int tag = sprite ? sprite->getTag() : -1;
  return tag >= kFirstStrongholdTag && tag < kFirstStrongholdTag + kStrongholdCount;
}

// Wraps the variable arguments for createWithItems, which takes a va_list. The caller ends the
// list with a null, as openMenu does.
DVMenu* menuOf(engine::MenuItem* item, ...) {
  va_list rest;
  va_start(rest, item);
  DVMenu* menu = DVMenu::createWithItems(item, rest);
  va_end(rest);
  return menu;
}

}  // namespace

// --- Touches ---

bool DVRoomMapLayer::touchDown(const engine::Point& point) {
  closeMenu();
  m_tipShown = false;
  closeTipPanl();
  cancelLongPress();
  engine::Sprite* hit = getSpriteOnPoint(point);
  if (!hit) return false;
  m_touchedSprite = hit;
  setHighLight(hit, true);
  // The long press is armed for a stronghold, and then only if the current stronghold has a
  // figure.
  if (isStronghold(hit) && m_figures[m_currentStronghold]) {
    m_longClickPoint = getLongClickPoint(point);
    engine::Scheduler::sharedScheduler()->scheduleSelector(engine::selector(&DVRoomMapLayer::timerLongClick), this,
                                                           kLongPressDelay, !isRunning(), false);
  }
  return true;
}

void DVRoomMapLayer::touchMove(const engine::Point& point) {
  if (!m_touchedSprite) return;
  // A move before the tip appears disarms the long press. The touch itself stays alive and can
  // still end as a tap.
  if (!m_tipShown && isStronghold(m_touchedSprite)) cancelLongPress();
  engine::Sprite* hit = getSpriteOnPoint(point);
  // Sliding onto another sprite takes the light off the touched one, and sliding back restores it.
  // Over empty ground the look stays as it was.
  if (hit) setHighLight(m_touchedSprite, hit == m_touchedSprite);
}

void DVRoomMapLayer::touchUp(const engine::Point& point) {
  if (!m_touchedSprite) return;
  if (!m_tipShown && isStronghold(m_touchedSprite)) cancelLongPress();
  engine::Sprite* hit = getSpriteOnPoint(point);
  engine::Sprite* touched = m_touchedSprite;
  // Cleared before the event is handled, so whatever the event starts already finds the touch
  // finished.
  m_touchedSprite = nullptr;
  setHighLight(touched, false);
  // A tap must end on the sprite it began on. Once the long press has fired, the release opens
  // nothing.
  if (hit == touched && !m_tipShown) handelEvent(touched);
}

void DVRoomMapLayer::handelEvent(engine::Sprite* sprite) {
  const int tag = sprite->getTag();
  if (isStronghold(sprite)) {
    const engine::Point& at = sprite->getPosition();
    openMenu(engine::Point(at.x, at.y + 80));
  } else if (tag == kMessageButtonTag) {
    showMessagePanelJNI(kMessagePanelPage);
  } else {
    handleButton(tag);
  }
}

// Leaves the long press scheduled, but if it fires it finds m_touchedSprite null and shows no tip.
void DVRoomMapLayer::touchCancel() {
  if (!m_touchedSprite) return;
  engine::Sprite* touched = m_touchedSprite;
  m_touchedSprite = nullptr;
  setHighLight(touched, false);
}

void DVRoomMapLayer::cancelLongPress() {
  engine::Scheduler::sharedScheduler()->unscheduleSelector(engine::selector(&DVRoomMapLayer::timerLongClick), this);
}

// --- Menu ---

void DVRoomMapLayer::openMenu(const engine::Point& point) {
  // Also drops the old menu's countdown, which would otherwise close the new menu too early.
  closeMenu();
  playEffectJNI();
  const bool retreat = isHasZhanling();
  const char* normal = retreat ? m_room.retreatFrame : m_room.takeFrame;
  const char* lit = retreat ? m_room.retreatLitFrame : m_room.takeLitFrame;
  auto* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
  // Both looks are checked before any sprite is made from them. If one is missing, the room goes
  // on without a menu.
  if (!frames->spriteFrameByName(normal) || !frames->spriteFrameByName(lit)) {
    __android_log_print(ANDROID_LOG_WARN, m_room.logTag, "no menu frame %s or %s: no menu", normal, lit);
    return;
  }
  engine::MenuItem* item = engine::MenuItemSprite::create(
      engine::Sprite::spriteWithSpriteFrameName(normal), engine::Sprite::spriteWithSpriteFrameName(lit), this,
      retreat ? engine::selector(&DVRoomMapLayer::onRetreatItem) : engine::selector(&DVRoomMapLayer::onTakeItem));
  m_menu = menuOf(item, nullptr);
  m_menu->setPosition(point);
  addChild(m_menu, kTopZ);
  scaleMenu(m_menu);
  engine::Scheduler::sharedScheduler()->scheduleSelector(engine::selector(&DVRoomMapLayer::timer), this, kMenuLifetime,
                                                         !isRunning(), false);
}

void DVRoomMapLayer::closeMenu() {
  engine::Scheduler::sharedScheduler()->unscheduleSelector(engine::selector(&DVRoomMapLayer::timer), this);
  stopAllActions();
  if (!m_menu) return;
  // The member is cleared before the removal, so it does not keep pointing at a removed menu and a
  // repeated call returns early.
  DVMenu* menu = m_menu;
  m_menu = nullptr;
  menu->removeFromParentAndCleanup(true);
}

void DVRoomMapLayer::timer(float) { closeMenu(); }

void DVRoomMapLayer::onTakeItem(engine::Object*) { callZhanLing(); }
void DVRoomMapLayer::onRetreatItem(engine::Object*) { callCheFang(); }

void DVRoomMapLayer::callCheFang() {
  if (const dorva_model::Officer* officer = ownOfficerOnCurrent()) {
    // While time is left, the officer stays and the room's own message is shown. Otherwise his id
    // is kept in m_retreatingOfficerId before the request goes out. The menu closes in either
    // case.
    if (timeLeft(*officer) > 0) {
      showDialogByCodeJNI(m_room.retreatTooEarlyCode);
    } else {
      m_retreatingOfficerId = officer->id();
      sendRetreat(officer->id());
    }
  }
  closeMenu();
}

// --- Long press and tip ---

engine::Point DVRoomMapLayer::getLongClickPoint(const engine::Point& p) const {
  const float x = p.x < m_window.width - p.x ? p.x + 100 : p.x - 100;
  const float y = p.y < m_window.height - p.y ? p.y + 70 : p.y - 70;
  return engine::Point(x, y);
}

void DVRoomMapLayer::timerLongClick(float) {
  if (m_tipShown || !isStronghold(m_touchedSprite)) return;
  // Set before the tip is made, so a long press that yields no tip still keeps touchUp from
  // treating the release as a tap.
  m_tipShown = true;
  closeTipPanl();
  m_tip = makeTip();
  if (!m_tip) return;
  m_tip->setScale(kTipScale);
  m_tip->setPosition(m_longClickPoint);
  addChild(m_tip, kTopZ, kTopZ);
  // The countdown runs on the tip itself, so removing the tip with cleanup ends it too and it
  // cannot close a later tip.
  m_tip->runAction(engine::Sequence::createWithTwoActions(
      engine::DelayTime::create(kTipLifetime), engine::CallFunc::create(this, engine::selector(&DVRoomMapLayer::closeTipPanl))));
}

// Leaves m_tipShown set, so a finger still down after the tip has timed out does not open the menu
// on release.
void DVRoomMapLayer::closeTipPanl() {
  if (!m_tip) return;
  engine::Node* tip = m_tip;
  m_tip = nullptr;
  tip->removeFromParentAndCleanup(true);
}
