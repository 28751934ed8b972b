// Harvest-all on the city of the loading benchmark (BenchCity.h) with
// five-digit ids (10001 to 10200): each step runs inside one frame on the
// rendering thread.
//
// BM_FastFind: the map's fastFind: every record searched against the
// sprites in drawing order (up to 200 records x the map's children), the
// output buildings' own step (their ready marks down), the id list (the first
// 49 of the 60 output buildings fit its room) and the request queued. The
// request goes to the fake game server on loopback.
//
// BM_HarvestReply: the reply of those 49 buildings handled: each element's
// sprite searched in drawing order and its yield effect made and started.
//
// Every iteration runs on a freshly loaded city (the load is not timed).
#include <benchmark/benchmark.h>
#include <json-c/json.h>

#include <string>

#include "bench/BenchCity.h"
#include "cities/DVBuildingSprite.h"
#include "citymap/DVMapLayer.h"
#include "host/engine/Engine.h"
#include "host/server/FakeGameServer.h"
#include "model/ModelGlobals.h"
#include "platform/net/TKHttpRequest.h"
#include "platform/requests/DVRequestCenter.h"

namespace {

constexpr int kFirstId = 10001;

engine::Director* director() { return engine::Director::sharedDirector(); }

server_host::FakeGameServer* server() {
  static server_host::FakeGameServer* fake = [] {
    auto* s = new server_host::FakeGameServer();
    s->start();
    // The login's own user information is refused: the benchmark's city stays.
    s->setReply("userService", "getUserInfo", R"({"status":7,"errorcode":1})");
    return s;
  }();
  return fake;
}

void setUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::FileUtils::setResourcePath(DORVA_ASSETS_DIR "/");
  DVRequestCenter::sharedRequestCenter()->didLogin("", "", server()->baseUrl());
  bench_city::makeCity(kFirstId);
  // Every output building has one output ready to be harvested.
  for (dorva_model::Building& building : *userInfo.mutable_buildinglist()) {
    if (DVBuildingSprite::isOutputKind(building.xmlid())) building.set_ungeneratedoutput(1);
  }
}

// The server's answer for the ids of a list: each one's kind and a yield.
json_object* harvestReply(const std::string& list) {
  json_object* buildings = json_object_new_array();
  size_t from = 0;
  for (size_t comma = list.find(','); comma != std::string::npos; from = comma + 1, comma = list.find(',', from)) {
    const int id = std::stoi(list.substr(from, comma - from));
    int kind = 0;
    for (const dorva_model::Building& building : userInfo.buildinglist()) kind = building.id() == id ? building.xmlid() : kind;
    json_object* output = json_object_new_object();
    json_object_object_add(output, "outputNum", json_object_new_int(120));
    json_object_object_add(output, "outputXmlId", json_object_new_int(901 + id % 4));
    json_object_object_add(output, "soldierType", json_object_new_string(""));
    json_object* element = json_object_new_object();
    json_object_object_add(element, "itemId", json_object_new_int(id));
    json_object_object_add(element, "itemXmlId", json_object_new_int(kind));
    json_object_object_add(element, "output", output);
    json_object_array_add(buildings, element);
  }
  json_object* reply = json_object_new_object();
  json_object_object_add(reply, "status", json_object_new_int(2));
  json_object_object_add(reply, "buildings", buildings);
  return reply;
}

void BM_FastFind(benchmark::State& state) {
  setUpOnce();
  DVMapLayer* map = bench_city::runCity();
  for (auto _ : state) {
    map->fastFind();
    state.PauseTiming();
    map->loadMapInfo();
    director()->step(0);
    state.ResumeTiming();
  }
  state.counters["records"] = userInfo.buildinglist_size();
  state.counters["children"] = static_cast<double>(map->getChildrenCount());
  state.counters["list chars"] = static_cast<double>(map->harvestList().size());
  bench_city::endScene();
}

void BM_HarvestReply(benchmark::State& state) {
  setUpOnce();
  DVMapLayer* map = bench_city::runCity();
  map->fastFind();
  json_object* reply = harvestReply(map->harvestList());
  auto* request = new TKHttpRequest();
  request->setTag(DVMapLayer::kHarvestTag);
  for (auto _ : state) {
    map->onHttpRequestResponse(request, reply);
    state.PauseTiming();
    map->loadMapInfo();
    map->fastFind();
    director()->step(0);
    state.ResumeTiming();
  }
  state.counters["elements"] = static_cast<double>(json_object_array_length(json_object_object_get(reply, "buildings")));
  request->release();
  json_object_put(reply);
  bench_city::endScene();
}

BENCHMARK(BM_FastFind)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HarvestReply)->Unit(benchmark::kMicrosecond);

}  // namespace
