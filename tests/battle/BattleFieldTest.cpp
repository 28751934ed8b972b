// The battle field on the generated assets, through the real JVM and the
// stand-in shell: placement, the timing of each kind of round read from the
// scheduled calls, regrouping's lists, the end of battle and the clearing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/DVBattleFieldLayer.h"
#include "battle/DVBattleReport.h"
#include "battle/DVSoldierSprite.h"
#include "host/shell/JvmHost.h"
#include "model/ModelGlobals.h"
#include "officers/DVOfficerSprite.h"
#include "platform/bridge/DVRenderThread.h"
#include "tests/battle/BattleReportText.h"
#include "tests/officers/FigureTestSupport.h"

namespace {

using battle_test::Report;
using battle_test::action;
using battle_test::chain;
using battle_test::effect;
using battle_test::list;
using battle_test::round;

// A call waiting in the scheduler: what will run, the argument it will get and its delay in
// seconds.
struct Call {
  engine::ObjectSelector selector;
  engine::Object* object;
  float at;
};

// The field keeps a pointer to the report member, so the report must outlive it. The test holds
// the reference from new in addition to the one the scene takes, which is why loops over cases
// both remove the field from its parent and release it.
class BattleFieldTest : public figure_test::FigureTest {
 protected:
  void SetUp() override {
    ASSERT_NE(shell_host::startJvm(), nullptr);
    DVRenderThread::setCurrentThread();
    FigureTest::SetUp();
    // Account 1001 is the attacker of the default report, so the viewer starts on the attacking
    // side.
    userInfo.mutable_user()->set_id(1001);
  }
  void TearDown() override {
    // Loops that place several fields release and null the pointer themselves; this covers the
    // other tests and those that an ASSERT ended early.
    if (field) field->release();
    field = nullptr;
    userInfo.Clear();
    FigureTest::TearDown();
  }
  // Reads the report, builds the field from it and adds it to the scene. It overwrites both the
  // report and the field pointer, so an earlier field must be released before this is called
  // again.
  DVBattleFieldLayer* place(const Report& parts) {
    const std::string text = parts.text();
    EXPECT_TRUE(report.read(text.c_str(), text.size())) << report.refusal();
    field = new DVBattleFieldLayer(&report);
    EXPECT_TRUE(field->init());
    scene->addChild(field);
    return field;
  }
  // The report's round i laid out.
  float play(size_t i) { return field->playRound(report.rounds().at(i)); }
  static std::vector<Call> calls(engine::Object* target) {
    std::vector<Call> found;
    engine::Scheduler* scheduler = engine::Scheduler::sharedScheduler();
    std::vector<engine::TimerInfo> timers = scheduler->timersForTarget(target);
    // Calls handed over but not yet among the timers are kept apart by the scheduler; without them
    // a freshly laid out round would look incomplete.
    for (const engine::TimerInfo& timer : scheduler->pendingHandOffsForTarget(target)) timers.push_back(timer);
    for (const engine::TimerInfo& timer : timers)
      if (timer.objectSelector) found.push_back({timer.objectSelector, timer.object, timer.interval});
    return found;
  }
  // The times come in the scheduler's order, unsorted, and the list is empty when the selector was
  // not scheduled, which is what an empty expectation in a case table means.
  static std::vector<float> timesOf(engine::Object* target, engine::ObjectSelector selector) {
    std::vector<float> times;
    for (const Call& call : calls(target))
      if (call.selector == selector) times.push_back(call.at);
    return times;
  }

  DVBattleReport report;
  DVBattleFieldLayer* field = nullptr;
};

// An attack whose only effect is a guard (no hurt, no time of its own), so
// that the action after it starts late enough for its hits to lead it.
std::string opening() {
  return action("ATTACK", "att_officer", 1127, list({effect("def_officer", 5, 1112)}));
}

engine::ObjectSelector sel(void (DVOfficerSprite::*method)(engine::Object*)) { return engine::selector(method); }
engine::ObjectSelector fieldSel(void (DVBattleFieldLayer::*method)(engine::Object*)) {
  return engine::selector(method);
}

TEST_F(BattleFieldTest, PlacesFiguresAndGroupsByTheTable) {
  Report parts;
  parts.attackOfficer = Report::officer(10, 10, 1);
  parts.defenceOfficer = Report::officer(11, 10, 3);
  place(parts);
  // The scales agree with 0.72 x (1 + 0.1 x the third argument of officer): 0.72 x 1.1 = 0.792 and
  // 0.72 x 1.3 = 0.936.
  EXPECT_FLOAT_EQ(field->figure(0)->getScale(), 0.792f);
  EXPECT_FLOAT_EQ(field->figure(1)->getScale(), 0.936f);
  // The middle of the field is 480, 270; the figures stand 250 to either side of it and 20 below.
  EXPECT_EQ(field->figure(0)->getPosition(), engine::Point(480 - 250, 270 - 20));
  EXPECT_EQ(field->figure(1)->getPosition(), engine::Point(480 + 250, 270 - 20));
  for (int slot = 0; slot < 8; ++slot) ASSERT_NE(field->group(slot), nullptr) << slot;
  // Slots 0 to 3 are the attacker's, at x 480 - 300, and 4 to 7 the defender's, at 480 + 300.
  // Within a side the rows are 74 apart from the top down: slot 0 at y 324, slot 5 at 250, slot 2
  // at 176, slot 7 at 102.
  EXPECT_EQ(field->group(0)->getPosition(), engine::Point(180, 270 + 74 - 20));
  EXPECT_EQ(field->group(5)->getPosition(), engine::Point(780, 250));
  EXPECT_EQ(field->group(2)->getPosition(), engine::Point(180, 270 - 74 - 20));
  EXPECT_EQ(field->group(7)->getPosition(), engine::Point(780, 270 - 148 - 20));
  EXPECT_FLOAT_EQ(field->group(0)->getScale(), 1.1f);
  EXPECT_FLOAT_EQ(field->group(6)->getScale(), 1.2f);
  EXPECT_EQ(field->group(3)->getSoldierType(), kSoldierFirstSpecial);   // country 1
  EXPECT_EQ(field->group(7)->getSoldierType(), kSoldierSecondSpecial);  // country 2
  EXPECT_TRUE(field->attackerWon() == report.isAttackerBattleWin());
}

TEST_F(BattleFieldTest, NoHeadCountsPlaceOnlyTheOfficers) {
  Report parts;
  parts.attackOfficer = Report::officer(10, 0);
  parts.defenceOfficer = Report::officer(11, 0);
  place(parts);
  // A side without soldiers has null groups, not empty ones, so code that walks the slots has to
  // check each.
  for (int slot = 0; slot < 8; ++slot) EXPECT_EQ(field->group(slot), nullptr) << slot;
  EXPECT_NE(field->figure(0), nullptr);
  EXPECT_NE(field->figure(1), nullptr);
}

TEST_F(BattleFieldTest, SmallAssetsScaleFiguresByTheirOwnTable) {
  // Must be set before place, because the figures get their scale while the field is built.
  intVersion = kSmallAssetClass;
  Report parts;
  parts.attackOfficer = Report::officer(10, 10, 2);
  parts.defenceOfficer = Report::officer(11, 10, 0);
  place(parts);
  // Here the base is 0.45: 0.45 x 1.2 = 0.54 for the attacker, and the plain 0.45 for the
  // defender.
  EXPECT_FLOAT_EQ(field->figure(0)->getScale(), 0.54f);
  EXPECT_FLOAT_EQ(field->figure(1)->getScale(), 0.45f);
}

TEST_F(BattleFieldTest, ViewerWonAgainstTheOwnAccount) {
  // Kept as it is: a viewer on neither side "wins" when the attacker loses.
  for (int ownId : {1001, 2002, 5}) {
    userInfo.mutable_user()->set_id(ownId);
    DVBattleReport checked;
    const std::string text = Report().text();
    ASSERT_TRUE(checked.read(text.c_str(), text.size()));
    DVBattleFieldLayer* layer = new DVBattleFieldLayer(&checked);
    ASSERT_TRUE(layer->init());
    EXPECT_EQ(layer->viewerWon(), ownId == 1001 ? checked.isAttackerBattleWin() : !checked.isAttackerBattleWin())
        << ownId;
    // This layer was not added to a scene, so the reference from new is the only one to give back,
    // and it goes before the local report does.
    layer->release();
  }
}

TEST_F(BattleFieldTest, OpeningRoundTimings) {
  // Each officer of kind 207 puts 3 s in front of the walk, and the walk takes 2.5 s: 3 + 2.5 =
  // 5.5, 6 + 2.5 = 8.5, and 2.5 alone with neither. With two of them the strikes still both start
  // at 0; only the walk moves back.
  struct Case {
    int attacker, defender;
    float length;
    std::vector<float> strikes, struck, walks;
  } cases[] = {
      {207, 10, 5.5f, {0}, {1.0f}, {3.0f, 3.0f}},
      {207, 207, 8.5f, {0, 0}, {1.0f, 1.0f}, {6.0f, 6.0f}},
      {10, 11, 2.5f, {}, {}, {0, 0}},
  };
  for (const Case& c : cases) {
    Report parts;
    parts.attackOfficer = Report::officer(c.attacker, 10);
    parts.defenceOfficer = Report::officer(c.defender, 10);
    parts.rounds = list({round(0, "")});
    place(parts);
    EXPECT_FLOAT_EQ(play(0), c.length) << c.attacker << "/" << c.defender;
    EXPECT_EQ(timesOf(field, fieldSel(&DVBattleFieldLayer::figureZhiJiZhiBiAttack)), c.strikes);
    EXPECT_EQ(timesOf(field, fieldSel(&DVBattleFieldLayer::figureZhiJiZhiBiBeAttacked)), c.struck);
    EXPECT_EQ(timesOf(field, fieldSel(&DVBattleFieldLayer::figureMoves)), c.walks);
    // Clearing cancels the scheduled calls, removal drops the scene's reference and release the
    // test's own. The pointer is nulled so that TearDown does not release it a second time.
    field->clearBattleField();
    field->removeFromParentAndCleanup(true);
    field->release();
    field = nullptr;
  }
}

TEST_F(BattleFieldTest, ClosingRoundTimings) {
  // Each living officer of kind 107 adds 1.5 s after the first 3.8 s: 3.8 + 2 x 1.5 = 6.8 with
  // both. A dead attacker takes no turn, so the defender's call moves up to 3.8 and the round ends
  // at 5.3.
  struct Case {
    std::string attacker;
    float length;
    std::vector<float> yiJi;
  } cases[] = {
      {Report::officer(107, 10), 6.8f, {3.8f, 5.3f}},
      {"{\"xmlId\":107,\"isDead\":true,\"level\":1,\"hp\":3,\"archerNum\":1}", 5.3f, {3.8f}},
  };
  for (const Case& c : cases) {
    Report parts;
    parts.attackOfficer = c.attacker;
    parts.defenceOfficer = Report::officer(107, 10);
    parts.rounds = list({round(-8, "")});
    place(parts);
    EXPECT_FLOAT_EQ(play(0), c.length);
    EXPECT_EQ(timesOf(field, fieldSel(&DVBattleFieldLayer::figureYiJi)), c.yiJi);
    field->clearBattleField();
    field->removeFromParentAndCleanup(true);
    field->release();
    field = nullptr;
  }
}

TEST_F(BattleFieldTest, OfficerHitsLandBeforeTheAttackEnds) {
  // The lead depends on the skill and not on the outcome: 1107 lands 1.6 s before the end whether
  // the target is hurt or dies. Dying only changes which method is scheduled.
  struct Case {
    int skill;
    bool dies;
    float lead;  // the hurt or death before the attack's end
  } cases[] = {{1107, false, 1.6f}, {1108, false, 1.0f}, {1127, false, 0.6f}, {1107, true, 1.6f}};
  for (const Case& c : cases) {
    Report parts;
    parts.rounds = list({round(1, list({chain({opening(), action("ATTACK", "att_officer", c.skill,
                                                          list({effect("def_officer", 40, 0, c.dies)}))})}))});
    place(parts);
    // 1127 is the skill of opening(), so t is when the second attack starts and d when it ends.
    const float t = DVOfficerSprite::actionDuration(1127);
    const float d = t + DVOfficerSprite::actionDuration(c.skill);
    EXPECT_FLOAT_EQ(play(0), d);
    const auto selector = sel(c.dies ? &DVOfficerSprite::runDeadAction : &DVOfficerSprite::runHurtAction);
    const std::vector<float> hurts = timesOf(field->figure(1), selector);
    ASSERT_EQ(hurts.size(), 1u) << c.skill;
    EXPECT_NEAR(hurts[0], d - c.lead, 1e-5) << c.skill;
    EXPECT_EQ(timesOf(field->figure(0), sel(&DVOfficerSprite::runSkill)), (std::vector<float>{0, t}));
    // The figure counts as dead once the round is laid out, although its death action is still
    // waiting in the scheduler.
    EXPECT_EQ(field->figure(1)->isDead(), c.dies);
    field->clearBattleField();
    field->removeFromParentAndCleanup(true);
    field->release();
    field = nullptr;
  }
}

TEST_F(BattleFieldTest, ReflectShowsTheAttackersOwnHurtLater) {
  Report parts;
  // The first effect carries 1023, the reflect. The second also names def_officer, yet its hurt of
  // 25 is shown on the attacker.
  parts.rounds = list({round(1, list({chain({opening(), action("ATTACK", "att_officer", 1107,
                                                        list({effect("def_officer", 30, 1023), effect("def_officer", 25)}))})}))});
  place(parts);
  const float d = DVOfficerSprite::actionDuration(1127) + DVOfficerSprite::actionDuration(1107);
  EXPECT_FLOAT_EQ(play(0), d + 1.1f);
  EXPECT_EQ(timesOf(field->figure(1), sel(&DVOfficerSprite::runYiHuaJieMuAction)), std::vector<float>{d - 1.6f});
  const std::vector<Call> own = calls(field->figure(0));
  bool hurt = false;
  for (const Call& call : own) {
    if (call.selector != sel(&DVOfficerSprite::runHurtAction)) continue;
    hurt = true;
    // The attacker's hurt keeps the skill's lead of 1.6 s but counts it from the lengthened end,
    // so it falls 0.5 s before d.
    EXPECT_NEAR(call.at, d + 1.1f - 1.6f, 1e-5);
    EXPECT_EQ(static_cast<engine::String*>(call.object)->getCString(), std::string("25,0"));
  }
  EXPECT_TRUE(hurt);
  // The marker has to be back at 0 after the layout, or it could carry over into a later attack.
  EXPECT_EQ(field->reflectMarker(), 0);
}

TEST_F(BattleFieldTest, OfficerHittingTwoGroupsAndSoldierAttacks) {
  Report parts;
  parts.rounds = list({round(1, list({chain({action("ATTACK", "att_officer", 1107,
                                                        list({effect("def_archer", 30), effect("def_footman", 25)}))})})),
                       round(2, list({chain({action("ATTACK", "att_archer", 0,
                                                        list({effect("def_archer", 3), effect("def_footman", 2)}))})})),
                       round(3, list({chain({action("MOVE", "att_rider")})})), round(4, "")});
  place(parts);
  const float d = DVOfficerSprite::actionDuration(1107);
  const float h1 = field->group(4)->hurtDuration(), h2 = field->group(5)->hurtDuration();
  // The hurts of the two groups play one after the other, so their durations add up. An officer's
  // attack has a further 0.5 s that the soldiers' attack in the next round does not.
  EXPECT_FLOAT_EQ(play(0), d + h1 + h2 + 0.5f);
  // A group hit by an officer is in its own list, without a reference.
  ASSERT_EQ(field->group(4)->getAttackSoldiers().size(), 1u);
  EXPECT_EQ(field->group(4)->getAttackSoldiers()[0], field->group(4));
  const float a = field->group(0)->attackDuration();
  EXPECT_FLOAT_EQ(play(1), a + h1 + h2);
  // Group 5 had itself in its list after the round before; only group 0 is left, so the lists
  // start afresh with each round.
  EXPECT_EQ(field->group(5)->getAttackSoldiers(), std::vector<DVSoldierSprite*>{field->group(0)});
  EXPECT_FLOAT_EQ(play(2), 2.5f);
  EXPECT_FLOAT_EQ(play(3), 0.0f);
  // Even a round without actions empties the lists.
  EXPECT_TRUE(field->group(5)->getAttackSoldiers().empty());
}

TEST_F(BattleFieldTest, AttackersListsHoldNoReference) {
  place(Report());
  DVSoldierSprite* a = field->group(0);
  DVSoldierSprite* b = field->group(4);
  const unsigned before = a->retainCount(), other = b->retainCount();
  // A group may list itself, and two groups may list each other. With retained entries such cycles
  // would keep the groups alive for good, so the lists hold plain pointers and clearing the field
  // has to empty them.
  a->addAttackSoldier(a);
  a->addAttackSoldier(b);
  b->addAttackSoldier(a);
  EXPECT_EQ(a->retainCount(), before);
  EXPECT_EQ(b->retainCount(), other);
  field->clearBattleField();
  EXPECT_TRUE(a->getAttackSoldiers().empty());
  EXPECT_TRUE(b->getAttackSoldiers().empty());
}

TEST_F(BattleFieldTest, EndOfBattleAndClearing) {
  for (bool ownAttack : {true, false}) {
    userInfo.mutable_user()->set_id(ownAttack ? 1001 : 2002);
    Report parts;
    parts.rounds = list({round(1, list({chain({action("ATTACK", "att_officer", 1107, list({effect("def_officer", 30)}))})}))});
    place(parts);
    // The calls scheduled here do not get to run, so the checks below show that clearing cancels
    // them on both figures and on the field.
    play(0);
    field->battleEnd();
    ASSERT_NE(field->resultSprite(), nullptr);
    // The viewer wins when own side and winning side agree: as the attacker if the attack won, as
    // the defender if it did not.
    EXPECT_EQ(field->viewerWon(), ownAttack == report.isAttackerBattleWin());
    field->clearBattleField();
    EXPECT_FALSE(field->isVisible());
    EXPECT_TRUE(calls(field->figure(0)).empty());
    EXPECT_TRUE(calls(field->figure(1)).empty());
    EXPECT_TRUE(calls(field).empty());
    EXPECT_EQ(field->figure(0)->numberOfRunningActions(), 0u);
    field->removeFromParentAndCleanup(true);
    field->release();
    field = nullptr;
  }
}

}  // namespace
