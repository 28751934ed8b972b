// DVMainCitySprite: what a tap does, the official residence's menu, the
// dialog answers, the server replies and their effects.
#include <android/log.h>

#include <climits>
#include <cstring>

#include "cities/DVALLGainSprite.h"
#include "cities/DVCityIncome.h"
#include "cities/DVCityViewer.h"
#include "cities/DVFrameAnimation.h"
#include "cities/DVMainCitySprite.h"
#include "citymap/DVDataDictionaries.h"
#include "citymap/DVMapHelpers.h"
#include "citymap/DVMapLayer.h"
#include "citymap/DVPlayerRank.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/CallFunc.h"
#include "host/engine/DelayTime.h"
#include "host/engine/Director.h"
#include "host/engine/MenuItemImage.h"
#include "host/engine/Scheduler.h"
#include "host/engine/Sequence.h"
#include "host/engine/SpriteFrameCache.h"
#include "model/IntRange.h"
#include "model/ModelGlobals.h"
#include "model/dorvamodel.pb.h"
#include "model/parsers/TheatreParsers.h"
#include "platform/bridge/DVShellCalls.h"
#include "platform/net/TKHttpRequest.h"
#include "platform/requests/DVRequestCenter.h"
#include "worldmaps/DVZhengZhanScene.h"

namespace {

// Used as the z-order of pop-ups, so no sibling can be given a higher one.
constexpr int kTop = INT_MAX;
// For this lord id callZhanLing and callJieJiu show dialog 60030 instead of a general panel. Being
// negative, it also fails the lordid() >= 0 test that guards the avatar's visit.
constexpr int kSpecialLord = -100;
// Fame shown for a fire when the reply's addFame is missing, not a number or 0.
constexpr int kDefaultFireFame = 2;
const char* const kFriendOccupied = "好友主城被占领了，您不能访问好友客栈，先去解救TA吧";
const char* const kNotAFriend = "你想做什么,TA还不是你的好友哦";

DVRequestCenter* center() { return DVRequestCenter::sharedRequestCenter(); }

// An integer member, or 0 when it is missing or not a number.
int intOf(json_object* object, const char* key) {
  // A null object is accepted so that callers can pass a nested member that may be absent, as
  // incorporateReply does with the award. A double loses its fraction: 3.7 reads as 3.
  json_object* value = object ? json_object_object_get(object, key) : nullptr;
  if (!value || !(json_object_is_type(value, json_type_int) || json_object_is_type(value, json_type_double))) return 0;
  return json_object_get_int(value);
}

// The burning parts: tag, fire slot, request tag and kind.
struct FireTap {
  int tag;
  int slot;
  int requestTag;
  const char* kind;
};
// fireReply gets its slot as the request tag minus one, so each requestTag here has to stay one
// above the number of its slot.
const FireTap kFireTaps[] = {
    {DVMainCitySprite::kResidenceTag, DVMainCitySprite::kResidenceFire, 3, "3"},
    {DVMainCitySprite::kBarracksTag, DVMainCitySprite::kBarracksFire, 1, "1"},
    {DVMainCitySprite::kInnTag, DVMainCitySprite::kInnFire, 2, "2"},
};
// The parts the fire slots burn.
const DVMainCitySprite::Part kSlotParts[] = {DVMainCitySprite::kBarracks, DVMainCitySprite::kInn,
                                             DVMainCitySprite::kResidence};

// Text that matches none of the three names gives 0, as null does; the conscript reply still shows
// its pop-up then, with type 0.
int soldierTypeOf(const char* text) {
  if (!text) return 0;
  if (std::strcmp(text, "archer") == 0) return 1;
  if (std::strcmp(text, "footman") == 0) return 2;
  if (std::strcmp(text, "rider") == 0) return 3;
  return 0;
}

}  // namespace

// --- Tap ---

void DVMainCitySprite::handleTapEvent() {
  if (!m_touched || !m_city) return;
  const int tag = m_touched->getTag();
  // Fires come before the normal actions and before the ownership test, so a burning part in
  // another player's city can be put out too. Both the state and the sprite must be there;
  // otherwise the tap falls through to the part's usual action.
  for (const FireTap& f : kFireTaps) {
    if (tag == f.tag && m_fireStates[f.slot] == 1 && m_fires[f.slot]) {
      center()->sendCleanBuildingFireRequest(this, f.requestTag, f.kind);
      return;
    }
  }
  // The barracks, the army camp and the blacksmith open nothing in a city that is not the user's
  // own.
  const bool own = isOwnCityShown();
  switch (tag) {
    case kResidenceTag:
      showMainGuideJNI();
      openMenu();
      break;
    case kBarracksTag:
      if (own) showSoldierActivityJNI();
      break;
    case kInnTag:
      tapInn();
      break;
    // The camp's state is asked before ownership, so the JNI call is made for another player's
    // city as well.
    case kArmyCampTag:
      if (!isOpenJunjiyinJNI() && own) showSelectWarJNI();
      break;
    case kBlacksmithTag:
      if (own) showBlacksmithActivityJNI();
      break;
    case kIngotTag:
      // The tag passed with this request is the one onHttpRequestResponse switches on, which leads
      // the answer to its own case.
      center()->sendCollectMainCityGoldRequest(this, kCollectTag);
      break;
    case kAvatarTag:
      // Id 0 counts as a lord; negative ids, such as the -1 that withdrawReply stores, have nobody
      // to visit.
      if (m_city->lordid() >= 0) center()->visit(m_city->lordid());
      break;
    case kSoldiersTag:
      center()->sendIncorporateSoldierRequest(this, kIncorporateTag);
      break;
    default:
      break;
  }
}

// Ownership is tested first, then friendship, then whether the user holds the city. With user id
// 12, a friend's city under lord 57 gives the prompt, while the same city under lord -1 or 12
// opens the inn panel. A stranger's city opens it only under lord 12.
void DVMainCitySprite::tapInn() {
  const int lord = m_city->lordid();
  const int own = userInfo.user().id();
  if (isOwnCityShown()) {
    showInnPanelJNI(m_city->level());
  } else if (isFriendIds()) {
    if (lord > 0 && lord != own) {
      showPrompt(kFriendOccupied);
    } else {
      showInnPanelJNI(m_city->level());
    }
  } else if (lord == own) {
    showInnPanelJNI(m_city->level());
  } else {
    showPrompt(kNotAFriend);
  }
}

// --- Menu ---

void DVMainCitySprite::openMenu() {
  playEffectJNI();
  DVMapLayer* map = DVRootLayer::getMapLayer();
  // Without a touched child the menu stands over the residence.
  engine::Sprite* part = m_touched ? m_touched : m_parts[kResidence];
  if (!map || !part) return;
  const engine::Size& size = getContentSize();
  // Part positions count from the city's lower left corner, while the city's own position is taken
  // as its centre, hence the half sizes. With the city at (500, 400) and sized 300 by 200, a part
  // at (150, 90) that is 60 high at scale 1 puts the menu at (505, 430): 10 above the part's top
  // edge.
  const engine::Point point(getPosition().x - size.width / 2 + part->getPosition().x + 5,
                            getPosition().y - size.height / 2 + part->getPosition().y +
                                part->getContentSize().height * part->getScale() / 2 + 10);

  // The action name yields both images and must match the files: "JiMou" gives
  // menu/JiMouButton.png for the normal look and menu/JiMouButton2.png for the pressed one.
  auto item = [this](const char* action, void (DVMainCitySprite::*callback)(engine::Object*)) {
    const std::string name = std::string("menu/") + action;
    return engine::MenuItemImage::create(name + "Button.png", name + "Button2.png", this, engine::selector(callback));
  };
  // Shared by the menus below, except the one for another player's city that the user holds as
  // lord.
  engine::MenuItem* jiMou = item("JiMou", &DVMainCitySprite::callJiMou);
  const int lord = m_city->lordid();
  if (isOwnCityShown()) {
    // A garrison is tested before occupation, so when both flags are set the garrison's menu wins.
    // The nullptr ends each item list, whose length differs from case to case.
    if (m_garrison) {
      map->openMenu(point, jiMou, item("CheFang", &DVMainCitySprite::callCheFang),
                    item("DiaoBing", &DVMainCitySprite::callDiaoBing), nullptr);
    } else if (m_occupied) {
      map->openMenu(point, item("ShouFu", &DVMainCitySprite::callShouFu), jiMou, nullptr);
    } else {
      map->openMenu(point, item("ZhuFang", &DVMainCitySprite::callZhuFang), jiMou, nullptr);
    }
  } else if (!m_occupied) {
    map->openMenu(point, item("ZhanLing", &DVMainCitySprite::callZhanLing), jiMou, nullptr);
  } else if (lord == userInfo.user().id()) {
    // Reached only for an occupied city that is not the user's own, because the two tests above
    // have already taken the other cases.
    map->openMenu(point, item("YuanZhu", &DVMainCitySprite::callYuanZhu),
                  item("ZhengShui", &DVMainCitySprite::callZhengShui),
                  item("ZhengBing", &DVMainCitySprite::callZhengBing), nullptr);
  } else if (isFriendIds()) {
    map->openMenu(point, item("ZhanLing", &DVMainCitySprite::callZhanLing),
                  item("JieJiu", &DVMainCitySprite::callJieJiu), jiMou, nullptr);
  } else {
    map->openMenu(point, item("ZhanLing", &DVMainCitySprite::callZhanLing), jiMou, nullptr);
  }
}

void DVMainCitySprite::closeMenu() {
  if (DVMapLayer* map = DVRootLayer::getMapLayer()) map->closeMenu();
}

// The stored time left is as old as the record, so the time since parsing is taken off. With 90
// left at parsing the officer is busy after 60 (30 remain) and free after 90, because exactly 0 no
// longer counts as busy. The caller passes the time of that parsing.
bool DVMainCitySprite::officerBusy(double parseTime) const {
  return m_city->officer().tofreelefttime() - elapsedSince(parseTime) > 0;
}

void DVMainCitySprite::callZhuFang(engine::Object*) {
  // The first argument tells the four uses of this panel apart: 1 here, 2 in callShouFu, 3 in
  // callZhanLing and 4 in callJieJiu. Only callZhanLing passes a land value other than 0.
  showGeneralPanelJNI(1, kCityId, kCityKind, currentUser, 0, itemDictionaryHandle(), officerDictionaryHandle());
}

void DVMainCitySprite::callShouFu(engine::Object*) {
  showGeneralPanelJNI(2, kCityId, kCityKind, currentUser, 0, itemDictionaryHandle(), officerDictionaryHandle());
  // The menu is closed by an action on this sprite, two seconds after the panel was asked for.
  runAction(engine::Sequence::createWithTwoActions(
      engine::DelayTime::create(2.0f), engine::CallFunc::create(this, engine::selector(&DVMainCitySprite::closeMenu))));
}

void DVMainCitySprite::callJiMou(engine::Object*) {
  TreasureDialogJNI(m_city->id(), m_city->propid(), m_city->lordid(), m_city->officerid(), m_city->officer(),
                    kCityKind, currentUser);
}

void DVMainCitySprite::callCheFang(engine::Object*) {
  if (officerBusy(m_city->timestamp())) {
    showDialogByCodeJNI(10065);
    return;
  }
  // Nothing is sent yet. The same tag runs through the whole exchange: onConFirmOK receives it and
  // sends the request with it, and the reply carrying it runs withdrawReply.
  showAlertDialogJNI(dialogHandle(), kWithdrawTag, 60004, 60005);
}

void DVMainCitySprite::callDiaoBing(engine::Object*) {
  if (officerBusy(m_city->officer().timestamp())) {
    showDialogByCodeJNI(10065);
    return;
  }
  showTransfersoldiersActivityJNI(m_city->officerid(), m_city->id(), kCityKind, currentUser);
}

void DVMainCitySprite::callZhanLing(engine::Object*) {
  const int land = isHasKondDi();
  // The refusals are tried in order and the first match decides the dialog, so a special lord
  // hides a propid of 2 or 7, and these hide a land value of 0.
  if (m_city->lordid() == kSpecialLord) {
    showDialogByCodeJNI(60030);
  } else if (m_city->propid() == 2) {
    showDialogByCodeJNI(60026);
  } else if (m_city->propid() == 7) {
    showDialogByCodeJNI(90003);
  } else if (land == 0) {
    showDialogByCodeJNI(200);
  } else {
    showGeneralPanelJNI(3, kCityId, kCityKind, currentUser, land, itemDictionaryHandle(), officerDictionaryHandle());
  }
}

void DVMainCitySprite::callJieJiu(engine::Object*) {
  if (m_city->lordid() == kSpecialLord) {
    showDialogByCodeJNI(60030);
    return;
  }
  showGeneralPanelJNI(4, kCityId, kCityKind, currentUser, 0, itemDictionaryHandle(), officerDictionaryHandle());
}

void DVMainCitySprite::callYuanZhu(engine::Object*) {
  if (officerBusy(m_city->timestamp())) {
    showDialogByCodeJNI(10101);
    return;
  }
  // The cast drops the fraction, so fame grows by one every second level: levels 1 and 2 give 2,
  // levels 3 and 4 give 3. The amount is kept in a member because the help reply takes it from
  // there, not from the server's answer.
  m_fameAmount = static_cast<int>(m_city->level() * 0.5 + 1.5);
  showOtherAlertDialogJNI(dialogHandle(), kHelpTag, 60013, 60016, m_fameAmount);
}

void DVMainCitySprite::callZhengShui(engine::Object*) {
  if (officerBusy(m_city->timestamp())) {
    showDialogByCodeJNI(10101);
    return;
  }
  // A fifth of the generated income plus the level's salary: 1000 and 500 give 300. The levy reply
  // credits this stored amount.
  m_goldAmount = heldToInt((m_city->hasgeneratedincome() + citySalary(m_city->level())) / 5);
  showOtherAlertDialogJNI(dialogHandle(), kLevyTag, 60014, 60017, m_goldAmount);
}

void DVMainCitySprite::callZhengBing(engine::Object*) {
  if (officerBusy(m_city->timestamp())) {
    showDialogByCodeJNI(10101);
    return;
  }
  // The same sum as the levy's but divided by 50, so 1000 and 500 give 30 soldiers.
  m_soldiersAmount = heldToInt((m_city->hasgeneratedincome() + citySalary(m_city->level())) / 50);
  showOtherAlertDialogJNI(dialogHandle(), kConscriptTag, 60015, 60018, m_soldiersAmount);
}

// --- Dialog answers ---

void DVMainCitySprite::onConFirmOK(int type) {
  // The type is the tag given when the dialog was opened; an unknown one sends nothing.
  switch (type) {
    case kWithdrawTag:
      center()->sendWithdrawRequest(this, kCityKind, kCityId, kWithdrawTag);
      break;
    case kHelpTag:
      center()->sendDoHelpToFriendCityRequest(this, kCityKind, kCityId, kHelpTag);
      break;
    case kLevyTag:
      center()->sendDoLevyToFriendCityRequest(this, kCityKind, kCityId, kLevyTag);
      break;
    case kConscriptTag:
      center()->sendDoConscriptToFriendCityRequest(this, kCityKind, kCityId, kConscriptTag);
      break;
    default:
      break;
  }
}

// A refusal sends no request, and the amount worked out for the dialog simply stays in its member
// until it is next written.
void DVMainCitySprite::onCancel(int) {}

// --- Replies ---

void DVMainCitySprite::onHttpRequestResponse(TKHttpRequest* request, json_object* reply) {
  // Only status 2 goes on. A missing status reads as 0 and is dropped here, before any state has
  // changed.
  if (!request || !reply || intOf(reply, "status") != 2) return;
  const int tag = request->getTag();
  // Handled ahead of the m_city check because the campaign needs nothing from this city.
  if (tag == kEnemiesTag) {
    // One campaign at a time: a second entrance's reply changes nothing.
    if (isZhengZhanInStack) {
      __android_log_print(ANDROID_LOG_INFO, "maincity", "the campaign is open already");
      return;
    }
    dorva_model::parseWorldCampaign(&worldCampaign, reply);
    engine::Director::sharedDirector()->pushScene(DVZhengZhanScene::scene(reply));
    return;
  }
  if (!m_city) return;
  // Pop-ups fall back to the default point when the residence part is missing.
  const engine::Point residence = m_parts[kResidence] ? m_parts[kResidence]->getPosition() : engine::Point();
  switch (tag) {
    case 1:
    case 2:
    case 3:
      // Tag 2, the inn's, becomes slot 1, which is also the inn's place in kSlotParts.
      fireReply(tag - 1, reply);
      break;
    case kWithdrawTag:
      withdrawReply();
      break;
    case kCollectTag:
      // Both amounts must be stored before yuanbaoDoAnim, which reads the gold from its member.
      m_goldAmount = intOf(reply, "income");
      m_fameAmount = intOf(reply, "fameAdd");
      addUserFame(m_fameAmount);
      yuanbaoDoAnim();
      break;
    case kHelpTag:
      // The pop-up credits the fame.
      popUp(DVALLGainSprite::gainExperience(m_fameAmount), residence);
      break;
    case kLevyTag: {
      dorva_model::User_UserProperty* property = userInfo.mutable_user()->mutable_userproperty();
      // The gold goes into the user's property through heldSum rather than a plain addition; the
      // amount is the one the dialog showed, as the reply is not read for it.
      property->set_gold(heldSum(property->gold(), m_goldAmount));
      popUp(DVALLGainSprite::gainYuanBao(m_goldAmount), residence);
      break;
    }
    case kConscriptTag: {
      json_object* type = json_object_object_get(reply, "soldierType");
      // Here the type arrives as text, unlike the number in the incorporate reply. Anything but a
      // string becomes null and so type 0.
      const char* text = type && json_object_is_type(type, json_type_string) ? json_object_get_string(type) : nullptr;
      popUp(DVALLGainSprite::gainSoldier(soldierTypeOf(text), m_soldiersAmount), residence);
      break;
    }
    case kIncorporateTag:
      incorporateReply(reply);
      break;
    default:
      break;
  }
}

void DVMainCitySprite::fireReply(int slot, json_object* reply) {
  // With the state at 0, the next tap on the part reaches its normal action again.
  m_fireStates[slot] = 0;
  // It stays out until the request centre holds newer events.
  json_object* events = center()->getUserEvents();
  // The marks in m_putOut belong to one events object, recognised by its address. The reference
  // taken below keeps that object alive, so its address cannot be reused by a newer one that would
  // then pass for the same.
  if (m_putOutEvents != events) {
    if (m_putOutEvents) json_object_put(m_putOutEvents);
    m_putOutEvents = events ? json_object_get(events) : nullptr;
    for (bool& out : m_putOut) out = false;
  }
  m_putOut[slot] = true;
  const int fame = intOf(reply, "addFame");
  // Stored before the animation starts, since cleanFireBackCall reads it only when the bucket has
  // finished.
  m_fireFame = fame != 0 ? fame : kDefaultFireFame;
  if (m_fires[slot]) {
    cleanONFire(m_fires[slot]->getPosition(), slot);
  } else {
    // No fire left to put out (a refresh took it): the fame comes at once.
    const engine::Point at = m_parts[kSlotParts[slot]]->getPosition();
    popUp(DVALLGainSprite::gainExperience(m_fireFame), engine::Point(at.x + 10, at.y + 50));
  }
}

void DVMainCitySprite::withdrawReply() {
  // Done before the record's officer id is set to -1 below, as the search needs the id in m_city.
  for (dorva_model::Officer& officer : *userInfo.mutable_officerlist()) {
    if (officer.id() != m_city->officerid()) continue;
    officer.set_station(1);
    officer.set_footmannum(0);
    officer.set_archernum(0);
    officer.set_ridernum(0);
    officer.set_specialnum(0);
  }
  dorva_model::MainCity* own = userInfo.mutable_maincity();
  own->set_lordid(-1);
  own->set_officerid(-1);
  // The negative value cancels the time since parsing: a record parsed 40 seconds ago gets -40,
  // and -40 + 40 counts from zero now.
  own->set_hasdefendedtime(-elapsedSince(own->timestamp()));
  m_city->set_hasgeneratedincome(0);
  refreshWithMainCity(own);
  showDialogByCodeJNI(60001);
}

void DVMainCitySprite::incorporateReply(json_object* reply) {
  // If the award is missing, intOf turns each of its numbers into 0 and the pop-ups still appear.
  json_object* award = json_object_object_get(reply, "award");
  // Without the sprite (taken by a refresh or an earlier reply) the pop-ups stand where it stood.
  engine::Point at(378, 370.5f);
  if (m_soldiers) {
    at = m_soldiers->getPosition();
    m_soldiers->setIsVisible(false);
  }
  popUp(DVALLGainSprite::gainSoldier(intOf(award, "soldierType"), intOf(award, "soldierAdd")), at);
  popUp(DVALLGainSprite::gainExperience(intOf(award, "fameAdd")), engine::Point(at.x + 15, at.y + 15));
  if (m_soldiers) {
    // Removed only after its position has been read. Clearing the pointer makes a later reply use
    // the fixed point above.
    m_soldiers->removeFromParentAndCleanup(true);
    m_soldiers = nullptr;
    engine::SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile("animation/SanBing.plist");
  }
}

// Takes the result of a pop-up factory directly, so null is accepted and ignored. The point is in
// this sprite's own space, like the positions of its parts.
void DVMainCitySprite::popUp(engine::Node* popup, const engine::Point& point) {
  if (!popup) return;
  popup->setPosition(point);
  addChild(popup, kTop);
}

// --- Effects ---

void DVMainCitySprite::yuanbaoDoAnim() {
  if (m_ingot) m_ingot->setIsVisible(false);
  // The next income counts from now, whenever the record was parsed.
  const double sinceParse = elapsedSince(m_city->timestamp());
  // The time since parsing is added because it is later subtracted again: 40 seconds after
  // parsing, the period plus 40 is stored and exactly one period remains.
  m_city->set_generateincomelefttime(static_cast<int>(kIncomePeriod + sinceParse));
  m_city->set_hasdefendedtime(-sinceParse);
  m_city->set_hasgeneratedincome(0);
  const engine::Point residence = m_parts[kResidence] ? m_parts[kResidence]->getPosition() : engine::Point();
  popUp(DVALLGainSprite::gainYuanBao(m_goldAmount), residence);
  if (m_ingot) {
    m_ingot->removeFromParentAndCleanup(true);
    m_ingot = nullptr;
  }
  // The timer is scheduled paused if the sprite is not running at this moment.
  engine::Scheduler::sharedScheduler()->scheduleSelector(engine::selector(&DVMainCitySprite::timer), this,
                                                         static_cast<float>(kIncomePeriod), !isRunning(), true);
}

void DVMainCitySprite::cleanONFire(const engine::Point& point, int index) {
  // A slot that already has a bucket is left alone, so a repeated reply cannot start a second
  // animation or take a second reference to the fire.
  if (index < 0 || index >= kFireSlots || !m_fires[index] || m_buckets[index]) return;
  engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("ShuiTong.plist");
  // The two patterns keep the number four digits wide: frame 7 is ShuiTong0007.png and frame 12 is
  // ShuiTong0012.png.
  engine::Animation* frames = frameAnimation("ShuiTong000%d.png", "ShuiTong00%d.png", 18);
  engine::Sprite* bucket = engine::Sprite::spriteWithSpriteFrameName("ShuiTong0001.png");
  m_buckets[index] = bucket;
  // The fire is retained because a refresh may remove it while the bucket is still playing;
  // cleanFireBackCall releases it.
  m_bucketFires[index] = m_fires[index];
  m_bucketFires[index]->retain();
  addChild(bucket, 10);
  bucket->setPosition(point);
  // The callback runs after the animation has ended. The slot number travels inside the pointer
  // argument itself, so there is nothing to free.
  bucket->runAction(engine::Sequence::createWithTwoActions(
      playFrames(frames, 1.0f),
      engine::CallFuncND::create(this, engine::selector(&DVMainCitySprite::cleanFireBackCall),
                                 reinterpret_cast<void*>(static_cast<intptr_t>(index)))));
}

void DVMainCitySprite::cleanFireBackCall(engine::Node* bucket, void* data) {
  const int slot = static_cast<int>(reinterpret_cast<intptr_t>(data));
  // A bucket that is no longer the one registered for its slot is ignored.
  if (slot < 0 || slot >= kFireSlots || bucket != m_buckets[slot]) return;
  engine::Sprite* fire = m_bucketFires[slot];
  m_bucketFires[slot] = nullptr;
  // The fire goes only while it still burns in its slot (a refresh may have taken it).
  const engine::Point at = fire ? fire->getPosition() : bucket->getPosition();
  if (fire && fire == m_fires[slot]) {
    fire->setIsVisible(false);
    fire->removeFromParentAndCleanup(true);
    m_fires[slot] = nullptr;
  }
  // The reference is given up only now, as the position and the comparison above needed the fire
  // alive.
  if (fire) fire->release();
  bucket->setIsVisible(false);
  popUp(DVALLGainSprite::gainExperience(m_fireFame), at);
  m_buckets[slot] = nullptr;
  bucket->removeFromParentAndCleanup(true);
  engine::SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile("ShuiTong.plist");
}
