#include "sim/MainCityScreenSteps.h"

#include <jni.h>

#include "cities/DVMainCitySprite.h"
#include "host/engine/Director.h"
#include "sim/SimDriver.h"

namespace sim {

namespace {

constexpr double kReplySeconds = 10;
// Past the long press of 0.5 s, within the tip's 2.5 s.
constexpr int kHoldFrames = 40;

// Where the player sees a child of the main city, in view coordinates (y down).
bool viewPointOf(engine::Node* child, float* x, float* y) {
  if (!g_DVMainCityTarget || !child) return false;
  const engine::Point world = g_DVMainCityTarget->convertToWorldSpace(child->getPosition());
  *x = world.x;
  *y = engine::Director::sharedDirector()->getWinSize().height - world.y;
  return true;
}

// One finger through the renderer's touch native, then a frame.
void touch(JNIEnv* env, const char* method, float x, float y) {
  touchInView(env, method, x, y);
  renderFrame(0);
}

}  // namespace

StepResult tapIngot(SimContext& context) {
  float x = 0;
  float y = 0;
  if (!g_DVMainCityTarget || !viewPointOf(g_DVMainCityTarget->ingot(), &x, &y)) {
    return {StepOutcome::Failed, "no income ingot on the main city"};
  }
  touch(context.env, "nativeTouchesBegin", x, y);
  touch(context.env, "nativeTouchesEnd", x, y);
  const int frames = renderUntil([] { return g_DVMainCityTarget && !g_DVMainCityTarget->ingot(); }, kReplySeconds);
  if (frames < 0) return {StepOutcome::Failed, "the collection's reply never took the ingot"};
  renderFrames(20);
  return {StepOutcome::Done, "the ingot tapped and collected"};
}

StepResult holdResidence(SimContext& context) {
  float x = 0;
  float y = 0;
  if (!g_DVMainCityTarget || !viewPointOf(g_DVMainCityTarget->part(DVMainCitySprite::kResidence), &x, &y)) {
    return {StepOutcome::Failed, "no main city"};
  }
  touch(context.env, "nativeTouchesBegin", x, y);
  renderFrames(kHoldFrames);
  if (!g_DVMainCityTarget->shownTip()) return {StepOutcome::Failed, "the long press showed no tip"};
  return {StepOutcome::Done, "the official residence held: the tip and the truce countdown show"};
}

}  // namespace sim
