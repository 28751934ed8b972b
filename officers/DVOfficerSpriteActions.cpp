// The figure's basic actions: stand, order, attack, move forward and back,
// each an OfficerAnimate over one pose list, with the engine's move,
// sequence, repeat and call-back actions around it.
#include <android/log.h>

#include <string>

#include "citymap/DVRootLayer.h"
#include "host/engine/Array.h"
#include "host/engine/CallFunc.h"
#include "host/engine/FileUtils.h"
#include "host/engine/MoveBy.h"
#include "host/engine/RepeatForever.h"
#include "host/engine/Sequence.h"
#include "host/engine/SpriteFrameCache.h"
#include "officers/DVOfficerPose.h"
#include "officers/DVOfficerSprite.h"
#include "officers/OfficerAnimate.h"
#include "platform/services/DVPlistFileCache.h"

namespace {

const char* const kTag = "officersprite";

// One pose action: its list, how the list is read, the rate in poses a second,
// the effect frame of its first pose, and its two flags.
struct PoseAction {
  const char* file;
  bool cached;  // from the property-list cache, else read afresh from the file
  float rate;
  int firstFrame;
  bool showEffect;
  bool restoreOnStop;
};
constexpr PoseAction kStand{"officeranim/stand.plist", true, 12, 1, false, false};
constexpr PoseAction kOrder{"officeranim/order.plist", false, 12, 22, false, true};
constexpr PoseAction kAttack{"officeranim/attack.plist", true, 17, 39, true, true};
constexpr PoseAction kMove{"officeranim/move.plist", false, 12, 14, false, false};

// The attack's effect frames on large screens.
const char* const kAttackEffectSheet = "battle/effect/Effect_Attack.plist";

// The moves: 220 design units in 2.0 s; on small screens of class 32 the forward move is 13 units longer.
constexpr float kMoveDistance = 220;
constexpr float kSmallScreenExtra = 13;
constexpr float kMoveDuration = 2.0f;

// The action over the list, lasting its pose count over the rate; with its pose count.
OfficerAnimate* animationOf(const PoseAction& action, unsigned* count) {
  engine::Array* poses =
      action.cached ? DVPlistFileCache::sharedPlistFileCache()->arrayFromPlistFile(action.file)
                    : engine::FileUtils::arrayWithContentsOfFile(engine::FileUtils::fullPathFromRelativePath(action.file));
  *count = poseCount(poses);
  if (*count == 0) __android_log_print(ANDROID_LOG_WARN, kTag, "no poses in %s", action.file);
  return OfficerAnimate::create(static_cast<float>(*count) / action.rate, action.firstFrame, action.showEffect, poses,
                                action.restoreOnStop);
}

}  // namespace

void DVOfficerSprite::stopActions() { stopAllActions(); }

void DVOfficerSprite::runStandAction() {
  stopActions();
  unsigned count = 0;
  OfficerAnimate* stand = animationOf(kStand, &count);
  if (count > 0) runAction(engine::RepeatForever::create(stand));
}

void DVOfficerSprite::runOrderAction() {
  stopActions();
  unsigned count = 0;
  OfficerAnimate* order = animationOf(kOrder, &count);
  runAction(engine::Sequence::createWithTwoActions(
      order, engine::CallFunc::create(this, engine::selector(&DVOfficerSprite::orderEnded))));
}

void DVOfficerSprite::orderEnded() { runStandAction(); }

void DVOfficerSprite::runAttackAction() {
  stopActions();
  if (isHighScreen) engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(kAttackEffectSheet);
  unsigned count = 0;
  OfficerAnimate* attack = animationOf(kAttack, &count);
  runAction(engine::Sequence::createWithTwoActions(
      attack, engine::CallFunc::create(this, engine::selector(&DVOfficerSprite::attackEnded))));
}

void DVOfficerSprite::attackEnded() {
  runStandAction();
  if (isHighScreen) engine::SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile(kAttackEffectSheet);
}

void DVOfficerSprite::runMoveAction() {
  stopActions();
  float dx = kMoveDistance * mulResolution;
  if (!isHighScreen && intVersion == kSmallAssetClass) dx += kSmallScreenExtra;
  runMove(isFlipX() ? -dx : dx, &DVOfficerSprite::moveEnded);
}

void DVOfficerSprite::moveEnded() { runStandAction(); }

void DVOfficerSprite::runMoveBackAction() {
  stopActions();
  setFlipX(!isFlipX());
  const float dx = kMoveDistance * mulResolution;
  runMove(isFlipX() ? -dx : dx, &DVOfficerSprite::moveBackEnded);
}

void DVOfficerSprite::moveBackEnded() {
  setFlipX(!isFlipX());
  runOrderAction();
}

// The move poses repeated for ever beside the move, which ends in the callback.
void DVOfficerSprite::runMove(float dx, void (DVOfficerSprite::*ended)()) {
  unsigned count = 0;
  OfficerAnimate* move = animationOf(kMove, &count);
  if (count > 0) runAction(engine::RepeatForever::create(move));
  runAction(engine::Sequence::createWithTwoActions(engine::MoveBy::create(kMoveDuration, engine::Point(dx, 0)),
                                                   engine::CallFunc::create(this, engine::selector(ended))));
}
