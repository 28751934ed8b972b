// The main city with all its overlays (occupation flag with the occupier's
// figure and avatar, fires on three parts, scattered soldiers, the truce
// plate) and both tips on the root layer, in the 960x540 pbuffer with the
// real JVM shell drawing the texts:
// - refreshWithMainCity without a change of level (goal 0.5 ms);
// - refreshWithMainCity with a change of level (bands reloaded; reported);
// - the main-city tip's creation through the shell's text renderer (goal one
//   16.7 ms frame);
// - one frame of it all, waiting for GL with glFinish (goal 1 ms of CPU).
// Each reports its time over its goal as the counter "of_budget".
#include <benchmark/benchmark.h>
#include <GLES/gl.h>

#include "bench/BenchWindow.h"
#include "cities/DVMainCitySprite.h"
#include "cities/DVTipSprite.h"
#include "host/android/EGLView.h"
#include "host/android/WallClock.h"
#include "host/engine/Engine.h"
#include "host/shell/JvmHost.h"
#include "model/ModelGlobals.h"
#include "platform/bridge/DVRenderThread.h"

namespace {

using bench_window::kHeight;
using bench_window::kWidth;
constexpr double kRefreshBudgetUs = 500;
constexpr double kLevelChangeBudgetUs = 500;
constexpr double kTipBudgetUs = 16700;
constexpr double kFrameBudgetUs = 1000;

void ofBudget(benchmark::State& state, double budgetUs) {
  state.counters["of_budget"] = benchmark::Counter(static_cast<double>(state.iterations()) * budgetUs * 1e-6,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The city once per process: occupied by player 7 (flag, figure, avatar),
// under truce, three fires and scattered soldiers from the stored events,
// both tips shown by a long press.
struct Scene {
  engine::Layer* root = nullptr;
  DVMainCitySprite* city = nullptr;

  Scene() {
    shell_host::startJvm();
    DVRenderThread::setCurrentThread();
    bench_window::open(DORVA_ASSETS_DIR "/");
    engine::Director* director = engine::Director::sharedDirector();
    auto* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
    frames->addSpriteFramesWithFile("building.plist");
    frames->addSpriteFramesWithFile("animation/LiuKou.plist");

    userInfo.mutable_user()->set_id(1001);
    userInfo.mutable_user()->set_name("赵云 Zilong");
    currentUser = 1001;
    dorva_model::MainCity* record = userInfo.mutable_maincity();
    record->set_level(7);
    record->set_lordid(7);
    record->mutable_lord()->set_image("head/head_12.png");
    record->set_officerid(5);
    record->mutable_officer()->set_xmlid(101);
    record->set_propid(2);
    record->set_proplefttime(20000);
    record->set_generateincomelefttime(9000);
    record->set_timestamp(static_cast<double>(android_host::wallClockSeconds()));

    engine::Scene* scene = engine::Scene::node();
    root = engine::Layer::node();
    engine::Layer* map = engine::Layer::node();
    scene->addChild(root);
    root->addChild(map);
    director->runWithScene(scene);
    city = new DVMainCitySprite();
    city->init();
    city->refreshWithMainCity(record);
    city->setPosition(engine::Point(480, 270));
    map->addChild(city);
    city->release();
    city->setIsTouchEnabled(true);
    director->step(0);
    for (int slot = 0; slot < DVMainCitySprite::kFireSlots; ++slot) {
      city->buildONFire(city->part(DVMainCitySprite::kInn)->getPosition(), slot);
    }
    city->buildONSanBing();

    // The long press on the official residence.
    const engine::Point gl = city->convertToWorldSpace(city->part(DVMainCitySprite::kResidence)->getPosition());
    engine::Touch* touch = engine::Touch::create(1, engine::Point(gl.x, kHeight - gl.y));
    touch->retain();
    city->ccTouchBegan(touch);
    city->timerLongClick(0.5f);
    touch->release();
    // The tips stay for the whole run (their closing is an action).
    if (city->shownTip()) city->shownTip()->stopAllActions();
    director->step(0);
  }
};

Scene& scene() {
  static Scene shown;
  return shown;
}

void BM_MainCityRefresh(benchmark::State& state) {
  Scene& s = scene();
  for (auto _ : state) s.city->refreshWithMainCity(userInfo.mutable_maincity());
  ofBudget(state, kRefreshBudgetUs);
}

void BM_MainCityRefreshWithLevelChange(benchmark::State& state) {
  Scene& s = scene();
  dorva_model::MainCity* record = userInfo.mutable_maincity();
  int level = 7;
  for (auto _ : state) {
    level = level == 7 ? 15 : 7;
    record->set_level(level);
    s.city->refreshWithMainCity(record);
  }
  record->set_level(7);
  s.city->refreshWithMainCity(record);
  ofBudget(state, kLevelChangeBudgetUs);
}

void BM_MainCityTipCreation(benchmark::State& state) {
  scene();
  for (auto _ : state) {
    DVTipSprite* tip = DVTipSprite::initWithMainCityTip(userInfo.mutable_maincity());
    benchmark::DoNotOptimize(tip);
    state.PauseTiming();
    engine::AutoreleasePool::sharedPool()->drain();
    state.ResumeTiming();
  }
  ofBudget(state, kTipBudgetUs);
}

void BM_MainCityFrame(benchmark::State& state) {
  scene();
  glFinish();
  for (auto _ : state) {
    engine::Director::sharedDirector()->step(1.0f / 60);
    glFinish();
  }
  ofBudget(state, kFrameBudgetUs);
}

BENCHMARK(BM_MainCityRefresh)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainCityRefreshWithLevelChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainCityTipCreation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainCityFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
