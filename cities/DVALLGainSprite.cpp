// The building effects of DVALLGainSprite: work animation, generate and
// harvest requests and replies, product pictures, the harvest pop-ups.
#include "cities/DVALLGainSprite.h"

#include <android/log.h>

#include "cities/DVBuildingSprite.h"
#include "cities/DVCityViewer.h"
#include "cities/DVFrameAnimation.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Animation.h"
#include "host/engine/Array.h"
#include "host/engine/CallFunc.h"
#include "host/engine/DelayTime.h"
#include "host/engine/FadeOut.h"
#include "host/engine/MoveBy.h"
#include "host/engine/MoveTo.h"
#include "host/engine/RepeatForever.h"
#include "host/engine/Sequence.h"
#include "host/engine/Spawn.h"
#include "host/engine/SpriteFrame.h"
#include "host/engine/SpriteFrameCache.h"
#include "model/parsers/JsonReaders.h"
#include "platform/net/TKHttpRequest.h"
#include "platform/requests/DVRequestCenter.h"

namespace {

const char* const kTag = "gainsprite";
// The "status" a reply must carry for its output to be read; with another value
// onHttpRequestResponse only gives the touches back.
constexpr int kSuccess = 2;
// The largest 32-bit int, so the tax animation is drawn above the effect's other children.
constexpr int kTopZ = 2147483647;

// The work animation of the output buildings, by building kind.
struct WorkAnimation {
  // Up to three building kinds share an animation. 0 marks an unused slot and is skipped in the
  // search, so kind 0 never matches.
  int kinds[3];
  const char* plist;
  // The two formats together keep four digits: 9 in "KanShu000%d.png" gives KanShu0009.png, and 10
  // in "KanShu00%d.png" gives KanShu0010.png. A row with "%04d" needs no such split and repeats
  // one text.
  const char* toNine;
  const char* fromTen;
  int count;
  int z;
  int tag;
};
constexpr WorkAnimation kWorkAnimations[] = {
    {{801, 808, 0}, "animation/KanShu.plist", "KanShu000%d.png", "KanShu00%d.png", 19, 0, engine::kNodeTagInvalid},
    {{802, 0, 0}, "animation/BuYu.plist", "BuYu%04d.png", "BuYu%04d.png", 22, 0, engine::kNodeTagInvalid},
    {{804, 805, 0}, "animation/YaoQi.plist", "YaoQi000%d.png", "YaoQi00%d.png", 20, 5, DVALLGainSprite::kPictureTag},
    {{806, 807, 809}, "animation/PaoShsn.plist", "PaoShsn000%d.png", "PaoShsn00%d.png", 14, 0,
     engine::kNodeTagInvalid},
};

// The result points into the static table, so it stays valid and must not be freed. Null means the
// kind has no work, which initWithOutput treats as a case of its own.
const WorkAnimation* workAnimationOf(int kind) {
  for (const WorkAnimation& work : kWorkAnimations) {
    for (int k : work.kinds) {
      if (k != 0 && k == kind) return &work;
    }
  }
  return nullptr;
}

// The product pictures, by output kind; positions in design units.
struct ProductPicture {
  int kind;
  // A null here also tells callTouchEnabledTrue that there is no sheet to remove from the cache
  // again.
  const char* plist;  // null: the frames are in the cache already
  const char* toNine;
  const char* fromTen;
  int count;
  // Both points are multiplied by mulResolution where they are used, so the table must hold
  // unscaled values.
  engine::Point start;
  engine::Point end;
};
const ProductPicture kProductPictures[] = {
    {770, "animation/ShouJiLanTianYu.plist", "ShouJiLanTianYu%04d.png", "ShouJiLanTianYu%04d.png", 16, {100, 80},
     {90, 33}},
    {901, "animation/ShouJiXiTu.plist", "ShouJiXiTu000%d.png", "ShouJiXiTu00%d.png", 14, {100, 80}, {90, 33}},
    {902, "animation/ShouJiHuBo.plist", "ShouJiHuBo000%d.png", "ShouJiHuBo00%d.png", 10, {100, 80}, {90, 33}},
    {903, "animation/ShouJiTaoMu.plist", "ShouJiTaoMu000%d.png", "ShouJiTaoMu00%d.png", 14, {100, 80}, {130, 30}},
    {904, "animation/ShouJiJingShi.plist", "ShouJiJingShi000%d.png", "ShouJiJingShi00%d.png", 14, {100, 80},
     {90, 33}},
    {DVALLGainSprite::kSoldierOutput, "animation/ShouJiShiBing.plist", "ShouJiShiBing000%d.png",
     "ShouJiShiBing000%d.png", 9, {100, 70}, {60, 60}},
    {DVALLGainSprite::kCurrencyOutput, nullptr, "ShuoHuoYuanBao%04d.png", "ShuoHuoYuanBao%04d.png", 10, {100, 70},
     {60, 60}},
};

const ProductPicture* productPictureOf(int kind) {
  for (const ProductPicture& picture : kProductPictures) {
    if (picture.kind == kind) return &picture;
  }
  return nullptr;
}

// The still pictures of a one-key harvest; some stand unscaled.
struct StillPicture {
  int kind;
  // The frame's number equals the count of the same kind in kProductPictures, for example 16 for
  // 770. Change the two together.
  const char* frame;
  engine::Point position;
  // Whether the position is multiplied by mulResolution: at a factor of 2, kind 901 stands at
  // (200, 160) while 770 stays at (100, 80).
  bool scaled;
};
constexpr StillPicture kStillPictures[] = {
    {770, "ShouJiLanTianYu0016.png", {100, 80}, false}, {901, "ShouJiXiTu0014.png", {100, 80}, true},
    {902, "ShouJiHuBo0010.png", {100, 80}, false},      {903, "ShouJiTaoMu0014.png", {100, 80}, true},
    {904, "ShouJiJingShi0014.png", {100, 80}, false},
};

// Must name the same texts as soldierPictureOf. A type added only there would be handled by
// gainProducAnim as ordinary goods and never reach its picture.
bool isSoldierText(const std::string& type) { return type == "footman" || type == "rider" || type == "archer"; }

// Null when there is no node, no parent, or a parent of another class, so callers test the result.
// It works only while the effect is attached to its building.
DVBuildingSprite* buildingOf(engine::Node* node) {
  return node ? dynamic_cast<DVBuildingSprite*>(node->getParent()) : nullptr;
}

// The soldier pictures by soldier text.
const char* soldierPictureOf(const std::string& type) {
  if (type == "archer") return "GongBing.png";
  if (type == "footman") return "BuBing.png";
  if (type == "rider") return "QiBing.png";
  return nullptr;
}

}  // namespace

// --- Work animation and generate request ---

DVALLGainSprite* DVALLGainSprite::initWithOutput(int kind, int buildingId, int pending) {
  (void)pending;
  DVALLGainSprite* gain = engine::createWithInit<DVALLGainSprite>();
  if (!gain) return nullptr;
  // The kind is needed again in sendRequest, to find the sheet to unload, and the building id goes
  // into both requests.
  gain->m_kind = kind;
  gain->m_buildingId = buildingId;

  // A kind without work generates nothing: its building gets its touches back
  // once the work time is over.
  const WorkAnimation* work = workAnimationOf(kind);
  if (!work) {
    __android_log_print(ANDROID_LOG_INFO, kTag, "kind %d has no work animation", kind);
    // The callback finds the building through the parent at the moment it runs, so the effect has
    // to be added to the building before kWorkDuration is over.
    gain->runAction(engine::Sequence::createWithTwoActions(
        engine::DelayTime::create(kWorkDuration),
        engine::CallFunc::create(gain, engine::selector(&DVALLGainSprite::callTouchEnabledTrue))));
    return gain;
  }

  // The work animation; its end sends the request.
  engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(work->plist);
  engine::Sprite* worker = engine::Sprite::sprite();
  worker->setPosition(engine::Point(100, 80) * mulResolution);
  // The worker runs this sequence although the callback belongs to the effect, so CallFuncN passes
  // the worker, and sendRequest removes that sprite rather than the effect.
  worker->runAction(engine::Sequence::createWithTwoActions(
      playFrames(frameAnimation(work->toNine, work->fromTen, work->count), kWorkDuration),
      engine::CallFuncN::create(gain, engine::selector(&DVALLGainSprite::sendRequest))));
  gain->addChild(worker, work->z, work->tag);
  return gain;
}

void DVALLGainSprite::sendRequest(engine::Node* workSprite) {
  if (const WorkAnimation* work = workAnimationOf(m_kind)) {
    // The counterpart of the load in initWithOutput, looked up by the same m_kind.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile(work->plist);
  }
  // The worker goes before the request is sent. For kinds 804 and 805 it bears kPictureTag, the
  // tag the product picture gets later, and a search by tag must not find the worker instead.
  if (workSprite) workSprite->removeFromParentAndCleanup(true);
  // The tag comes back with the reply and is what lets onHttpRequestResponse tell a generated
  // output from a harvest.
  DVRequestCenter::sharedRequestCenter()->sendGenerateOutputRequest(this, kGenerateTag, m_buildingId);
}

// --- Replies ---

void DVALLGainSprite::onHttpRequestResponse(TKHttpRequest* request, json_object* reply) {
  namespace json = dorva_model::json;
  const json_object* object = json::asObject(reply);
  if (json::readInteger(json::member(object, "status")) != kSuccess) {
    callTouchEnabledTrue();
    return;
  }

  // The output of the last building listed; entries without one are skipped.
  int amount = m_amount;
  int outputKind = m_outputKind;
  std::string soldierType = m_soldierType;
  const json_object* buildings = json::arrayMember(object, "buildings");
  for (size_t i = 0; i < json::arrayLength(buildings); ++i) {
    const json_object* output = json::objectMember(json::arrayElement(buildings, i), "output");
    if (!output) continue;
    amount = json::readInteger(json::member(output, "outputNum"));
    outputKind = json::readInteger(json::member(output, "outputXmlId"));
    // Emptied for each output, so that the soldier type of an earlier building cannot stay behind
    // when this one brings none.
    soldierType.clear();
    json::readText(json::member(output, "soldierType"), &soldierType);
  }
  m_amount = amount;
  m_outputKind = outputKind;
  m_soldierType = soldierType;

  // Kinds of -999 and below show no picture and play no harvest. The member is tested, so a value
  // kept from before counts when the reply had no output.
  if (m_outputKind <= -999) {
    callTouchEnabledTrue();
    return;
  }
  const int tag = request ? request->getTag() : 0;
  if (tag == kGenerateTag) {
    initWithGain();
  } else if (tag == kHarvestTag) {
    gainProducAnim();
  }
}

void DVALLGainSprite::onHttpRequestError(TKHttpRequest* request, const char* error) {
  (void)request;
  (void)error;
  callTouchEnabledTrue();
}

// --- Product pictures ---

DVALLGainSprite* DVALLGainSprite::initWithProduct(int outputKind, int buildingId) {
  DVALLGainSprite* gain = engine::createWithInit<DVALLGainSprite>();
  if (!gain) return nullptr;
  // m_kind holds an output kind here, whereas initWithOutput stores a building kind in it.
  gain->m_kind = outputKind;
  gain->m_buildingId = buildingId;
  gain->showProduct(outputKind);
  return gain;
}

void DVALLGainSprite::initWithGain() { showProduct(m_outputKind); }

void DVALLGainSprite::showProduct(int outputKind) {
  const ProductPicture* product = productPictureOf(outputKind);
  if (!product) {
    callTouchEnabledTrue();
    return;
  }
  if (product->plist) engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(product->plist);
  // Remembered so that callTouchEnabledTrue can unload this sheet. It is set after the early
  // return, so a kind without a picture does not replace the earlier value.
  m_pictureKind = outputKind;

  // The picture flies from its start to its end while it plays, keeps its
  // last frame, and the building takes touches again.
  engine::Animation* frames = frameAnimation(product->toNine, product->fromTen, product->count);
  engine::Sprite* picture = engine::Sprite::sprite();
  // Gives the sprite a picture at once, before the animation takes its first step.
  if (frames) picture->setDisplayFrame(static_cast<engine::SpriteFrame*>(frames->getFrames()->objectAtIndex(0)));
  picture->setPosition(product->start * mulResolution);
  // Spawn ends with the longer of its two actions, so the touches come back only after both the
  // frames and the half-second flight are done.
  picture->runAction(engine::Sequence::createWithTwoActions(
      engine::Spawn::createWithTwoActions(playFrames(frames, kWorkDuration),
                                          engine::MoveTo::create(0.5f, product->end * mulResolution)),
      engine::CallFunc::create(this, engine::selector(&DVALLGainSprite::callTouchEnabledTrue))));
  // The harvest methods find the picture by this tag, either to remove it or to fade it
  // differently from the digits.
  addChild(picture, 10001, kPictureTag);
}

// The common way out, reached after the picture's flight as well as from refused, failed or
// pictureless replies. It does nothing to a building when the effect has no DVBuildingSprite as
// its parent.
void DVALLGainSprite::callTouchEnabledTrue() {
  const ProductPicture* product = productPictureOf(m_pictureKind);
  if (product && product->plist) {
    engine::SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile(product->plist);
  }
  if (DVBuildingSprite* building = buildingOf(this)) building->setIsTouchEnabled(true);
}

DVALLGainSprite* DVALLGainSprite::fastFindAndGain(int outputKind, int amount, const std::string& soldierType,
                                                  bool fast) {
  DVALLGainSprite* gain = engine::createWithInit<DVALLGainSprite>();
  if (!gain) return nullptr;
  gain->m_outputKind = outputKind;
  gain->m_amount = amount;
  gain->m_soldierType = soldierType;
  // Makes the later steps leave the building alone: gainSoldier keeps the guide arrow, and
  // callRemoveNode changes neither the touches nor the building's link to its effect.
  gain->m_fast = fast;

  if (outputKind == kCurrencyOutput) {
    const ProductPicture* currency = productPictureOf(kCurrencyOutput);
    engine::Animation* frames = frameAnimation(currency->toNine, currency->fromTen, currency->count);
    engine::Sprite* picture = engine::Sprite::sprite();
    if (frames) picture->setDisplayFrame(static_cast<engine::SpriteFrame*>(frames->getFrames()->objectAtIndex(0)));
    picture->setPosition(currency->start * mulResolution);
    // Unlike in showProduct, no callback follows the flight, so the building's touches are not
    // changed here.
    picture->runAction(engine::Spawn::createWithTwoActions(
        playFrames(frames, kWorkDuration), engine::MoveTo::create(0.5f, currency->end * mulResolution)));
    gain->addChild(picture, 10001, kPictureTag);
    return gain;
  }
  for (const StillPicture& still : kStillPictures) {
    if (still.kind != outputKind) continue;
    // The frame is looked up by name and no sheet is loaded here, so it must be in the frame cache
    // already. Soldiers and unlisted kinds match no entry and get an effect without a picture.
    engine::Sprite* picture = engine::Sprite::spriteWithSpriteFrameName(still.frame);
    picture->setPosition(still.scaled ? still.position * mulResolution : still.position);
    gain->addChild(picture, 10001, kPictureTag);
  }
  return gain;
}

// --- Harvest ---

void DVALLGainSprite::gainProduct() {
  // Only asks; the pop-up starts in gainProducAnim once the reply arrives with kHarvestTag.
  DVRequestCenter::sharedRequestCenter()->sendHarvestRequest(this, kHarvestTag, m_buildingId);
}

void DVALLGainSprite::gainProducAnim() {
  m_hasOutput = false;
  // The soldier text is tested before the output kind, so a reply naming a soldier type is shown
  // as soldiers whatever its kind number is.
  if (isSoldierText(m_soldierType)) {
    gainSoldier();
    return;
  }
  if (m_outputKind == kCurrencyOutput) {
    if (engine::Node* picture = getChildByTag(kPictureTag)) removeChild(picture, true);
    gainShouShui();
    return;
  }

  // "+N" beside the picture; everything rises and fades.
  const bool taoMu = m_outputKind == 903;
  const float m = mulResolution;
  addPlusAndDigits(m_amount, engine::Point(taoMu ? 180 : 150, 40) * m, engine::Point(taoMu ? 190 : 160, 30) * m, 0);
  // The loop reaches only children that exist by now, so it has to follow addPlusAndDigits. The
  // effect is removed after the 0.6 second move, when a 1.2 second fade is half done.
  for (engine::Node* child : getChildren()) {
    child->runAction(engine::FadeOut::create(child->getTag() == kPictureTag ? 1.5f : 1.2f));
  }
  moveThenEnd(0, 0.6f, engine::Point(0, 150), true);
  // The pop-up plays for any city, but the product is booked only while the own one is shown.
  if (isOwnCityShown()) addProductBox();
}

void DVALLGainSprite::gainSoldier() {
  // The old picture goes first because the soldier added below takes over its tag.
  if (engine::Node* picture = getChildByTag(kPictureTag)) removeChild(picture, true);
  engine::Node* parent = getParent();
  if (!m_fast && parent && parent->getChildByTag(DVBuildingSprite::kGuideArrowTag)) {
    parent->removeChildByTag(DVBuildingSprite::kGuideArrowTag, true);
  }
  const float m = mulResolution;
  if (const char* file = soldierPictureOf(m_soldierType)) {
    engine::Sprite* soldier = engine::Sprite::spriteWithFile(file);
    soldier->setPosition(engine::Point(110, 40) * m);
    addChild(soldier, 1001, kPictureTag);
  }
  addPlusAndDigits(m_amount, engine::Point(150, 40) * m, engine::Point(160, 30) * m, 100);
  fadeChildren(1.2f);
  moveThenEnd(0, 0.6f, engine::Point(0, 150), true);
  if (isOwnCityShown()) addBarrackNum();
}

void DVALLGainSprite::gainShouShui() {
  if (isOwnCityShown()) addYuanBaoAndRefreshPanel(m_amount);
  const float m = mulResolution;
  engine::Sprite* tax = engine::Sprite::spriteWithSpriteFrameName("ShouShui0001.png");
  tax->setPosition(engine::Point(20, 50) * m);
  tax->setScale(1.1f);
  if (engine::Animation* frames = frameAnimation("ShouShui000%d.png", "ShouShui00%d.png", 31)) {
    // This repeat never ends by itself; it stops when the effect is removed after the 1.5 second
    // move, the length of one round.
    tax->runAction(engine::RepeatForever::create(playFrames(frames, 1.5f)));
  }
  addChild(tax, kTopZ);
  addPlusAndDigits(m_amount, engine::Point(50, -15) * m, engine::Point(60, -30) * m, 0);
  // The move is by the effect's own position plus the rise.
  const engine::Point& at = getPosition();
  // An effect at (30, 50) moves by (30, 200) and so ends at (60, 250).
  moveThenEnd(0, 1.5f, engine::Point(at.x, at.y + 150), true);
}

void DVALLGainSprite::callRemoveNode(engine::Node* node) {
  if (!m_fast) {
    // Has to happen before the removal at the end, since the building is found through the parent.
    // The building also drops its link to the effect here, while the effect still exists.
    if (DVBuildingSprite* building = buildingOf(this)) {
      building->setIsTouchEnabled(true);
      building->forgetGainSprite(this);
    }
  }
  m_hasOutput = false;
  // The node is the effect itself when moveThenEnd leads here, so this may destroy the object: no
  // member may be touched after this line.
  if (node) node->removeFromParentAndCleanup(true);
}

void DVALLGainSprite::callRemoveGain(engine::Node* node) {
  if (node) node->removeFromParentAndCleanup(true);
}

// --- Shared steps ---

void DVALLGainSprite::moveThenEnd(float wait, float duration, const engine::Point& by, bool removeNode) {
  engine::FiniteTimeAction* move = engine::MoveBy::create(duration, by);
  // A wait of 0 adds no delay step, and the move starts at once.
  if (wait > 0) move = engine::Sequence::createWithTwoActions(engine::DelayTime::create(wait), move);
  engine::NodeSelector end = removeNode ? engine::selector(&DVALLGainSprite::callRemoveNode)
                                        : engine::selector(&DVALLGainSprite::callRemoveGain);
  // The effect runs this sequence itself, so the chosen callback receives the effect, and its
  // removal takes the picture and digits along.
  runAction(engine::Sequence::createWithTwoActions(move, engine::CallFuncN::create(this, end)));
}

void DVALLGainSprite::fadeChildren(float duration) {
  // Children added after this call do not fade, so callers add the picture and the digits first.
  for (engine::Node* child : getChildren()) child->runAction(engine::FadeOut::create(duration));
}
