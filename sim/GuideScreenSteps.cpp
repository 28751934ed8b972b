#include "sim/GuideScreenSteps.h"

#include <jni.h>

#include <string>

#include "cities/DVBuildingSprite.h"
#include "cities/DVMainCitySprite.h"
#include "citymap/DVMapLayer.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Director.h"
#include "sim/SimDriver.h"

namespace sim {

namespace {

constexpr float kDragLeft = 100;
constexpr float kDragDown = 180;
// The guide's steps the shell hands over: building 2 and the main city.
constexpr jint kSteps[] = {10, 11};
constexpr int kArrowFrames = 24;

}  // namespace

StepResult dragToTheFirstBuilding(SimContext& context) {
  const engine::Size window = engine::Director::sharedDirector()->getWinSize();
  // View points run downward: the finger moves to the left and down.
  if (!dragInView(context.env, window.width / 2 + kDragLeft / 2, window.height / 2 - kDragDown / 2, -kDragLeft,
                  kDragDown)) {
    return {StepOutcome::Failed, "the touch natives could not be called"};
  }
  return {StepOutcome::Done, "a drag of " + std::to_string(int(kDragLeft)) + " points to the left and " +
                                 std::to_string(int(kDragDown)) + " down"};
}

StepResult showGuideSteps(SimContext& context) {
  JNIEnv* env = context.env;
  const jsize count = sizeof kSteps / sizeof kSteps[0];
  jintArray steps = env->NewIntArray(count);
  env->SetIntArrayRegion(steps, 0, count, kSteps);
  const bool ok = callShellStatic(env, "com/talmek/dorva/dorva", "showNewGuide", "([I)V", {objectValue(steps)});
  env->DeleteLocalRef(steps);
  if (!ok) return {StepOutcome::NotAvailable, "the core has no showNewGuide native yet"};
  // The native hands the steps to the rendering thread: the next frame puts the arrows up.
  renderFrames(kArrowFrames);
  DVMapLayer* map = DVRootLayer::getMapLayer();
  DVBuildingSprite* building = map ? map->firstSpriteInDrawingOrder(2, 804) : nullptr;
  if (!building || !building->getChildByTag(DVBuildingSprite::kGuideArrowTag)) {
    return {StepOutcome::Failed, "no guide arrow on building 2"};
  }
  if (!g_DVMainCityTarget || !g_DVMainCityTarget->getChildByTag(DVMainCitySprite::kGuideArrowTag)) {
    return {StepOutcome::Failed, "no guide arrow on the main city"};
  }
  return {StepOutcome::Done, "showNewGuide [10, 11]: the arrows on building 2 (804) and on the main city, " +
                                 std::to_string(kArrowFrames) + " frames of 1/60 s"};
}

}  // namespace sim
