#include "model/parsers/BarrackParsers.h"

#include <gtest/gtest.h>

#include "tests/parsers/ParserTestSupport.h"

using namespace dorva_model;
using namespace parser_test;

namespace {

using Soldier = Barrack_TrainingStateMap_Soldier;

Soldier soldier(int finished, double left, double need, double start, const char* type, int num) {
  Soldier s;
  s.set_finished(finished);
  s.set_lefttrainingtime(left);
  s.set_needtrainingtime(need);
  s.set_starttrainingtime(start);
  s.set_soldiertype(type);
  s.set_trainingnum(num);
  return s;
}

Barrack barrackZeros(double now) {
  Barrack b;
  b.set_archernum(0);
  b.set_footmannum(0);
  b.set_randomsoldiertype("");
  b.set_ridernum(0);
  b.set_specialnum(0);
  b.set_userid(0);
  b.mutable_trainingstatemap();
  b.mutable_finishedtrainingstatemap();
  b.set_timestamp(now);
  return b;
}

TEST(BarrackParsers, Table) {
  expectCases<Barrack>(parseBarrack, {
      {"every key",
       R"({"archerNum": 200, "footmanNum": 450, "randomSoldierType": "footman", "riderNum": 100, "specialNum": 7,
           "userId": 1001, "timestamp": 5,
           "trainingStateMap": {
             "archer": {"finished": 0, "leftTrainingTime": 1, "needTrainingTime": 2, "startTrainingTime": 3,
                        "soldierType": "archer", "trainingNum": 4},
             "footman": {"finished": 1, "leftTrainingTime": 5.5, "needTrainingTime": 6, "startTrainingTime": 7,
                         "soldierType": "footman", "trainingNum": 8},
             "rider": {"soldierType": "rider"},
             "special": {"soldierType": "special", "trainingNum": 9}},
           "finishedTrainingStateMap": {"archer": {"finished": 1, "soldierType": "archer", "trainingNum": 40}}})",
       [](double now) {
         Barrack b;
         b.set_archernum(200);
         b.set_footmannum(450);
         b.set_randomsoldiertype("footman");
         b.set_ridernum(100);
         b.set_specialnum(7);
         b.set_userid(1001);
         Barrack_TrainingStateMap* training = b.mutable_trainingstatemap();
         *training->mutable_archer() = soldier(0, 1, 2, 3, "archer", 4);
         *training->mutable_footman() = soldier(1, 5.5, 6, 7, "footman", 8);
         *training->mutable_rider() = soldier(0, 0, 0, 0, "rider", 0);
         *training->mutable_special() = soldier(0, 0, 0, 0, "special", 9);
         *b.mutable_finishedtrainingstatemap()->mutable_archer() = soldier(1, 0, 0, 0, "archer", 40);
         b.set_timestamp(now);
         return b;
       }},
      {"no keys: empty maps, empty soldier type", "{}", barrackZeros},
      {"nulls and other kinds",
       R"({"archerNum": null, "randomSoldierType": null, "trainingStateMap": [1],
           "finishedTrainingStateMap": {"rider": null, "special": 3, "footman": {"leftTrainingTime": "1800"}}})",
       [](double now) {
         Barrack b = barrackZeros(now);
         *b.mutable_finishedtrainingstatemap()->mutable_footman() = soldier(0, 1800, 0, 0, "", 0);
         return b;
       }},
  });
}

TEST(BarrackParsers, TrainingMapNamesExactlyItsKinds) {
  Barrack_TrainingStateMap map;
  Json all(R"({"archer": {}, "footman": {}, "rider": {}, "special": {}})");
  parseTrainingStateMap(&map, all.get());
  Json riderOnly(R"({"rider": {"leftTrainingTime": 1800}})");
  parseTrainingStateMap(&map, riderOnly.get());
  EXPECT_FALSE(map.has_archer());
  EXPECT_FALSE(map.has_footman());
  EXPECT_FALSE(map.has_special());
  ASSERT_TRUE(map.has_rider());
  EXPECT_DOUBLE_EQ(map.rider().lefttrainingtime(), 1800.0);
  EXPECT_TRUE(map.rider().has_needtrainingtime());
}

}  // namespace
