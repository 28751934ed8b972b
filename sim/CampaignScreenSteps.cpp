/*
 * Drives the campaign map as a player would: a shell native opens it, then touch events in view
 * coordinates drag it or hold a city. The steps share the global zhengzhan, so enterCampaign has
 * to succeed before the other two can do anything. Frames are rendered between events so that the
 * map gets to act on them.
 */
#include "sim/CampaignScreenSteps.h"

#include <string>

#include "host/engine/Director.h"
#include "host/engine/Sprite.h"
#include "sim/SimDriver.h"
#include "worldmaps/CityInfo.h"
#include "worldmaps/DVZhengZhanLayer.h"
#include "worldmaps/DVZhengZhanScene.h"

namespace sim {

namespace {

constexpr double kReplySeconds = 10;
// One of the ids figuresStand waits for, so this city exists once enterCampaign is done.
constexpr int kHeldCity = 3;
// Past the long press of 0.8 s, within the tip's 2.5 s.
constexpr int kHoldFrames = 54;
// The drag: 40 points to the left along a row of the view without towns.
constexpr float kDragStartX = 600;
constexpr float kDragViewY = 500;
constexpr float kDrag = 40;

// The condition renderUntil polls: the layer exists, is flagged as in the stack, and cities 1 to 3
// each have a figure.
bool figuresStand() {
  if (!zhengzhan || !isZhengZhanInStack) return false;
  for (int id = 1; id <= 3; ++id) {
    const CityInfo* city = zhengzhan->cityWithId(id);
    if (!city || !city->figure) return false;
  }
  return true;
}

StepResult failed(const std::string& what) { return {StepOutcome::Failed, what}; }

}  // namespace

StepResult enterCampaign(SimContext& context) {
  if (!callShellStatic(context.env, "com/talmek/dorva/view/MyMilitaryPlanView", "showZhengZhanLayerNative", "()V",
                       {})) {
    return {StepOutcome::NotAvailable, "MyMilitaryPlanView.showZhengZhanLayerNative is not exported"};
  }
  const int frames = renderUntil(figuresStand, kReplySeconds);
  // A negative count means the time ran out before figuresStand held.
  if (frames < 0) return failed("the campaign and its figures never stood");
  renderFrames(10);
  return {StepOutcome::Done, "showZhengZhanLayerNative(): chapter " + std::to_string(zhengzhan->getChater()) +
                                 " and its figures after " + std::to_string(frames) + " frames"};
}

StepResult dragCampaignLeft(SimContext& context) {
  if (!zhengzhan) return failed("no campaign map");
  const float startX = zhengzhan->getPosition().x;
  // From an empty spot low on the map, in steps of 20 points.
  const float y = kDragViewY;
  if (!touchInView(context.env, "nativeTouchesBegin", kDragStartX, y)) {
    return failed("the renderer's touch natives are missing");
  }
  renderFrame(kFrameTime);
  // With a start of 600 and a drag of 40 this sends moves at 580 and 560, so the finger lifts
  // where the last move left it.
  for (float x = kDragStartX - 20; x >= kDragStartX - kDrag; x -= 20) {
    touchInView(context.env, "nativeTouchesMove", x, y);
    renderFrame(kFrameTime);
  }
  touchInView(context.env, "nativeTouchesEnd", kDragStartX - kDrag, y);
  renderFrames(2);
  // The difference is signed, so a map that went left reports a negative number; the cast drops
  // any fraction.
  return {StepOutcome::Done, "the map dragged by " + std::to_string(static_cast<int>(zhengzhan->getPosition().x - startX)) +
                                 " points"};
}

StepResult holdCampaignCity(SimContext& context) {
  const CityInfo* city = zhengzhan ? zhengzhan->cityWithId(kHeldCity) : nullptr;
  if (!city || !city->town) return failed("no city 3 on the campaign map");
  const engine::Point at = zhengzhan->convertToWorldSpace(city->town->getPosition());
  // World points have y up, while the touch natives take y down: in a window 640 high, a town at
  // 200 is touched at 440.
  const float viewY = engine::Director::sharedDirector()->getWinSize().height - at.y;
  if (!touchInView(context.env, "nativeTouchesBegin", at.x, viewY)) {
    return failed("the renderer's touch natives are missing");
  }
  // 54 frames of 1/60 s make 0.9 s. No end event follows, so the finger is still down when the
  // step returns and the tip can be pictured.
  renderFrames(kHoldFrames);
  if (!zhengzhan->tip()) return failed("the long press on city 3 showed no tip");
  return {StepOutcome::Done, "held 0.9 s on city 3: its tip shows"};
}

}  // namespace sim
