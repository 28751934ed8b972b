// The world campaign on the generated city table (13 chapters, 180 cities),
// progress 180 and an enemy figure on every city, in the 960x540 pbuffer:
// - a chapter step: the buttons' step to the next or the previous chapter
//   (the table from the cache, enterNextPian, refreshWordMap with the
//   chapter's figures, initButton), walking 1 -> 13 -> 1 (goal one 16.7 ms
//   frame); first without the shell's text renderer (the labels get no
//   picture), then with the real JVM shell drawing every label;
// - one drawn frame of each chapter with the shell's labels, waiting for GL
//   with glFinish (goal 2 ms of CPU);
// - the crusade's enemies reply with a figure on each of its 21 cities, and a
//   touch (down and up) on an open crusade city, which reads no file: the
//   counter "file_reads" counts the file utilities' reads per touch (goal 0).
//   The crusade's requests go to a fake game server on loopback.
// Each reports its time over its goal as the counter "of_budget"; the CPU
// column gives the frames' CPU time. The benchmarks run in this order: the
// first one refuses to run once the JVM is up.
#include <benchmark/benchmark.h>
#include <GLES/gl.h>
#include <json-c/json.h>

#include "bench/BenchWindow.h"
#include "citymap/DVDataDictionaries.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Engine.h"
#include "host/engine/FileAccess.h"
#include "host/engine/Set.h"
#include "host/engine/Touch.h"
#include "host/server/FakeGameServer.h"
#include "host/shell/JvmHost.h"
#include "model/ModelGlobals.h"
#include "platform/bridge/DVRenderThread.h"
#include "platform/requests/DVRequestCenter.h"
#include "platform/services/DVPlistFileCache.h"
#include "worldmaps/DVTaofaMapLayer.h"
#include "worldmaps/DVZhengZhanLayer.h"
#include "worldmaps/DVZhengZhanRootLayer.h"
#include "worldmaps/DVZhengZhanScene.h"

namespace {

using bench_window::kHeight;
using bench_window::kWidth;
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
    bench_window::open(DORVA_ASSETS_DIR "/");
    engine::Director* director = engine::Director::sharedDirector();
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

// Counts what the file utilities read.
class CountingAccess : public engine::FileAccess {
 public:
  unsigned char* getFileData(const char* name, const char* mode, unsigned long* size) override {
    ++reads;
    return FileAccess::getFileData(name, mode, size);
  }
  engine::Dictionary* dictionaryWithContentsOfFile(const std::string& path) override {
    ++reads;
    return FileAccess::dictionaryWithContentsOfFile(path);
  }
  engine::Array* arrayWithContentsOfFile(const std::string& path) override {
    ++reads;
    return FileAccess::arrayWithContentsOfFile(path);
  }
  long reads = 0;
};

// The crusade map once per process (after the campaign's set-up), its
// requests answered by a fake server on loopback, and a reply at progress 20
// with an enemy on every city.
struct Crusade {
  server_host::FakeGameServer server;
  DVTaofaMapLayer* map = nullptr;
  json_object* reply = nullptr;

  Crusade() {
    campaign();
    if (!server.start()) return;
    DVRequestCenter::sharedRequestCenter()->didLogin("1001", "tok-0", server.baseUrl());
    map = DVTaofaMapLayer::node();
    if (!map) return;
    map->retain();
    std::string enemies;
    const int xmlIds[] = {101, 104, 107, 12};
    for (int id = 1; id <= kTaofaCities; ++id) {
      enemies += (id > 1 ? "," : "") + std::string(R"({"rebelCityId":)") + std::to_string(id) +
                 R"(,"officer":{"id":)" + std::to_string(9000 + id) + R"(,"xmlId":)" +
                 std::to_string(xmlIds[id % 4]) + R"(,"level":)" + std::to_string(id) + "}}";
    }
    reply = json_tokener_parse((R"({"status":2,"maxFightedRebelCityId":20,"enemies":[)" + enemies +
                                R"(],"provision":{"provision":30}})")
                                   .c_str());
  }
};

Crusade& crusade() {
  static Crusade shown;
  return shown;
}

void BM_CrusadeReplyWithAFigureOnEveryCity(benchmark::State& state) {
  Crusade& c = crusade();
  if (!c.map || !c.reply) {
    state.SkipWithError("no crusade map");
    return;
  }
  for (auto _ : state) {
    c.map->onHttpRequestResponse(nullptr, c.reply);
    state.PauseTiming();
    engine::AutoreleasePool::sharedPool()->drain();
    state.ResumeTiming();
  }
  int figures = 0;
  for (int id = 1; id <= kTaofaCities; ++id) figures += c.map->figure(id) != nullptr;
  state.counters["figures"] = figures;
}

void BM_CrusadeTouch(benchmark::State& state) {
  Crusade& c = crusade();
  if (!c.map || !c.reply) {
    state.SkipWithError("no crusade map");
    return;
  }
  c.map->onHttpRequestResponse(nullptr, c.reply);
  engine::Sprite* city = c.map->city(2);
  const engine::Point at = city->getParent()->convertToWorldSpace(city->getPosition());
  engine::Set* touches = engine::Set::create();
  touches->retain();
  touches->addObject(engine::Touch::create(1, engine::Point(at.x, kHeight - at.y)));
  CountingAccess counting;
  engine::FileAccess* saved = engine::FileUtils::getFileAccess();
  engine::FileUtils::setFileAccess(&counting);
  for (auto _ : state) {
    c.map->ccTouchesBegan(touches);
    c.map->ccTouchesEnded(touches);
  }
  engine::FileUtils::setFileAccess(saved);
  touches->release();
  if (!c.map->menu()) state.SkipWithError("the touch opened no menu");
  state.counters["file_reads"] = static_cast<double>(counting.reads) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_CampaignChapterStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CampaignChapterStepWithShellLabels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CampaignFrame)->DenseRange(1, kLastChapter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CrusadeReplyWithAFigureOnEveryCity)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CrusadeTouch)->Unit(benchmark::kMicrosecond);

}  // namespace
