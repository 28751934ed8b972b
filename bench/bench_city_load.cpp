// The largest city the grid holds (rank 40, a grid of 20 x 20): 200
// buildings, 60 output buildings of 2 x 2 and 140 decorations of 1 x 1, on
// cells of their own.
//
// BM_LoadMapInfo: the reload of that city with the sheets and the building
// table cached (after each visit and build mode); it runs inside one reply
// on the rendering thread. BM_FirstLoad: the map made with cold caches (the
// sheet, the building table) and its first load.
//
// BM_CityFrame: one frame of that city at the map's start position (timers,
// actions, visit, draw into the 960 x 540 pbuffer, glFinish), against
// BM_PlainSpritesFrame: a plain layer of as many sprites of the same frames
// at the same places, with the same tiles.
//
// BM_BuildModeDragFrame: the same frame in build mode: the 20 x 20 overlay
// (761 cells and its lines) with the 2 x 2 highlight of a new building that
// a finger drags one cell per frame (a touch move, then the frame); with
// drag:0 the finger rests on it, so the overlay alone is measured.
#include <benchmark/benchmark.h>
#include <GLES/gl.h>

#include "bench/BenchCity.h"
#include "bench/BenchWindow.h"
#include "cities/DVBuildingSprite.h"
#include "citymap/DVDataDictionaries.h"
#include "citymap/DVGridMath.h"
#include "citymap/DVGridOccupancy.h"
#include "citymap/DVMapLayer.h"
#include "host/engine/Engine.h"
#include "host/engine/Set.h"
#include "host/engine/Touch.h"
#include "model/ModelGlobals.h"

namespace {

using bench_window::kHeight;
using bench_window::kWidth;

engine::Director* director() { return engine::Director::sharedDirector(); }

void setUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  bench_window::open(DORVA_ASSETS_DIR "/");
  bench_city::makeCity(1);
}

void BM_LoadMapInfo(benchmark::State& state) {
  setUpOnce();
  DVMapLayer* map = bench_city::runCity();
  for (auto _ : state) {
    map->loadMapInfo();
    state.PauseTiming();
    director()->step(0);  // the autorelease pool of the reply's frame
    state.ResumeTiming();
  }
  state.counters["sprites"] = map->buildingSprites()->count();
  bench_city::endScene();
}

void BM_FirstLoad(benchmark::State& state) {
  setUpOnce();
  for (auto _ : state) {
    state.PauseTiming();
    engine::SpriteFrameCache::purgeSharedSpriteFrameCache();
    engine::TextureCache::purgeSharedTextureCache();
    if (buildinginfo) buildinginfo->release();
    buildinginfo = nullptr;
    state.ResumeTiming();
    bench_city::runCity();
    state.PauseTiming();
    bench_city::endScene();
    state.ResumeTiming();
  }
}

void BM_CityFrame(benchmark::State& state) {
  setUpOnce();
  bench_city::runCity();
  for (auto _ : state) {
    director()->step(1.0f / 60);
    glFinish();
  }
  bench_city::endScene();
}

void BM_PlainSpritesFrame(benchmark::State& state) {
  setUpOnce();
  // The same frames at the same places and z orders, and the same tiles, in
  // a plain layer.
  DVMapLayer* map = bench_city::runCity();
  engine::Layer* layer = engine::Layer::node();
  layer->setAnchorPoint(engine::Point(0, 0));
  layer->setPosition(bench_city::kStart);
  for (engine::Node* child : map->getChildren()) {
    if (auto* building = dynamic_cast<DVBuildingSprite*>(child)) {
      engine::Sprite* sprite = engine::Sprite::spriteWithSpriteFrameName(building->getDisplayFrameName());
      sprite->setPosition(building->getPosition());
      layer->addChild(sprite, building->getZOrder());
    } else if (auto* tile = dynamic_cast<engine::Sprite*>(child)) {
      engine::Sprite* copy = engine::Sprite::spriteWithFile(tile->getTextureFileName());
      copy->setAnchorPoint(tile->getAnchorPoint());
      copy->setPosition(tile->getPosition());
      layer->addChild(copy, tile->getZOrder());
    }
  }
  engine::Scene* scene = engine::Scene::node();
  scene->addChild(layer);
  director()->replaceScene(scene);
  director()->step(0);
  for (auto _ : state) {
    director()->step(1.0f / 60);
    glFinish();
  }
  state.counters["sprites"] = layer->getChildrenCount();
  bench_city::endScene();
}

// One finger's event at a window point (view points, y down).
engine::Set* touchAt(const engine::Point& point) {
  engine::Set* touches = engine::Set::create();
  touches->addObject(engine::Touch::create(0, engine::Point(point.x, kHeight - point.y)));
  return touches;
}

// The window point of the first free cell for a 2 x 2 footprint that lies
// well inside the window.
engine::Point freeCellInWindow(DVMapLayer* map) {
  for (int row = 0; row < 2 * gridheight - 1; ++row) {
    for (int column = 0; column < gridwidth; ++column) {
      const engine::Point cell(static_cast<float>(column), static_cast<float>(row));
      if (!canPutInGrid(engine::Size(3, 2), cell)) continue;
      const engine::Point seen = map->convertToWorldSpace(grid2MapPoint(cell) + engine::Point(griddiagonal / 2, 0));
      if (seen.x > 200 && seen.x < kWidth - 200 && seen.y > 150 && seen.y < kHeight - 150) return seen;
    }
  }
  return engine::Point(kWidth / 2.0f, kHeight / 2.0f);
}

void BM_BuildModeDragFrame(benchmark::State& state) {
  const bool drag = state.range(0) != 0;
  setUpOnce();
  DVMapLayer* map = bench_city::runCity();
  userInfo.mutable_user()->mutable_userproperty()->set_gold(1000000);
  userInfo.mutable_user()->mutable_userproperty()->set_rank(40);
  map->enterBuildMode();
  map->buildingSelected(801, -1);
  const engine::Point at = freeCellInWindow(map);
  map->ccTouchesBegan(touchAt(at));
  map->ccTouchesEnded(touchAt(at));
  map->ccTouchesBegan(touchAt(at));
  // One and two cells to the right of the start in turn: one cell a frame.
  int frame = 0;
  int moves = 0;
  engine::Point cell = map->selectedBuilding()->getGridPosition();
  for (auto _ : state) {
    if (drag) map->ccTouchesMoved(touchAt(at + engine::Point(frame % 2 == 0 ? griddiagonal : 2 * griddiagonal, 0)));
    director()->step(1.0f / 60);
    glFinish();
    ++frame;
    state.PauseTiming();
    if (map->selectedBuilding()->getGridPosition() != cell) ++moves;
    cell = map->selectedBuilding()->getGridPosition();
    state.ResumeTiming();
  }
  state.counters["cell moves per frame"] = frame > 0 ? static_cast<double>(moves) / frame : 0;
  map->ccTouchesEnded(touchAt(at));
  map->buildingCanceled();
  bench_city::endScene();
}

BENCHMARK(BM_LoadMapInfo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstLoad)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CityFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainSpritesFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildModeDragFrame)->Unit(benchmark::kMicrosecond)->ArgName("drag")->Arg(0)->Arg(1);

}  // namespace
