#include "model/parsers/AccountExtrasParsers.h"

#include <gtest/gtest.h>

#include "tests/parsers/ParserTestSupport.h"

using namespace dorva_model;
using namespace parser_test;

namespace {

TEST(AccountExtrasParsers, PlatformUserAndCampaignAwardsTable) {
  expectCases<PlatformUser>(parsePlatformUser, {
      {"every key", R"({"userId": 1001, "inviteeFriendIds": [2003, "7", null], "invitAwardFlagArray": [true, 0, "x", null]})",
       [](double) {
         PlatformUser u;
         u.set_userid(1001);
         u.add_inviteefriendids(2003);
         u.add_inviteefriendids(7);
         u.add_inviteefriendids(0);
         u.add_invitawardflagarray(true);
         u.add_invitawardflagarray(false);
         u.add_invitawardflagarray(true);
         u.add_invitawardflagarray(false);
         return u;
       }},
      {"no keys or lists of another kind", R"({"inviteeFriendIds": 3, "invitAwardFlagArray": {}})",
       [](double) {
         PlatformUser u;
         u.set_userid(0);
         return u;
       }},
  });
  auto awards = [](int has, const char* url, const char* msg) {
    CampainAwards a;
    a.set_hasawards(has);
    a.set_imgurl(url);
    a.set_msg(msg);
    return a;
  };
  expectCases<CampainAwards>(parseHasCampaignAwards, {
      {"awards", R"({"hasAwards": true, "imgUrl": "img/award.png", "msg": "胜利"})",
       [awards](double) { return awards(1, "img/award.png", "胜利"); }},
      {"a number of awards reads as a flag", R"({"hasAwards": 5, "imgUrl": "", "msg": ""})",
       [awards](double) { return awards(1, "", ""); }},
      {"no keys", "{}", [awards](double) { return awards(0, "", ""); }},
  });
}

TEST(AccountExtrasParsers, GiftAndMissionTable) {
  expectCases<NewcomerGiftState>(parseNewcomerGiftState, {
      {"every key", R"({"nextPickGiftLeftTime": 600, "pickedGiftTimes": 2, "timestamp": 5})",
       [](double now) {
         NewcomerGiftState s;
         s.set_nextpickgiftlefttime(600);
         s.set_pickedgifttimes(2);
         s.set_timestamp(now);
         return s;
       }},
      {"no keys", "{}",
       [](double now) {
         NewcomerGiftState s;
         s.set_nextpickgiftlefttime(0);
         s.set_pickedgifttimes(0);
         s.set_timestamp(now);
         return s;
       }},
  });
  expectCases<DailyMission>(parseDailyMission, {
      {"every key",
       R"({"index": 1, "isCompleted": true, "currentIndex": 4,
           "awards": [{"itemXmlId": 1, "num": 50}, {"itemXmlId": 4, "num": 2}],
           "missionLimitList": [{"limitId": 1, "awardLimit": 3, "current": 1, "description": "Harvest"},
                                {"current": 2}, null]})",
       [](double) {
         DailyMission m;
         m.set_index(1);
         m.set_iscompleted(true);
         Item* item = m.add_awards();
         item->set_xmlid(1);
         item->set_num(50);
         item = m.add_awards();
         item->set_xmlid(4);
         item->set_num(2);
         MissionLimitList* limit = m.add_missionlimitlist();
         limit->set_limitid(1);
         limit->set_awardlimit(3);
         limit->set_current(1);
         limit->set_description("Harvest");
         m.add_missionlimitlist()->set_current(2);
         m.add_missionlimitlist();
         return m;
       }},
      {"no keys", "{}",
       [](double) {
         DailyMission m;
         m.set_index(0);
         m.set_iscompleted(false);
         return m;
       }},
  });
}

TEST(AccountExtrasParsers, EventRecordTable) {
  expectCases<UserInfo_Events_NewServerOpeningGift>(parseNewServerOpeningGift, {
      {"every key", R"({"current": 3, "isBetweenDate": true, "isDraw": true})",
       [](double) {
         UserInfo_Events_NewServerOpeningGift g;
         g.set_current(3);
         g.set_isbetweendate(true);
         g.set_isdraw(true);
         return g;
       }},
      {"no keys", "{}",
       [](double) {
         UserInfo_Events_NewServerOpeningGift g;
         g.set_current(0);
         g.set_isbetweendate(false);
         g.set_isdraw(false);
         return g;
       }},
  });
  auto charge = [](bool open, const char* other) {
    UserInfo_Events_NewServerFirstCharge c;
    c.set_isbetweendate(open);
    c.set_other(other);
    return c;
  };
  expectCases<UserInfo_Events_NewServerFirstCharge>(parseNewServerFirstCharge, {
      {"every key", R"({"isBetweenDate": true, "other": "firstCharge"})",
       [charge](double) { return charge(true, "firstCharge"); }},
      {"no \"other\" gives the text null", "{}", [charge](double) { return charge(false, "null"); }},
      {"a JSON null \"other\" gives the text null", R"({"other": null})",
       [charge](double) { return charge(false, "null"); }},
      {"a number gives its JSON text", R"({"other": 12.50})", [charge](double) { return charge(false, "12.50"); }},
  });
  expectCases<UserInfo_Events_RushLevel>(parseRushLevel, {
      {"every key", R"({"isBetweenDate": true, "canDraw0": 1, "canDraw1": 2, "canDraw2": 3})",
       [](double) {
         UserInfo_Events_RushLevel r;
         r.set_isbetweendate(true);
         r.set_candraw2(3);
         r.set_candraw0(1);
         r.set_candraw1(2);
         return r;
       }},
      {"no keys", "{}",
       [](double) {
         UserInfo_Events_RushLevel r;
         r.set_isbetweendate(false);
         r.set_candraw2(0);
         r.set_candraw0(0);
         r.set_candraw1(0);
         return r;
       }},
  });
  expectCases<UserInfo_Events_SmashAggs>(parseSmashAggs, {
      {"open", R"({"isBetweenDate": "yes"})",
       [](double) {
         UserInfo_Events_SmashAggs s;
         s.set_isbetweendate(true);
         return s;
       }},
  });
  expectCases<UserInfo_Events_AndroidCNNewOfficer3>(parseAndroidCNNewOfficer3, {
      {"no keys", "{}",
       [](double) {
         UserInfo_Events_AndroidCNNewOfficer3 o;
         o.set_isbetweendate(false);
         return o;
       }},
  });
}

}  // namespace
