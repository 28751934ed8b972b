// 50 auxiliary cities and 50 sub-city lots in mixed states (flags, bandits,
// truce plates, bubbles, ingots, officers) on the generated assets:
// - refreshing all 100 from their records (goal under 10 ms), and, for the
//   share of it, the 50 reads of "fuchengdata.plist" that the auxiliary
//   cities make at every refresh;
// - an "S_CHANGED_NOTIFY" refreshing all 50 lots (goal under 5 ms);
// - one frame with their timers and animations, drawn into the 960x540
//   pbuffer and waited for with glFinish (goal under 2 ms of CPU), with the
//   cities in the window and with them all outside it.
// The map is set up as the city map has it: the bandits' sheet
// and the officer table loaded, every city in the window, the figures of
// real kinds in their equipment.
// Each reports its time over its goal as the counter "of_budget".
#include <benchmark/benchmark.h>
#include <GLES/gl.h>

#include <vector>

#include "bench/BenchWindow.h"
#include "cities/DVAuxiliaryCitySprite.h"
#include "cities/DVCityReplies.h"
#include "cities/DVSubCitySprite.h"
#include "citymap/DVDataDictionaries.h"
#include "host/engine/Engine.h"
#include "model/ModelGlobals.h"
#include "platform/services/DVNotificationCenter.h"
#include "platform/services/DVPlistFileCache.h"

namespace {

constexpr int kCities = 50;
using bench_window::kHeight;
using bench_window::kWidth;
constexpr double kRefreshBudgetUs = 10000;
constexpr double kNotificationBudgetUs = 5000;
constexpr double kFrameBudgetUs = 2000;
constexpr int kOwnId = 1001;

void setUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  bench_window::open(DORVA_ASSETS_DIR "/");
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
  for (const char* sheet : {"building.plist", "animation/LiuKou.plist"}) {
    frames->addSpriteFramesWithFile(sheet);
  }
  setOfficerDictionary(DVPlistFileCache::sharedPlistFileCache()->dictionaryFromPlistFile("officerdata.plist"));
  userInfo.mutable_user()->set_id(kOwnId);
  userInfo.mutable_user()->mutable_userproperty()->set_rank(7);
  currentUser = kOwnId;
}

// An officer of one of the table's kinds in its equipment (weapon, armour,
// horse, helmet at mixed levels).
void dress(dorva_model::Officer* officer, int id, int i) {
  const int kinds[] = {1, 101, 104, 107, 12};
  officer->set_id(id);
  officer->set_xmlid(kinds[i % 5]);
  for (const int xmlId : {2000 + i % 2, 2100 + i % 3, 2200 + i % 3, 2300 + i % 2}) {
    dorva_model::Equip* equip = officer->add_equiplist();
    equip->set_xmlid(xmlId);
    equip->set_level(1 + i % 6);
  }
}

// The own account's records in mixed states.
void fillRecords() {
  userInfo.clear_auxiliarycitylist();
  userInfo.clear_subcitylist();
  const double now = nowSeconds();
  for (int i = 0; i < kCities; ++i) {
    dorva_model::AuxiliaryCity* city = userInfo.add_auxiliarycitylist();
    city->set_id(300 + i);
    city->set_level(1 + i % 20);
    city->set_posx(i % 10);
    city->set_posy(i / 10);
    const int lords[] = {-1, -200, 2002, -1, 2002};
    city->set_lordid(lords[i % 5]);
    city->set_officerid(i % 5 == 3 || i % 5 == 2 ? 7000 + i : -1);
    if (city->officerid() > 0) dress(city->mutable_officer(), city->officerid(), i);
    city->set_propid(i % 7 == 0 ? 2 : -1);
    city->set_generateincomelefttime(i % 2 ? 0 : 3000);
    city->set_timestamp(now);
    city->mutable_lord()->set_image("robber.png");

    dorva_model::SubCity* lot = userInfo.add_subcitylist();
    lot->set_id(400 + i);
    lot->set_level(1 + i % 20);
    lot->set_posx(i % 10);
    lot->set_posy(10 + i / 10);
    const int owners[] = {-1, -2, -3, kOwnId, 2002};
    lot->set_ownerid(owners[i % 5]);
    lot->set_officerid(lot->ownerid() > 0 ? 7100 + i : -1);
    if (lot->officerid() > 0) dress(lot->mutable_officer(), lot->officerid(), i);
    lot->set_nextcollectlefttime(i % 2 ? 0 : 3000);
    lot->set_timestamp(now);
    if (lot->ownerid() > 0) {
      lot->mutable_robbingitem()->set_id(10 + i);
      lot->mutable_robbingitem()->set_lefttime(1000 * (i % 400));
    }
  }
}

struct Cities {
  engine::Layer* map = nullptr;
  std::vector<DVAuxiliaryCitySprite*> cities;
  std::vector<DVSubCitySprite*> lots;

  explicit Cities(bool inWindow = true) {
    fillRecords();
    engine::Scene* scene = engine::Scene::node();
    map = engine::Layer::node();
    map->setAnchorPoint(engine::Point(0, 0));
    // The records' places span about 1560 x 780 pixels from (-393, 796),
    // all above the window: scaled and moved, every city stands in it.
    if (inWindow) {
      map->setScale(0.6f);
      map->setPosition(engine::Point(250, -470));
    }
    scene->addChild(map);
    for (dorva_model::AuxiliaryCity& record : *userInfo.mutable_auxiliarycitylist()) {
      auto* city = new DVAuxiliaryCitySprite();
      city->autorelease();
      city->init();
      city->refreshWithAuxiliaryCity(&record);
      map->addChild(city);
      cities.push_back(city);
    }
    for (dorva_model::SubCity& record : *userInfo.mutable_subcitylist()) {
      auto* lot = new DVSubCitySprite();
      lot->autorelease();
      lot->init();
      lot->refreshWithSubCity(&record);
      map->addChild(lot);
      lots.push_back(lot);
    }
    engine::Director::sharedDirector()->runWithScene(scene);
    engine::Director::sharedDirector()->step(0);
  }
  ~Cities() {
    engine::Director::sharedDirector()->end();
    engine::Director::sharedDirector()->step(0);
  }
};

void budget(benchmark::State& state, double microseconds) {
  state.counters["of_budget"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * microseconds * 1e-6,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_RefreshAllFromRecords(benchmark::State& state) {
  setUpOnce();
  Cities all;
  for (auto _ : state) {
    for (DVAuxiliaryCitySprite* city : all.cities) city->refreshWithAuxiliaryCity(city->record());
    for (DVSubCitySprite* lot : all.lots) lot->refreshWithSubCity(lot->record());
    state.PauseTiming();
    engine::AutoreleasePool::sharedPool()->drain();
    state.ResumeTiming();
  }
  budget(state, kRefreshBudgetUs);
}

// What the auxiliary cities' refreshes spend on reading their list.
void BM_AuxiliaryListReads(benchmark::State& state) {
  setUpOnce();
  for (auto _ : state) {
    for (int i = 0; i < kCities; ++i) {
      const std::string path = engine::FileUtils::fullPathFromRelativePath("fuchengdata.plist");
      benchmark::DoNotOptimize(engine::FileUtils::dictionaryWithContentsOfFile(path));
    }
    state.PauseTiming();
    engine::AutoreleasePool::sharedPool()->drain();
    state.ResumeTiming();
  }
  budget(state, kRefreshBudgetUs);
}

void BM_SubCityNotification(benchmark::State& state) {
  setUpOnce();
  Cities all;
  for (auto _ : state) {
    DVNotificationCenter::defaultCenter()->postNotificationNative(DVSubCitySprite::kChangedNotification);
    state.PauseTiming();
    engine::AutoreleasePool::sharedPool()->drain();
    state.ResumeTiming();
  }
  budget(state, kNotificationBudgetUs);
}

// Argument 1: every city in the window; 0: the map where the records put
// it, every city outside the window (a map scrolled away from them).
void BM_Frame(benchmark::State& state) {
  setUpOnce();
  Cities all(state.range(0) != 0);
  glFinish();
  for (auto _ : state) {
    engine::Director::sharedDirector()->step(1.0f / 60);
    glFinish();
  }
  budget(state, kFrameBudgetUs);
}

BENCHMARK(BM_RefreshAllFromRecords)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AuxiliaryListReads)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SubCityNotification)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame)->ArgName("inWindow")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
