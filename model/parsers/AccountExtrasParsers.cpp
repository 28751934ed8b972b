/*
 * Fills account, mission and event records from parsed JSON objects. Every parser clears its
 * target first, so nothing from an earlier reply remains, and most then hand json::readFields a
 * table that pairs JSON keys with the record's accessors. What a table does not cover, such as
 * arrays, the local timestamp and a text with its own fallback, is set by hand after the clear.
 * parseDailyMission also uses other record parsers for the elements of its arrays.
 */
#include "model/parsers/AccountExtrasParsers.h"

#include <android/log.h>

#include "model/parsers/JsonFields.h"
#include "model/parsers/OfficerParsers.h"

namespace dorva_model {
namespace {

using json::Field;
using json::Flag;
using json::When;

using OpeningGift = UserInfo_Events_NewServerOpeningGift;
using FirstCharge = UserInfo_Events_NewServerFirstCharge;
using RushLevel = UserInfo_Events_RushLevel;
using SmashEggs = UserInfo_Events_SmashAggs;
using NewOfficer3 = UserInfo_Events_AndroidCNNewOfficer3;

// Text entries name the mutable_ accessor, which yields a pointer to the string, while numbers and
// flags name a setter.
const Field<CampainAwards> kCampaignAwardsFields[] = {
    {"hasAwards", Flag<CampainAwards>{&CampainAwards::set_hasawards}},
    {"imgUrl", &CampainAwards::mutable_imgurl},  // empty text when absent
    {"msg", &CampainAwards::mutable_msg},        // empty text when absent
};

// Keys keep the spelling of the JSON, while protobuf generates accessor names in lower case. The
// record's timestamp has no entry because the parser sets it.
const Field<NewcomerGiftState> kNewcomerGiftFields[] = {
    {"nextPickGiftLeftTime", &NewcomerGiftState::set_nextpickgiftlefttime},
    {"pickedGiftTimes", &NewcomerGiftState::set_pickedgifttimes},
};

// Only the plain values; parseDailyMission appends the two arrays itself.
const Field<DailyMission> kDailyMissionFields[] = {
    {"index", &DailyMission::set_index},
    {"isCompleted", &DailyMission::set_iscompleted},
};

// The one table here whose entries are all marked When::IfPresent. The record is cleared
// beforehand, so a field whose setter is not called stays absent.
const Field<MissionLimitList> kMissionLimitFields[] = {
    {"limitId", &MissionLimitList::set_limitid, When::IfPresent},
    {"awardLimit", &MissionLimitList::set_awardlimit, When::IfPresent},
    {"current", &MissionLimitList::set_current, When::IfPresent},
    {"description", &MissionLimitList::mutable_description, When::IfPresent},
};

const Field<OpeningGift> kOpeningGiftFields[] = {
    {"current", &OpeningGift::set_current},
    {"isBetweenDate", &OpeningGift::set_isbetweendate},
    {"isDraw", &OpeningGift::set_isdraw},
};

// The order of the entries does not matter, since each key is tied to its own setter.
const Field<RushLevel> kRushLevelFields[] = {
    {"isBetweenDate", &RushLevel::set_isbetweendate},
    {"canDraw2", &RushLevel::set_candraw2},
    {"canDraw0", &RushLevel::set_candraw0},
    {"canDraw1", &RushLevel::set_candraw1},
};

// A table even for one key, so that the parser can use the same readFields call as the others.
const Field<SmashEggs> kSmashEggsFields[] = {{"isBetweenDate", &SmashEggs::set_isbetweendate}};
const Field<NewOfficer3> kNewOfficer3Fields[] = {{"isBetweenDate", &NewOfficer3::set_isbetweendate}};

}  // namespace

void parsePlatformUser(PlatformUser* user, const void* json) {
  const json_object* object = json::asObject(json);
  user->Clear();
  user->set_userid(json::readInteger(json::member(object, "userId")));
  // The append helpers add to the repeated fields, which is why the clear must come first. The two
  // lists are filled independently and their lengths are not compared.
  json::appendNumbers(user->mutable_inviteefriendids(), json::arrayMember(object, "inviteeFriendIds"),
                      json::readInteger);
  json::appendNumbers(user->mutable_invitawardflagarray(), json::arrayMember(object, "invitAwardFlagArray"),
                      json::readBoolean);
}

void parseHasCampaignAwards(CampainAwards* awards, const void* json) {
  awards->Clear();
  json::readFields(*awards, json::asObject(json), kCampaignAwardsFields);
}

void parseNewcomerGiftState(NewcomerGiftState* state, const void* json) {
  state->Clear();
  json::readFields(*state, json::asObject(json), kNewcomerGiftFields);
  // Taken from json::localTimestamp and not from the reply; set after Clear, which would wipe it.
  state->set_timestamp(json::localTimestamp());
}

void parseDailyMission(DailyMission* mission, const void* json) {
  const json_object* object = json::asObject(json);
  mission->Clear();
  json::readFields(*mission, object, kDailyMissionFields);
  // Each array is paired with the parser for its element type; parseMissionLimitList is the one
  // defined below.
  json::appendRecords(mission->mutable_awards(), json::arrayMember(object, "awards"), parseItem);
  json::appendRecords(mission->mutable_missionlimitlist(), json::arrayMember(object, "missionLimitList"),
                      parseMissionLimitList);
  __android_log_print(ANDROID_LOG_DEBUG, json::kLogTag, "parseDailyMission index=%d awards=%d end", mission->index(),
                      mission->awards_size());
}

// Despite the name, this fills a single entry; parseDailyMission passes it to appendRecords for
// the whole array.
void parseMissionLimitList(MissionLimitList* limit, const void* json) {
  limit->Clear();
  json::readFields(*limit, json::asObject(json), kMissionLimitFields);
}

void parseNewServerOpeningGift(UserInfo_Events_NewServerOpeningGift* gift, const void* json) {
  gift->Clear();
  json::readFields(*gift, json::asObject(json), kOpeningGiftFields);
}

void parseNewServerFirstCharge(UserInfo_Events_NewServerFirstCharge* charge, const void* json) {
  const json_object* object = json::asObject(json);
  charge->Clear();
  charge->set_isbetweendate(json::readBoolean(json::member(object, "isBetweenDate")));
  // Read by hand because the fallback is the four-letter text "null" and not an empty one.
  // mutable_other marks the field present even when readText returns false, and set_other then
  // replaces whatever it holds, so the log below shows 4 bytes.
  if (!json::readText(json::member(object, "other"), charge->mutable_other())) charge->set_other("null");
  __android_log_print(ANDROID_LOG_DEBUG, json::kLogTag, "parseNewServerFirstCharge isBetweenDate=%d other=%zu bytes",
                      charge->isbetweendate(), charge->other().size());
}

void parseRushLevel(UserInfo_Events_RushLevel* rush, const void* json) {
  rush->Clear();
  json::readFields(*rush, json::asObject(json), kRushLevelFields);
}

// isBetweenDate is the one field filled here; Clear resets the others, if the record has more.
void parseSmashAggs(UserInfo_Events_SmashAggs* eggs, const void* json) {
  eggs->Clear();
  json::readFields(*eggs, json::asObject(json), kSmashEggsFields);
}

void parseAndroidCNNewOfficer3(UserInfo_Events_AndroidCNNewOfficer3* event, const void* json) {
  event->Clear();
  json::readFields(*event, json::asObject(json), kNewOfficer3Fields);
}

}  // namespace dorva_model
