// A visited player's reply with n sub cities (n = 10,000 and 20,000: the
// lists of a reply have no bound), the lots in mixed states (empty, two
// ruins, owned with an officer in his equipment), spread over the grid.
//
// BM_ObserversJoin/n: the notification centre's share of the load: the n
// sub city sprites each adding themselves as observers of
// "S_CHANGED_NOTIFY" (goal: under 2 ms at 20,000). BM_ObserversLeave/n:
// the same sprites removing themselves, as when the map is cleaned.
//
// BM_VisitedPlayerReply/n: the whole reply on the rendering thread, from
// its text to its first frame: tokenizing, the request centre's handling
// (the visited player's records, the map rebuilt through the root layer),
// then the frame drawn into the 960 x 540 pbuffer and waited for with
// glFinish. Goal: linear growth, 20,000 within 2.2 times 10,000; the
// counter per_sub_city shows it. Between iterations (not timed) the
// own, empty city is shown again.
#include <benchmark/benchmark.h>
#include <GLES/gl.h>
#include <json-c/json.h>

#include <string>
#include <vector>

#include "bench/BenchWindow.h"
#include "cities/DVSubCitySprite.h"
#include "citymap/AppDelegate.h"
#include "citymap/DVDataDictionaries.h"
#include "citymap/DVMapLayer.h"
#include "citymap/DVRootLayer.h"
#include "host/android/LogCapture.h"
#include "host/engine/Engine.h"
#include "model/ModelGlobals.h"
#include "platform/net/TKHttpRequest.h"
#include "platform/requests/DVRequestCenter.h"
#include "platform/services/DVNotificationCenter.h"
#include "platform/services/DVPlistFileCache.h"

namespace {

constexpr int kOwnId = 1001;
constexpr int kVisitedId = 2002;

engine::Director* director() { return engine::Director::sharedDirector(); }
DVNotificationCenter* center() { return DVNotificationCenter::defaultCenter(); }

std::string number(const char* key, long value) { return "\"" + std::string(key) + "\": " + std::to_string(value); }

std::string officerJson(int id, int i) {
  const int kinds[] = {1, 101, 104, 107, 12};
  std::string text = "{" + number("xmlId", kinds[i % 5]) + ", " + number("id", id) + ", " + number("level", 12) +
                     ", " + number("hp", 860) + ", \"name\": \"Officer " + std::to_string(id) + "\", \"equipList\": [";
  const int equips[] = {2000 + i % 2, 2100 + i % 3, 2200 + i % 3, 2300 + i % 2};
  for (int e = 0; e < 4; ++e) {
    text += std::string(e ? ", " : "") + "{" + number("xmlId", equips[e]) + ", " + number("equipId", id * 10 + e) +
            ", " + number("level", 1 + i % 6) + "}";
  }
  return text + "]}";
}

// Owners -1 (empty), -2 and -3 (ruins), the visited player and a neighbour.
std::string subCityJson(int i) {
  const int owners[] = {-1, -2, -3, kVisitedId, 3003};
  const int owner = owners[i % 5];
  std::string text = "{" + number("id", 6000 + i) + ", " + number("level", 1 + i % 20) + ", " +
                     number("posX", i % 20) + ", " + number("posY", i / 20 % 39) + ", " + number("ownerId", owner) +
                     ", " + number("nextCollectLeftTime", i % 2 ? 0 : 3000) + ", " + number("userId", kVisitedId);
  if (owner > 0) text += ", " + number("officerId", 70000 + i) + ", \"officer\": " + officerJson(70000 + i, i);
  return text + "}";
}

std::string visitedReply(int subCities) {
  std::string text = "{\"status\": 2, \"attention\": false, \"inNoviceProtectionStatus\": false, "
                     "\"incomeAddScale\": 0, \"user\": {\"id\": 2002, \"country\": 1, \"name\": \"Ma Chao\", "
                     "\"image\": \"head/head_7.png\", \"userProperty\": {\"rank\": 12, \"gold\": 20400}}, "
                     "\"mainCity\": {\"id\": 5002, \"level\": 5, \"posX\": 8, \"posY\": 0, \"userId\": 2002}, "
                     "\"auxiliaryCityList\": [], \"building\": [], \"subCityList\": [";
  for (int i = 0; i < subCities; ++i) text += (i ? ", " : "") + subCityJson(i);
  return text + "]}";
}

// The root scene in the pbuffer with the own account's (empty) city, once.
void setUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  android_host::setLogEcho(false);  // thousands of sprites' lines are not what is measured
  bench_window::open(DORVA_ASSETS_DIR "/");
  AppDelegate::registerScreenHooks();
  setOfficerDictionary(DVPlistFileCache::sharedPlistFileCache()->dictionaryFromPlistFile("officerdata.plist"));
  director()->runWithScene(DVRootLayer::scene());
  director()->step(0);
  userInfo.mutable_user()->set_id(kOwnId);
  userInfo.mutable_user()->set_country(2);
  userInfo.mutable_user()->mutable_userproperty()->set_rank(7);
  currentUser = kOwnId;
  DVRootLayer::refreshGame();
  director()->step(1.0f / 60);
}

void goHome() {
  currentUser = kOwnId;
  DVRootLayer::refreshGame();
  director()->step(1.0f / 60);
  person.Clear();
}

// n sub city sprites, set up (so observing), as the load makes them.
struct Lots {
  std::vector<DVSubCitySprite*> sprites;
  explicit Lots(int n) {
    for (int i = 0; i < n; ++i) {
      auto* sprite = new DVSubCitySprite();
      sprite->init();
      sprites.push_back(sprite);
    }
  }
  ~Lots() {
    for (DVSubCitySprite* sprite : sprites) sprite->release();
  }
  void join() {
    for (DVSubCitySprite* sprite : sprites) center()->addObserver(DVSubCitySprite::kChangedNotification, sprite);
  }
  void leave() {
    for (DVSubCitySprite* sprite : sprites) center()->removeObserver(DVSubCitySprite::kChangedNotification, sprite);
  }
};

void BM_ObserversJoin(benchmark::State& state) {
  setUpOnce();
  Lots lots(static_cast<int>(state.range(0)));
  lots.leave();
  for (auto _ : state) {
    lots.join();
    state.PauseTiming();
    lots.leave();
    state.ResumeTiming();
  }
  lots.join();
}

void BM_ObserversLeave(benchmark::State& state) {
  setUpOnce();
  Lots lots(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    lots.leave();
    state.PauseTiming();
    lots.join();
    state.ResumeTiming();
  }
}

void BM_VisitedPlayerReply(benchmark::State& state) {
  setUpOnce();
  const int subCities = static_cast<int>(state.range(0));
  const std::string text = visitedReply(subCities);
  auto* request = new TKHttpRequest();
  request->setTag(DVRequestCenter::kFriendInfoTag);
  for (auto _ : state) {
    json_object* reply = json_tokener_parse(text.c_str());
    DVRequestCenter::sharedRequestCenter()->onHttpRequestResponse(request, reply);
    json_object_put(reply);
    director()->step(1.0f / 60);
    glFinish();
    state.PauseTiming();
    if (DVRootLayer::getMapLayer()->buildingSprites()->count() != static_cast<unsigned>(subCities) + 1) {
      state.SkipWithError("the visited city was not loaded");
    }
    goHome();
    state.ResumeTiming();
  }
  request->release();
  state.counters["per_sub_city"] = benchmark::Counter(static_cast<double>(state.iterations()) * subCities,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_ObserversJoin)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ObserversLeave)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
// Warmed up: the first load of a size also grows the heap to it.
BENCHMARK(BM_VisitedPlayerReply)->Arg(10000)->Arg(20000)->MinWarmUpTime(1)->MinTime(3)->Unit(benchmark::kMillisecond);

}  // namespace
