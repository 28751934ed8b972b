/*
 * Prepares the shell's answer about asset size and opens the auxiliary city's menu by touch. The
 * tap works on the global mapLayer, which must already exist, and goes through the same touch
 * natives as a real finger: drag, find a free point, press, release, then look for the menu.
 */
#include "sim/HomeScreenSteps.h"

#include <string>

#include "cities/DVAuxiliaryCitySprite.h"
#include "citymap/DVMapLayer.h"
#include "citymap/DVMenu.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Array.h"
#include "host/engine/Director.h"
#include "host/shell/JvmHost.h"
#include "sim/MapTouches.h"
#include "sim/SimDriver.h"

namespace sim {

namespace {

// Half a second of frames: past the menu's 0.3 s fly-out.
constexpr int kMenuFrames = 30;

}  // namespace

StepResult smallAssetClass(SimContext&) {
  shell_host::setAnswer("getSCKARDPath", "32");
  return {StepOutcome::Done, "the shell's getSCKARDPath answers 32"};
}

StepResult tapAuxiliaryCity(SimContext& context) {
  DVBuildingSprite* city = nullptr;
  // The first auxiliary city in the map's list is kept; later ones leave it unchanged.
  for (engine::Object* object : *mapLayer->buildingSprites()) {
    if (auto* auxiliary = dynamic_cast<DVAuxiliaryCitySprite*>(object)) city = city ? city : auxiliary;
  }
  if (!city) return {StepOutcome::Failed, "no auxiliary city on the map"};
  // The player first drags the map so that the city comes towards the window's middle.
  dragMap(context, travelToMiddle(windowMiddleOf(city)));

  const engine::Size window = engine::Director::sharedDirector()->getWinSize();
  engine::Point point;
  // Searched only after the drag, because the pan moves the city in the window and a point found
  // earlier would no longer lie on it.
  if (!pointTakenBy(city, point)) return {StepOutcome::Failed, "no point of the window reaches the auxiliary city"};
  const float viewY = window.height - point.y;
  if (!touchInView(context.env, "nativeTouchesBegin", point.x, viewY)) {
    return {StepOutcome::Failed, "nativeTouchesBegin could not be called"};
  }
  renderFrame(kFrameTime);
  touchInView(context.env, "nativeTouchesEnd", point.x, viewY);
  // 30 frames of 1/60 s make 0.5 s.
  renderFrames(kMenuFrames);
  if (!mapLayer->menu()) return {StepOutcome::Failed, "the tap opened no menu"};
  return {StepOutcome::Done, "tap at (" + std::to_string(static_cast<int>(point.x)) + ", " +
                                 std::to_string(static_cast<int>(viewY)) + "): the auxiliary city's menu is out"};
}

}  // namespace sim
