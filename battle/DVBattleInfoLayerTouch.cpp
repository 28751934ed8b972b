// The battle display's long press: a finger resting 0.5 s on a star badge or
// an enchantment icon opens the tip, which closes 3.0 s later or at the next
// touch.
#include <climits>
#include <cstdio>

#include "battle/DVBattleInfoLayer.h"
#include "battle/DVBattleInfoTip.h"
#include "citymap/DVDataDictionaries.h"
#include "citymap/DVMapHelpers.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Array.h"
#include "host/engine/Dictionary.h"
#include "host/engine/Director.h"
#include "host/engine/Scheduler.h"
#include "host/engine/Sprite.h"
#include "host/engine/String.h"
#include "host/engine/Touch.h"

using engine::Point;

namespace {

constexpr int kTopZOrder = INT_MAX;
constexpr float kLongPressSeconds = 0.5f;
constexpr float kTipSeconds = 3.0f;
constexpr float kMoveTolerance = 10;
constexpr size_t kMaxTipBytes = 511;

const std::string* entryText(const engine::Dictionary* entry, const char* key) {
  const auto* text = entry ? dynamic_cast<const engine::String*>(entry->objectForKey(key)) : nullptr;
  return text ? &text->getString() : nullptr;
}

// The text cut to at most max bytes, never inside a UTF-8 character.
std::string cutAtCharacter(std::string text, size_t max) {
  if (text.size() <= max) return text;
  size_t end = max;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

Point touchPoint(const engine::Touch* touch) {
  return engine::Director::sharedDirector()->convertToGL(touch->locationInView());
}

}  // namespace

bool DVBattleInfoLayer::ccTouchBegan(engine::Touch* touch) {
  if (!isVisible()) return false;
  // Any new touch hides an open tip.
  m_longPressDone = false;
  closeTipBox();
  engine::Sprite* sprite = getSpriteOnPoint(touchPoint(touch));
  if (!sprite) return false;

  // Remember the sprite and where its tip goes, and wait for the long press.
  m_touchedSprite = sprite;
  m_touchStart = touchPoint(touch);
  const Point at = sprite->getPosition();
  const float m = mulResolution;
  switch (sprite->getTag()) {
    case kEnchantmentTags[0]:
      m_tipPosition = intVersion == 48 ? Point(at.x - 400, at.y - 185) : Point(at.x - 300, at.y - 110);
      break;
    case kEnchantmentTags[1]:
      m_tipPosition = Point(at.x - 200 * m, at.y - 175 * m);
      break;
    case kStarTags[0]:
      m_tipPosition = intVersion >= 48 ? Point(at.x - 400, at.y - 200) : Point(at.x - 220, at.y - 100);
      break;
    default:
      m_tipPosition = intVersion >= 48 ? Point(at.x - 200, at.y - 200) : Point(at.x - 220, at.y - 100);
      break;
  }
  engine::Scheduler::sharedScheduler()->scheduleSelector(engine::selector(&DVBattleInfoLayer::timerLongClick), this,
                                                         kLongPressSeconds, !isRunning(), false);
  return true;
}

void DVBattleInfoLayer::ccTouchMoved(engine::Touch* touch) {
  if (!m_touchedSprite || m_longPressDone) return;
  if (distanceBetweenPoints(touchPoint(touch), m_touchStart) > kMoveTolerance) {
    engine::Scheduler::sharedScheduler()->unscheduleSelector(engine::selector(&DVBattleInfoLayer::timerLongClick),
                                                             this);
  }
}

void DVBattleInfoLayer::ccTouchEnded(engine::Touch*) {
  if (!m_touchedSprite || m_longPressDone) return;
  // A short tap does nothing else; an open tip closes by itself.
  engine::Scheduler::sharedScheduler()->unscheduleSelector(engine::selector(&DVBattleInfoLayer::timerLongClick), this);
  m_touchedSprite = nullptr;
}

void DVBattleInfoLayer::ccTouchCancelled(engine::Touch*) { m_touchedSprite = nullptr; }

engine::Sprite* DVBattleInfoLayer::getSpriteOnPoint(const Point& point) {
  const Point local = convertToNodeSpace(point);
  for (unsigned i = 0; i < m_touchables->count(); ++i) {
    auto* sprite = static_cast<engine::Sprite*>(m_touchables->objectAtIndex(i));
    if (!sprite->isVisible()) continue;
    // The box grows to 1.3 times the picture at least, and starts 10 points early.
    const float k = sprite->getScale() > 1.3f ? sprite->getScale() : 1.3f;
    const Point origin = sprite->getPosition() - sprite->getAnchorPointInPoints() - Point(10, 10);
    const engine::Size size(sprite->getContentSize().width * k, sprite->getContentSize().height * k);
    if (engine::Rect(origin, size).containsPoint(local)) return sprite;
  }
  return nullptr;
}

void DVBattleInfoLayer::timerLongClick(float) {
  if (m_longPressDone || !m_touchedSprite) return;
  m_longPressDone = true;
  if (!m_tipBox) {
    m_tipBox = DVBattleInfoTip::create();
    if (!m_tipBox) return;
    m_tipBox->retain();
    if (intVersion == kSmallAssetClass) m_tipBox->setScale(0.8f);
    addChild(m_tipBox, kTopZOrder, kTipTag);
  }
  m_tipBox->setIsVisible(true);
  const int tag = m_touchedSprite->getTag();
  // A badge of level 1 has no skills to tell.
  bool star = tag == kStarTags[0] || tag == kStarTags[1];
  if (star && record(tag == kStarTags[0] ? 0 : 1).officerstar().starlevel() <= 1) m_tipBox->setIsVisible(false);
  m_tipBox->setTipInfo(tipText(tag).c_str());
  m_tipBox->setPosition(m_tipPosition);
  engine::Scheduler::sharedScheduler()->scheduleSelector(engine::selector(&DVBattleInfoLayer::closeTipBox), this,
                                                         kTipSeconds, !isRunning(), false);
}

void DVBattleInfoLayer::closeTipBox(float) {
  if (m_tipBox) m_tipBox->setIsVisible(false);
}

std::string DVBattleInfoLayer::tipText(int tag) const {
  std::string text;
  if (tag == kEnchantmentTags[0] || tag == kEnchantmentTags[1]) {
    // A line per enchantment of every equipment, from the item table.
    for (const dorva_model::Equip& equip : record(tag == kEnchantmentTags[0] ? 0 : 1).equiplist()) {
      for (int id : equip.enchantingskills()) {
        engine::Dictionary* entry = dataEntry(m_ItemDic, id);
        const std::string* name = entryText(entry, "name");
        const std::string* description = entryText(entry, "description");
        if (name && description) text += *name + ": " + *description + "\n";
      }
    }
  } else if (tag == kStarTags[0] || tag == kStarTags[1]) {
    // A line per star skill from the star-skill texts, for levels above 1.
    const dorva_model::Officer& officer = record(tag == kStarTags[0] ? 0 : 1);
    if (officer.officerstar().starlevel() <= 1) return text;
    for (int id : officer.officerstar().starskills()) {
      const std::string* description = entryText(dataEntry(m_starSkillTexts, id), "des");
      if (description) text += *description + "\n";
    }
  }
  return cutAtCharacter(text, kMaxTipBytes);
}
