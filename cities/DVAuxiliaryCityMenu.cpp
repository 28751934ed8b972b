// The auxiliary city: its menu, the shell's panels and dialogs behind it, the
// dialog answers and the server's replies.
#include <android/log.h>

#include <string>

#include "cities/DVALLGainSprite.h"
#include "cities/DVAuxiliaryCitySprite.h"
#include "cities/DVCityIncome.h"
#include "cities/DVCityReplies.h"
#include "citymap/DVDataDictionaries.h"
#include "citymap/DVMapHelpers.h"
#include "citymap/DVMapLayer.h"
#include "citymap/DVPlayerRank.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/MenuItemImage.h"
#include "model/IntRange.h"
#include "model/ModelGlobals.h"
#include "model/parsers/JsonReaders.h"
#include "platform/bridge/DVShellCalls.h"
#include "platform/net/TKHttpRequest.h"
#include "platform/requests/DVRequestCenter.h"

namespace {

// Turns the state of one auxiliary city into a menu and carries a chosen action through to its
// result. menuItems picks the table row that fits owner, lord and officer; an item's callback
// either opens a shell panel or asks a question under a tag. A confirmed question sends the
// request with that same tag, and the successful reply is told apart by it again. The amounts of
// help, levy and conscription are worked out when the question is asked and kept in members until
// the reply uses them.
const char* const kTag = "auxiliarycity";
constexpr int kTopZ = 2147483647;

// The shell's message codes.
constexpr int kOfficerBusy = 10065;
constexpr int kOfficerBusyAbroad = 10101;
constexpr int kUnderTruce = 60026;
constexpr int kUnderProtection = 90003;
constexpr int kNoEmptyLand = 200;
constexpr int kWithdrawn = 60001;

// The menu's items, in the images' names.
enum Item { ShengJi, ZhuFang, ShouFu, ZhanLing, JieJiu, JiMou, CheFang, DiaoBing, YuanZhu, ZhengShui, ZhengBing };

struct ItemSpec {
  const char* name;
  void (DVAuxiliaryCitySprite::*callback)(engine::Object*);
};

// Indexed by the Item enumerators, so the order must stay that of the enum; otherwise a menu row
// would offer a different action than the one it names.
const ItemSpec kItems[] = {
    {"ShengJi", &DVAuxiliaryCitySprite::callShengJi},     {"ZhuFang", &DVAuxiliaryCitySprite::callZhuFang},
    {"ShouFu", &DVAuxiliaryCitySprite::callShouFu},       {"ZhanLing", &DVAuxiliaryCitySprite::callZhanLing},
    {"JieJiu", &DVAuxiliaryCitySprite::callJieJiu},       {"JiMou", &DVAuxiliaryCitySprite::callJiMou},
    {"CheFang", &DVAuxiliaryCitySprite::callCheFang},     {"DiaoBing", &DVAuxiliaryCitySprite::callDiaoBing},
    {"YuanZhu", &DVAuxiliaryCitySprite::callYuanZhu},     {"ZhengShui", &DVAuxiliaryCitySprite::callZhengShui},
    {"ZhengBing", &DVAuxiliaryCitySprite::callZhengBing},
};

// Who holds the city, as the menu tells them apart.
enum class Lord { Player, Bandits, Nobody, Viewer, Friend, Other, NotAPlayer };
enum class Garrison { Any, None, Zero, Some, NoneOrZero };

// One row of the menu table: whose city, who holds it, its officer, the items
// (ShengJi only when the city is upgradable). A row without items opens no menu.
struct MenuRow {
  bool own;
  Lord lord;
  Garrison garrison;
  std::initializer_list<Item> items;
};

// The item lists are views of arrays that live as long as this table; a row assigned later from a
// braced list would be left pointing at a dead array.
const MenuRow kMenuRows[] = {
    {true, Lord::Player, Garrison::NoneOrZero, {}},
    {true, Lord::Player, Garrison::Some, {ShouFu, ShengJi, JiMou}},
    {true, Lord::Bandits, Garrison::Any, {ShouFu, ShengJi, JiMou}},
    {true, Lord::Nobody, Garrison::None, {ZhuFang, ShengJi, JiMou}},
    {true, Lord::Nobody, Garrison::Zero, {}},
    {true, Lord::Nobody, Garrison::Some, {ShengJi, JiMou, CheFang, DiaoBing}},
    {false, Lord::NotAPlayer, Garrison::Any, {ZhanLing, JiMou}},
    {false, Lord::Viewer, Garrison::Any, {YuanZhu, ZhengShui, ZhengBing}},
    {false, Lord::Friend, Garrison::Any, {ZhanLing, JieJiu, JiMou}},
    {false, Lord::Other, Garrison::Any, {ZhanLing, JiMou}},
};

bool lordMatches(Lord row, int lord) {
  const int viewer = static_cast<int>(userInfo.user().id());
  switch (row) {
    case Lord::Player:
      return lord >= 1;
    case Lord::Bandits:
      return lord == DVAuxiliaryCitySprite::kBanditLord;
    case Lord::Nobody:
      return lord <= 0 && lord != DVAuxiliaryCitySprite::kBanditLord;
    case Lord::NotAPlayer:
      return lord <= 0;
    case Lord::Viewer:
      // The lower bound keeps a viewer id of 0 from matching a city whose lord is 0.
      return lord >= 1 && lord == viewer;
    case Lord::Friend:
      // isFriendIds takes no argument, so its answer is not derived from the lord passed in here.
      // Friend and Other use it in opposite senses, so a lord who is a different player fits one
      // of them, not both.
      return lord >= 1 && lord != viewer && isFriendIds();
    case Lord::Other:
      return lord >= 1 && lord != viewer && !isFriendIds();
  }
  return false;
}

bool garrisonMatches(Garrison row, int officer) {
  switch (row) {
    case Garrison::Any:
      return true;
    case Garrison::None:
      return officer < 0;
    case Garrison::Zero:
      return officer == 0;
    case Garrison::Some:
      return officer >= 1;
    case Garrison::NoneOrZero:
      return officer <= 0;
  }
  return false;
}

// The soldier kinds of the conscription reply.
int soldierTypeOf(const std::string& text) {
  // The numbers are the types DVALLGainSprite::gainSoldier takes. Text that is none of the three,
  // also an empty one, gives 0, which that creator shows without a picture and does not credit.
  if (text == "archer") return 1;
  if (text == "footman") return 2;
  if (text == "rider") return 3;
  return 0;
}

}  // namespace

// --- Menu ---

bool DVAuxiliaryCitySprite::isUpgradable() const {
  if (!m_record) return false;
  // Both must hold: no upgrade time is left, counted from the record's timestamp, and the level is
  // below the player's rank. With rank 5 a city of level 4 passes and one of level 5 does not.
  return timeLeft(m_record->leftupgradetime(), m_record->timestamp()) <= 0 &&
         m_record->level() < userInfo.user().userproperty().rank();
}

std::vector<engine::MenuItem*> DVAuxiliaryCitySprite::menuItems() {
  std::vector<engine::MenuItem*> items;
  if (!m_record) return items;
  const bool own = isOwnCity();
  for (const MenuRow& row : kMenuRows) {
    if (row.own != own || !lordMatches(row.lord, m_record->lordid()) ||
        !garrisonMatches(row.garrison, m_record->officerid())) {
      continue;
    }
    const bool upgradable = isUpgradable();
    for (Item item : row.items) {
      if (item == ShengJi && !upgradable) continue;
      const ItemSpec& entry = kItems[item];
      const std::string base = std::string("menu/") + entry.name;
      items.push_back(engine::MenuItemImage::create(base + "Button.png", base + "Button2.png", this,
                                                    engine::selector(entry.callback)));
    }
    // The first fitting row decides, even when it has no items, so later rows are not tried.
    break;
  }
  return items;
}

void DVAuxiliaryCitySprite::openMenu() {
  playEffectJNI();
  openMenuAbove(menuItems());
}

bool DVAuxiliaryCitySprite::isOfficerBusy(bool officerClock) const {
  const dorva_model::Officer& officer = m_record->officer();
  // The officer's remaining time is counted from the officer's own timestamp or from the city
  // record's; of the callbacks here, callDiaoBing uses the officer's. The caller must have checked
  // m_record.
  const double since = officerClock ? officer.timestamp() : m_record->timestamp();
  return timeLeft(officer.tofreelefttime(), since) > 0;
}

void DVAuxiliaryCitySprite::callShengJi(engine::Object* sender) {
  (void)sender;
  if (m_record) showUpgradeDialogJNI(m_record->id(), m_record->level());
}

void DVAuxiliaryCitySprite::callZhuFang(engine::Object* sender) {
  (void)sender;
  if (!m_record) return;
  // The panels of this and the following callbacks differ in the first number, 11 to 14. The fifth
  // argument is 0 except in callZhanLing, which passes the land it found.
  showGeneralPanelJNI(11, m_record->id(), kCityKind, currentUser, 0, itemDictionaryHandle(),
                      officerDictionaryHandle());
}

void DVAuxiliaryCitySprite::callShouFu(engine::Object* sender) {
  (void)sender;
  if (!m_record) return;
  showGeneralPanelJNI(12, m_record->id(), kCityKind, currentUser, 0, itemDictionaryHandle(),
                      officerDictionaryHandle());
}

void DVAuxiliaryCitySprite::callZhanLing(engine::Object* sender) {
  (void)sender;
  if (!m_record) return;
  // The prop is tested before the land, so a city with prop 2 or 7 gets its own message even when
  // isHasKondDi returns 0.
  if (m_record->propid() == 2) {
    showDialogByCodeJNI(kUnderTruce);
    return;
  }
  if (m_record->propid() == 7) {
    showDialogByCodeJNI(kUnderProtection);
    return;
  }
  const int land = isHasKondDi();
  if (land == 0) {
    showDialogByCodeJNI(kNoEmptyLand);
    return;
  }
  showGeneralPanelJNI(13, m_record->id(), kCityKind, currentUser, land, itemDictionaryHandle(),
                      officerDictionaryHandle());
}

void DVAuxiliaryCitySprite::callJieJiu(engine::Object* sender) {
  (void)sender;
  if (!m_record) return;
  showGeneralPanelJNI(14, m_record->id(), kCityKind, currentUser, 0, itemDictionaryHandle(),
                      officerDictionaryHandle());
}

void DVAuxiliaryCitySprite::callJiMou(engine::Object* sender) {
  (void)sender;
  if (!m_record) return;
  const dorva_model::Officer officer(m_record->officer());
  TreasureDialogJNI(m_record->id(), m_record->propid(), m_record->lordid(), m_record->officerid(), officer,
                    kCityKind, currentUser);
}

void DVAuxiliaryCitySprite::callCheFang(engine::Object* sender) {
  (void)sender;
  if (!m_record) return;
  if (isOfficerBusy(false)) {
    showDialogByCodeJNI(kOfficerBusy);
    return;
  }
  showAlertDialogJNI(dialogHandle(), kWithdrawTag, 60004, 60005);
}

void DVAuxiliaryCitySprite::callDiaoBing(engine::Object* sender) {
  (void)sender;
  if (!m_record) return;
  if (isOfficerBusy(true)) {
    showDialogByCodeJNI(kOfficerBusy);
    return;
  }
  showTransfersoldiersActivityJNI(m_record->officerid(), m_record->id(), kCityKind, currentUser);
}

void DVAuxiliaryCitySprite::callYuanZhu(engine::Object* sender) {
  (void)sender;
  if (!m_record) return;
  if (isOfficerBusy(false)) {
    showDialogByCodeJNI(kOfficerBusyAbroad);
    return;
  }
  // The cast drops the fraction, so the fame grows by one every two levels: level 4 gives 3.5 and
  // so 3, level 5 gives 4, level 6 gives 4.5 and so 4.
  m_helpExperience = static_cast<int>(m_record->level() * 0.5 + 1.5);
  showOtherAlertDialogJNI(dialogHandle(), kHelpTag, 60013, 60016, m_helpExperience);
}

void DVAuxiliaryCitySprite::callZhengShui(engine::Object* sender) {
  (void)sender;
  if (!m_record) return;
  if (isOfficerBusy(false)) {
    showDialogByCodeJNI(kOfficerBusyAbroad);
    return;
  }
  // A fifth of the generated income plus the level's salary: 1000 and 500 give 300. The dialog
  // shows the same member that the reply handler reads again.
  m_levyGold = heldToInt((m_record->hasgeneratedincome() + citySalary(m_record->level())) / 5);
  showOtherAlertDialogJNI(dialogHandle(), kLevyTag, 60014, 60017, m_levyGold);
}

void DVAuxiliaryCitySprite::callZhengBing(engine::Object* sender) {
  (void)sender;
  if (!m_record) return;
  if (isOfficerBusy(false)) {
    showDialogByCodeJNI(kOfficerBusyAbroad);
    return;
  }
  // The same sum as for the levy, but one soldier for 50: 1500 gives 30.
  m_soldiers = heldToInt((m_record->hasgeneratedincome() + citySalary(m_record->level())) / 50);
  showOtherAlertDialogJNI(dialogHandle(), kConscriptTag, 60015, 60018, m_soldiers);
}

// --- Dialog answers ---

void DVAuxiliaryCitySprite::onConFirmOK(int type) {
  // The answer comes later than the question, so the record is checked again and its id is read
  // now.
  if (!m_record) return;
  DVRequestCenter* center = DVRequestCenter::sharedRequestCenter();
  const int id = m_record->id();
  switch (type) {
    case kWithdrawTag:
      center->sendWithdrawRequest(this, kCityKind, id, kWithdrawTag);
      break;
    case kHelpTag:
      center->sendDoHelpToFriendCityRequest(this, kCityKind, id, kHelpTag);
      break;
    case kLevyTag:
      center->sendDoLevyToFriendCityRequest(this, kCityKind, id, kLevyTag);
      break;
    case kConscriptTag:
      center->sendDoConscriptToFriendCityRequest(this, kCityKind, id, kConscriptTag);
      break;
    default:
      break;
  }
}

// Asking sends no request, so there is nothing to undo; a stored amount simply stays until it is
// overwritten.
void DVAuxiliaryCitySprite::onCancel(int type) { (void)type; }

// --- Replies ---

void DVAuxiliaryCitySprite::addPopUp(engine::Node* popUp) {
  if (!popUp) return;
  popUp->setPosition(popUpPosition());
  addChild(popUp, kTopZ);
}

engine::Point DVAuxiliaryCitySprite::popUpPosition() const { return engine::Point(130, 120); }

void DVAuxiliaryCitySprite::withdrawn() {
  for (dorva_model::Officer& officer : *userInfo.mutable_officerlist()) {
    // Must run before the record's officer id becomes -1 below, since that id finds the officer in
    // the player's list. If the list has no such officer, only the city changes.
    if (officer.id() != m_record->officerid()) continue;
    officer.set_station(1);
    officer.set_footmannum(0);
    officer.set_archernum(0);
    officer.set_ridernum(0);
    officer.set_specialnum(0);
    break;
  }
  const double since = nowSeconds() - m_record->timestamp();
  m_record->set_lordid(-1);
  m_record->set_officerid(-1);
  m_record->set_hasgeneratedincome(0);
  // The timestamp stays as it is, so the defence time becomes minus the seconds gone since then:
  // 60 seconds after the timestamp it is -60, and adding the elapsed time gives 0 at this moment.
  m_record->set_hasdefendedtime(static_cast<int>(-since));
  refreshWithAuxiliaryCity(m_record);
  showDialogByCodeJNI(kWithdrawn);
}

void DVAuxiliaryCitySprite::onHttpRequestResponse(TKHttpRequest* request, json_object* reply) {
  // A refused reply ends here without a pop-up, and so does one that arrives when there is no
  // record.
  if (!request || !m_record || !isSuccessReply(reply)) return;
  // Help, levy and conscription take their amounts from the members stored with the question, not
  // from the reply; the collect reply overwrites two of them.
  switch (request->getTag()) {
    case kWithdrawTag:
      withdrawn();
      break;
    case kCollectTag: {
      // The first two amount slots take the income and the fame.
      int income = 0;
      int fame = 0;
      replyNumber(reply, "income", &income);
      replyNumber(reply, "fameAdd", &fame);
      m_levyGold = income;
      m_helpExperience = fame;
      addUserFame(fame);
      yuanbaoDoAnim();
      break;
    }
    case kHelpTag:
      // The pop-up credits the fame, once.
      addPopUp(DVALLGainSprite::gainExperience(m_helpExperience));
      break;
    case kLevyTag: {
      dorva_model::User_UserProperty* property = userInfo.mutable_user()->mutable_userproperty();
      property->set_gold(heldSum(property->gold(), m_levyGold));
      addPopUp(DVALLGainSprite::gainYuanBao(m_levyGold));
      break;
    }
    case kConscriptTag: {
      std::string type;
      const json_object* member = dorva_model::json::member(dorva_model::json::asObject(reply), "soldierType");
      // A missing or non-text member leaves type empty; the soldier pop-up then shows the count
      // without a picture and credits nothing.
      if (json_object_is_type(member, json_type_string)) dorva_model::json::readText(member, &type);
      addPopUp(DVALLGainSprite::gainSoldier(soldierTypeOf(type), m_soldiers));
      break;
    }
    default:
      __android_log_print(ANDROID_LOG_DEBUG, kTag, "reply %d not handled", request->getTag());
      break;
  }
}
