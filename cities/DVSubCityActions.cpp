// The sub-city lot: taps, its menu, the dialog answer, the server's replies
// and the cleaning and income effects.
#include <android/log.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "cities/DVALLGainSprite.h"
#include "cities/DVCityReplies.h"
#include "cities/DVFrameAnimation.h"
#include "cities/DVSubCitySprite.h"
#include "citymap/DVDataDictionaries.h"
#include "citymap/DVMapHelpers.h"
#include "citymap/DVMapLayer.h"
#include "citymap/DVPlayerRank.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Animation.h"
#include "host/engine/Array.h"
#include "host/engine/CallFunc.h"
#include "host/engine/Dictionary.h"
#include "host/engine/MenuItemImage.h"
#include "host/engine/Scheduler.h"
#include "host/engine/Sequence.h"
#include "host/engine/SpriteFrame.h"
#include "host/engine/SpriteFrameCache.h"
#include "host/engine/String.h"
#include "model/ModelGlobals.h"
#include "model/parsers/JsonReaders.h"
#include "platform/bridge/DVShellCalls.h"
#include "platform/net/TKHttpRequest.h"
#include "platform/requests/DVRequestCenter.h"

namespace json = dorva_model::json;

namespace {

const char* const kTag = "subcity";
const char* const kRuinsSheet = "animation/QingSaoFeiXu.plist";
const char* const kNoRuinsAbroad = "不可帮他清除废墟，咱不能干涉别人内政啊";
const char* const kNoBanditsAbroad = "不可帮他清除流寇，咱不能干涉别人内政啊";

// The shell's message codes.
constexpr int kNoEmptyLand = 200;
constexpr int kOfficerBusy = 10065;
constexpr int kGivenUp = 60003;

// The menu's actions, in the images' names.
struct ItemSpec {
  // Stem of the two button pictures: "JinRu" gives menu/JinRuButton.png and menu/JinRuButton2.png.
  const char* name;
  void (DVSubCitySprite::*callback)(engine::Object*);
};
const ItemSpec kGiveUp = {"QiCheng", &DVSubCitySprite::callQiCheng};
const ItemSpec kEnter = {"JinRu", &DVSubCitySprite::callJinRu};
const ItemSpec kStratagem = {"JiMou", &DVSubCitySprite::callJiMou};
const ItemSpec kTransfer = {"DiaoBing", &DVSubCitySprite::callDiaoBing};
const ItemSpec kOccupy = {"ZhanLing", &DVSubCitySprite::callZhanLing};
// The three menus: an own lot with its officer, a lot of the viewer's own, any other.
const std::vector<const ItemSpec*> kStationedMenu = {&kGiveUp, &kEnter, &kStratagem, &kTransfer};
const std::vector<const ItemSpec*> kOwnLotMenu = {&kStratagem};
const std::vector<const ItemSpec*> kOtherLotMenu = {&kOccupy, &kEnter, &kStratagem};

// Ends the menu callbacks below on every path, even when the lot has no record; without a map
// layer it does nothing.
void closeMapMenu() {
  if (DVMapLayer* map = DVRootLayer::getMapLayer()) map->closeMenu();
}

}  // namespace

// --- Taps ---

void DVSubCitySprite::handleTapEvent() {
  // There is no record until the first refresh, so there is nothing to act on yet.
  if (!m_record) return;
  engine::Node* touched = m_touchedChild;
  // Clearing the member drops its reference, so a local one keeps the node valid for the
  // comparisons below. Each path from here has to release it exactly once.
  if (touched) touched->retain();
  setTouchedChild(nullptr);
  DVRequestCenter* center = DVRequestCenter::sharedRequestCenter();
  const bool own = isOwnCity();

  // An ingot can be tapped only where scheduleIncome() or an earlier collection led to one, and
  // the refresh calls scheduleIncome() for the viewer's own city alone, so ownership is not tested
  // again here.
  if (touched && touched == m_ingot) {
    center->sendCollectSubCityGoldRequest(this, kCollectTag, m_itemId);
    touched->release();
    return;
  }
  // A bubble that is not ripe, or that hangs over another player's city, does not catch the tap:
  // it falls through to the action of the lot below.
  if (touched && touched->getTag() == kBubbleFrameTag && isBubbleRipe() && own) {
    const dorva_model::RobbingItem& item = m_record->robbingitem();
    center->sendClickBubbleRequest(this, kClaimTag, std::to_string(item.robbeduserid()), std::to_string(item.id()));
    // The bubble goes before the server answers, so a second tap cannot claim it again.
    // m_bubbleSeconds keeps its value, which is what lets restoreRipeBubble() put the bubble back
    // as ripe when the request fails.
    removeBubble();
    // Kept for claimed(), which needs the chapter of the item that was tapped even if a refresh
    // has changed the record's item by then.
    m_collectChapter = collectChapterOf(item.id());
    touched->release();
    return;
  }
  if (touched) touched->release();

  // The owner id doubles as the lot's state: three values mark an empty lot, ruins and bandits,
  // and anything else is treated as an owner's user id.
  switch (m_record->ownerid()) {
    case kEmptyLot:
      if (own || isHasKondDi() != 0) {
        showNetFriendsDialogJNI();
      } else {
        removeChildByTag(kGuideArrowTag, true);
        showDialogByCodeJNI(kNoEmptyLand);
      }
      break;
    case kRuins:
      if (own) {
        center->sendCleanNegativeStateRequest(this, m_itemId, kCleanRuinsTag);
      } else {
        showPrompt(kNoRuinsAbroad);
      }
      break;
    case kBandits:
      if (own) {
        center->sendCleanNegativeStateRequest(this, m_itemId, kCleanBanditsTag);
      } else {
        showPrompt(kNoBanditsAbroad);
      }
      break;
    default:
      openMenu();
      break;
  }
}

// --- Menu ---

std::vector<engine::MenuItem*> DVSubCitySprite::menuItems() {
  std::vector<engine::MenuItem*> items;
  if (!m_record) return items;
  // The order of the tests matters. A lot in the viewer's own city with an officer gets the
  // four-item menu even though the viewer's id may match as well. The one-item menu is left for
  // lots the viewer holds in another player's city, or holds at home without an officer.
  const std::vector<const ItemSpec*>* specs = &kOtherLotMenu;
  if (isOwnCity() && m_record->officerid() > 0) {
    specs = &kStationedMenu;
  } else if (m_record->ownerid() == static_cast<int>(userInfo.user().id())) {
    specs = &kOwnLotMenu;
  }
  for (const ItemSpec* entry : *specs) {
    const std::string base = std::string("menu/") + entry->name;
    items.push_back(engine::MenuItemImage::create(base + "Button.png", base + "Button2.png", this,
                                                  engine::selector(entry->callback)));
  }
  return items;
}

void DVSubCitySprite::openMenu() {
  playEffectJNI();
  openMenuAbove(menuItems());
}

// The officer is busy while time is left until he is free. The flag picks the clock that the
// remaining time is counted from: the officer's own timestamp for a troop transfer, the lot's for
// giving the lot up. It reads m_record unchecked, so callers test that first.
bool DVSubCitySprite::isOfficerBusy(bool officerClock) const {
  const dorva_model::Officer& officer = m_record->officer();
  return timeLeft(officer.tofreelefttime(), officerClock ? officer.timestamp() : m_record->timestamp()) > 0;
}

void DVSubCitySprite::callZhanLing(engine::Object* sender) {
  (void)sender;
  if (m_record) {
    // 0 means the viewer has no empty land to use; any other value is passed on to the panel.
    const int land = isHasKondDi();
    if (land != 0) {
      showGeneralPanelJNI(21, m_record->id(), kCityKind, m_record->ownerid(), land, itemDictionaryHandle(),
                          officerDictionaryHandle());
    } else {
      showDialogByCodeJNI(kNoEmptyLand);
    }
  }
  closeMapMenu();
}

void DVSubCitySprite::callDiaoBing(engine::Object* sender) {
  (void)sender;
  if (m_record) {
    if (isOfficerBusy(true)) {
      showDialogByCodeJNI(kOfficerBusy);
    } else {
      showTransfersoldiersActivityJNI(m_record->officerid(), m_record->id(), kCityKind, m_record->ownerid());
    }
  }
  closeMapMenu();
}

void DVSubCitySprite::callJiMou(engine::Object* sender) {
  (void)sender;
  if (m_record) {
    // The dialog gets a copy of the officer, so it does not depend on the record during the call.
    const dorva_model::Officer officer(m_record->officer());
    TreasureDialogJNI(m_record->id(), 0, -1, m_record->officerid(), officer, kCityKind, m_record->ownerid());
  }
  closeMapMenu();
}

void DVSubCitySprite::callJinRu(engine::Object* sender) {
  (void)sender;
  // The visit goes by the owner's user id, not by the lot's id.
  if (m_record) DVRequestCenter::sharedRequestCenter()->visit(m_record->ownerid());
  closeMapMenu();
}

// First step of giving up a lot. kGiveUpTag goes with the dialog, comes back as the type in
// onConFirmOK(), and then serves as the request's tag, which leads the reply to givenUp(). Nothing
// in the record changes before that reply.
void DVSubCitySprite::callQiCheng(engine::Object* sender) {
  (void)sender;
  if (m_record) {
    if (isOfficerBusy(false)) {
      showDialogByCodeJNI(kOfficerBusy);
    } else {
      showAlertDialogJNI(dialogHandle(), kGiveUpTag, 60008, 60009);
    }
  }
  closeMapMenu();
}

void DVSubCitySprite::onConFirmOK(int type) {
  // The record is tested again because the answer arrives later than the tap that opened the
  // dialog.
  if (type != kGiveUpTag || !m_record) return;
  DVRequestCenter::sharedRequestCenter()->sendGiveUpRequest(this, m_record->id(), type);
}

void DVSubCitySprite::onCancel(int type) { (void)type; }

// --- Replies ---

void DVSubCitySprite::onHttpRequestResponse(TKHttpRequest* request, json_object* reply) {
  // A reply that reports no success leaves the record and the picture as they are.
  if (!request || !m_record || !isSuccessReply(reply)) return;
  const int tag = request->getTag();
  if (tag < kGiveUpTag || tag > kChapterTag) return;
  int fame = 0;
  switch (tag) {
    case kGiveUpTag:
      givenUp();
      break;
    case kCollectTag:
      // Cleared first, so that no amount of an earlier collection can be shown or added again when
      // the reply lacks a field.
      m_collectedIncome = 0;
      m_collectedFame = 0;
      replyNumber(reply, "income", &m_collectedIncome);
      replyNumber(reply, "fameAdd", &m_collectedFame);
      addUserFame(m_collectedFame);
      yuanbaoDoAnim();
      break;
    case kCleanBanditsTag:
      replyNumber(reply, "addFame", &fame);
      // A bandit lot is drawn as an empty lot with the bandits on top, so only they have to leave
      // and no redraw is needed. Ruins are the lot's own picture, which is why removeFeiXu() has
      // to change it.
      removeLiuKouSprite(fame);
      m_record->set_ownerid(kEmptyLot);
      break;
    case kCleanRuinsTag:
      replyNumber(reply, "addFame", &fame);
      m_record->set_ownerid(kEmptyLot);
      removeFeiXu(fame);
      break;
    case kClaimTag:
      claimed(reply);
      break;
    case kChapterTag: {
      // The chapters of the collection are looked up; nothing of them is shown.
      const json_object* categories = json::arrayMember(json::asObject(reply), "categorys");
      for (size_t i = 0; i < json::arrayLength(categories); ++i) {
        const int id = json::readInteger(json::member(json::arrayElement(categories, i), "id"));
        const bool known = dic_chapterCollect && dic_chapterCollect->objectForKey(std::to_string(id));
        __android_log_print(ANDROID_LOG_DEBUG, kTag, "chapter category %d %s", id, known ? "known" : "unknown");
      }
      break;
    }
    default:
      break;
  }
}

void DVSubCitySprite::onHttpRequestError(TKHttpRequest* request, const char*) {
  // The claim is the one request that changes the screen before its answer, so it alone has
  // something to put back.
  if (request && request->getTag() == kClaimTag) restoreRipeBubble();
}

// Brings the local data in line with a lot the server has released. The officer is looked up by
// the record's officer id, so the loop must run before that id is overwritten.
void DVSubCitySprite::givenUp() {
  for (dorva_model::Officer& officer : *userInfo.mutable_officerlist()) {
    if (officer.id() != m_record->officerid()) continue;
    officer.set_station(1);
    officer.set_footmannum(0);
    officer.set_archernum(0);
    officer.set_ridernum(0);
    officer.set_specialnum(0);
    break;
  }
  m_record->set_ownerid(-1);
  m_record->set_ownercityid(-1);
  m_record->set_officerid(-1);
  // Redrawing from the same record takes the figure away and cancels a pending income timer, since
  // the officer id is no longer above 0.
  refreshWithSubCity(m_record);
  showDialogByCodeJNI(kGivenUp);
}

void DVSubCitySprite::claimed(const json_object* reply) {
  // The claim is settled, so the count starts over. The bubble is removed again because a refresh
  // between the tap and this reply may have drawn it anew.
  m_bubbleSeconds = 0;
  removeBubble();
  // The item's name, or its id when the catalogue has none.
  const int id = m_record->robbingitem().id();
  std::string name = std::to_string(id);
  if (dic_collectItems) {
    if (auto* entry = dynamic_cast<engine::String*>(dic_collectItems->objectForKey(std::to_string(id)))) {
      name = entry->getString();
    }
  }
  const json_object* object = json::asObject(reply);
  if (const json_object* award = json::objectMember(object, "collectAward")) {
    // json-c takes a non-const object here and keeps the returned text inside it, so the text must
    // be used before the reply is freed.
    showCollectAwardJNI(json_object_to_json_string(const_cast<json_object*>(award)));
    DVRequestCenter::sharedRequestCenter()->sendHaveCollectByChapterRequest(
        this, kChapterTag, static_cast<int>(userInfo.user().id()), m_collectChapter);
  }
  if (const json_object* item = json::objectMember(object, "collectItem")) {
    std::string status;
    const json_object* value = json::member(item, "status");
    // A status of another type leaves the text empty, and then neither notice is shown.
    if (json_object_is_type(value, json_type_string)) json::readText(value, &status);
    if (status == "Fake") showCollectItemJni(name.c_str(), 0);
    if (status == "Collected") showCollectItemJni(name.c_str(), 1);
  }
}

// --- Effects ---

void DVSubCitySprite::yuanbaoDoAnim() {
  // Plays the result of a collection: the ingot gives way to the rising amount, and the wait for
  // the next one begins. The amount comes from m_collectedIncome, so the reply has to be read into
  // it before this call.
  if (m_ingot) m_ingot->setIsVisible(false);
  m_record->set_hasgeneratedincometime(0);
  // The next income two hours from now, in a record whose clock runs from its parse.
  m_record->set_nextcollectlefttime(static_cast<int>(waitFromNow(kIncomeWait, m_record->timestamp())));
  if (DVALLGainSprite* gold = DVALLGainSprite::gainYuanBao(m_collectedIncome)) {
    gold->setPosition(engine::Point(135, 125) * mulResolution);
    addChild(gold, 200);
  }
  if (m_ingot) {
    // The touched child holds a reference of its own, which would keep the removed ingot alive.
    // m_ingot holds none: the child list owns the ingot, so the pointer is cleared together with
    // the removal.
    if (m_touchedChild == m_ingot) setTouchedChild(nullptr);
    m_ingot->removeFromParentAndCleanup(true);
    m_ingot = nullptr;
  }
  // Covers the case that no refresh comes before the income is due; a refresh cancels this timer
  // and sets its own.
  engine::Scheduler::sharedScheduler()->scheduleSelector(engine::selector(&DVSubCitySprite::timer), this,
                                                         static_cast<float>(kIncomeWait), !isRunning(), false);
}

void DVSubCitySprite::removeLiuKouSprite(int fame) {
  if (m_bandits) {
    // Ends the endless loop, which would otherwise go on changing the picture during the leaving
    // frames.
    m_bandits->stopAllActions();
    // The leaving frames, 74 to 99.
    engine::Array* frames = engine::Array::create();
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    for (int i = 74; i <= 99; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "LiuKou%04d.png", i);
      if (engine::SpriteFrame* frame = cache->spriteFrameByName(name)) frames->addObject(frame);
    }
    engine::Animation* leave = frames->count() ? engine::Animation::animationWithFrames(frames) : nullptr;
    m_bandits->runAction(engine::Sequence::createWithTwoActions(
        playFrames(leave, 2.0f),
        engine::CallFuncND::create(this, engine::selector(&DVSubCitySprite::removeSpriteStep),
                                   reinterpret_cast<void*>(static_cast<intptr_t>(kBanditsGone)))));
    // The leaving sprite now belongs to the child list alone and removes itself when its sequence
    // ends. A refresh in the meantime neither reaches it nor confuses it with new bandits.
    m_bandits = nullptr;
  }
  if (DVALLGainSprite* popUp = DVALLGainSprite::gainExperience(fame)) {
    popUp->setPosition(engine::Point(115, 72) * mulResolution);
    addChild(popUp, 20);
  }
}

void DVSubCitySprite::removeFeiXu(int fame) {
  // The sheet must be loaded before the two lookups below. callRemoveSprite() unloads it when the
  // clearing ends.
  engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(kRuinsSheet);
  engine::Sprite* clearing = engine::Sprite::spriteWithSpriteFrameName("QingSaoFeiXu0001.png");
  clearing->setPosition(engine::Point(115, 72) * mulResolution);
  addChild(clearing, 11);
  clearing->runAction(engine::Sequence::createWithTwoActions(
      playFrames(frameAnimation("QingSaoFeiXu%04d.png", "QingSaoFeiXu%04d.png", 37), 3.0f),
      engine::CallFuncND::create(this, engine::selector(&DVSubCitySprite::removeSpriteStep),
                                 reinterpret_cast<void*>(static_cast<intptr_t>(kRuinsGone)))));
  if (DVALLGainSprite* popUp = DVALLGainSprite::gainExperience(fame)) {
    popUp->setPosition(engine::Point(115, 72) * mulResolution);
    addChild(popUp, 20);
  }
  // The lot's own picture turns empty at once; the clearing plays on top of it.
  showEmptyLot();
}

void DVSubCitySprite::removeSpriteStep(engine::Node* node, void* code) {
  callRemoveSprite(node, static_cast<int>(reinterpret_cast<intptr_t>(code)));
}

void DVSubCitySprite::callRemoveSprite(engine::Node* node, int code) {
  // Only the ruins effect loads a sheet of its own, so only its code unloads one; the bandits'
  // code just removes the node.
  if (code == kRuinsGone) engine::SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile(kRuinsSheet);
  if (node) node->removeFromParentAndCleanup(true);
}
