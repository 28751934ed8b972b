// A replay of the battle report the shell hands over: an accepted report is
// played headless in coarse frames until its result screen opens, which must
// happen; afterwards the scene leaves and nothing of the replay is left in
// the three globals.
#include <cstdlib>

#include "battle/DVBattleGlobals.h"
#include "battle/DVBattleLayer.h"
#include "citymap/DVRootLayer.h"
#include "fuzz/FuzzSupport.h"
#include "host/engine/Engine.h"

namespace {

constexpr float kStep = 0.25f;
constexpr int kMaxSteps = 200000;

engine::Director* director() { return engine::Director::sharedDirector(); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  dorva_fuzz::startFuzzTarget();
  engine::FileUtils::setResourcePath(DORVA_ASSETS_DIR "/");
  intVersion = 48;
  mulResolution = 1.0f;
  director()->setWinSize(engine::Size(960, 540));
  director()->runWithScene(engine::Scene::node());
  director()->step(0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::Scene* replay = DVBattleLayer::scene(text, 0);
  if (!replay) {
    if (battleLayer || battleFieldLayer || battleInfoLayer) std::abort();
    return 0;
  }
  DVBattleLayer* layer = battleLayer;
  director()->pushScene(replay);
  int steps = 0;
  while (!layer->resultShown() && steps++ < kMaxSteps) director()->step(kStep);
  if (!layer->resultShown()) std::abort();
  director()->popScene();
  director()->step(kStep);
  engine::AutoreleasePool::sharedPool()->drain();
  if (battleLayer || battleFieldLayer || battleInfoLayer) std::abort();
  return 0;
}
