/*
 * Taps a button of the panel through the JVM at the place its sprite stands, then runs a set time
 * of frames; a separate preparation edits one number in the canned login reply. The taps need the
 * home screen, since the panel comes from the root layer, while the reply has to be changed before
 * the login asks for it. Both work on the run's shared context: its JNI environment for the
 * touches, its embedded server for the reply.
 */
#include "sim/PanelScreenSteps.h"

#include <jni.h>

#include <string>

#include "citymap/DVPanelLayer.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Director.h"
#include "host/engine/Sprite.h"
#include "host/server/FakeGameServer.h"
#include "sim/CannedReplies.h"
#include "sim/SimContext.h"
#include "sim/SimDriver.h"

namespace sim {

namespace {

bool touchNative(JNIEnv* env, const char* method, const engine::Point& view) {
  return touchInView(env, method, view.x, view.y);
}

// The view point (y down) of the middle of a panel sprite.
engine::Point viewPointOf(DVPanelLayer* panel, engine::Sprite* sprite) {
  const engine::Size size(sprite->getContentSize().width * sprite->getScaleX(),
                          sprite->getContentSize().height * sprite->getScaleY());
  const engine::Point local =
      sprite->getPosition() - sprite->getAnchorPointInPoints() + engine::Point(size.width / 2, size.height / 2);
  const engine::Point world = panel->convertToWorldSpace(local);
  // World y grows upward and view y downward: in a window 540 high, world y 40 becomes view y 500.
  return engine::Point(world.x, engine::Director::sharedDirector()->getWinSize().height - world.y);
}

// A tap on one of the panel's buttons, then frames for `seconds`.
StepResult tapButton(SimContext& context, engine::Sprite* (DVPanelLayer::*button)() const, const char* name,
                     float seconds) {
  DVPanelLayer* panel = DVRootLayer::getPanelLayer();
  engine::Sprite* sprite = panel ? (panel->*button)() : nullptr;
  if (!sprite || !sprite->isVisible()) return {StepOutcome::Failed, std::string("no ") + name + " button shown"};
  const engine::Point view = viewPointOf(panel, sprite);
  if (!touchNative(context.env, "nativeTouchesBegin", view)) {
    return {StepOutcome::Failed, "nativeTouchesBegin could not be called"};
  }
  // Finger down and finger up fall in different frames, so the core runs once with the button
  // held.
  renderFrame(kFrameTime);
  touchNative(context.env, "nativeTouchesEnd", view);
  // The added half rounds to the nearest frame, as the division may land just under a whole
  // number: 1.2 s gives 72, and the result reports 73 with the frame between down and up.
  const int frames = static_cast<int>(seconds / kFrameTime + 0.5f);
  renderFrames(frames);
  return {StepOutcome::Done, std::string("tap on the ") + name + " button at (" + std::to_string(int(view.x)) + ", " +
                                 std::to_string(int(view.y)) + "), " + std::to_string(frames + 1) + " frames"};
}

}  // namespace

StepResult expandToolBar(SimContext& context) {
  return tapButton(context, &DVPanelLayer::expandButton, "expand", 1.2f);
}

StepResult foldToolBar(SimContext& context) { return tapButton(context, &DVPanelLayer::foldButton, "fold", 0.7f); }

StepResult giftReadyAtLogin(SimContext& context) {
  if (!context.server) return {StepOutcome::NotAvailable, "another server answers the login"};
  // The number after "nextPickGiftLeftTime": becomes 0.
  std::string ready = cannedReply("userService", "getUserInfo");
  const std::string key = "\"nextPickGiftLeftTime\":";
  const size_t at = ready.find(key);
  if (at == std::string::npos) return {StepOutcome::Failed, "the canned account has no newcomer gift state"};
  const size_t first = ready.find_first_not_of(' ', at + key.size());
  const size_t end = ready.find_first_not_of("0123456789", first);
  // Without a digit after the key, end equals first, which also catches a minus sign or a quoted
  // value. With 3600 followed by a comma, the four digits are replaced and the comma stays.
  if (first == std::string::npos || end == first) {
    return {StepOutcome::Failed, "the newcomer gift state has no number of seconds"};
  }
  ready.replace(first, end - first, "0");
  context.server->setReply("userService", "getUserInfo", ready);
  return {StepOutcome::Done, "the login's reply has \"nextPickGiftLeftTime\": 0"};
}

StepResult giftFrames(SimContext&) {
  renderFrames(30);
  return {StepOutcome::Done, "30 frames of 1/60 s"};
}

}  // namespace sim
