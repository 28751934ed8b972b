// The battle sprites on the generated assets, pictures and lists cached:
//  (a) the crusade map's 21 rebel cities each showing its enemy's figure: 21
//      figures built in one frame, against the same number of plain sprites
//      (29 a figure) made from the same cached pictures;
//  (b) one replay frame of these sprites alone: 2 battle figures attacking
//      with their effect frames and 8 groups of 9 walking soldiers, stepped
//      and drawn into the 960x540 pbuffer, against the empty frame.
// The goals: (a) under 8 ms (half a 60 Hz frame), (b) under 1 ms of CPU on
// the rendering thread (the CPU column; the time column adds Mesa's
// rasterizer threads, waited for with glFinish). The frame is also measured
// without a GL view, which leaves the actions and the layouts alone.
#include <benchmark/benchmark.h>
#include <GLES/gl.h>

#include <vector>

#include "battle/DVSoldierSprite.h"
#include "bench/BenchWindow.h"
#include "citymap/DVDataDictionaries.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Engine.h"
#include "model/dorvamodel.pb.h"
#include "officers/DVOfficerPose.h"
#include "officers/DVOfficerSprite.h"
#include "officers/OfficerAnimate.h"
#include "platform/services/DVPlistFileCache.h"

using namespace engine;

namespace {

using bench_window::kHeight;
using bench_window::kWidth;
constexpr int kCities = 21;
constexpr int kGroups = 8;

// Enemies of several kinds, wearing what the generated tables hold.
std::vector<dorva_model::Officer> enemies() {
  const int kinds[] = {501, 101, 5, 107, 12, 104, 999};
  const int equipment[][4] = {{2300, 2100, 2000, 2200}, {2301, 2101, 2001, 2201}, {2300, 2102, 2001, 2202}};
  std::vector<dorva_model::Officer> officers;
  for (int i = 0; i < kCities; ++i) {
    dorva_model::Officer officer;
    officer.set_xmlid(kinds[i % 7]);
    for (int id : equipment[i % 3]) {
      dorva_model::Equip* equip = officer.add_equiplist();
      equip->set_xmlid(id);
      equip->set_level(i % 6);
    }
    officers.push_back(officer);
  }
  return officers;
}

// The window with a current context, the assets as the resource root, the officer table.
void setUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  bench_window::open(DORVA_ASSETS_DIR "/");
  isHighScreen = true;
  intVersion = 48;
  mulResolution = 1;
  setOfficerDictionary(DVPlistFileCache::sharedPlistFileCache()->dictionaryFromPlistFile("officerdata.plist"));
  SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("battle/SoldierAnim.plist");
  SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("battle/effect/Effect_Attack.plist");
}

Scene* runScene() {
  Scene* scene = Scene::node();
  Director::sharedDirector()->runWithScene(scene);
  Director::sharedDirector()->step(0);
  return scene;
}

void endScene() {
  Director::sharedDirector()->end();
  Director::sharedDirector()->step(0);
}

void BM_BuildCrusadeFigures(benchmark::State& state) {
  setUpOnce();
  Scene* scene = runScene();
  const std::vector<dorva_model::Officer> officers = enemies();
  // once, so that every picture and list is cached
  for (const dorva_model::Officer& officer : officers) DVOfficerSprite::create(officer, false);
  AutoreleasePool::sharedPool()->drain();
  for (auto _ : state) {
    Layer* map = Layer::node();
    for (int i = 0; i < kCities; ++i) {
      DVOfficerSprite* figure = DVOfficerSprite::create(officers[static_cast<size_t>(i)], false);
      figure->setScale(0.5f);
      figure->setPosition(Point(static_cast<float>(40 + 44 * i), static_cast<float>(100 + 15 * (i % 5))));
      map->addChild(figure);
    }
    scene->addChild(map);
    state.PauseTiming();
    scene->removeChild(map, true);
    AutoreleasePool::sharedPool()->drain();
    state.ResumeTiming();
  }
  endScene();
}

// The same number of sprites as the 21 figures' parts, from the same cached pictures.
void BM_BuildPlainSprites(benchmark::State& state) {
  setUpOnce();
  Scene* scene = runScene();
  DVOfficerSprite* sample = DVOfficerSprite::create(enemies()[1], false);
  std::vector<std::string> files;
  for (Node* child : sample->getChildren()) {
    const std::string file = static_cast<Sprite*>(child)->getTextureFileName();
    if (!file.empty()) files.push_back(file);
  }
  for (auto _ : state) {
    Layer* map = Layer::node();
    for (int i = 0; i < kCities * kOfficerPartCount; ++i) {
      Sprite* sprite = Sprite::spriteWithFile(files[static_cast<size_t>(i) % files.size()]);
      sprite->setPosition(Point(static_cast<float>(i % kWidth), 100));
      map->addChild(sprite);
    }
    scene->addChild(map);
    state.PauseTiming();
    scene->removeChild(map, true);
    AutoreleasePool::sharedPool()->drain();
    state.ResumeTiming();
  }
  endScene();
}

// Two battle figures attacking for ever with their effects, eight groups of nine walking.
Scene* replayScene(std::vector<DVSoldierSprite*>* groups) {
  Scene* scene = runScene();
  const std::vector<dorva_model::Officer> officers = enemies();
  Array* attack = DVPlistFileCache::sharedPlistFileCache()->arrayFromPlistFile("officeranim/attack.plist");
  for (int side = 0; side < 2; ++side) {
    DVOfficerSprite* figure = DVOfficerSprite::create(officers[static_cast<size_t>(side)], true);
    figure->setPosition(Point(side ? 700.0f : 260.0f, 200));
    figure->setFlipX(side == 1);
    figure->runAction(RepeatForever::create(
        OfficerAnimate::create(static_cast<float>(poseCount(attack)) / 17, 39, true, attack, false)));
    scene->addChild(figure);
  }
  for (int i = 0; i < kGroups; ++i) {
    DVSoldierSprite* group = DVSoldierSprite::create(static_cast<DVSoldierType>(i % 6), 100000);
    group->setFlipX(i >= 4);
    scene->addChild(group);
    groups->push_back(group);
  }
  return scene;
}

// Groups whose walk ended start again from their places.
void keepWalking(const std::vector<DVSoldierSprite*>& groups) {
  for (size_t i = 0; i < groups.size(); ++i) {
    DVSoldierSprite* group = groups[i];
    if (group->numberOfRunningActions() > 0) continue;
    group->setPosition(Point(i < 4 ? 120.0f : 840.0f, static_cast<float>(60 + 110 * (i % 4))));
    group->runMoveAction();
  }
}

void BM_ReplayFrame(benchmark::State& state) {
  setUpOnce();
  std::vector<DVSoldierSprite*> groups;
  replayScene(&groups);
  Director* director = Director::sharedDirector();
  for (auto _ : state) {
    keepWalking(groups);
    director->step(1.0f / 60);
    glFinish();
  }
  endScene();
}

// The same frame without a GL view: the actions and the layouts alone.
void BM_ReplayFrameUpdateOnly(benchmark::State& state) {
  setUpOnce();
  std::vector<DVSoldierSprite*> groups;
  replayScene(&groups);
  Director* director = Director::sharedDirector();
  GLView* view = director->getOpenGLView();
  director->setOpenGLView(nullptr);
  for (auto _ : state) {
    keepWalking(groups);
    director->step(1.0f / 60);
  }
  director->setOpenGLView(view);
  endScene();
}

void BM_EmptyFrame(benchmark::State& state) {
  setUpOnce();
  runScene();
  Director* director = Director::sharedDirector();
  for (auto _ : state) {
    director->step(1.0f / 60);
    glFinish();
  }
  endScene();
}

BENCHMARK(BM_BuildCrusadeFigures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildPlainSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplayFrameUpdateOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
