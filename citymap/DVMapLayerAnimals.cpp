// DVMapLayer: the animals of the own city (a beast, a fish and a bird that
// flies across), their hunt and the kill award.
#include <android/log.h>
#include <json-c/json.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cities/DVALLGainSprite.h"
#include "cities/DVFrameAnimation.h"
#include "citymap/DVMapHelpers.h"
#include "citymap/DVMapLayer.h"
#include "citymap/DVRootLayer.h"
#include "citymap/DVSceneValues.h"
#include "host/android/WallClock.h"
#include "host/engine/CallFunc.h"
#include "host/engine/DelayTime.h"
#include "host/engine/MoveTo.h"
#include "host/engine/RepeatForever.h"
#include "host/engine/Sequence.h"
#include "host/engine/Sprite.h"
#include "host/engine/SpriteFrameCache.h"
#include "model/parsers/JsonReaders.h"
#include "platform/requests/DVRequestCenter.h"

namespace json = dorva_model::json;

namespace {

const char* const kTag = "maplayer";

// The values are indexes: the tables kLooks and kEventKeys and the local arrays of member pointers
// below are all laid out in this order, so a new animal needs a matching row in each of them, and
// its own place in homeOf, which otherwise gives it the bird's.
enum Animal { kBeast, kFish, kBird, kAnimalCount };

// The look of one animal in one variant: its sheet's name, the loop frames
// 1..loopLast, the hit frames after them, and its tag on the map.
struct AnimalLook {
  const char* name;
  // Frames divided by duration come to about 12 in every row, e.g. 27 / 2.25 for the first beast
  // and 70 / 5.83 for the last bird. A change to the frame range therefore needs a new duration to
  // keep the pace.
  int loopLast;
  float loopDuration;
  int tag;
  // In every row this is loopLast + 1, because one sheet holds both strips one after the other.
  int hitFirst;
  int hitLast;
  float hitDuration;
};

// [animal][variant]
constexpr AnimalLook kLooks[kAnimalCount][2] = {
    {{"Beast", 27, 2.25f, 1003, 28, 66, 3.16f}, {"Hu", 57, 4.75f, 1002, 58, 94, 3.0f}},
    {{"DaYu", 51, 4.25f, 1005, 52, 60, 1.0f}, {"XiaoYu", 62, 5.16f, 1004, 63, 82, 1.58f}},
    {{"DaYan", 9, 0.75f, 1001, 10, 36, 1.5f}, {"LaoYing", 70, 5.83f, 1000, 71, 84, 1.1f}},
};

constexpr const char* kEventKeys[kAnimalCount] = {"hasBeast", "hasFish", "hasBird"};
constexpr float kAnimalScale = 1.5f;
constexpr float kFlightPause = 1.0f;
constexpr float kFlightDuration = 30.0f;
// The data of callRemoveNode that ends the bird's flight.
constexpr intptr_t kFlightEnded = 10;

// Only the offsets are scaled by mulResolution; SCENE_WIDTH and SCENE_HEIGHT are used as they are.
// The result is a position among the map's children, not a screen point.
engine::Point homeOf(int animal) {
  const float m = mulResolution;
  switch (animal) {
    case kBeast: return engine::Point(SCENE_WIDTH / 5 - 320 * m, SCENE_HEIGHT / 2 + 20 * m);
    case kFish: return engine::Point(SCENE_WIDTH - 170 * m, SCENE_HEIGHT - 550 * m);
    default: return engine::Point(300 * m, SCENE_HEIGHT - 350 * m);
  }
}

// The height is the same as that of the bird's home, so the flight is level.
engine::Point flightEnd() { return engine::Point(SCENE_WIDTH - 600 * mulResolution, SCENE_HEIGHT - 350 * mulResolution); }

// The result is itself a printf format: "Beast" gives "Beast%04d.png", and frame 1 then becomes
// "Beast0001.png". A name in kLooks must therefore hold no percent sign.
std::string frameFormat(const AnimalLook& look) { return std::string(look.name) + "%04d.png"; }

}  // namespace

// --- Setting up ---

void DVMapLayer::setUpAnimals() {
  const json_object* events = json::asObject(DVRequestCenter::sharedRequestCenter()->getUserEvents());
  int* states[kAnimalCount] = {&beastState_, &fishState_, &birdState_};
  int* types[kAnimalCount] = {&beastType_, &fishType_, &birdType_};
  for (int animal = 0; animal < kAnimalCount; ++animal) {
    const json_object* event = json::objectMember(events, kEventKeys[animal]);
    *states[animal] = json::readInteger(json::member(event, "state"));
    *types[animal] = json::readInteger(json::member(event, "animalType"));
  }
  // The seed has a resolution of one second, so two set-ups within the same second draw the same
  // variant. lrand48 is never negative, so the remainder is 0 or 1, and that one draw serves all
  // three animals.
  srand48(static_cast<long>(android_host::wallClockSeconds()));
  animalVariant_ = static_cast<int>(lrand48() % 2);
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "animals %d %d %d, variant %d", beastState_, fishState_, birdState_,
                      animalVariant_);
  for (int animal = 0; animal < kAnimalCount; ++animal) {
    if (*states[animal] != kAnimalPresent) continue;
    // The sheet has to be in the cache before createAnimal, which looks up its first sprite by
    // frame name.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        std::string("animation/") + kLooks[animal][animalVariant_].name + ".plist");
    createAnimal(animal, animalVariant_);
  }
}

// These six pick a fixed animal and variant and do not load the sheet, so its frames must already
// be cached.
void DVMapLayer::initBeastAnim() { createAnimal(kBeast, 0); }
void DVMapLayer::initHuAnim() { createAnimal(kBeast, 1); }
void DVMapLayer::initDaYuAnim() { createAnimal(kFish, 0); }
void DVMapLayer::initXiaoYuAnim() { createAnimal(kFish, 1); }
void DVMapLayer::initDaYanFlyAnim() { createAnimal(kBird, 0); }
void DVMapLayer::initLaoYingFlyAnim() { createAnimal(kBird, 1); }

void DVMapLayer::createAnimal(int animal, int variant) {
  const AnimalLook& look = kLooks[animal][variant];
  const std::string format = frameFormat(look);
  char first[64];
  std::snprintf(first, sizeof first, format.c_str(), 1);
  engine::Sprite* sprite = engine::Sprite::spriteWithSpriteFrameName(first);
  // Leaving here keeps the member pointer and the map's children unchanged.
  if (!sprite) {
    __android_log_print(ANDROID_LOG_WARN, kTag, "animal %s: no first frame", look.name);
    return;
  }
  // The pointer is stored without a retain; the map keeps the sprite alive as its child. It must
  // be cleared whenever the sprite leaves the map, which callRemoveNode does.
  engine::Sprite** member[kAnimalCount] = {&beastSprite_, &fishSprite_, &birdSprite_};
  *member[animal] = sprite;
  sprite->setPosition(homeOf(animal));
  sprite->setScale(kAnimalScale);
  addChild(sprite, INT_MAX, look.tag);
  engine::Animation* loop = frameAnimation(format.c_str(), 1, look.loopLast);
  sprite->runAction(engine::RepeatForever::create(playFrames(loop, look.loopDuration)));
  if (animal != kBird) return;
  // The flight runs alongside the endless frame loop. After 1 + 30 seconds the bird is removed,
  // unless a hunt stops its actions first.
  sprite->runAction(engine::Sequence::create(
      engine::DelayTime::create(kFlightPause), engine::MoveTo::create(kFlightDuration, flightEnd()),
      engine::CallFuncND::create(this, static_cast<engine::NodeDataSelector>(&DVMapLayer::callRemoveNode),
                                 reinterpret_cast<void*>(kFlightEnded)),
      nullptr));
}

// Ends both a flight and a hunt, told apart by data: a flight passes kFlightEnded and still has to
// mark the bird gone, while a hunt passes null because handleTapEvent has already changed the
// state.
void DVMapLayer::callRemoveNode(engine::Node* node, void* data) {
  if (reinterpret_cast<intptr_t>(data) == kFlightEnded) birdState_ = kAnimalGone;
  // No member keeps pointing at a sprite that left the map.
  for (engine::Sprite** member : {&beastSprite_, &fishSprite_, &birdSprite_}) {
    if (*member == node) *member = nullptr;
  }
  if (node) node->removeFromParentAndCleanup(true);
}

// --- The hunt ---

void DVMapLayer::hitBeastAnim() { huntAnimal(kBeast, 0); }
void DVMapLayer::hitHuAnim() { huntAnimal(kBeast, 1); }
void DVMapLayer::hitDaYuAnim() { huntAnimal(kFish, 0); }
void DVMapLayer::hitXiaoYuAnim() { huntAnimal(kFish, 1); }
void DVMapLayer::hitDaYanAnim() { huntAnimal(kBird, 0); }
void DVMapLayer::hitLaoYingAnim() { huntAnimal(kBird, 1); }

void DVMapLayer::huntAnimal(int animal, int variant) {
  engine::Sprite** member[kAnimalCount] = {&beastSprite_, &fishSprite_, &birdSprite_};
  const int types[kAnimalCount] = {beastType_, fishType_, birdType_};
  engine::Sprite* sprite = *member[animal];
  if (!sprite) return;
  const AnimalLook& look = kLooks[animal][variant];
  // Besides the loop this stops a bird's flight, so it plays its hit frames where it was caught
  // and the flight's own removal can't fire as well.
  sprite->stopAllActions();
  engine::Animation* hit = frameAnimation(frameFormat(look).c_str(), look.hitFirst, look.hitLast);
  sprite->runAction(engine::Sequence::createWithTwoActions(
      playFrames(hit, look.hitDuration),
      engine::CallFuncND::create(this, static_cast<engine::NodeDataSelector>(&DVMapLayer::callRemoveNode),
                                 nullptr)));
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "hunt %s type %d", look.name, types[animal]);
  // Sent at once, without waiting for the hit frames to end. The reply comes back through
  // onHttpRequestResponse under this tag.
  DVRequestCenter::sharedRequestCenter()->sendKillAnimalRequest(this, kKillAnimalTag, types[animal]);
}

bool DVMapLayer::getSpriteOnPointMapPlay(engine::Sprite* sprite, const engine::Point& point, int type) {
  if (!sprite || !sprite->isVisible()) return false;
  const engine::Point p = convertToNodeSpace(point);
  const engine::Point centre = sprite->getPosition();
  const float halfWidth = sprite->getContentSize().width * sprite->getScale() / 2;
  const float halfHeight = sprite->getContentSize().height * sprite->getScale() / 2;
  if (p.x < centre.x - halfWidth || p.x > centre.x + halfWidth || p.y < centre.y - halfHeight ||
      p.y > centre.y + halfHeight) {
    return false;
  }
  hitAnimalType_ = type;
  animalHitPoint_ = centre;
  return true;
}

void DVMapLayer::handleTapEvent() {
  engine::Sprite* sprites[kAnimalCount] = {beastSprite_, fishSprite_, birdSprite_};
  int* states[kAnimalCount] = {&beastState_, &fishState_, &birdState_};
  const int types[kAnimalCount] = {beastType_, fishType_, birdType_};
  for (int animal = 0; animal < kAnimalCount; ++animal) {
    // The state is set to gone before the hunt starts. The sprite stays on the map while its hit
    // frames play, and this check keeps a second tap from hunting it again.
    if (!sprites[animal] || *states[animal] != kAnimalPresent || types[animal] != hitAnimalType_) continue;
    *states[animal] = kAnimalGone;
    huntAnimal(animal, animalVariant_ < 1 ? 0 : 1);
  }
  hitAnimalType_ = -1;
}

// The first match in the order beast, fish, bird wins, and its type is what handleTapEvent later
// looks for.
bool DVMapLayer::touchesAnimal(const engine::Point& point) {
  if (!isOwnCity()) return false;
  engine::Sprite* sprites[kAnimalCount] = {beastSprite_, fishSprite_, birdSprite_};
  const int states[kAnimalCount] = {beastState_, fishState_, birdState_};
  const int types[kAnimalCount] = {beastType_, fishType_, birdType_};
  for (int animal = 0; animal < kAnimalCount; ++animal) {
    if (states[animal] == kAnimalPresent && sprites[animal] &&
        getSpriteOnPointMapPlay(sprites[animal], point, types[animal])) {
      return true;
    }
  }
  return false;
}

// Both the idle value -1 and a type of 0 count as no hunt.
bool DVMapLayer::isHunting() const { return hitAnimalType_ > 0 && isOwnCity(); }

// Drops the pointers without removing the sprites or changing the states.
void DVMapLayer::forgetAnimals() {
  beastSprite_ = fishSprite_ = birdSprite_ = nullptr;
  hitAnimalType_ = -1;
}

// --- The award ---

void DVMapLayer::onKillAnimalReply(json_object* reply) {
  const json_object* award = json::objectMember(json::asObject(reply), "award");
  if (!award) return;
  const int fame = json::readInteger(json::member(award, "fameAdd"));
  const int gold = json::readInteger(json::member(award, "goldAdd"));
  const int box = json::readInteger(json::member(award, "jewelBoxId"));
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "kill award %d %d %d", fame, gold, box);
  // A zero amount shows nothing: fame 5, gold 0 and box 3 give the experience and the box effect
  // only.
  DVALLGainSprite* effects[] = {fame != 0 ? DVALLGainSprite::gainExperience(fame) : nullptr,
                                gold != 0 ? DVALLGainSprite::gainYuanBao(gold) : nullptr,
                                box != 0 ? DVALLGainSprite::gainJewelBox(box, 1) : nullptr};
  for (DVALLGainSprite* effect : effects) {
    if (!effect) continue;
    // The stored point is used because the sprite may already have been removed when the reply
    // arrives.
    effect->setPosition(animalHitPoint_);
    addChild(effect, INT_MAX);
  }
}
