/*
 * Plays the war room and the arena as a player would: shell natives open a screen, frames are
 * rendered until its figures stand, and touches go in through the renderer's natives. The steps of
 * a screen share its global layer pointer, so chooseWarLevel has to run before holdOwnStronghold,
 * and enterArena before tapTroopOrder. answerFightLimit comes last, because it takes its handle
 * from the recorded dialog call.
 */
#include "sim/WorldMapSteps.h"

#include <string>

#include "host/engine/Director.h"
#include "host/engine/LabelTTF.h"
#include "host/shell/JvmHost.h"
#include "sim/SimDriver.h"
#include "worldmaps/DVArenaMapLayer.h"
#include "worldmaps/DVArenaScene.h"
#include "worldmaps/DVWarMapLayer.h"
#include "worldmaps/DVWarScene.h"

namespace sim {

namespace {

constexpr double kReplySeconds = 10;
constexpr int kFigures = 5;

// One finger's touch at a window point (y up), in the view's coordinates.
bool touch(JNIEnv* env, const char* phase, float x, float y) {
  // Window points count y from the bottom, the view from the top: in a window 640 high, y 190
  // becomes 450.
  const float viewY = engine::Director::sharedDirector()->getWinSize().height - y;
  return touchInView(env, (std::string("nativeTouches") + phase).c_str(), x, viewY);
}

StepResult failed(const std::string& what) { return {StepOutcome::Failed, what}; }

}  // namespace

StepResult chooseWarLevel(SimContext& context) {
  if (!callShellStatic(context.env, "com/talmek/dorva/adapter/ListViewAdapter", "passLeve", "(I)V", {intValue(3)})) {
    return {StepOutcome::NotAvailable, "ListViewAdapter.passLeve is not exported"};
  }
  // The layer pointer is tested before the count because the condition may run before the layer
  // exists; a negative result means the time ran out.
  const int frames =
      renderUntil([] { return warMapLayer && warMapLayer->figureCount() == kFigures; }, kReplySeconds);
  if (frames < 0) return failed("the war room's figures never stood");
  renderFrames(10);
  return {StepOutcome::Done, "passLeve(3): the room and its five figures after " + std::to_string(frames) + " frames"};
}

StepResult holdOwnStronghold(SimContext& context) {
  if (!warMapLayer) return failed("no war room");
  const engine::Point at = warMapLayer->stronghold(2)->getPosition();
  if (!touch(context.env, "Begin", at.x, at.y)) return failed("the renderer's touch natives are missing");
  renderFrames(36);
  touch(context.env, "End", at.x, at.y);
  renderFrames(2);
  // The tip is looked up after the lift, and a missing tip changes only the text, not the outcome.
  return {StepOutcome::Done, warMapLayer->tip() ? "held 0.6 s on stronghold 2: the tip shows"
                                                : "held 0.6 s on stronghold 2: no tip"};
}

StepResult enterArena(SimContext& context) {
  if (!callShellStatic(context.env, "com/talmek/dorva/view/ArenaEntranceView", "showLeiTaiLayerNative", "()V", {})) {
    return {StepOutcome::NotAvailable, "ArenaEntranceView.showLeiTaiLayerNative is not exported"};
  }
  const int frames = renderUntil(
      [] {
        // The score label reads "---" until a score replaces it, so the figures alone are not
        // enough.
        return arenaMapLayer && arenaMapLayer->figureCount() == kFigures &&
               arenaMapLayer->scoreLabel()->getString() != "---";
      },
      kReplySeconds);
  if (frames < 0) return failed("the arena's figures or score never stood");
  renderFrames(10);
  return {StepOutcome::Done, "the arena, its figures and the week's score after " + std::to_string(frames) + " frames"};
}

StepResult tapTroopOrder(SimContext& context) {
  if (!arenaMapLayer) return failed("no arena");
  const engine::Point at = arenaMapLayer->buttonByTag(kTroopOrderButtonTag)->getPosition();
  touch(context.env, "Begin", at.x, at.y);
  renderFrames(2);
  touch(context.env, "End", at.x, at.y);
  renderFrames(2);
  return {StepOutcome::Done, "a tap on the troop-order button"};
}

StepResult answerFightLimit(SimContext& context) {
  // The handle is the last argument of the shell's dialog call.
  std::string args;
  for (const shell_host::ShellCall& call : shell_host::recordedCalls()) {
    // Each match overwrites the one before, so the last recorded dialog call supplies the handle.
    if (call.method == "DiaoJunTreasureDialog") args = call.args;
  }
  if (args.empty()) return failed("the shell's troop-order dialog was not asked");
  // For args ending in ", 7" stoi skips the space and gives 7. With a single argument rfind
  // returns npos, npos + 1 wraps to 0, and the whole text is parsed.
  const int handle = std::stoi(args.substr(args.rfind(',') + 1));
  callShellStatic(context.env, "com/talmek/dorva/panel/TreasureDialog", "setFightLimitNative", "(II)V",
                  {intValue(handle), intValue(4)});
  renderFrames(4);
  return {StepOutcome::Done, "setFightLimitNative(" + std::to_string(handle) + ", 4)"};
}

}  // namespace sim
