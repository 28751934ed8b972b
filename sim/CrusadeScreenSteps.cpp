/*
 * Brings up the crusade map through the shell's Java entrance and then presses a finger on one of
 * its cities. Both steps watch the global taoFa, which stays null until the map exists, so the
 * entrance has to run before the hold. Success is judged by what the map shows afterwards.
 */
#include "sim/CrusadeScreenSteps.h"

#include <string>

#include "host/engine/Director.h"
#include "host/engine/Sprite.h"
#include "sim/SimDriver.h"
#include "worldmaps/DVTaofaMapLayer.h"

namespace sim {

namespace {

constexpr double kReplySeconds = 10;
constexpr int kHeldCity = 3;
// Past the long press of 0.8 s, within the tip's 2.5 s.
constexpr int kHoldFrames = 54;
// The cities the canned enemies guard.
constexpr int kGuarded[] = {1, 2, 3, 12};

// Polled while frames run, so it must bear a map that is not there yet; one missing figure keeps
// the wait going.
bool figuresStand() {
  if (!taoFa) return false;
  for (int id : kGuarded) {
    if (!taoFa->figure(id)) return false;
  }
  return true;
}

StepResult failed(const std::string& what) { return {StepOutcome::Failed, what}; }

}  // namespace

StepResult enterCrusade(SimContext& context) {
  if (!callShellStatic(context.env, "com/talmek/dorva/view/MyMilitaryPlanView", "showBattlefield", "(I)V",
                       {intValue(0)})) {
    return {StepOutcome::NotAvailable, "MyMilitaryPlanView.showBattlefield is not exported"};
  }
  const int frames = renderUntil(figuresStand, kReplySeconds);
  if (frames < 0) return failed("the crusade and its four figures never stood");
  renderFrames(10);
  return {StepOutcome::Done, "showBattlefield(0): progress " + std::to_string(taoFa->progress()) + ", provisions " +
                                 std::to_string(taoFa->provisions()) + ", four figures after " +
                                 std::to_string(frames) + " frames"};
}

StepResult holdCrusadeCity(SimContext& context) {
  engine::Sprite* city = taoFa ? taoFa->city(kHeldCity) : nullptr;
  if (!city) return failed("no city 3 on the crusade map");
  // A position is relative to the parent node, so the parent converts it. View y runs downward: in
  // a window 640 high, world y 200 becomes 440.
  const engine::Point at = city->getParent()->convertToWorldSpace(city->getPosition());
  const float viewY = engine::Director::sharedDirector()->getWinSize().height - at.y;
  if (!touchInView(context.env, "nativeTouchesBegin", at.x, viewY)) {
    return failed("the renderer's touch natives are missing");
  }
  // No touch end follows: the finger is still down when the step returns, with the tip showing.
  renderFrames(kHoldFrames);
  if (!taoFa->tip()) return failed("the long press on city 3 showed no tip");
  return {StepOutcome::Done, "held 0.9 s on city 3 (" + taoFa->cityName(kHeldCity) + "): its tip shows"};
}

}  // namespace sim
