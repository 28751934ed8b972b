// The world campaign on the generated city table (13 chapters, 180 cities),
// progress 180 and an enemy figure on every city, in the 960x540 pbuffer:
// - a chapter step: the buttons' step to the next or the previous chapter
//   (the table from the cache, enterNextPian, refreshWordMap with the
//   chapter's figures, initButton), walking 1 -> 13 -> 1 (goal one 16.7 ms
//   frame); first without the shell's text renderer (the labels get no
//   picture), then with the real JVM shell drawing every label;
// - one drawn frame of each chapter with the shell's labels, waiting for GL
//   with glFinish (goal 2 ms of CPU).
// Each reports its time over its goal as the counter "of_budget"; the CPU
// column gives the frames' CPU time. The benchmarks run in this order: the
// first one refuses to run once the JVM is up.
#include <benchmark/benchmark.h>
#include <GLES/gl.h>
#include <json-c/json.h>

#include "citymap/DVDataDictionaries.h"
#include "citymap/DVRootLayer.h"
#include "host/android/EGLView.h"
#include "host/engine/Engine.h"
#include "host/shell/JvmHost.h"
#include "model/ModelGlobals.h"
#include "platform/bridge/DVRenderThread.h"
#include "platform/services/DVPlistFileCache.h"
#include "worldmaps/DVZhengZhanLayer.h"
#include "worldmaps/DVZhengZhanRootLayer.h"
#include "worldmaps/DVZhengZhanScene.h"

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 540;
constexpr int kCities = 180;
constexpr int kLastChapter = 13;
constexpr double kStepBudgetUs = 16700;
constexpr double kFrameBudgetUs = 2000;

void ofBudget(benchmark::State& state, double budgetUs) {
  state.counters["of_budget"] = benchmark::Counter(static_cast<double>(state.iterations()) * budgetUs * 1e-6,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The campaign scene once per process over a plain city scene: every city
// beaten, so that every chapter offers the next one, and an enemy on each.
struct Campaign {
  DVZhengZhanRootLayer* root = nullptr;
  bool forward = true;

  Campaign() {
    engine::FileUtils::setResourcePath(DORVA_ASSETS_DIR "/");
    android_host::EGLView* view = android_host::EGLView::sharedOpenGLView();
    view->setFrameWidthAndHeight(kWidth, kHeight);
    engine::Director* director = engine::Director::sharedDirector();
    director->setOpenGLView(view);
    director->setWinSize(engine::Size(kWidth, kHeight));
    screenSize = engine::Size(kWidth, kHeight);
    intVersion = 48;
    mulResolution = 1.0f;
    setOfficerDictionary(DVPlistFileCache::sharedPlistFileCache()->dictionaryFromPlistFile("officerdata.plist"));

    worldCampaign.Clear();
    worldCampaign.set_maxfightedrebelcityid(kCities);
    const int xmlIds[] = {101, 104, 107, 12};
    for (int id = 1; id <= kCities; ++id) {
      dorva_model::Enemies* enemy = worldCampaign.add_enemieslist();
      enemy->set_rebelcityid(id);
      enemy->mutable_officer()->set_id(9000 + id);
      enemy->mutable_officer()->set_xmlid(xmlIds[id % 4]);
      enemy->mutable_officer()->set_level(1 + id % 30);
    }
    director->runWithScene(engine::Scene::node());
    director->step(0);
    json_object* reply = json_tokener_parse(R"({"status": 2})");
    director->pushScene(DVZhengZhanScene::scene(reply));
    json_object_put(reply);
    director->step(0);
    root = DVZhengZhanRootLayer::live();
  }

  int chapter() const { return zhengzhan ? zhengzhan->getChater() : 0; }

  // One step along 1 -> 13 -> 1.
  void step() {
    if (chapter() == kLastChapter) forward = false;
    if (chapter() == 1) forward = true;
    if (forward) {
      root->goNextCampaigns(nullptr);
    } else {
      root->goUpCampaigns(nullptr);
    }
  }
  void goTo(int wanted) {
    for (int i = 0; i < 2 * kLastChapter && chapter() != wanted; ++i) step();
    engine::AutoreleasePool::sharedPool()->drain();
  }
};

Campaign& campaign() {
  static Campaign shown;
  return shown;
}

void startShell() {
  shell_host::startJvm();
  DVRenderThread::setCurrentThread();
}

void runChapterSteps(benchmark::State& state) {
  Campaign& c = campaign();
  if (!c.root || !zhengzhan) {
    state.SkipWithError("no campaign scene");
    return;
  }
  for (auto _ : state) {
    c.step();
    state.PauseTiming();
    engine::AutoreleasePool::sharedPool()->drain();
    state.ResumeTiming();
  }
  if (zhengzhan->getChildrenCount() == 0) state.SkipWithError("the chapter lost its cities");
  ofBudget(state, kStepBudgetUs);
}

void BM_CampaignChapterStep(benchmark::State& state) {
  if (shell_host::jvm()) {
    state.SkipWithError("the JVM is up: this one measures the step without the shell's labels; run it first");
    return;
  }
  runChapterSteps(state);
}

void BM_CampaignChapterStepWithShellLabels(benchmark::State& state) {
  startShell();
  runChapterSteps(state);
}

void BM_CampaignFrame(benchmark::State& state) {
  startShell();
  Campaign& c = campaign();
  c.goTo(static_cast<int>(state.range(0)));
  if (c.chapter() != state.range(0)) {
    state.SkipWithError("the chapter could not be reached");
    return;
  }
  engine::Director::sharedDirector()->step(1.0f / 60);
  glFinish();
  for (auto _ : state) {
    engine::Director::sharedDirector()->step(1.0f / 60);
    glFinish();
  }
  ofBudget(state, kFrameBudgetUs);
}

BENCHMARK(BM_CampaignChapterStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CampaignChapterStepWithShellLabels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CampaignFrame)->DenseRange(1, kLastChapter)->Unit(benchmark::kMicrosecond);

}  // namespace
