#include "model/parsers/OfficerParsers.h"

#include <gtest/gtest.h>

#include "tests/parsers/ParserTestSupport.h"

using namespace dorva_model;
using namespace parser_test;

namespace {

// The 27 numbers every parsed officer carries, from "xmlId" to "cityId":
// base + 1 to base + 27 in key order, or all 0 for base 0.
Officer officerNumbers(int base, double now) {
  auto n = [base](int k) { return base ? base + k : 0; };
  Officer o;
  o.set_xmlid(n(1));
  o.set_archernum(n(2));
  o.set_attack(n(3));
  o.set_captainship(n(4));
  o.set_defence(n(5));
  o.set_energy(n(6));
  o.set_energyrecoverat(n(7) ? n(7) + 0.5 : 0);
  o.set_experience(n(8));
  o.set_footmannum(n(9));
  o.set_id(n(10));
  o.set_hp(n(11));
  o.set_isdead(n(12));
  o.set_lastuseproptime(n(13));
  o.set_level(n(14));
  o.set_nameposition(n(15));
  o.set_nextbehavedat(n(16) ? n(16) + 0.5 : 0);
  o.set_recoverlefttime(n(17));
  o.set_ridernum(n(18));
  o.set_showbehavior(n(19));
  o.set_skillnum(n(20));
  o.set_specialnum(n(21));
  o.set_startbusytime(n(22));
  o.set_station(n(23));
  o.set_tofreelefttime(n(24));
  o.set_userid(n(25));
  o.set_withdrawtype(n(26));
  o.set_cityid(n(27));
  o.set_timestamp(now);
  return o;
}

const char kOfficerNumbersJson[] =
    R"("xmlId": 101, "archerNum": 102, "attack": 103, "captainShip": 104, "defence": 105, "energy": 106,
       "energyRecoverAt": 107.5, "experience": 108, "footmanNum": 109, "id": 110, "hp": 111, "isDead": 112,
       "lastUsePropTime": 113, "level": 114, "namePosition": 115, "nextBehavedAt": 116.5,
       "recoverLeftTime": 117, "riderNum": 118, "showBehavior": 119, "skillNum": 120, "specialNum": 121,
       "startBusyTime": 122, "station": 123, "toFreeLeftTime": 124, "userId": 125, "withdrawType": 126,
       "cityId": 127)";

Equip zeroEquip() {
  Equip e;
  e.set_durability(0);
  e.set_xmlid(0);
  e.set_equipid(0);
  e.set_level(0);
  e.set_xposition(0);
  e.set_durabilityrevertat(0);
  e.set_inbag(false);
  return e;
}

TEST(OfficerParsers, OfficerTable) {
  expectCases<Officer>(parseOfficer, {
      {"every key",
       std::string("{") + kOfficerNumbersJson + R"(,
         "officerStar": {"starBaseAttackAdd": 0.5, "starBaseDefenceAdd": 0.25, "starBaseHpAdd": 0.125,
                         "starAttr": "attack", "starLevel": 2, "starSkills": [7, 8], "starHpAdd": 10,
                         "starAttackAdd": 6, "starDefenceAdd": 4},
         "battleRoomId": 31, "battleRoomStrongholdId": 32, "battleRoomLevel": 33, "name": "关羽",
         "skills": [1101, 1122],
         "equipList": [{"durability": 80, "xmlId": 2101}, null],
         "skillEnhance": {"attackEnhanceRate": 0.1, "traingTimeEnhanceRate": 2}})",
       [](double now) {
         Officer o = officerNumbers(100, now);
         Officer_OfficerStar* star = o.mutable_officerstar();
         star->set_starbaseattackadd(0.5f);
         star->set_starbasedefenceadd(0.25f);
         star->set_starbasehpadd(0.125f);
         star->set_starattr("attack");
         star->set_starlevel(2);
         star->add_starskills(7);
         star->add_starskills(8);
         star->set_starhpadd(10);
         star->set_starattackadd(6);
         star->set_stardefenceadd(4);
         o.set_battleroomid(31);
         o.set_battleroomstrongholdid(32);
         o.set_battleroomlevel(33);
         o.set_name("关羽");
         o.add_skills(1101);
         o.add_skills(1122);
         Equip* equip = o.add_equiplist();
         *equip = zeroEquip();
         equip->set_durability(80);
         equip->set_xmlid(2101);
         o.add_equiplist();  // a null element gives an empty record
         Officer_SkillEnhance* enhance = o.mutable_skillenhance();
         enhance->set_attackenhancerate(0.1f);
         enhance->set_behurtenhancerate(0);
         enhance->set_captainshipenhancerate(0);
         enhance->set_defenceenhancerate(0);
         enhance->set_equipattackenhancerate(0);
         enhance->set_equipdefenceenhancerate(0);
         enhance->set_expenhancerate(0);
         enhance->set_hpenhancerate(0);
         enhance->set_hurtenhancerate(0);
         enhance->set_otherattackenhancerate(0);
         enhance->set_otherdefenceenhancerate(0);
         enhance->set_recoverenergyenhancerate(0);
         enhance->set_targetattibutereducerate(0);
         enhance->set_traingtimeenhancerate(2);
         return o;
       }},
      {"no keys: the numbers are 0, the rest absent", "{}", [](double now) { return officerNumbers(0, now); }},
      {"nulls and other kinds",
       R"({"xmlId": "5", "attack": 3.9, "isDead": true, "energyRecoverAt": "12.5s", "name": "",
           "officerStar": {}, "battleRoomId": null, "skillEnhance": 5, "skills": "1,2",
           "equipList": {"durability": 1}})",
       [](double now) {
         Officer o = officerNumbers(0, now);
         o.set_xmlid(5);
         o.set_attack(3);
         o.set_isdead(1);
         o.set_energyrecoverat(12.5);
         o.set_name("");
         Officer_OfficerStar* star = o.mutable_officerstar();
         star->set_starbaseattackadd(0);
         star->set_starbasedefenceadd(0);
         star->set_starbasehpadd(0);
         star->set_starattr("");
         star->set_starlevel(0);
         star->set_starhpadd(0);
         star->set_starattackadd(0);
         star->set_stardefenceadd(0);
         return o;
       }},
  });
}

TEST(OfficerParsers, EquipAndItemTable) {
  expectCases<Equip>(parseEquip, {
      {"every key",
       R"({"durability": 80, "xmlId": 2101, "equipId": 9101, "level": 3, "xPosition": 1,
           "durabilityRevertAt": 1700000000.5, "inBag": true, "enchantingSkills": [1301, null],
           "enchantingCount": 2})",
       [](double) {
         Equip e;
         e.set_durability(80);
         e.set_xmlid(2101);
         e.set_equipid(9101);
         e.set_level(3);
         e.set_xposition(1);
         e.set_durabilityrevertat(1700000000.5);
         e.set_inbag(true);
         e.add_enchantingskills(1301);
         e.add_enchantingskills(0);
         e.set_enchantingcount(2);
         return e;
       }},
      {"no keys: count absent, skills empty", "{}", [](double) { return zeroEquip(); }},
      {"nulls and other kinds",
       R"({"durability": null, "inBag": "no", "enchantingSkills": 4, "enchantingCount": null, "level": [3]})",
       [](double) {
         Equip e = zeroEquip();
         e.set_inbag(true);  // any non-empty text is true
         return e;
       }},
  });
  expectCases<Item>(parseItem, {
      {"both keys", R"({"itemXmlId": 1122, "num": 2, "xmlId": 5})",
       [](double) {
         Item i;
         i.set_xmlid(1122);
         i.set_num(2);
         return i;
       }},
      {"no keys", "{}",
       [](double) {
         Item i;
         i.set_xmlid(0);
         i.set_num(0);
         return i;
       }},
  });
}

TEST(OfficerParsers, ParsingTheSameOfficerTwiceGivesTheSameLists) {
  Json json(std::string("{") + kOfficerNumbersJson +
            R"(, "skills": [1, 2], "equipList": [{"xmlId": 1}, {"xmlId": 2}], "officerStar": {"starSkills": [3]}})");
  Officer officer;
  parseOfficer(&officer, json.get());
  std::string first = officer.SerializePartialAsString();
  parseOfficer(&officer, json.get());
  EXPECT_EQ(officer.skills_size(), 2);
  EXPECT_EQ(officer.equiplist_size(), 2);
  EXPECT_EQ(officer.officerstar().starskills_size(), 1);
  officer.set_timestamp(Officer().timestamp());
  Officer again;
  again.ParsePartialFromString(first);
  again.set_timestamp(Officer().timestamp());
  EXPECT_THAT(officer, SameRecord(again));
}

}  // namespace
