// What the build-mode tests share: the canned city after a login through the
// real JVM, the stand-in shell and the fake server, and a finger on the map
// (touch sets in view points, as the renderer's natives hand them over).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/DVBuildingSprite.h"
#include "citymap/DVMapLayer.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Geometry.h"
#include "tests/requests/RequestCenterFixture.h"

namespace build_test {

class BuildModeTest : public request_test::RequestCenterTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  static DVMapLayer* map() { return mapLayer; }
  // The sprite of that item id, or of that kind (the cities' kinds are -100,
  // -50 and -25); null when the map has none.
  static DVBuildingSprite* spriteWithId(int itemId);
  static DVBuildingSprite* spriteOfKind(int kind);
  // The screen (GL) point of a cell's centre, and of a sprite's cell.
  static engine::Point cellPoint(const engine::Point& cell);
  static engine::Point pointOf(const DVBuildingSprite* sprite) { return cellPoint(sprite->getGridPosition()); }
  // The first cell, row by row, where a footprint of that size fits.
  static engine::Point freeCell(const engine::Size& size);

  // A finger that goes down and up at a screen point, or travels from one
  // point to another in steps.
  static void tap(const engine::Point& point);
  static void drag(const engine::Point& from, const engine::Point& to, int steps = 1);
  static void touchDown(const engine::Point& point);
  static void touchMove(const engine::Point& point);
  static void touchUp(const engine::Point& point);

  // The shell's dialogs and messages so far, with their arguments.
  static std::vector<std::string> dialogs();
  // The answer of a dialog through the shell's natives.
  void answer(bool ok, int type);
  // Runs frames until the replies of `count` more requests came in.
  void waitForReplies(size_t closesBefore, size_t count = 1) { pumpUntilIndicatorCloses(closesBefore, count); }

  // Build mode with a new building of that kind placed, visible, on the
  // first free cell.
  DVBuildingSprite* showNewBuilding(int kind);
  // Move mode with that sprite picked.
  void pick(DVBuildingSprite* sprite);

  // The bodies of the server's requests to that method.
  std::vector<std::string> bodiesOf(const std::string& method) const;
  // The p1 of a decorate body (after the player's id).
  static std::string placementOf(const std::string& body);
};

}  // namespace build_test
