// The figure's reactions to a hit: hurt, death, shield, hard qigong, reflect
// and the struck reaction of 1237, from one table; the rising labels; and the
// hand-over of each hit to the battle display.
#include <android/log.h>

#include <climits>
#include <cstring>
#include <string>

#include "battle/DVBattleGlobals.h"
#include "battle/DVBattleInfoLayer.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Array.h"
#include "host/engine/CallFunc.h"
#include "host/engine/FadeOut.h"
#include "host/engine/FileUtils.h"
#include "host/engine/LabelTTF.h"
#include "host/engine/MoveBy.h"
#include "host/engine/Sequence.h"
#include "host/engine/Spawn.h"
#include "host/engine/SpriteFrameCache.h"
#include "host/engine/String.h"
#include "officers/DVOfficerPose.h"
#include "officers/DVOfficerSprite.h"
#include "officers/OfficerAnimate.h"

using engine::Point;

namespace {

const char* const kTag = "officersprite";
constexpr float kPosesPerSecond = 12;
constexpr int kLabelTag = 1000;
constexpr float kLabelSeconds = 2.0f;
constexpr int kRed = 0xFF0000;

// Where a reaction's damage text shows.
enum class DamageLabel { None, Hurt, ReactionLargeOnly, ReactionBoth };

}  // namespace

// One reaction: its damage label, small-screen name, effect sheet and pose
// list, first frame, restore flag, whether it stands at the end, whether it
// redraws the display's hit points, and its end callback.
struct DVOfficerSprite::ReactionRow {
  DamageLabel damage;
  const char* smallName;  // null: none
  const char* sheet;
  const char* poses;
  int firstFrame;
  bool restoreOnStop;
  bool standsAtEnd;
  bool updatesHp;
  bool sheetNeedsClass48;  // loaded only when the screen class is 48
  bool posesOnSmallScreens;
  void (DVOfficerSprite::*ended)();
};

namespace {
using Reaction = DVOfficerSprite::ReactionRow;
}  // namespace

static const DVOfficerSprite::ReactionRow kHurt{DamageLabel::Hurt, nullptr, "battle/effect/Effect_Hurt.plist",
                                                "officeranim/hurt.plist", 101, true, true, true, false, true,
                                                &DVOfficerSprite::hurtEnded};
static const DVOfficerSprite::ReactionRow kDead{DamageLabel::Hurt, nullptr, "battle/effect/Effect_Dead.plist",
                                                "officeranim/dead.plist", 115, false, false, false, false, true,
                                                &DVOfficerSprite::deadEnded};
static const DVOfficerSprite::ReactionRow kShield{DamageLabel::ReactionLargeOnly, "防护盾",
                                                  "battle/effect/Effect_Fanghudun.plist", "officeranim/fanghudun.plist",
                                                  279, true, true, true, true, true, &DVOfficerSprite::fanghudunEnded};
static const DVOfficerSprite::ReactionRow kHardQigong{
    DamageLabel::ReactionLargeOnly, "硬气功", "battle/effect/Effect_Yingqigong.plist", "officeranim/yingqigong.plist",
    262, true, true, true, false, true, &DVOfficerSprite::yingqigongEnded};
static const DVOfficerSprite::ReactionRow kReflect{
    DamageLabel::ReactionBoth, "移花接木", "battle/effect/Effect_YiHuaJieMu.plist", "officeranim/yihuajiemu.plist",
    1132, true, true, true, false, true, &DVOfficerSprite::yiHuaJieMuEnded};
static const DVOfficerSprite::ReactionRow kStruck{
    DamageLabel::None, nullptr, "battle/effect/Effect_ZhiJiZhiBiBeAttacked.plist",
    "officeranim/zhijizhibibeattacked.plist", 1175, true, true, false, false, false,
    &DVOfficerSprite::zhiJiZhiBiBeAttackedEnded};

void DVOfficerSprite::runHurtAction(engine::Object* damage) { playReaction(kHurt, damage); }
void DVOfficerSprite::runDeadAction(engine::Object* damage) { playReaction(kDead, damage); }
void DVOfficerSprite::runFanghudunAction(engine::Object* damage) { playReaction(kShield, damage); }
void DVOfficerSprite::runYingqigongAction(engine::Object* damage) { playReaction(kHardQigong, damage); }
void DVOfficerSprite::runYiHuaJieMuAction(engine::Object* damage) { playReaction(kReflect, damage); }
void DVOfficerSprite::runZhiJiZhiBiBeAttackedAction() { playReaction(kStruck, nullptr); }

void DVOfficerSprite::hurtEnded() { reactionEnded(kHurt); }
void DVOfficerSprite::deadEnded() { reactionEnded(kDead); }
void DVOfficerSprite::fanghudunEnded() { reactionEnded(kShield); }
void DVOfficerSprite::yingqigongEnded() { reactionEnded(kHardQigong); }
void DVOfficerSprite::yiHuaJieMuEnded() { reactionEnded(kReflect); }
void DVOfficerSprite::zhiJiZhiBiBeAttackedEnded() { reactionEnded(kStruck); }

void DVOfficerSprite::playReaction(const ReactionRow& row, engine::Object* damage) {
  stopActions();
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
  if (!isHighScreen && !row.posesOnSmallScreens) return;  // the figure only stops
  if (isHighScreen && (!row.sheetNeedsClass48 || intSolu == 48)) frames->addSpriteFramesWithFile(row.sheet);
  if (!isHighScreen && row.smallName) {
    showRisingLabel(row.smallName, engine::Size(150, 30), Point(-50, 10), Point(0, 80));
  }

  // The damage: "-<text>", reported and cut at its comma, then shown.
  const auto* given = dynamic_cast<const engine::String*>(damage);
  bool showsDamage = row.damage == DamageLabel::Hurt || row.damage == DamageLabel::ReactionBoth ||
                     (row.damage == DamageLabel::ReactionLargeOnly && isHighScreen);
  std::string shown;
  if (given && showsDamage) {
    std::string text = "-" + given->getString();
    changeDeltaHpDate(text.data());
    shown = text.c_str();  // up to the end the report may have put at the comma
  }
  if (&row == &kDead && battleInfoLayer) battleInfoLayer->updateHp();
  if (given && showsDamage) {
    if (row.damage == DamageLabel::Hurt) {
      showRisingLabel(shown, engine::Size(150, 30), Point(-50, 10), Point(0, 80));
    } else {
      showRisingLabel(shown, engine::Size(150, 22), Point(isFlipX() ? 50 : -50, 10), Point(0, 50));
    }
  }

  // The poses, then the end callback (next frame when the list has none).
  engine::Array* poses =
      engine::FileUtils::arrayWithContentsOfFile(engine::FileUtils::fullPathFromRelativePath(row.poses));
  unsigned count = poseCount(poses);
  engine::CallFunc* ended = engine::CallFunc::create(this, engine::selector(row.ended));
  if (count == 0) {
    __android_log_print(ANDROID_LOG_WARN, kTag, "no poses in %s: the reaction ends at once", row.poses);
    runAction(ended);
  } else {
    OfficerAnimate* animate = OfficerAnimate::create(static_cast<float>(count) / kPosesPerSecond, row.firstFrame, true,
                                                     poses, row.restoreOnStop);
    runAction(engine::Sequence::createWithTwoActions(animate, ended));
  }
  if (row.updatesHp && battleInfoLayer) battleInfoLayer->updateHp();
}

void DVOfficerSprite::reactionEnded(const ReactionRow& row) {
  if (row.standsAtEnd) runStandAction();
  if (isHighScreen) engine::SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile(row.sheet);
}

void DVOfficerSprite::showRisingLabel(const std::string& text, const engine::Size& box, const Point& at,
                                      const Point& rise) {
  engine::LabelTTF* label =
      engine::LabelTTF::textLabelWithRenderFlags(text, box, engine::TextAlignment::Right, "Arial", 28, true, kRed);
  label->setPosition(at);
  addChild(label, 0, kLabelTag);
  // It rises while fading, then leaves the figure (a faded label would keep its texture).
  label->runAction(engine::Sequence::createWithTwoActions(
      engine::Spawn::createWithTwoActions(engine::MoveBy::create(kLabelSeconds, rise),
                                          engine::FadeOut::create(kLabelSeconds)),
      engine::CallFuncN::create(this, engine::selector(&DVOfficerSprite::removeLabel))));
}

void DVOfficerSprite::removeLabel(engine::Node* label) { label->removeFromParentAndCleanup(true); }

void DVOfficerSprite::changeDeltaHpDate(char* text) {
  if (!text) return;
  const size_t n = std::strlen(text);
  if (n <= 1 || text[n - 2] != ',') return;
  // The comma ends the text; the flag follows it; the digits after the sign are the value.
  text[n - 2] = '\0';
  const char flag = text[n - 1];
  long long value = 0;
  for (size_t i = 1; i + 2 < n; ++i) {
    if (text[i] < '0' || text[i] > '9') continue;
    value = value * 10 + (text[i] - '0');
    if (value > INT_MAX) value = INT_MAX;  // held, where an int would overflow
  }
  if (!battleInfoLayer) return;
  battleInfoLayer->setDeltaHp(static_cast<int>(value), flag > '0' ? 1 : 0);
}
