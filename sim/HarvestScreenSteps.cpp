#include "sim/HarvestScreenSteps.h"

#include <string>

#include "cities/DVALLGainSprite.h"
#include "cities/DVBuildingSprite.h"
#include "citymap/DVMapLayer.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Array.h"
#include "host/engine/Director.h"
#include "sim/SimDriver.h"

namespace sim {

namespace {

constexpr float kDragRight = 400;
constexpr double kReplySeconds = 10;
// Half a second of frames: the yields rise from their buildings.
constexpr int kYieldFrames = 30;

// The output buildings of the shown city that show the yield of a one-key
// harvest.
int buildingsShowingTheirYield(DVMapLayer* map) {
  int count = 0;
  for (engine::Object* object : *map->buildingSprites()) {
    auto* sprite = static_cast<DVBuildingSprite*>(object);
    auto* effect = dynamic_cast<DVALLGainSprite*>(sprite->getChildByTag(DVBuildingSprite::kGainTag));
    count += DVBuildingSprite::isOutputKind(sprite->getItemXmlId()) && effect && effect->isFast() ? 1 : 0;
  }
  return count;
}

}  // namespace

StepResult dragToTheOutputBuildings(SimContext& context) {
  const engine::Size window = engine::Director::sharedDirector()->getWinSize();
  if (!dragInView(context.env, window.width / 2 - kDragRight / 2, window.height / 2, kDragRight, 0)) {
    return {StepOutcome::Failed, "the touch natives could not be called"};
  }
  return {StepOutcome::Done, "a drag of " + std::to_string(int(kDragRight)) + " points to the right"};
}

StepResult harvestAll(SimContext& context) {
  DVMapLayer* map = DVRootLayer::getMapLayer();
  if (!map) return {StepOutcome::Failed, "no home screen"};
  if (!callShellStatic(context.env, "com/talmek/dorva/dorva", "fastFind", "()V", {})) {
    return {StepOutcome::NotAvailable, "the core has no fastFind native yet"};
  }
  // The native hands its work to the rendering thread; the reply then comes
  // from the worker thread in its own time.
  const int frames = renderUntil([map] { return buildingsShowingTheirYield(map) > 0; }, kReplySeconds);
  const int shown = buildingsShowingTheirYield(map);
  if (frames < 0) return {StepOutcome::Failed, "the harvest reply put no yield on a building"};
  renderFrames(kYieldFrames);
  return {StepOutcome::Done, "fastFind: the yields of " + std::to_string(shown) + " output buildings after " +
                                 std::to_string(frames) + " frames, then " + std::to_string(kYieldFrames) +
                                 " of 1/60 s"};
}

}  // namespace sim
