#include "sim/BuildScreenSteps.h"

#include <cmath>
#include <limits>
#include <string>

#include "cities/DVBuildingSprite.h"
#include "citymap/DVGridLayer.h"
#include "citymap/DVGridMath.h"
#include "citymap/DVGridOccupancy.h"
#include "citymap/DVMapLayer.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Array.h"
#include "host/engine/Director.h"
#include "sim/MapTouches.h"
#include "sim/SimDriver.h"

namespace sim {

namespace {

constexpr int kDecorationKind = 875;
// Frames after each step, so the picture shows its outcome.
constexpr int kFramesPerStep = 3;

// One touch event of one finger at a window point, through the renderer's
// natives in view coordinates (y down), and the frame that delivers it.
bool touchAt(SimContext& context, const char* method, const engine::Point& point) {
  const bool ok = touchInView(context.env, method, point.x, static_cast<float>(context.frameHeight) - point.y);
  renderFrame(kFrameTime);
  return ok;
}

bool tapAt(SimContext& context, const engine::Point& point) {
  const bool down = touchAt(context, "nativeTouchesBegin", point);
  return touchAt(context, "nativeTouchesEnd", point) && down;
}

// The window's middle.
engine::Point middleOf(const SimContext& context) {
  return engine::Point(context.frameWidth / 2.0f, context.frameHeight / 2.0f);
}

// Whether a sprite already on the map would take a touch at a map point (the
// main city's picture reaches over cells it does not occupy).
bool claimedBySprite(const engine::Point& mapPoint) {
  for (engine::Object* object : *mapLayer->buildingSprites()) {
    auto* sprite = static_cast<DVBuildingSprite*>(object);
    if (sprite->isVisible() && sprite->isTouchInSprite(mapLayer->convertToWorldSpace(mapPoint))) return true;
  }
  return false;
}

// The window point (GL, y up) of the free cell nearest the window's middle
// whose neighbours are free too, so the new building stands in the open: the
// middle cell of a free 3 x 3 footprint that no sprite's touch area covers.
engine::Point freeCellNearTheMiddle(const SimContext& context, bool& found) {
  const engine::Point middle = middleOf(context);
  float best = std::numeric_limits<float>::max();
  engine::Point chosen;
  found = false;
  for (int row = 0; row < kGridMapRows; ++row) {
    for (int column = 0; column < kGridMapColumns; ++column) {
      const engine::Point corner(static_cast<float>(column), static_cast<float>(row));
      if (!canPutInGrid(engine::Size(3, 3), corner)) continue;
      const engine::Point cell = model2GridPoint(grid2ModelPoint(corner) + engine::Point(1, 1));
      const engine::Point centre = grid2MapPoint(cell) + engine::Point(griddiagonal / 2, 0);
      if (claimedBySprite(centre)) continue;
      const engine::Point seen = mapLayer->convertToWorldSpace(centre);
      const float distance = std::hypot(seen.x - middle.x, seen.y - middle.y);
      if (distance < best) {
        best = distance;
        chosen = seen;
        found = true;
      }
    }
  }
  return chosen;
}

// Where the first tap went; the second goes where the new building takes it.
engine::Point tappedPoint;

// The window point nearest `near` where the selected building takes a touch
// (its touch area is the upper part of its footprint, not the cell's middle).
bool pointOnSelected(const engine::Point& near, engine::Point& found) {
  DVBuildingSprite* selected = mapLayer->selectedBuilding();
  float best = std::numeric_limits<float>::max();
  for (int dy = -60; dy <= 60; dy += 2) {
    for (int dx = -60; dx <= 60; dx += 2) {
      const engine::Point candidate = near + engine::Point(static_cast<float>(dx), static_cast<float>(dy));
      const float distance = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
      if (distance < best && selected->isTouchInSprite(candidate)) {
        best = distance;
        found = candidate;
      }
    }
  }
  return best != std::numeric_limits<float>::max();
}

}  // namespace

StepResult enterBuildMode(SimContext& context) {
  if (!callShellStatic(context.env, "com/talmek/dorva/dorva", "enterBuildingModeNative", "()V", {})) {
    return {StepOutcome::NotAvailable, "the core has no enterBuildingModeNative yet"};
  }
  renderFrames(kFramesPerStep);
  if (!mapLayer || !mapLayer->isBuildMode()) return {StepOutcome::Failed, "the map is not in build mode"};
  return {StepOutcome::Done, "enterBuildingModeNative: build bar asked for, grid overlay shown"};
}

StepResult selectDecoration(SimContext& context) {
  if (!callShellStatic(context.env, "com/talmek/dorva/view/DorvaBuildView", "buildingSelectedNative", "(I)V",
                       {intValue(kDecorationKind)})) {
    return {StepOutcome::NotAvailable, "the core has no buildingSelectedNative yet"};
  }
  renderFrames(kFramesPerStep);
  if (!mapLayer->selectedBuilding()) return {StepOutcome::Failed, "no building selected"};
  return {StepOutcome::Done, "buildingSelectedNative(875): the new decoration waits hidden"};
}

StepResult panToGrid(SimContext& context) {
  // A finger from the middle, travelling as far as the grid's middle stands
  // from the window's, in steps; the map keeps within its pan bounds.
  const engine::Rect bounds = mapLayer->gridLayer()->gridBounds();
  const engine::Point gridMiddle = mapLayer->convertToWorldSpace(
      engine::Point(bounds.origin.x + bounds.size.width / 2, bounds.origin.y + bounds.size.height / 2));
  const engine::Point from = middleOf(context);
  const engine::Point travel = from - gridMiddle;
  constexpr int kSteps = 12;
  bool ok = touchAt(context, "nativeTouchesBegin", from);
  for (int i = 1; i <= kSteps; ++i) {
    const float f = static_cast<float>(i) / kSteps;
    ok = touchAt(context, "nativeTouchesMove", from + engine::Point(travel.x * f, travel.y * f)) && ok;
  }
  ok = touchAt(context, "nativeTouchesEnd", from + travel) && ok;
  if (!ok) return {StepOutcome::Failed, "the touch natives could not be called"};
  renderFrames(kFramesPerStep);
  return {StepOutcome::Done, "a drag of " + pointText(travel) + " brings the grid into the window"};
}

StepResult tapFreeCell(SimContext& context) {
  bool found = false;
  tappedPoint = freeCellNearTheMiddle(context, found);
  if (!found) return {StepOutcome::Failed, "no free cell on the grid"};
  if (!tapAt(context, tappedPoint)) return {StepOutcome::Failed, "the touch natives could not be called"};
  renderFrames(kFramesPerStep);
  const DVBuildingSprite* building = mapLayer->selectedBuilding();
  if (!building || !building->isVisible()) return {StepOutcome::Failed, "the new building is not shown"};
  const engine::Point firstTap = tappedPoint;
  if (!pointOnSelected(firstTap, tappedPoint)) return {StepOutcome::Failed, "the new building takes no touch"};
  return {StepOutcome::Done, "tap at " + pointText(firstTap) + ": the decoration shows half transparent there"};
}

StepResult tapNewBuilding(SimContext& context) {
  if (!tapAt(context, tappedPoint)) return {StepOutcome::Failed, "the touch natives could not be called"};
  renderFrames(kFramesPerStep);
  return {StepOutcome::Done, "second tap at " + pointText(tappedPoint) + ": the shell is asked to confirm"};
}

}  // namespace sim
