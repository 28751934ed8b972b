#include "model/parsers/CityParsers.h"

#include <gtest/gtest.h>

#include "model/parsers/OfficerParsers.h"
#include "model/parsers/UserParsers.h"
#include "tests/parsers/ParserTestSupport.h"

using namespace dorva_model;
using namespace parser_test;

namespace {

const char kOfficer[] = R"({"id": 7101, "xmlId": 101, "name": "Guan Yu"})";
const char kLord[] = R"({"id": 5, "name": "Cao Cao", "userProperty": {"rank": 9}})";

// Sub-records are expected as their own parsers give them.
Officer officerFrom(const char* text, double now) {
  Officer officer = parse(parseOfficer, text).record;
  officer.set_timestamp(now);
  return officer;
}
User userFrom(const char* text) { return parse(parseUser, text).record; }

MainCity mainCityZeros(double now) {
  MainCity c;
  c.set_defendat(0);
  c.set_generateincomelefttime(0);
  c.set_hasdefendedtime(0);
  c.set_hasgeneratedincome(0);
  c.set_id(0);
  c.set_level(0);
  c.set_lordid(0);
  c.set_lordcityid(0);
  c.set_nextgenerateincometime(0);
  c.set_posx(0);
  c.set_posy(0);
  c.set_propid(0);
  c.set_proplefttime(0);
  c.set_propstartedat(0);
  c.set_userid(0);
  c.set_officerid(0);
  c.set_timestamp(now);
  return c;
}

std::string withIds(const char* officerId, const char* lordId) {
  return std::string(R"({"officerId": )") + officerId + R"(, "lordId": )" + lordId + R"(, "officer": )" + kOfficer +
         R"(, "lord": )" + kLord + "}";
}

TEST(CityParsers, MainCityTable) {
  expectCases<MainCity>(parseMainCity, {
      {"every key",
       std::string(R"({"defendAt": 1.5, "generateIncomeLeftTime": 1200, "hasDefendedTime": 2.5, "hasGeneratedIncome": 1,
           "id": 5001, "level": 6, "lordId": 5, "lordCityId": 5005, "nextGenerateIncomeTime": 3.5, "posX": 8,
           "posY": 1, "propId": 11, "propLeftTime": 12, "propStartedAt": 13, "userId": 1001, "officerId": 7101,
           "timestamp": 99, "officer": )") + kOfficer + R"(, "lord": )" + kLord + "}",
       [](double now) {
         MainCity c;
         c.set_defendat(1.5);
         c.set_generateincomelefttime(1200);
         c.set_hasdefendedtime(2.5);
         c.set_hasgeneratedincome(1);
         c.set_id(5001);
         c.set_level(6);
         c.set_lordid(5);
         c.set_lordcityid(5005);
         c.set_nextgenerateincometime(3.5);
         c.set_posx(8);
         c.set_posy(1);
         c.set_propid(11);
         c.set_proplefttime(12);
         c.set_propstartedat(13);
         c.set_userid(1001);
         c.set_officerid(7101);
         *c.mutable_officer() = officerFrom(kOfficer, now);
         *c.mutable_lord() = userFrom(kLord);
         c.set_timestamp(now);
         return c;
       }},
      {"no keys", "{}", mainCityZeros},
      {"ids of -100 take the officer and the lord", withIds("-100", "-100"),
       [](double now) {
         MainCity c = mainCityZeros(now);
         c.set_officerid(-100);
         c.set_lordid(-100);
         *c.mutable_officer() = officerFrom(kOfficer, now);
         *c.mutable_lord() = userFrom(kLord);
         return c;
       }},
      {"ids of 0 and -1 leave them absent", withIds("0", "-1"),
       [](double now) {
         MainCity c = mainCityZeros(now);
         c.set_lordid(-1);
         return c;
       }},
      {"ids that hold without their objects give empty-valued records", R"({"officerId": 3, "lordId": "4", "lord": 7})",
       [](double now) {
         MainCity c = mainCityZeros(now);
         c.set_officerid(3);
         c.set_lordid(4);
         *c.mutable_officer() = officerFrom("{}", now);
         *c.mutable_lord() = userFrom("{}");
         return c;
       }},
  });
}

TEST(CityParsers, AuxiliaryCityTable) {
  auto zeros = [](double now) {
    AuxiliaryCity c;
    c.set_defendat(0);
    c.set_finishupgradetime(0);
    c.set_generateincomelefttime(0);
    c.set_hasdefendedtime(0);
    c.set_hasgeneratedincome(0);
    c.set_id(0);
    c.set_leftupgradetime(0);
    c.set_level(0);
    c.set_lordid(0);
    c.set_lordcityid(0);
    c.set_nextgenerateincometime(0);
    c.set_officerid(0);
    c.set_posx(0);
    c.set_posy(0);
    c.set_propid(0);
    c.set_proplefttime(0);
    c.set_propstartedat(0);
    c.set_userid(0);
    c.set_timestamp(now);
    return c;
  };
  expectCases<AuxiliaryCity>(parseAuxiliaryCity, {
      {"every key",
       std::string(R"({"defendAt": 1.5, "finishUpgradeTime": 2, "generateIncomeLeftTime": 3, "hasDefendedTime": 4.9,
           "hasGeneratedIncome": 5, "id": 6, "leftUpgradeTime": 7, "level": 8, "lordId": 5, "lordCityId": 10,
           "nextGenerateIncomeTime": 11.5, "officerId": 7101, "posX": 13, "posY": 14, "propId": 15,
           "propLeftTime": 16, "propStartedAt": 17, "userId": 18, "lord": )") + kLord + R"(, "officer": )" + kOfficer + "}",
       [](double now) {
         AuxiliaryCity c;
         c.set_defendat(1.5);
         c.set_finishupgradetime(2);
         c.set_generateincomelefttime(3);
         c.set_hasdefendedtime(4);  // an integer field here
         c.set_hasgeneratedincome(5);
         c.set_id(6);
         c.set_leftupgradetime(7);
         c.set_level(8);
         c.set_lordid(5);
         *c.mutable_lord() = userFrom(kLord);
         c.set_lordcityid(10);
         c.set_nextgenerateincometime(11.5);
         c.set_officerid(7101);
         *c.mutable_officer() = officerFrom(kOfficer, now);
         c.set_posx(13);
         c.set_posy(14);
         c.set_propid(15);
         c.set_proplefttime(16);
         c.set_propstartedat(17);
         c.set_userid(18);
         c.set_timestamp(now);
         return c;
       }},
      {"no keys", "{}", zeros},
      {"ids of -100 take nothing", withIds("-100", "-100"),
       [zeros](double now) {
         AuxiliaryCity c = zeros(now);
         c.set_officerid(-100);
         c.set_lordid(-100);
         return c;
       }},
  });
}

TEST(CityParsers, SubCityTable) {
  auto zeros = [](double now) {
    SubCity c;
    c.set_hasgeneratedincome(0);
    c.set_hasgeneratedincometime(0);
    c.set_id(0);
    c.set_lastcollecttime(0);
    c.set_lastgeneratedtime(0);
    c.set_lastlordleftincome(0);
    c.set_level(0);
    c.set_nextcollectlefttime(0);
    c.set_occupiedat(0);
    c.set_officerid(0);
    c.set_ownerid(0);
    c.set_ownercityid(0);
    c.set_posx(0);
    c.set_posy(0);
    c.set_userid(0);
    c.mutable_robbingitem();
    c.set_timestamp(now);
    return c;
  };
  expectCases<SubCity>(parseSubCity, {
      {"every key",
       std::string(R"({"hasGeneratedIncome": 1, "hasGeneratedIncomeTime": 2, "id": 3, "lastCollectTime": 4,
           "lastGeneratedTime": 5, "lastLordLeftIncome": 6, "level": 7, "nextCollectLeftTime": 8, "occupiedAt": 9,
           "officerId": 7101, "ownerId": 5, "ownerCityId": 12, "posX": 13, "posY": 14, "userId": 15,
           "robbingItem": {"id": 21, "beginTime": 22, "leftTime": 23, "robbedUserId": 24, "status": "ROBBING"},
           "officer": )") + kOfficer + R"(, "owner": )" + kLord + "}",
       [](double now) {
         SubCity c;
         c.set_hasgeneratedincome(1);
         c.set_hasgeneratedincometime(2);
         c.set_id(3);
         c.set_lastcollecttime(4);
         c.set_lastgeneratedtime(5);
         c.set_lastlordleftincome(6);
         c.set_level(7);
         c.set_nextcollectlefttime(8);
         c.set_occupiedat(9);
         c.set_officerid(7101);
         c.set_ownerid(5);
         c.set_ownercityid(12);
         c.set_posx(13);
         c.set_posy(14);
         c.set_userid(15);
         RobbingItem* robbing = c.mutable_robbingitem();
         robbing->set_id(21);
         robbing->set_begintime(22);
         robbing->set_lefttime(23);
         robbing->set_robbeduserid(24);
         robbing->set_status("ROBBING");
         *c.mutable_officer() = officerFrom(kOfficer, now);
         *c.mutable_owner() = userFrom(kLord);
         c.set_timestamp(now);
         return c;
       }},
      {"no keys: a present, empty robbing record", "{}", zeros},
      {"a robbing object without its keys, ids of -100",
       R"({"robbingItem": {}, "officerId": -100, "ownerId": -100, "officer": {}, "owner": {}})",
       [zeros](double now) {
         SubCity c = zeros(now);
         c.set_officerid(-100);
         c.set_ownerid(-100);
         RobbingItem* robbing = c.mutable_robbingitem();
         robbing->set_id(0);
         robbing->set_begintime(0);
         robbing->set_lefttime(0);
         robbing->set_robbeduserid(0);
         robbing->set_status("");
         return c;
       }},
      {"a robbing value that is not an object", R"({"robbingItem": [1, 2]})", zeros},
  });
}

Building basicBuilding(int id, int kind, int x, int y) {
  Building b;
  b.set_posx(x);
  b.set_posy(y);
  b.set_xmlid(kind);
  b.set_id(id);
  return b;
}

TEST(CityParsers, BuildingTable) {
  expectCases<Building>(parseBuilding, {
      {"the officer-training building",
       std::string(R"({"itemId": 8003, "itemXmlId": 803, "posX": 15, "posY": 7, "exp": 150, "finished": true,
           "learnedSkill": 2, "leftTime": 5400, "trainingType": 1, "userId": 1001, "officerId": 7101,
           "ungeneratedOutput": 4, "output": {"outputNum": 1}, "officer": )") + kOfficer + "}",
       [](double now) {
         Building b = basicBuilding(8003, 803, 15, 7);
         b.set_exp(150);
         b.set_finished(true);
         b.set_learnedskill(2);
         b.set_lefttime(5400);
         b.set_trainingtype(1);
         b.set_userid(1001);
         b.set_timestamp(now);
         b.set_officerid(7101);
         *b.mutable_officer() = officerFrom(kOfficer, now);
         return b;
       }},
      {"the officer-training building without an officer", R"({"itemXmlId": 803, "officerId": 0, "officer": {}})",
       [](double now) {
         Building b = basicBuilding(0, 803, 0, 0);
         b.set_exp(0);
         b.set_finished(false);
         b.set_learnedskill(0);
         b.set_lefttime(0);
         b.set_trainingtype(0);
         b.set_userid(0);
         b.set_timestamp(now);
         b.set_officerid(0);
         return b;
       }},
      {"a producing building with its output",
       R"({"itemId": 8001, "itemXmlId": 801, "posX": 12, "posY": 2, "leftTime": 600, "ungeneratedOutput": 1,
           "unharvestOutput": 2, "exp": 5, "output": {"outputNum": 120, "outputXmlId": 1, "soldierType": "rider"}})",
       [](double now) {
         Building b = basicBuilding(8001, 801, 12, 2);
         b.set_lefttime(600);
         b.set_ungeneratedoutput(1);
         b.set_unharvestoutput(2);
         b.set_timestamp(now);
         Building_Output* output = b.mutable_output();
         output->set_outputnum(120);
         output->set_outputxmlid(1);
         output->set_soldiertype("rider");
         return b;
       }},
      {"a producing building without output: present and empty", R"({"itemXmlId": "829"})",
       [](double now) {
         Building b = basicBuilding(0, 829, 0, 0);
         b.set_lefttime(0);
         b.set_ungeneratedoutput(0);
         b.set_unharvestoutput(0);
         b.set_timestamp(now);
         b.mutable_output();
         return b;
       }},
      {"an output object without its keys", R"({"itemXmlId": 802, "output": {}})",
       [](double now) {
         Building b = basicBuilding(0, 802, 0, 0);
         b.set_lefttime(0);
         b.set_ungeneratedoutput(0);
         b.set_unharvestoutput(0);
         b.set_timestamp(now);
         b.mutable_output()->set_outputnum(0);
         b.mutable_output()->set_outputxmlid(0);
         return b;
       }},
      {"kind 830: only the four basics", R"({"itemId": 1, "itemXmlId": 830, "posX": 2, "posY": 3, "leftTime": 9})",
       [](double) { return basicBuilding(1, 830, 2, 3); }},
      {"kind 800: only the four basics", R"({"itemXmlId": 800, "leftTime": 9, "output": {}})",
       [](double) { return basicBuilding(0, 800, 0, 0); }},
      {"no kind", R"({"itemId": 4, "leftTime": 9})", [](double) { return basicBuilding(4, 0, 0, 0); }},
  });
}

TEST(CityParsers, OnlyBuildingsOfAKnownKindAreAppended) {
  Json json(R"([{"itemXmlId": 5}, {"itemXmlId": 0}, null, 17, {"itemXmlId": -1}, {"itemXmlId": "12", "itemId": 3}])");
  google::protobuf::RepeatedPtrField<Building> list;
  appendBuildingsOfKnownKind(&list, json.get());
  ASSERT_EQ(list.size(), 2);
  EXPECT_EQ(list[0].xmlid(), 5);
  EXPECT_EQ(list[1].xmlid(), 12);
  EXPECT_EQ(list[1].id(), 3);
}

}  // namespace
