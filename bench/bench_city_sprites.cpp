// A city of 200 building sprites made from records (output buildings with
// stars and waiting output, five training platforms with their officers'
// figures, decorations) and one
// training tip ticking beside them, on the generated assets:
// - set-up: initWithModel and setModelPosition of all 200 (most of a city
//   load, whose whole budget is 5 ms; this part's is 3 ms);
// - one frame: timers, actions, visit and draw into the 960x540 pbuffer,
//   waiting for GL with glFinish (budget 2 ms of CPU);
// - a touch offered to all 200 that none of them claims (budget 50 us).
// Each reports its time over its budget as the counter "of_budget".
#include <benchmark/benchmark.h>
#include <GLES/gl.h>

#include <string>
#include <vector>

#include "bench/BenchWindow.h"
#include "cities/DVBuildingSprite.h"
#include "cities/DVTipBoxSprite.h"
#include "citymap/DVDataDictionaries.h"
#include "host/android/EGLView.h"
#include "host/android/WallClock.h"
#include "host/engine/Engine.h"
#include "model/dorvamodel.pb.h"

namespace {

constexpr int kSprites = 200;
using bench_window::kHeight;
using bench_window::kWidth;
constexpr double kSetUpBudgetUs = 3000;
constexpr double kFrameBudgetUs = 2000;
constexpr double kTouchBudgetUs = 50;

engine::String* text(const char* value) { return engine::String::create(value); }

// The window, the assets, the building table of the kinds used, the effect sheets.
void setUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  bench_window::open(DORVA_ASSETS_DIR "/");
  auto* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
  for (const char* sheet : {"building.plist", "animation/KeShouHuoXingXing.plist",
                            "animation/BuKeShouHuoXingXing.plist", "animation/ShuoHuoYuanBao.plist"}) {
    frames->addSpriteFramesWithFile(sheet);
  }
  buildinginfo = engine::Dictionary::create();
  buildinginfo->retain();
  for (int kind : {801, 802, 803, 806, 809, 875}) {
    engine::Dictionary* entry = engine::Dictionary::create();
    entry->setObject(text("{0,10}"), "offset");
    entry->setObject(text(kind == 875 ? "{1,1}" : "{2,2}"), "size");
    entry->setObject(text(("building_" + std::to_string(kind) + ".png").c_str()), "img");
    entry->setObject(text("100"), "cost");
    entry->setObject(text("0"), "honorCost");
    buildinginfo->setObject(entry, std::to_string(kind));
  }
}

// The records: every 40th a platform (five, each training an officer when
// asked), output buildings in each state, decorations.
std::vector<dorva_model::Building> cityRecords(bool training) {
  const int kinds[] = {801, 802, 806, 809, 875};
  std::vector<dorva_model::Building> records;
  for (int i = 0; i < kSprites; ++i) {
    dorva_model::Building b;
    b.set_id(9000 + i);
    b.set_xmlid(i % 40 == 0 ? 803 : kinds[i % 5]);
    b.set_posx(i % 19);
    b.set_posy(i / 19);
    if (b.xmlid() == 803 && training) {
      // The platform shows the figure of the officer it trains.
      b.set_officerid(7000 + i);
      b.mutable_officer()->set_id(7000 + i);
      b.mutable_officer()->set_xmlid(1 + i % 3);
      b.mutable_officer()->set_level(9);
    } else if (b.xmlid() != 875 && b.xmlid() != 803) {
      b.set_ungeneratedoutput(i % 3);
      if (i % 4 == 0) {
        b.set_unharvestoutput(1);
        b.mutable_output()->set_outputnum(5);
        b.mutable_output()->set_outputxmlid(-1);
      }
    }
    records.push_back(b);
  }
  return records;
}

std::vector<DVBuildingSprite*> makeSprites(const std::vector<dorva_model::Building>& records) {
  std::vector<DVBuildingSprite*> sprites;
  sprites.reserve(records.size());
  for (const dorva_model::Building& record : records) {
    auto* sprite = new DVBuildingSprite();
    sprite->autorelease();
    sprite->initWithModel(&record);
    sprite->setModelPosition(engine::Point(static_cast<float>(record.posx()), static_cast<float>(record.posy())));
    sprites.push_back(sprite);
  }
  return sprites;
}

// The city in a running scene, with one platform's tip ticking.
struct City {
  std::vector<dorva_model::Building> records;
  dorva_model::Building platform;
  engine::Layer* map = nullptr;
  std::vector<DVBuildingSprite*> sprites;

  explicit City(bool training) : records(cityRecords(training)) {
    engine::Scene* scene = engine::Scene::node();
    map = engine::Layer::node();
    map->setAnchorPoint(engine::Point(0, 0));
    map->setPosition(engine::Point(-100, -200));
    scene->addChild(map);
    sprites = makeSprites(records);
    for (DVBuildingSprite* sprite : sprites) {
      map->addChild(sprite);
      sprite->setIsTouchEnabled(true);
    }
    platform = records[0];
    platform.set_officerid(1);
    platform.mutable_officer()->set_level(9);
    platform.mutable_officer()->set_tofreelefttime(5000);
    platform.mutable_officer()->set_timestamp(static_cast<double>(android_host::wallClockSeconds()));
    DVTipBoxSprite* tip = DVTipBoxSprite::create(DVTipBoxSprite::kTrainingPlatformMode);
    tip->setDianjiangModel(&platform);
    tip->setCityData();
    tip->setScale(0.8f);
    scene->addChild(tip);
    engine::Director::sharedDirector()->runWithScene(scene);
    engine::Director::sharedDirector()->step(0);
  }
  ~City() {
    engine::Director::sharedDirector()->end();
    engine::Director::sharedDirector()->step(0);
  }
};

void BM_CitySetUp(benchmark::State& state) {
  setUpOnce();
  const std::vector<dorva_model::Building> records = cityRecords(state.range(0) != 0);
  for (auto _ : state) {
    std::vector<DVBuildingSprite*> sprites = makeSprites(records);
    benchmark::DoNotOptimize(sprites.data());
    state.PauseTiming();
    engine::AutoreleasePool::sharedPool()->drain();
    state.ResumeTiming();
  }
  state.counters["of_budget"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kSetUpBudgetUs * 1e-6,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_CityFrame(benchmark::State& state) {
  setUpOnce();
  City city(state.range(0) != 0);
  glFinish();
  for (auto _ : state) {
    engine::Director::sharedDirector()->step(1.0f / 60);
    glFinish();
  }
  state.counters["of_budget"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kFrameBudgetUs * 1e-6,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_CityTouchAllMissing(benchmark::State& state) {
  setUpOnce();
  City city(true);
  // A point of the window that no building covers (the map starts at -200).
  engine::Touch* touch = engine::Touch::create(1, engine::Point(950, 10));
  for (auto _ : state) {
    int claimed = 0;
    for (DVBuildingSprite* sprite : city.sprites) {
      if (sprite->isVisible() && sprite->isTouchEnabled() && sprite->ccTouchBegan(touch)) ++claimed;
    }
    benchmark::DoNotOptimize(claimed);
    if (claimed != 0) state.SkipWithError("a building claimed the touch");
  }
  state.counters["of_budget"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kTouchBudgetUs * 1e-6,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Argument: whether the five platforms train officers (and show their figures).
BENCHMARK(BM_CitySetUp)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CityFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CityTouchAllMissing)->Unit(benchmark::kMicrosecond);

}  // namespace
