// The battle replay on the generated assets, with the largest report the
// reader's caps admit: eight groups of 9 figures, full officers, the large-
// screen effects.
//  (a) the frame that lays out a round of 256 actions with 32 effects each
//      (the field's playRound, then the frame's step and draw): goal under
//      8 ms, half a 60 Hz frame, once a round;
//  (b) a steady mid-round frame, stepped and drawn into the 960x540 pbuffer:
//      under 2 ms of CPU; and the same frame after 1,000 ten-action rounds,
//      within 10% of the first (nothing accumulates);
//  (c) a ten-action round (two effects an action) laid out: under 0.5 ms.
#include <benchmark/benchmark.h>
#include <GLES/gl.h>

#include <string>
#include <vector>

#include "battle/DVBattleFieldLayer.h"
#include "battle/DVBattleLayer.h"
#include "battle/DVBattleReport.h"
#include "bench/BenchWindow.h"
#include "citymap/DVDataDictionaries.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Engine.h"
#include "platform/services/DVPlistFileCache.h"

using namespace engine;

namespace {

using bench_window::kHeight;
using bench_window::kWidth;
constexpr float kFrame = 1.0f / 60;

const char* const kGroupNames[] = {"att_archer", "att_footman", "att_rider", "att_special_shu",
                                   "def_archer", "def_footman", "def_rider", "def_special_wei"};

std::string officer(int xmlId, int skill) {
  const std::string n = "100000";
  return "{\"xmlId\":" + std::to_string(xmlId) + ",\"level\":60,\"hp\":900000,\"attack\":900,\"defence\":800," +
         "\"archerNum\":" + n + ",\"footmanNum\":" + n + ",\"riderNum\":" + n + ",\"specialNum\":" + n +
         ",\"skills\":[" + std::to_string(skill) + "],\"equipList\":[{\"xmlId\":2101,\"level\":6}," +
         "{\"xmlId\":2001,\"level\":6},{\"xmlId\":2201,\"level\":6},{\"xmlId\":2301,\"level\":6}]," +
         "\"officerStar\":{\"starLevel\":3,\"starSkills\":[11]}}";
}

// An attack: a group on `count` groups of the other side, or an officer's skill on them.
std::string attack(int i, int count) {
  const int side = i % 2;
  std::string effects;
  for (int e = 0; e < count; ++e) {
    if (!effects.empty()) effects += ",";
    effects += std::string("{\"targetName\":\"") + kGroupNames[(1 - side) * 4 + e % 4] + "\",\"deltaHp\":3}";
  }
  const bool officerAttack = i % 16 == 0;
  const std::string actor = officerAttack ? (side == 0 ? "att_officer" : "def_officer") : kGroupNames[side * 4 + i % 4];
  return "{\"actionType\":\"ATTACK\",\"actorName\":\"" + actor + "\",\"skillXmlId\":" +
         (officerAttack ? "1108" : "0") + ",\"effectList\":[" + effects + "]}";
}

std::string roundOf(int number, int actions, int effects) {
  std::string list;
  for (int i = 0; i < actions; ++i) list += (i ? "," : "") + attack(i, effects);
  return "{\"roundNum\":" + std::to_string(number) + ",\"actionResultList\":[" + list + "]}";
}

std::string reportText() {
  std::string rounds = roundOf(1, 256, 32) + "," + roundOf(2, 10, 2);
  return "{\"battleResult\":{\"battleType\":\"CITY\",\"backGround\":1,\"roundResultList\":[" + rounds +
         "],\"attackOfficer\":" + officer(101, 1108) + ",\"defenceOfficer\":" + officer(102, 1107) +
         ",\"attackUser\":{\"id\":1,\"name\":\"a\",\"country\":2},\"defenceUser\":{\"id\":2,\"name\":\"b\","
         "\"country\":1},\"isAttackerBattleWin\":true}}";
}

void setUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  bench_window::open(DORVA_ASSETS_DIR "/");
  isHighScreen = true;
  intVersion = 48;
  mulResolution = 1;
  setOfficerDictionary(DVPlistFileCache::sharedPlistFileCache()->dictionaryFromPlistFile("officerdata.plist"));
}

// A running replay scene; its field has all eight groups of nine figures.
DVBattleLayer* startReplay() {
  setUpOnce();
  Director* director = Director::sharedDirector();
  director->end();
  director->step(0);
  Scene* replay = DVBattleLayer::scene(reportText(), 0);
  director->runWithScene(replay);
  director->step(0);
  return static_cast<DVBattleLayer*>(replay->getChildren().front());
}

void endReplay() {
  Director::sharedDirector()->end();
  Director::sharedDirector()->step(0);
  AutoreleasePool::sharedPool()->drain();
}

// Puts the field back as it was before the round, outside the timing: the
// timers and actions the round left pending stop and its floating numbers
// (tag 1000 on the groups) go, so every iteration lays out the same round on
// the same field.
void settle(DVBattleLayer* layer) {
  Scheduler::sharedScheduler()->unscheduleAllSelectors();
  ActionManager::sharedManager()->removeAllActions();
  for (Node* child : layer->field()->getChildren()) {
    std::vector<Node*> numbers;
    for (Node* part : child->getChildren())
      if (part->getTag() == 1000) numbers.push_back(part);
    for (Node* number : numbers) number->removeFromParentAndCleanup(true);
  }
  Director::sharedDirector()->step(0);
}

// The nodes of a subtree and the actions running on them.
void countTree(Node* node, double* nodes, double* actions) {
  *nodes += 1;
  *actions += node->numberOfRunningActions();
  for (Node* child : node->getChildren()) countTree(child, nodes, actions);
}

void BM_LargeRoundFrame(benchmark::State& state) {
  DVBattleLayer* layer = startReplay();
  Scheduler::sharedScheduler()->unscheduleAllSelectors();
  const DVBattleReport::Round& round = layer->report().rounds()[0];
  for (auto _ : state) {
    benchmark::DoNotOptimize(layer->field()->playRound(round));
    Director::sharedDirector()->step(kFrame);
    glFinish();
    state.PauseTiming();
    settle(layer);
    state.ResumeTiming();
  }
  endReplay();
}
BENCHMARK(BM_LargeRoundFrame)->Unit(benchmark::kMillisecond);

void BM_TenActionRoundLayout(benchmark::State& state) {
  DVBattleLayer* layer = startReplay();
  Scheduler::sharedScheduler()->unscheduleAllSelectors();
  const DVBattleReport::Round& round = layer->report().rounds()[1];
  for (auto _ : state) {
    benchmark::DoNotOptimize(layer->field()->playRound(round));
    state.PauseTiming();
    settle(layer);
    state.ResumeTiming();
  }
  endReplay();
}
BENCHMARK(BM_TenActionRoundLayout)->Unit(benchmark::kMicrosecond);

// A steady frame mid-round; with a range of 1000, after that many ten-action
// rounds played through. The counters are the field's nodes and running
// actions at the first timed frame.
void BM_SteadyMidRoundFrame(benchmark::State& state) {
  DVBattleLayer* layer = startReplay();
  Scheduler::sharedScheduler()->unscheduleAllSelectors();
  Director* director = Director::sharedDirector();
  const DVBattleReport::Round& ten = layer->report().rounds()[1];
  for (int i = 0; i < state.range(0); ++i) {
    const float length = layer->field()->playRound(ten);
    for (float t = 0; t <= length + 1; t += 1.0f) director->step(1.0f);
  }
  layer->field()->playRound(ten);
  for (int i = 0; i < 30; ++i) director->step(kFrame);
  double nodes = 0, actions = 0;
  countTree(layer, &nodes, &actions);
  state.counters["nodes"] = nodes;
  state.counters["actions"] = actions;
  for (auto _ : state) {
    director->step(kFrame);
    glFinish();
  }
  endReplay();
}
BENCHMARK(BM_SteadyMidRoundFrame)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
