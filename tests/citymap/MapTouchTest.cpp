// The map under the player's finger outside build mode: taps and pans as
// sequences of touch sets, and the pan bounds of each screen class.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/engine/Set.h"
#include "host/engine/Touch.h"
#include "tests/citymap/MapTestSupport.h"

namespace {

using map_test::MapTest;

// One touch event of a sequence: which phase, and the fingers' view points.
enum class Phase { Began, Moved, Ended, Cancelled };
struct Event {
  Phase phase;
  std::vector<engine::Point> fingers;
};

engine::Set* touchSet(const std::vector<engine::Point>& fingers) {
  engine::Set* touches = engine::Set::create();
  for (std::size_t i = 0; i < fingers.size(); ++i) {
    touches->addObject(engine::Touch::create(static_cast<int>(i), fingers[i]));
  }
  return touches;
}

void play(DVMapLayer* map, const std::vector<Event>& events) {
  for (const Event& event : events) {
    engine::Set* touches = touchSet(event.fingers);
    switch (event.phase) {
      case Phase::Began: map->ccTouchesBegan(touches); break;
      case Phase::Moved: map->ccTouchesMoved(touches); break;
      case Phase::Ended: map->ccTouchesEnded(touches); break;
      case Phase::Cancelled: map->ccTouchesCancelled(touches); break;
    }
  }
}

// Touches as sequences: where the map ends, whether the touch is still a tap
// and where the touch start stands after the last event.
TEST_F(MapTest, TouchSequencesTapOrPan) {
  struct Case {
    const char* name;
    std::vector<Event> events;
    engine::Point position;
    bool tap;
    engine::Point start;  // in window (GL) points
  };
  const engine::Point from(500, 300);  // view point; GL (500, 240)
  const std::vector<Case> cases = {
      {"9.9 points is a tap",
       {{Phase::Began, {from}}, {Phase::Moved, {{509.9f, 300}}}},
       {-100, -200}, true, {500, 240}},
      {"10 points pans",
       {{Phase::Began, {from}}, {Phase::Moved, {{490, 300}}}},
       {-110, -200}, false, {490, 240}},
      {"a pan follows the finger, view y down",
       {{Phase::Began, {from}}, {Phase::Moved, {{480, 320}}}, {Phase::Moved, {{460, 330}}}},
       {-140, -230}, false, {460, 210}},
      {"lifting ends the touch",
       {{Phase::Began, {from}}, {Phase::Moved, {{480, 300}}}, {Phase::Ended, {{480, 300}}}},
       {-120, -200}, false, {-1, -1}},
      {"a cancel ends it too",
       {{Phase::Began, {from}}, {Phase::Cancelled, {from}}},
       {-100, -200}, true, {-1, -1}},
      {"two fingers never pan",
       {{Phase::Began, {from, {600, 300}}}, {Phase::Moved, {{450, 300}, {650, 300}}}},
       {-100, -200}, false, {0, 0}},
      {"lifting two fingers resets the start",
       {{Phase::Began, {from}}, {Phase::Ended, {from, {600, 300}}}},
       {-100, -200}, true, {-1, -1}},
      {"a move after an end starts a pan where it is",
       {{Phase::Began, {from}}, {Phase::Ended, {from}}, {Phase::Moved, {{400, 300}}}},
       {-100, -200}, false, {400, 240}},
      {"an empty set changes nothing",
       {{Phase::Began, {from}}, {Phase::Ended, {}}, {Phase::Cancelled, {}}, {Phase::Moved, {}}},
       {-100, -200}, true, {500, 240}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DVMapLayer* map = addMap();
    play(map, c.events);
    EXPECT_EQ(map->getPosition(), c.position);
    EXPECT_EQ(map->isTap(), c.tap);
    EXPECT_EQ(map->touchStartPoint(), c.start);
    map->removeFromParentAndCleanup(true);
  }
}

// The pan bounds per axis: past the near edge the map snaps back (on wide
// screens only beyond 30, and to 80 but on class 96), and it never shows
// past its far edge. Kept as the game has it, the jump to 80 included.
TEST_F(MapTest, PanIsHeldInsideTheMapByScreenClass) {
  struct Case {
    int screenClass;
    engine::Point start;
    engine::Point travel;  // view points, y down
    engine::Point position;
  };
  const std::vector<Case> cases = {
      // Class 48 and below: the window's edge is the map's.
      {0, {-100, -200}, {150, 0}, {0, -200}},
      {48, {-100, -200}, {0, -250}, {-100, 0}},
      {0, {-2200, -200}, {-100, 0}, {960 - 3214, -200}},
      {0, {-100, -1400}, {0, 100}, {-100, 540 - 1982}},
      // Class 96 (960 x 540, map 3214 x 1982): 0 also beyond 30.
      {96, {-100, -200}, {125, 0}, {0, -200}},
      {96, {-100, -200}, {131, 0}, {0, -200}},
      {96, {-2200, -200}, {-100, 0}, {960 - 3214, -200}},
      // Class 104 (map 3344 x 2062): 25 gives 0, 31 gives 80.
      {104, {0, -200}, {25, 0}, {0, -200}},
      {104, {0, -200}, {31, 0}, {80, -200}},
      {104, {-100, 0}, {0, -31}, {-100, 80}},
      {104, {-2300, -200}, {-100, 0}, {960 - 3344, -200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screenClass) + " from " + std::to_string(c.start.x) + "," +
                 std::to_string(c.start.y));
    intSolu = c.screenClass;
    DVMapLayer* map = addMap(c.start);
    const engine::Point from(500, 300);
    play(map, {{Phase::Began, {from}}, {Phase::Moved, {from + c.travel}}});
    EXPECT_EQ(map->getPosition(), c.position);
    map->removeFromParentAndCleanup(true);
  }
}

}  // namespace
