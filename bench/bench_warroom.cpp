// The war room on the generated assets, in the 960x540 pbuffer:
// - a findStrongholds reply of 8 strongholds and 8 officers wearing six
//   pieces of equipment each: parsed, applied (8 figures) and the next frame
//   drawn, waiting for GL with glFinish (budget 16.7 ms, one frame);
// - one war-room frame with the eight figures (budget 2 ms of CPU).
// Each reports its time over its budget as the counter "of_budget". The
// reply benchmark also checks that refreshes keep the node count.
#include <benchmark/benchmark.h>
#include <GLES/gl.h>
#include <json-c/json.h>

#include <string>

#include "bench/BenchWindow.h"
#include "citymap/DVDataDictionaries.h"
#include "host/engine/Engine.h"
#include "model/ModelGlobals.h"
#include "platform/net/TKHttpRequest.h"
#include "platform/services/DVPlistFileCache.h"
#include "worldmaps/DVWarMapLayer.h"
#include "worldmaps/DVWarScene.h"

namespace {

using bench_window::kHeight;
using bench_window::kWidth;
constexpr double kReplyBudgetUs = 16700;
constexpr double kFrameBudgetUs = 2000;

void setUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  bench_window::open(DORVA_ASSETS_DIR "/");
  userInfo.mutable_user()->set_id(1001);
  setOfficerDictionary(DVPlistFileCache::sharedPlistFileCache()->dictionaryFromPlistFile("officerdata.plist"));
}

// The reply's text: strongholds 0-7 with streaks, one officer on each, six equipment pieces apiece.
std::string replyText() {
  std::string text = R"({"status":2,"strongholdList":[)";
  for (int k = 0; k < 8; ++k) {
    text += (k ? "," : "") + std::string(R"({"Id":)") + std::to_string(k) + R"(,"officerId":0,"userId":0,"winNum":)" +
            std::to_string(k * 3) + "}";
  }
  text += R"(],"officerList":[)";
  const int xmlIds[] = {101, 104, 107, 12, 101, 104, 107, 12};
  for (int k = 0; k < 8; ++k) {
    text += (k ? "," : "") + std::string(R"({"id":)") + std::to_string(8000 + k) + R"(,"userId":)" +
            std::to_string(k == 2 ? 1001 : 3000 + k % 3) + R"(,"name":"Officer )" + std::to_string(k) +
            R"(","xmlId":)" + std::to_string(xmlIds[k]) + R"(,"battleRoomStrongholdId":)" + std::to_string(k) +
            R"(,"toFreeLeftTime":)" + std::to_string(k * 100) + R"(,"level":20,"equipList":[)";
    for (int e = 0; e < 6; ++e) {
      text += (e ? "," : "") + std::string(R"({"durability":80,"xmlId":)") + std::to_string(2101 + e) +
              R"(,"equipId":)" + std::to_string(90000 + k * 10 + e) + R"(,"level":3,"xPosition":)" +
              std::to_string(e + 1) + R"(,"durabilityRevertAt":0,"inBag":false,"enchantingSkills":[]})";
    }
    text += "]}";
  }
  return text + "]}";
}

// A war scene running with its map (its own requests go nowhere: no server is set).
struct Room {
  DVWarMapLayer* map = nullptr;
  Room() {
    engine::Scene* scene = DVWarScene::scene();
    engine::Director::sharedDirector()->runWithScene(scene);
    engine::Director::sharedDirector()->step(0);
    map = warMapLayer;
  }
  ~Room() {
    engine::Director::sharedDirector()->end();
    engine::Director::sharedDirector()->step(0);
  }
};

unsigned nodeCount(const engine::Node* node) {
  unsigned count = 1;
  for (const engine::Node* child : node->getChildren()) count += nodeCount(child);
  return count;
}

void BM_WarRoomReplyToFrame(benchmark::State& state) {
  setUpOnce();
  Room room;
  const std::string text = replyText();
  auto* request = new TKHttpRequest();
  request->setTag(DVRoomMapLayer::kTheatreTag);
  // the first reply, then the node count every refresh must keep
  json_object* first = json_tokener_parse(text.c_str());
  room.map->onHttpRequestResponse(request, first);
  json_object_put(first);
  const unsigned nodes = nodeCount(room.map);
  for (int i = 0; i < 1000; ++i) room.map->refreshWarThreatreLayer();
  engine::AutoreleasePool::sharedPool()->drain();
  if (nodeCount(room.map) != nodes || room.map->figureCount() != 8) state.SkipWithError("refreshes changed the nodes");
  glFinish();
  for (auto _ : state) {
    json_object* reply = json_tokener_parse(text.c_str());
    room.map->onHttpRequestResponse(request, reply);
    json_object_put(reply);
    engine::Director::sharedDirector()->step(1.0f / 60);
    glFinish();
  }
  if (nodeCount(room.map) != nodes) state.SkipWithError("replies changed the nodes");
  request->release();
  state.counters["of_budget"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kReplyBudgetUs * 1e-6,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_WarRoomFrame(benchmark::State& state) {
  setUpOnce();
  Room room;
  auto* request = new TKHttpRequest();
  request->setTag(DVRoomMapLayer::kTheatreTag);
  json_object* reply = json_tokener_parse(replyText().c_str());
  room.map->onHttpRequestResponse(request, reply);
  json_object_put(reply);
  request->release();
  glFinish();
  for (auto _ : state) {
    engine::Director::sharedDirector()->step(1.0f / 60);
    glFinish();
  }
  state.counters["of_budget"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kFrameBudgetUs * 1e-6,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_WarRoomReplyToFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WarRoomFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
