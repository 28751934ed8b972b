/*
 * Rebuilds the whole account from one reply object in a single pass. The record is cleared, then
 * filled section by section: events, account numbers, player, promotions, territory, goods,
 * officers, friends, missions and counters. Flat values go through field tables, nested records
 * through the parsers of the sibling files, and events through a table that pairs each key with a
 * fill function. One value, isFirstPay, goes to a global instead of the record. Numbered log
 * markers between the sections show how far a parse has come.
 */
#include "model/parsers/UserInfoParser.h"

#include <android/log.h>

#include "model/ModelGlobals.h"
#include "model/parsers/AccountExtrasParsers.h"
#include "model/parsers/BarrackParsers.h"
#include "model/parsers/CityParsers.h"
#include "model/parsers/JsonFields.h"
#include "model/parsers/OfficerParsers.h"
#include "model/parsers/RegistrationParser.h"
#include "model/parsers/UserParsers.h"

namespace dorva_model {
namespace {

using json::Field;
using json::When;
using Events = UserInfo_Events;

// How each key of "events" fills its field, given the event's object.
using EventFill = void (*)(Events*, const json_object*);

// A record filled by its parser.
template <class Record, Record* (Events::*mutableRecord)(), void (*parse)(Record*, const void*)>
void byParser(Events* events, const json_object* event) {
  // The accessor and the parser are template arguments, so each instantiation is a plain function
  // that fits EventFill and can sit in kEventKeys. Calling the accessor creates the record, which
  // is why this runs for a key that is in the reply.
  parse((events->*mutableRecord)(), event);
}

// A record filled in place from the table's keys.
template <class Record, Record* (Events::*mutableRecord)(), const auto& fields>
void inPlace(Events* events, const json_object* event) {
  Record* record = (events->*mutableRecord)();
  // Keeps to the rule of the record parsers: whatever the record held before is dropped, so absent
  // keys can't leave old values behind.
  record->Clear();
  json::readFields(*record, event, fields);
}

// An event that is only open or closed.
template <void (Events::*setOpen)(bool)>
void openFlag(Events* events, const json_object* event) {
  (events->*setOpen)(json::readBoolean(json::member(event, "isBetweenDate")));
}

// This table and the three after it are reference template arguments of inPlace, which needs
// objects with static storage; moved into a function as plain locals they would not compile.
const Field<UserInfo_Events_GiveBingFuGift> kBingFuFields[] = {
    {"isBetweenDate", &UserInfo_Events_GiveBingFuGift::set_isbetweendate},
};
const Field<UserInfo_Events_NationalDay> kNationalDayFields[] = {
    {"current", &UserInfo_Events_NationalDay::set_current},
    {"isBetweenDate", &UserInfo_Events_NationalDay::set_isbetweendate},
    {"isDraw", &UserInfo_Events_NationalDay::set_isdraw},
};
const Field<UserInfo_Events_Halloween> kHalloweenFields[] = {
    {"isBetweenDate", &UserInfo_Events_Halloween::set_isbetweendate},
    {"propNum", &UserInfo_Events_Halloween::set_propnum},
    {"canDraw", &UserInfo_Events_Halloween::set_candraw},
    {"officerTimes", &UserInfo_Events_Halloween::set_officertimes},
};
const Field<UserInfo_Events_SinglesDay> kSinglesDayFields[] = {
    {"isBetweenDate", &UserInfo_Events_SinglesDay::set_isbetweendate},
    {"faction", &UserInfo_Events_SinglesDay::set_faction},
};

// Pairs a key of "events" with the function that stores its object. A new event takes one row in
// kEventKeys, using byParser, inPlace or openFlag; readEvents needs no change.
struct EventKey {
  const char* key;
  EventFill fill;
};

// The keys of "events", in reading order.
const EventKey kEventKeys[] = {
    {"NEW_SERVER_OPENING_GIFT", byParser<UserInfo_Events_NewServerOpeningGift, &Events::mutable_newserveropeninggift,
                                         parseNewServerOpeningGift>},
    {"RUSHLEVEL", byParser<UserInfo_Events_RushLevel, &Events::mutable_rushlevel, parseRushLevel>},
    {"NEW_SERVER_FIRST_CHARGE", byParser<UserInfo_Events_NewServerFirstCharge, &Events::mutable_newserverfirstcharge,
                                         parseNewServerFirstCharge>},
    {"ANDROID_CN_NEW_OFFICER3", byParser<UserInfo_Events_AndroidCNNewOfficer3, &Events::mutable_androidcnnewofficer3,
                                         parseAndroidCNNewOfficer3>},
    {"BI_WU_ZHAO_QIN", openFlag<&Events::set_isopenbiwuzhaoqin>},
    {"CHECKIN", openFlag<&Events::set_isopencheckin>},
    {"SHARE_GIVE_GIFT", openFlag<&Events::set_isopensharegivegift>},
    {"CONSUME_GIVE_SKILL_BAG", openFlag<&Events::set_isopenconsumegiveskill>},
    {"SMASH_EGGS", byParser<UserInfo_Events_SmashAggs, &Events::mutable_smashaggs, parseSmashAggs>},
    {"CONSUME_GIVE_BING_FU_1207",
     inPlace<UserInfo_Events_GiveBingFuGift, &Events::mutable_givebingfugift, kBingFuFields>},
    {"NATIONAL_DAY", inPlace<UserInfo_Events_NationalDay, &Events::mutable_nationalday, kNationalDayFields>},
    {"HALLOWEEN_EVENT", inPlace<UserInfo_Events_Halloween, &Events::mutable_halloween, kHalloweenFields>},
    {"PVP_HONOR", openFlag<&Events::set_isopenpvp>},
    {"SINGLES_DAY", inPlace<UserInfo_Events_SinglesDay, &Events::mutable_singlesday, kSinglesDayFields>},
    {"BUILDING_GREAT_WALL", openFlag<&Events::set_isopenbuildinggreatwall>},
    {"CONSUME_EVENTS", openFlag<&Events::set_isopenchongzhisongjingxi>},
    {"SUPER_GIFT_BAG_OF_EVERY_DAY", openFlag<&Events::set_isopendailybuying>},
    {"CHRISTMAS_TASK", openFlag<&Events::set_isopenshuangdan>},
    {"VALENTINE_DAY_ROSE_AWARDS_EVENT", openFlag<&Events::set_isopenqingrenjie>},
    {"CHINESE_NEW_YEAR_DAILY_HONGBAO_EVENT", openFlag<&Events::set_isopennewyear>},
};

// The account's numbers and flags before "isFirstPay", then after it.
const Field<UserInfo> kAccountFieldsBeforeFirstPay[] = {
    {"addedFightingCount", &UserInfo::set_addedfightingcount, When::IfPresent},
    {"continuousLoginAwardCount", &UserInfo::set_continuousloginawardcount, When::IfPresent},
    {"dayFightCount", &UserInfo::set_dayfightcount, When::IfPresent},
    {"openPayment", &UserInfo::set_openpayment},
    {"hasEmail", &UserInfo::set_hasemail},
    {"isValidateEmail", &UserInfo::set_isvalidateemail},
    {"hasLoginAward", &UserInfo::set_hasloginaward, When::IfPresent},
};
// Kept apart from the first table so that readAccountNumbers can handle the global between the
// two. The entries are IfPresent, so an absent key leaves its field unset after the Clear.
const Field<UserInfo> kAccountFieldsAfterFirstPay[] = {
    {"inNoviceProtectionStatus", &UserInfo::set_innoviceprotectionstatus, When::IfPresent},
    {"incomeAddScale", &UserInfo::set_incomeaddscale, When::IfPresent},
    {"noviceProtectionLeftTime", &UserInfo::set_noviceprotectionlefttime, When::IfPresent},
    {"speedUpTrainingCount", &UserInfo::set_speeduptrainingcount, When::IfPresent},
    {"secretKey", &UserInfo::mutable_secretkey, When::IfPresent},
};

const Field<LimitTimePromotionItems> kPromotionItemFields[] = {
    {"id", &LimitTimePromotionItems::set_id},
    {"type", &LimitTimePromotionItems::set_type},
    {"currency", &LimitTimePromotionItems::set_currency},
    {"officer", &LimitTimePromotionItems::set_officer},
    {"price", &LimitTimePromotionItems::set_price},
    {"honorPrice", &LimitTimePromotionItems::set_honorprice},
    {"goods", &LimitTimePromotionItems::set_goods},
};

// Read into the nested gaoJiBuilding of a Building, not into the Building itself, whose own fields
// stay unset.
const Field<GaoJiBuilding> kGaoJiBuildingFields[] = {
    {"id", &GaoJiBuilding::set_id},
    {"num", &GaoJiBuilding::set_num},
};

const Field<UserInfo> kDailyMissionLeftTimes[] = {
    {"dailyMissionLeftTimes", &UserInfo::set_dailymissionlefttimes, When::IfPresent},
};
const Field<UserInfo> kNewcomerZhenZhan[] = {
    {"isNewcomerZhenZhanTianXia", &UserInfo::set_isnewcomerzhenzhantianxia, When::IfPresent},
};
const Field<UserInfo> kRoseCounts[] = {
    {"receivedRedRoseNum", &UserInfo::set_receivedredrosenum, When::IfPresent},
    {"receivedBlueRoseNum", &UserInfo::set_receivedbluerosenum, When::IfPresent},
};

void marker(const char* step) { __android_log_print(ANDROID_LOG_DEBUG, json::kLogTag, "%s", step); }

// Walks the table and not the reply, so unknown keys are ignored and the order is that of
// kEventKeys. For {"CHECKIN": {"isBetweenDate": true}} one row matches: openFlag calls
// set_isopencheckin(true), and the other records and flags stay unset.
void readEvents(Events* events, const json_object* object) {
  for (const EventKey& event : kEventKeys) {
    if (const json_object* eventObject = json::objectMember(object, event.key)) event.fill(events, eventObject);
  }
}

void readAccountNumbers(UserInfo* info, const json_object* object) {
  json::readFields(*info, object, kAccountFieldsBeforeFirstPay);
  __android_log_print(ANDROID_LOG_DEBUG, json::kLogTag, "hasEmail=%d isValidateEmail=%d", info->hasemail(),
                      info->isvalidateemail());
  // Asks for the member itself, since false and absent differ here: a false in the reply
  // overwrites the global, a missing key must not touch it. Clearing the record doesn't reset it
  // either, as it lies outside the record.
  if (const json_object* firstPay = json::member(object, "isFirstPay")) {
    isFirstPay = json::readBoolean(firstPay);
    __android_log_print(ANDROID_LOG_DEBUG, json::kLogTag, "isFirstPay=%d", isFirstPay);
  }
  json::readFields(*info, object, kAccountFieldsAfterFirstPay);
}

// Advanced buildings follow the regular ones; only their `gaoJiBuilding` is set.
void appendAdvancedBuildings(google::protobuf::RepeatedPtrField<Building>* list, const json_object* array) {
  size_t count = json::arrayLength(array);
  // Each array element yields one new list entry, even one that has neither key. With 12 buildings
  // already listed and 3 elements here, the advanced ones take indexes 12 to 14.
  for (size_t i = 0; i < count; ++i) {
    json::readFields(*list->Add()->mutable_gaojibuilding(), json::arrayElement(array, i), kGaoJiBuildingFields);
  }
}

void appendPromotionIds(google::protobuf::RepeatedField<int32_t>* ids, const json_object* array, const char* key) {
  size_t count = json::arrayLength(array);
  for (size_t i = 0; i < count; ++i) {
    ids->Add(json::readInteger(json::arrayElement(array, i)));
    __android_log_print(ANDROID_LOG_DEBUG, json::kLogTag, "%s id=%d", key, ids->Get(ids->size() - 1));
  }
}

void readLimits(UserInfo* info, const json_object* object) {
  const json_object* arenaLimit = json::member(object, "worldArenaFightLimit");
  // The first key decides for both limits. Without "worldArenaFightLimit" neither is set, even if
  // the reply has the other; with it, the second is set whether or not its own key is there.
  if (!arenaLimit) return;
  info->set_worldarenafightlimit(json::readInteger(arenaLimit));
  info->set_generalscommandusedlimit(json::readInteger(json::member(object, "generalsCommandUsedLimit")));
  __android_log_print(ANDROID_LOG_DEBUG, json::kLogTag, "worldArenaFightLimit=%d generalsCommandUsedLimit=%d",
                      info->worldarenafightlimit(), info->generalscommandusedlimit());
}

}  // namespace

void parseUserInfo(UserInfo* info, const void* json) {
  const json_object* object = json::asObject(json);
  marker("userinfo1");
  // Must come before the sections, since the lists are appended to: a second reply would otherwise
  // add its officers, items and ids after the old ones.
  info->Clear();

  // The running events.
  if (const json_object* events = json::objectMember(object, "events")) {
    readEvents(info->mutable_events(), events);
  }
  marker("userinfo2");

  // The account's own numbers, then the player.
  readAccountNumbers(info, object);
  // No test for the key, unlike platformUser below: the user record is created on every parse, as
  // are mainCity and barrack, so readers find them present even when the reply has none.
  parseUser(info->mutable_user(), json::objectMember(object, "user"));
  marker("userinfo3");

  // Time-limited promotions.
  const json_object* promotions = json::arrayMember(object, "limitTimePromotionItems");
  json::appendFieldRecords(info->mutable_limittimepromotionitems(), promotions, kPromotionItemFields);
  __android_log_print(ANDROID_LOG_DEBUG, json::kLogTag, "limitTimePromotionItems count=%d",
                      info->limittimepromotionitems_size());
  marker("userinfo4");

  // The territory: cities, then buildings with the advanced ones last.
  parseMainCity(info->mutable_maincity(), json::objectMember(object, "mainCity"));
  json::appendRecords(info->mutable_subcitylist(), json::arrayMember(object, "subCityList"), parseSubCity);
  json::appendRecords(info->mutable_auxiliarycitylist(), json::arrayMember(object, "auxiliaryCityList"),
                      parseAuxiliaryCity);
  marker("userinfo5");
  // Both calls append to buildingList, so their order sets the position of the advanced buildings.
  // The list then holds two sorts of entry, and code that walks it can't take a Building's own
  // fields for granted.
  appendBuildingsOfKnownKind(info->mutable_buildinglist(), json::arrayMember(object, "building"));
  appendAdvancedBuildings(info->mutable_buildinglist(), json::arrayMember(object, "gaoJiBuilding"));
  marker("userinfo6");

  // Goods, equipment, officers and the barrack.
  json::appendRecords(info->mutable_itemlist(), json::arrayMember(object, "itemList"), parseItem);
  json::appendRecords(info->mutable_equiplist(), json::arrayMember(object, "equipList"), parseEquip);
  marker("userinfo7");
  json::appendRecords(info->mutable_officerlist(), json::arrayMember(object, "officerList"), parseOfficer);
  marker("userinfo8");
  parseBarrack(info->mutable_barrack(), json::objectMember(object, "barrack"));
  marker("userinfo9");

  // Friends and the promotion lists.
  json::appendNumbers(info->mutable_friendids(), json::arrayMember(object, "friendIds"), json::readInteger);
  // The key is passed twice: to find the array and as the label of the log lines. These three
  // lists differ from friendIds in being logged id by id.
  appendPromotionIds(info->mutable_promotionids(), json::arrayMember(object, "hotIds"), "hotIds");
  appendPromotionIds(info->mutable_promotionb1g1ids(), json::arrayMember(object, "hotB1G1Ids"), "hotB1G1Ids");
  appendPromotionIds(info->mutable_promotionb5g4ids(), json::arrayMember(object, "hotB5G4Ids"), "hotB5G4Ids");
  marker("userinfo10");

  // Missions, platform, gifts, awards and the remaining counters.
  json::appendRecords(info->mutable_dailymissionlist(), json::arrayMember(object, "dailyMissionList"),
                      parseDailyMission);
  json::readFields(*info, object, kDailyMissionLeftTimes);
  // Tested before the accessor is called, so a reply without the key leaves the record absent. The
  // campaign awards and registration events below follow the same pattern.
  if (const json_object* platformUser = json::objectMember(object, "platformUser")) {
    parsePlatformUser(info->mutable_platformuser(), platformUser);
  }
  if (const json_object* giftState = json::objectMember(object, "newcomerGiftState")) {
    parseNewcomerGiftState(info->mutable_newcomergiftstate(), giftState);
  } else {
    // The gift state exists after each parse. Without the key its count is -1, which can't be
    // mistaken for zero gifts picked.
    info->mutable_newcomergiftstate()->set_pickedgifttimes(-1);
  }
  if (const json_object* campaignAwards = json::objectMember(object, "hasCampaignAwards")) {
    parseHasCampaignAwards(info->mutable_hascampaignawards(), campaignAwards);
  }
  // The inner parser tests its two event keys again, so registrationEvents can be present while
  // holding neither event.
  if (const json_object* registration = json::objectMember(object, "registrationEvents")) {
    parseRegistrationEvents(info->mutable_registrationevents(), registration);
  }
  json::readFields(*info, object, kNewcomerZhenZhan);
  __android_log_print(ANDROID_LOG_DEBUG, json::kLogTag, "isNewcomerZhenZhanTianXia=%d",
                      info->isnewcomerzhenzhantianxia());
  readLimits(info, object);
  json::readFields(*info, object, kRoseCounts);
  // The last marker; its line in the log means that all sections were run through.
  marker("userinfo11");
}

}  // namespace dorva_model
