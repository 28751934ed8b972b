// The battle report reader: what it builds from a report, the name rule, and
// every refusal, each cap at its edge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/DVBattleReport.h"
#include "host/android/LogCapture.h"
#include "tests/battle/BattleReportText.h"

namespace {

using battle_test::action;
using battle_test::chain;
using battle_test::effect;
using battle_test::list;
using battle_test::Report;
using battle_test::round;
using Unit = DVBattleReport::Unit;

std::string oneRound(const std::string& actions) { return list({round(1, list({actions}))}); }

bool readReport(DVBattleReport& report, const std::string& text) { return report.read(text.data(), text.size()); }

// n officer attacks, each hitting the defender's officer with `effects` effects.
std::vector<std::string> officerAttacks(size_t n, int effects = 1) {
  std::vector<std::string> hits(effects, effect("def_officer"));
  return std::vector<std::string>(n, action("ATTACK", "att_officer", 1020, list(hits)));
}

TEST(BattleReport, ReadsTheBattleSidesAndUnits) {
  Report parts;
  parts.attackOfficer = Report::officer(207, 10, 3);
  parts.defenceOfficer = "{\"xmlId\":503,\"isDead\":true,\"archerNum\":4,\"officerStar\":{\"starLevel\":7}}";
  parts.rounds = oneRound(action("ATTACK", "att_archer", 0, list({effect("def_archer", 25)}),
                                 list({"{\"targetName\":\"def_archer\",\"targetUsedSkillXmlId\":1235,\"repeatCount\":2}",
                                       "{\"targetName\":\"nobody\",\"targetUsedSkillXmlId\":9}"})));
  DVBattleReport report;
  ASSERT_TRUE(readReport(report, parts.text())) << report.refusal();

  EXPECT_EQ(report.battleType(), "CITY");
  EXPECT_TRUE(report.isAttackerBattleWin());
  const DVBattleReport::Side& attacker = report.side(0);
  EXPECT_EQ(attacker.officer.xmlid(), 207);
  EXPECT_EQ(attacker.officer.officerstar().starlevel(), 3);
  EXPECT_DOUBLE_EQ(attacker.officer.skillenhance().hpenhancerate(), 0.5);
  EXPECT_EQ(attacker.user.id, 1001);
  EXPECT_EQ(attacker.user.name, "alice");
  EXPECT_EQ(attacker.user.country, 1);
  EXPECT_DOUBLE_EQ(attacker.friendsCount, 20);
  EXPECT_TRUE(attacker.heroFlag);
  const DVBattleReport::Side& defender = report.side(1);
  EXPECT_EQ(defender.officer.isdead(), 1);
  EXPECT_EQ(defender.officer.officerstar().starlevel(), 0);  // 7 has no badge
  EXPECT_DOUBLE_EQ(defender.friendsCount, -3);
  EXPECT_FALSE(defender.heroFlag);
  EXPECT_TRUE(report.hasGroup(DVBattleReport::kDefenderArchers));
  EXPECT_FALSE(report.hasGroup(DVBattleReport::kDefenderFootmen));

  // The soldier attack with its one effect and the one buff entry the replay reads.
  const DVBattleReport::Action& attack = report.rounds().at(0).chains.at(0).at(0);
  EXPECT_EQ(attack.type, DVBattleReport::ActionType::Attack);
  EXPECT_EQ(attack.actor, DVBattleReport::kAttackerArchers);
  ASSERT_EQ(attack.effects.size(), 1u);
  EXPECT_EQ(attack.effects[0].target, DVBattleReport::kDefenderArchers);
  EXPECT_EQ(attack.effects[0].deltaHp, 25);
  ASSERT_EQ(attack.buffs.size(), 1u);
  EXPECT_EQ(attack.buffs[0].target, DVBattleReport::kDefenderArchers);
  EXPECT_EQ(attack.buffs[0].skill, 1235);
  EXPECT_EQ(attack.buffs[0].repeatCount, 2);
}

TEST(BattleReport, BackgroundPictureIsTheMagnitudeModThreePlusOne) {
  struct Case {
    const char* backGround;
    int picture;
  } cases[] = {{"-4", 2}, {"4", 2}, {"0", 1}, {"-2147483648", 3}, {"2147483647", 2}, {"\"x\"", 1}};
  for (const Case& c : cases) {
    Report parts;
    parts.backGround = c.backGround;
    DVBattleReport report;
    ASSERT_TRUE(readReport(report, parts.text())) << c.backGround;
    EXPECT_EQ(report.backgroundPicture(), c.picture) << c.backGround;
  }
}

TEST(BattleReport, NameRule) {
  struct Case {
    const char* name;
    Unit unit;
  } cases[] = {
      {"att_officer", DVBattleReport::kAttackerOfficer},   {"def_officer", DVBattleReport::kDefenderOfficer},
      {"officer", DVBattleReport::kDefenderOfficer},       {"att_officerX", DVBattleReport::kDefenderOfficer},
      {"offic", DVBattleReport::kNoUnit},                  {"att_archer", DVBattleReport::kAttackerArchers},
      {"att_footman", DVBattleReport::kAttackerFootmen},   {"att_rider", DVBattleReport::kAttackerRiders},
      {"att_special_wei", DVBattleReport::kAttackerSpecials}, {"att_special_shu", DVBattleReport::kAttackerSpecials},
      {"att_special_wu", DVBattleReport::kAttackerSpecials},  {"def_archer", DVBattleReport::kDefenderArchers},
      {"def_footman", DVBattleReport::kDefenderFootmen},   {"def_rider", DVBattleReport::kDefenderRiders},
      {"def_special_wei", DVBattleReport::kDefenderSpecials}, {"def_special_shu", DVBattleReport::kDefenderSpecials},
      {"def_special_wu", DVBattleReport::kDefenderSpecials},  {"att_special", DVBattleReport::kNoUnit},
      {"", DVBattleReport::kNoUnit},
  };
  for (const Case& c : cases) EXPECT_EQ(DVBattleReport::unitByName(c.name), c.unit) << c.name;
}

TEST(BattleReport, SpecialNamesAddressOneGroupWhateverTheCountry) {
  for (int country : {1, 2, 3}) {
    Report parts;
    parts.attackUser = Report::user(1, "\"a\"", country);
    parts.rounds = oneRound(chain({action("MOVE", "att_special_wu"), action("MOVE", "att_special_wei")}));
    DVBattleReport report;
    ASSERT_TRUE(readReport(report, parts.text())) << report.refusal();
    const DVBattleReport::Chain& moves = report.rounds()[0].chains[0];
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].actor, DVBattleReport::kAttackerSpecials);
    EXPECT_EQ(moves[1].actor, DVBattleReport::kAttackerSpecials);
  }
}

TEST(BattleReport, ChainOfThreeActionsInOrder) {
  Report parts;
  parts.rounds = oneRound(chain({action("MOVE", "att_rider"), action("ATTACK", "att_officer", 1108,
                                                                    list({effect("def_officer", 40, 1023)})),
                                 action("ATTACK", "def_footman", 0, list({effect("att_archer", 7)}))}));
  DVBattleReport report;
  ASSERT_TRUE(readReport(report, parts.text())) << report.refusal();
  const DVBattleReport::Chain& actions = report.rounds()[0].chains[0];
  ASSERT_EQ(actions.size(), 3u);
  EXPECT_EQ(actions[0].type, DVBattleReport::ActionType::Move);
  EXPECT_EQ(actions[0].actor, DVBattleReport::kAttackerRiders);
  EXPECT_EQ(actions[1].actor, DVBattleReport::kAttackerOfficer);
  EXPECT_EQ(actions[1].skill, 1108);
  EXPECT_EQ(actions[1].effects.at(0).reaction, 1023);
  EXPECT_EQ(actions[2].actor, DVBattleReport::kDefenderFootmen);
  EXPECT_EQ(actions[2].effects.at(0).target, DVBattleReport::kAttackerArchers);
}

TEST(BattleReport, EmptyRoundsAndOtherActionTypesAreAccepted) {
  Report parts;
  parts.rounds = list({round(0, ""), round(2, "[]"), round(-8, list({action("DEFEND", "att_officer")}))});
  DVBattleReport report;
  ASSERT_TRUE(readReport(report, parts.text())) << report.refusal();
  ASSERT_EQ(report.rounds().size(), 3u);
  EXPECT_TRUE(report.rounds()[0].chains.empty());
  EXPECT_TRUE(report.rounds()[1].chains.empty());
  EXPECT_EQ(report.rounds()[2].number, -8);
  EXPECT_EQ(report.rounds()[2].chains[0][0].type, DVBattleReport::ActionType::Other);

  parts.rounds = "[]";
  EXPECT_TRUE(readReport(report, parts.text()));
  EXPECT_TRUE(report.rounds().empty());
}

TEST(BattleReport, OfficerSkill1240ReadsEveryBuffEntry) {
  Report parts;
  parts.rounds = oneRound(action("ATTACK", "def_officer", 1240, list({effect("att_rider")}),
                                 list({"{\"targetName\":\"def_archer\"}", "{\"targetName\":\"def_special_shu\"}"})));
  DVBattleReport report;
  ASSERT_TRUE(readReport(report, parts.text())) << report.refusal();
  const DVBattleReport::Action& attack = report.rounds()[0].chains[0][0];
  ASSERT_EQ(attack.buffs.size(), 2u);
  EXPECT_EQ(attack.buffs[1].target, DVBattleReport::kDefenderSpecials);
}

// A nested array of `levels` levels in a key nobody reads, at depth 1 of the text.
std::string nestedKey(int levels) {
  return "\"unread\":" + std::string(levels - 2, '[') + std::string(levels - 2, ']') + ",";
}

TEST(BattleReport, Refusals) {
  const std::string oneEffect = list({effect("def_officer")});
  struct Case {
    const char* rule;
    std::string text;
    const char* reason;  // null: accepted
  };
  auto report = [](auto change) {
    Report parts;
    change(parts);
    return parts.text();
  };
  auto rounds = [&](const std::string& list) { return report([&](Report& r) { r.rounds = list; }); };
  auto actions = [&](const std::string& actionList) { return rounds(list({round(1, actionList)})); };
  std::string chain27 = chain(officerAttacks(27, 32));
  std::string chain256 = chain(officerAttacks(256, 32));
  std::vector<std::string> buffs32(32, "{\"targetName\":\"def_rider\",\"targetUsedSkillXmlId\":1235}");
  std::vector<std::string> buffs33(33, "{\"targetName\":\"def_rider\",\"targetUsedSkillXmlId\":1235}");
  std::string padded = Report().text();
  padded.resize(DVBattleReport::kMaxTextBytes, ' ');

  const Case cases[] = {
      {"an array", "[1,2]", "not a JSON object"},
      {"broken text", "{\"battleResult\":", "not a JSON object"},
      {"no battleResult", "{\"other\":{}}", "no battleResult object"},
      {"battleResult an array", "{\"battleResult\":[]}", "no battleResult object"},
      {"battleType a number", report([](Report& r) { r.battleType = "3"; }), "battleType is not a string"},
      {"roundResultList missing", "{\"battleResult\":{\"battleType\":\"CITY\"}}",
       "roundResultList is missing or not an array"},
      {"roundResultList an object", rounds("{}"), "roundResultList is missing or not an array"},
      {"a round a number", rounds("[1]"), "a round is not an object"},
      {"an action a string", actions("[\"MOVE\"]"), "an action is not an object"},
      {"a next that is an array", actions(list({"{\"actionType\":\"MOVE\",\"actorName\":\"att_rider\",\"next\":[]}"})),
       "an action is not an object"},
      {"no actionType", actions(list({"{\"actorName\":\"att_rider\"}"})),
       "an action has no actionType or actorName text"},
      {"actorName a number", actions(list({"{\"actionType\":\"MOVE\",\"actorName\":3}"})),
       "an action has no actionType or actorName text"},
      {"actor offic", actions(list({action("MOVE", "offic")})), "a unit name is outside the list"},
      {"target outside", actions(list({action("ATTACK", "att_officer", 0, list({effect("att_special")}))})),
       "a unit name is outside the list"},
      {"target not a string", actions(list({action("ATTACK", "att_officer", 0, "[{\"targetName\":5}]")})),
       "a unit name is outside the list"},
      {"officer attack without effectList", actions(list({action("ATTACK", "att_officer", 1020)})),
       "an officer attack has no effectList"},
      {"officer attack with an effectList object", actions(list({action("ATTACK", "def_officer", 0, "{}")})),
       "an officer attack has no effectList"},
      {"officer then group", actions(list({action("ATTACK", "att_officer", 0,
                                                  list({effect("def_officer"), effect("def_archer")}))})),
       "an officer attack mixes officer and group targets"},
      {"group then officer", actions(list({action("ATTACK", "att_officer", 0,
                                                  list({effect("def_archer"), effect("def_officer")}))})),
       "an officer attack mixes officer and group targets"},
      {"soldier attack on an officer", actions(list({action("ATTACK", "att_archer", 0, oneEffect)})),
       "a soldier attack targets an officer"},
      {"soldier attack without effects", actions(list({action("ATTACK", "att_archer")})), nullptr},
      {"1235 naming an officer", actions(list({action("ATTACK", "att_archer", 0, "",
                                                      "[{\"targetName\":\"def_officer\",\"targetUsedSkillXmlId\":1235}]")})),
       "a buff names no present group"},
      {"1240 entry without a name", actions(list({action("ATTACK", "att_officer", 1240, oneEffect, "[{}]")})),
       "a buff names no present group"},
      {"unread buff entry", actions(list({action("ATTACK", "att_officer", 1020, oneEffect, "[{}]")})), nullptr},
      {"special type of country 4",
       report([](Report& r) { r.defenceUser = Report::user(2, "\"b\"", 4); }),
       "the special soldiers' type is outside 0 to 5"},
      {"special type of country -3",
       report([](Report& r) { r.attackUser = Report::user(2, "\"b\"", -3); }),
       "the special soldiers' type is outside 0 to 5"},
      {"country 4 without specials", report([](Report& r) {
         r.defenceUser = Report::user(2, "\"b\"", 4);
         r.defenceOfficer = Report::officer(9, 0);
       }),
       nullptr},
      {"country -2 gives type 0", report([](Report& r) { r.defenceUser = Report::user(2, "\"b\"", -2); }), nullptr},
      {"text of 16 MiB", padded, nullptr},
      {"text above 16 MiB", padded + " ", "the text is over 16 MiB"},
      {"nesting 300", report([&](Report& r) { r.extra = nestedKey(300); }), nullptr},
      {"nesting 301", report([&](Report& r) { r.extra = nestedKey(301); }), "nesting is deeper than 300"},
      {"256 actions", actions(list(officerAttacks(256))), nullptr},
      {"257 actions", actions(list(officerAttacks(257))), "a round has more than 256 actions"},
      {"128 + 129 actions in two chains",
       actions(list({chain(officerAttacks(128)), chain(officerAttacks(129))})), "a round has more than 256 actions"},
      {"chain of 27 with 32 effects", actions(list({chain27})), nullptr},
      {"chain of 256 with 32 effects", actions(list({chain256})), nullptr},
      {"chain of 257", actions(list({chain(officerAttacks(257))})), "a round has more than 256 actions"},
      {"33 effects", actions(list(officerAttacks(1, 33))), "an action has more than 32 effects or buff entries"},
      {"32 buff entries", actions(list({action("ATTACK", "def_archer", 0, "", list(buffs32))})), nullptr},
      {"33 buff entries", actions(list({action("ATTACK", "def_archer", 0, "", list(buffs33))})),
       "an action has more than 32 effects or buff entries"},
  };
  // The head count rules: 0 and negative counts leave the group absent.
  std::vector<Case> table(std::begin(cases), std::end(cases));
  for (const char* count : {"0", "-5"}) {
    std::string counts = std::string("\"riderNum\":") + count + ",\"archerNum\":3";
    Report parts;
    parts.defenceOfficer = "{\"xmlId\":9," + counts + "}";
    for (const std::string& named : {list({action("MOVE", "def_rider")}),
                                     list({action("ATTACK", "att_officer", 0, list({effect("def_rider")}))}),
                                     list({action("ATTACK", "att_rider", 0, "",
                                                  "[{\"targetName\":\"def_rider\",\"targetUsedSkillXmlId\":1235}]")})}) {
      parts.rounds = list({round(1, named)});
      bool buff = named.find("1235") != std::string::npos;
      table.push_back({"absent named group", parts.text(),
                       buff ? "a buff names no present group" : "a named soldier group is absent"});
    }
  }

  for (const Case& c : table) {
    DVBattleReport report;
    android_host::startLogCapture();
    bool accepted = readReport(report, c.text);
    android_host::stopLogCapture();
    if (!c.reason) {
      EXPECT_TRUE(accepted) << c.rule << ": " << report.refusal();
      continue;
    }
    EXPECT_FALSE(accepted) << c.rule;
    EXPECT_EQ(report.refusal(), c.reason) << c.rule;
    EXPECT_TRUE(report.rounds().empty()) << c.rule;
    EXPECT_EQ(report.battleType(), "") << c.rule;
    EXPECT_TRUE(android_host::logContains("battlereport", std::string("battle report refused: ") + c.reason)) << c.rule;
    for (const android_host::LogLine& line : android_host::capturedLogLines()) {
      EXPECT_EQ(line.text.find("{\""), std::string::npos) << c.rule;  // never the report text
    }
  }
}

TEST(BattleReport, ARefusalDropsAnEarlierReport) {
  DVBattleReport report;
  Report parts;
  parts.rounds = oneRound(action("MOVE", "att_rider"));
  ASSERT_TRUE(readReport(report, parts.text()));
  ASSERT_EQ(report.rounds().size(), 1u);
  EXPECT_FALSE(readReport(report, "null"));
  EXPECT_TRUE(report.rounds().empty());
  EXPECT_EQ(report.side(0).officer.xmlid(), 0);
}

}  // namespace
