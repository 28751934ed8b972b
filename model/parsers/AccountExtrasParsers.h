// Parsers of the small parts of the own account: the platform's invitation
// state, the campaign award notice, the newcomer gift state, the daily
// missions and five of the time-limited event records. The contract of
// UserParsers.h holds.
#pragma once

#include "model/dorvamodel.pb.h"

namespace dorva_model {

void parsePlatformUser(PlatformUser* user, const void* json);
// `hasAwards` holds the boolean read as 1 or 0.
void parseHasCampaignAwards(CampainAwards* awards, const void* json);
// `timestamp` is the local clock at parse.
void parseNewcomerGiftState(NewcomerGiftState* state, const void* json);
// `currentIndex` is not part of the reply and stays absent.
void parseDailyMission(DailyMission* mission, const void* json);
void parseMissionLimitList(MissionLimitList* limit, const void* json);
void parseNewServerOpeningGift(UserInfo_Events_NewServerOpeningGift* gift, const void* json);
// `other` holds the text "null" when the reply has none.
void parseNewServerFirstCharge(UserInfo_Events_NewServerFirstCharge* charge, const void* json);
void parseRushLevel(UserInfo_Events_RushLevel* rush, const void* json);
void parseSmashAggs(UserInfo_Events_SmashAggs* eggs, const void* json);
void parseAndroidCNNewOfficer3(UserInfo_Events_AndroidCNNewOfficer3* event, const void* json);

}  // namespace dorva_model
