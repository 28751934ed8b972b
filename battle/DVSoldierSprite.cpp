/*
 * Shows one group of soldiers as a sprite holding one to nine small figures, a count label,
 * floating numbers and buff icons. init() builds the figures through applyCountChange(0), and
 * later losses only thin them out. hurt() picks the animation at once from the current count,
 * while the count itself changes when the floating number's delay ends and calls updateSoldier().
 * Walking and hurt end in moveEnded(), which puts the standing frame back; dying cancels that
 * pending call first. Mirroring negates the positions of the figures and the label and must come
 * after init(), since it goes through the figure array.
 */
#include "battle/DVSoldierSprite.h"

#include <android/log.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "citymap/DVRootLayer.h"
#include "host/engine/Animate.h"
#include "host/engine/Animation.h"
#include "host/engine/Array.h"
#include "host/engine/CallFunc.h"
#include "host/engine/DelayTime.h"
#include "host/engine/FadeOut.h"
#include "host/engine/LabelTTF.h"
#include "host/engine/MoveBy.h"
#include "host/engine/RepeatForever.h"
#include "host/engine/Sequence.h"
#include "host/engine/Spawn.h"
#include "host/engine/SpriteFrame.h"
#include "host/engine/SpriteFrameCache.h"
#include "model/IntRange.h"

namespace {

const char* const kTag = "soldiersprite";

constexpr unsigned kMaxFigures = 9;

// The figures wanted for a count: below each threshold, its number of figures.
constexpr int kFigureThresholds[] = {100, 300, 600, 1000, 5000, 10000, 50000, 100000};

// The animations' rates in frames a second.
constexpr float kMoveRate = 12;
constexpr float kActionRate = 17;
// The walk forward.
constexpr float kMoveDistance = 135;
constexpr float kMoveDuration = 2.0f;
// The figures fall back to standing this long after the hurt frames.
constexpr float kHurtSettle = 0.2f;
constexpr float kDeadExtra = 0.5f;

// The count label and the floating numbers.
const engine::Size kLabelBox(150, 22);
const char* const kLabelFont = "Arial";
constexpr float kLabelFontSize = 20;
constexpr int kGreen = 0x00FF00;
constexpr int kRed = 0xFF0000;
constexpr float kSmallScreenLabelScale = 0.7f;
constexpr int kNumberTag = 1000;
const engine::Point kNumberPosition(-50, 20);
const engine::Point kNumberRise(0, 50);
constexpr float kNumberFloat = 2.0f;

// The buff icon and the skill icon.
const char* const kBuffSheet = "battle/effect/NiJingZhiYongBuff.plist";
const char* const kBuffFirstFrame = "nijingzhirong0001.png";
constexpr int kBuffFrames = 8;
constexpr float kBuffCycle = 0.8f;
constexpr int kSkillWithIcon = 1240;
const char* const kSkillIcon = "itemicon/ZhuShiZhiJian.png";
constexpr float kSkillIconScale = 0.25f;

// The number travels inside the callback's pointer, so nothing is allocated or freed; intptr_t
// carries the sign of a healing change through both casts.
void* changeData(int change) { return reinterpret_cast<void*>(static_cast<intptr_t>(change)); }
int changeOf(void* data) { return static_cast<int>(reinterpret_cast<intptr_t>(data)); }

// count - change held to 0 .. INT_MAX.
int saturatedCount(int count, int change) { return std::max(0, heldDifference(count, change)); }

// A delay cut to whole seconds; anything not positive (or not a number) is 0.
int wholeSeconds(float delay) { return std::max(0, clampToInt(delay)); }

// Cuts toward zero, so a position and its mirror image round alike: 3.7 gives 3 and -3.7 gives -3.
int trunc(float value) { return static_cast<int>(value); }

}  // namespace

// The group comes back autoreleased, so a caller that wants to keep it must retain it or add it to
// a parent.
DVSoldierSprite* DVSoldierSprite::create(DVSoldierType type, int count) {
  DVSoldierSprite* group = new DVSoldierSprite(type, count);
  if (!group->init()) {
    delete group;
    return nullptr;
  }
  group->autorelease();
  return group;
}

DVSoldierSprite::DVSoldierSprite(DVSoldierType type, int count) : m_soldierCount(count), m_soldierType(type) {}

// init() can fail before the array exists, and the stand frame may not be found, hence both tests.
DVSoldierSprite::~DVSoldierSprite() {
  if (m_figures) m_figures->release();
  if (m_standFrame) m_standFrame->release();
}

bool DVSoldierSprite::init() {
  if (!isValidSoldierType(m_soldierType) || m_soldierCount < 1) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "no group of type %d with %d soldiers", static_cast<int>(m_soldierType),
                        m_soldierCount);
    return false;
  }
  if (!engine::Sprite::init()) return false;
  m_figures = engine::Array::createWithCapacity(kMaxFigures);
  m_figures->retain();
  applyCountChange(0);
  return true;
}

// Each threshold reached adds a figure: 99 gives 1, 100 gives 2, 1000 gives 5, and 100000 or more
// gives 9. A count of 0 still gives 1.
int DVSoldierSprite::getSpriteNum(int count) {
  int figures = 1;
  for (int threshold : kFigureThresholds) {
    if (count < threshold) return figures;
    ++figures;
  }
  return figures;
}

std::string DVSoldierSprite::getFrameName(int number) const {
  char name[48];
  std::snprintf(name, sizeof name, soldierTypeInfo(m_soldierType).frameFormat, number);
  return name;
}

// --- The count ---

void DVSoldierSprite::updateSoldier(engine::Node*, void* change) { applyCountChange(changeOf(change)); }

void DVSoldierSprite::applyCountChange(int change) {
  m_soldierCount = saturatedCount(m_soldierCount, change);
  const int wanted = getSpriteNum(m_soldierCount);
  // True only during init(): afterwards at least one figure remains, because wanted is never below
  // 1.
  if (m_figures->count() == 0) {
    if (m_soldierCount != 0) createFigures();
  } else if (m_soldierCount == 0) {
    // The figures stay at zero, so the dead animation has something to play on.
    m_countLabel->setString("0");
  } else {
    // only ever fewer figures than at the first build
    while (m_figures->count() > static_cast<unsigned>(wanted)) {
      // Going from 1000 to 550 soldiers drops the wanted figures from 5 to 3, and the two added
      // last go. The array still holds its reference while the figure leaves its parent.
      static_cast<engine::Node*>(m_figures->lastObject())->removeFromParentAndCleanup(true);
      m_figures->removeLastObject();
    }
    m_countLabel->setString(std::to_string(m_soldierCount));
  }
  if (m_countLabel) placeCountLabel(wanted);
}

// The stand frame, the count label and the figures in columns of three.
void DVSoldierSprite::createFigures() {
  const std::string standName = getFrameName(1);
  m_standFrame = engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(standName);
  if (m_standFrame) {
    // Kept by reference because moveEnded() needs it for the group's whole life, whatever the
    // frame cache drops.
    m_standFrame->retain();
  } else {
    __android_log_print(ANDROID_LOG_WARN, kTag, "no frame %s: the figures stand empty", standName.c_str());
  }
  m_countLabel = createCountLabel(std::to_string(m_soldierCount));
  addChild(m_countLabel, 1);

  const SoldierTypeInfo& info = soldierTypeInfo(m_soldierType);
  const float m = mulResolution;
  const int figures = getSpriteNum(m_soldierCount);
  for (int i = 0; i < figures; ++i) {
    // Index 4 is column 1, row 1: one column behind the first, 26 points at a resolution factor of
    // 1, and at middle height. Row 0 stands 18 points higher and row 2 18 points lower.
    const int column = i / 3;
    const int row = i % 3;
    engine::Sprite* figure = engine::Sprite::spriteWithSpriteFrame(m_standFrame);
    figure->setPosition(engine::Point(static_cast<float>(trunc(2 * (static_cast<float>(-13 * column) * m + static_cast<float>(info.figureX) * m))),
                                      static_cast<float>(trunc(2 * (static_cast<float>(9 * (1 - row)) * m + static_cast<float>(info.figureY) * m)))));
    // The row is also the drawing order, so lower figures cover those behind them.
    addChild(figure, row);
    m_figures->addObject(figure);
  }
}

engine::LabelTTF* DVSoldierSprite::createCountLabel(const std::string& text) const {
  const bool left = m_flipX;
  engine::LabelTTF* label = engine::LabelTTF::textLabelWithRenderFlags(
      text, kLabelBox, left ? engine::TextAlignment::Left : engine::TextAlignment::Right, kLabelFont, kLabelFontSize,
      true, kGreen);
  label->setAnchorPoint(engine::Point(left ? 0 : 1, 0.5f));
  if (intVersion == kSmallAssetClass) label->setScale(kSmallScreenLabelScale);
  return label;
}

void DVSoldierSprite::placeCountLabel(int figures) {
  const SoldierTypeInfo& info = soldierTypeInfo(m_soldierType);
  const float m = mulResolution;
  // Division cuts toward zero in both, so they mirror each other: 5 figures give 4 / 3 = 1 and -4
  // / 3 = -1, 7 give 2 and -2.
  const int behind = (figures - 1) / 3;  // columns behind the first, counted forward
  const int ahead = (1 - figures) / 3;   // the same, counted back
  const float c = static_cast<float>(info.labelX);
  int x = 0;
  int y = info.labelY;
  switch (info.labelForm) {
    case CountLabelForm::FootmanForm:
      x = m_flipX ? trunc(2 * (static_cast<float>(13 * behind) * m + c * m) * m)
                  : trunc(2 * (static_cast<float>(13 * ahead) * m - c) * m);
      y = trunc(static_cast<float>(info.labelY) * m);
      break;
    case CountLabelForm::ScaledForm:
      x = m_flipX ? trunc(2 * (static_cast<float>(13 * behind) * m + c * m))
                  : trunc(2 * (static_cast<float>(13 * ahead) * m - c * m));
      y = trunc(static_cast<float>(info.labelY) * m);
      break;
    case CountLabelForm::PlainForm:
      // This form leaves both coordinates unscaled: 5 figures and a labelX of 10 put the label at
      // 36 when flipped and at -36 otherwise.
      x = m_flipX ? 26 * behind + info.labelX : 26 * ahead - info.labelX;
      break;
  }
  m_countLabel->setPosition(engine::Point(static_cast<float>(x), static_cast<float>(y)));
}

// --- Mirroring ---

void DVSoldierSprite::setFlipX(bool flip) {
  // Positions are negated below, so a repeated call with the same value would undo the mirroring.
  if (flip == m_flipX) return;
  engine::Sprite::setFlipX(flip);
  if (m_countLabel) {
    // Built anew because alignment and anchor are chosen at creation from m_flipX, which the base
    // call above has to have set.
    engine::LabelTTF* label = createCountLabel(m_countLabel->getString());
    const engine::Point position = m_countLabel->getPosition();
    label->setPosition(engine::Point(-position.x, position.y));
    m_countLabel->removeFromParentAndCleanup(true);
    m_countLabel = label;
    addChild(m_countLabel);
  }
  for (engine::Object* object : *m_figures) {
    engine::Sprite* figure = static_cast<engine::Sprite*>(object);
    figure->setFlipX(flip);
    figure->setPosition(engine::Point(-figure->getPosition().x, figure->getPosition().y));
  }
}

// --- Animations ---

engine::Animate* DVSoldierSprite::animationOf(SoldierAnimation animation, float rate) const {
  const int first = firstSoldierFrame(m_soldierType, animation);
  const int last = lastSoldierFrame(m_soldierType, animation);
  engine::Animation* frames = engine::Animation::animation();
  for (engine::SpriteFrame* frame : framesOf(animation)) frames->addFrame(frame);
  // The length follows the range of frame numbers, not the frames found: 12 numbers at 12 a second
  // last 1 second even when some pictures are missing.
  return engine::Animate::create(static_cast<float>(last - first + 1) / rate, frames, false);
}

// A replay plays the same few animations thousands of times: the frames found
// are kept (without a reference) until the frame cache next changes.
const std::vector<engine::SpriteFrame*>& DVSoldierSprite::framesOf(SoldierAnimation animation) const {
  struct Found {
    unsigned long generation = 0;
    bool looked = false;
    std::vector<engine::SpriteFrame*> frames;
  };
  static Found found[kSoldierTypeCount][kSoldierAnimationCount];
  Found& entry = found[static_cast<int>(m_soldierType)][static_cast<int>(animation)];
  const unsigned long generation = engine::SpriteFrameCache::generation();
  // The pointers are good only while the generation is unchanged; after that they may dangle, so
  // the names are looked up again. The looked flag tells an entry never filled from one filled at
  // generation 0.
  if (entry.looked && entry.generation == generation) return entry.frames;
  engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
  entry.frames.clear();
  const int last = lastSoldierFrame(m_soldierType, animation);
  for (int number = firstSoldierFrame(m_soldierType, animation); number <= last; ++number) {
    const std::string name = getFrameName(number);
    if (cache->hasSpriteFrame(name)) entry.frames.push_back(cache->spriteFrameByName(name));
  }
  entry.looked = true;
  entry.generation = generation;
  return entry.frames;
}

// The first figure runs the action itself, the others copies.
void DVSoldierSprite::runOnFigures(engine::Action* action) {
  const unsigned figures = m_figures->count();
  for (unsigned i = 0; i < figures; ++i)
    static_cast<engine::Node*>(m_figures->objectAtIndex(i))->runAction(i == 0 ? action : action->copy());
}

// The group node carries the movement while the figures loop the walking frames. The loop has no
// end of its own; moveEnded() stops it after 2 seconds. A flipped group walks toward negative x.
void DVSoldierSprite::runMoveAction() {
  if (m_soldierCount == 0) return;
  const float dx = kMoveDistance * mulResolution;
  runAction(engine::Sequence::createWithTwoActions(
      engine::MoveBy::create(kMoveDuration, engine::Point(m_flipX ? -dx : dx, 0)),
      engine::CallFunc::create(this, engine::selector(&DVSoldierSprite::moveEnded))));
  runOnFigures(engine::RepeatForever::create(animationOf(kSoldierMove, kMoveRate)));
}

void DVSoldierSprite::runAttackAction() {
  runOnFigures(animationOf(kSoldierAttack, kActionRate));
}

float DVSoldierSprite::attackDuration() const { return soldierTypeInfo(m_soldierType).attackDuration; }

// Takes the hurt frames as those numbered after the attack's last: with last frames 20 and 37 that
// is 17 / 17 = 1 second.
float DVSoldierSprite::hurtDuration() const {
  return static_cast<float>(lastSoldierFrame(m_soldierType, kSoldierHurt) - lastSoldierFrame(m_soldierType, kSoldierAttack)) /
         kActionRate;
}

float DVSoldierSprite::deadDuration() const {
  return static_cast<float>(lastSoldierFrame(m_soldierType, kSoldierDead) - lastSoldierFrame(m_soldierType, kSoldierHurt)) /
             kActionRate +
         kDeadExtra;
}

// A positive deltaHp takes soldiers, a negative one adds them without an animation. The choice
// between hurt and dead uses the count at the time of the call, so a change still waiting in an
// earlier number is not yet included. A loss equal to the count already means death.
void DVSoldierSprite::hurt(int deltaHp, float delay) {
  // the number's text and colour, and the animation
  int change = deltaHp;
  std::string text;
  int colour = kRed;
  if (deltaHp < 0) {
    // Widened first, because negating the lowest int would overflow.
    text = "+" + std::to_string(-static_cast<long long>(deltaHp));
    colour = kGreen;
  } else if (deltaHp < m_soldierCount) {
    // The animation waits whole seconds and the number the exact delay: with 1.7 the figures start
    // at 1, the number at 1.7.
    runHurtAction(wholeSeconds(delay));
    text = "-" + std::to_string(deltaHp);
  } else {
    runDeadAction(wholeSeconds(delay));
    text = "-" + std::to_string(m_soldierCount);
    // Capped to what is left: 80 against 50 shows -50 and passes on 50.
    change = m_soldierCount;
  }

  // it waits unseen, changes the count, floats up fading out, and goes
  engine::LabelTTF* number = engine::LabelTTF::textLabelWithRenderFlags(
      text, kLabelBox, engine::TextAlignment::Right, kLabelFont, kLabelFontSize, true, colour);
  number->setPosition(kNumberPosition);
  number->setOpacity(0);
  addChild(number, 0, kNumberTag);
  // The sequence runs on the number, not the group, so stopAllActions() in runDeadAction() does
  // not cancel the change of count.
  number->runAction(engine::Sequence::create(
      engine::DelayTime::create(delay > 0 ? delay : 0),
      engine::CallFuncND::create(this, engine::selector(&DVSoldierSprite::updateSoldier), changeData(change)),
      engine::Spawn::createWithTwoActions(engine::MoveBy::create(kNumberFloat, kNumberRise),
                                          engine::FadeOut::create(kNumberFloat)),
      engine::CallFuncN::create(this, engine::selector(&DVSoldierSprite::removeNumber)), nullptr));
}

void DVSoldierSprite::removeNumber(engine::Node* number) { number->removeFromParentAndCleanup(true); }

void DVSoldierSprite::runHurtAction(int delay) {
  const float hurtTime = hurtDuration();
  runOnFigures(engine::Sequence::createWithTwoActions(engine::DelayTime::create(static_cast<float>(delay)),
                                                      animationOf(kSoldierHurt, kActionRate)));
  // Runs on the group alongside the figures' own sequences. The extra 0.2 seconds let the hurt
  // frames finish before moveEnded() cuts them off.
  runAction(engine::Sequence::createWithTwoActions(
      engine::DelayTime::create(hurtTime + static_cast<float>(delay) + kHurtSettle),
      engine::CallFunc::create(this, engine::selector(&DVSoldierSprite::moveEnded))));
}

void DVSoldierSprite::runDeadAction(int delay) {
  // Cancels a walk or a waiting moveEnded(), which would otherwise replace the fall with the
  // standing frame.
  stopAllActions();
  engine::FiniteTimeAction* fall = engine::Sequence::createWithTwoActions(
      engine::DelayTime::create(static_cast<float>(delay)), animationOf(kSoldierDead, kActionRate));
  for (engine::Object* object : *m_figures) {
    engine::Node* figure = static_cast<engine::Node*>(object);
    figure->stopAllActions();
    figure->runAction(fall->copy());
  }
}

void DVSoldierSprite::moveEnded() {
  for (engine::Object* object : *m_figures) {
    engine::Sprite* figure = static_cast<engine::Sprite*>(object);
    figure->stopAllActions();
    if (m_standFrame) figure->setDisplayFrame(m_standFrame);
  }
}

// --- Buffs and the skill icon ---

void DVSoldierSprite::setBuff(DVSoldierBuffType type, int repeatCount) {
  if (type == kBuffNiJingZhiYong) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    cache->addSpriteFramesWithFile(kBuffSheet);
    engine::Sprite* icon = engine::Sprite::spriteWithSpriteFrameName(kBuffFirstFrame);
    engine::Animation* frames = engine::Animation::animation();
    for (int number = 1; number <= kBuffFrames; ++number) {
      char name[32];
      std::snprintf(name, sizeof name, "nijingzhirong000%d.png", number);
      if (cache->hasSpriteFrame(name)) frames->addFrame(cache->spriteFrameByName(name));
    }
    icon->runAction(engine::RepeatForever::create(engine::Animate::create(kBuffCycle, frames, false)));
    addChild(icon, INT_MAX);
    // The list holds the icon without a reference; the child list keeps it alive, so icon and
    // entry have to go together.
    m_buffs.push_back(Buff{repeatCount, icon, type});
  }
  layoutBuffs();
}

void DVSoldierSprite::layoutBuffs() {
  const int k = static_cast<int>(m_buffs.size());
  for (int i = 0; i < k; ++i) {
    // the flipped side steps 15 to the right from its first icon, the other 15 to the left
    const int x = m_flipX ? 13 * ((k - 1) / 3) + 10 + 15 * i : 13 * ((1 - k) / 3) - 25 - 15 * i;
    m_buffs[static_cast<size_t>(i)].icon->setPosition(engine::Point(static_cast<float>(x), 0));
  }
}

void DVSoldierSprite::countBuffRepeate() {
  bool erased = false;
  for (auto it = m_buffs.begin(); it != m_buffs.end();) {
    // A buff set with 3 survives two calls and goes on the third; one set with 0 or less goes on
    // the first.
    if (it->repeatCount <= 1) {
      it->icon->removeFromParentAndCleanup(true);
      it = m_buffs.erase(it);
      erased = true;
    } else {
      --it->repeatCount;
      ++it;
    }
  }
  if (erased) layoutBuffs();
}

void DVSoldierSprite::setSkillPic(int skillId) {
  if (m_soldierCount == 0 || skillId != kSkillWithIcon) return;
  engine::Sprite* icon = engine::Sprite::spriteWithFile(kSkillIcon);
  icon->setAnchorPoint(engine::Point(0, 0));
  icon->setScale(kSkillIconScale);
  icon->setPosition(engine::Point(0, 0));
  addChild(icon);
}
