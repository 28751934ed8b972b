// The map's context menu: the fly-out into its arc, its size at any zoom,
// the closing timer (and the shell's new-player guide through the real JVM),
// and what closes it.
#include <gtest/gtest.h>

#include <cstdarg>
#include <string>
#include <vector>

#include "citymap/DVMenu.h"
#include "host/engine/MenuItem.h"
#include "host/engine/MoveBy.h"
#include "host/engine/Set.h"
#include "host/engine/Touch.h"
#include "host/engine/TouchDispatcher.h"
#include "host/shell/JvmHost.h"
#include "platform/bridge/DVRenderThread.h"
#include "tests/citymap/MapTestSupport.h"

namespace {

// An item's action that closes the menu it sits in.
class CloseMenuAction : public engine::Object {
 public:
  // The map is kept as a plain pointer, so the map has to outlive this action.
  explicit CloseMenuAction(DVMapLayer* map) : map_(map) {}
  // The sender is ignored. The call is counted before the menu goes, so the count is already right
  // while the menu is being taken down.
  void close(engine::Object*) {
    ++calls;
    map_->closeMenu();
  }
  int calls = 0;

 private:
  DVMapLayer* map_;
};

// DVMenu::createWithItems takes the first item apart from the rest, as a va_list, so this helper
// turns a plain argument list into that form. As with openMenu, a null ends the list; a null first
// item gives an empty menu.
DVMenu* menuOf(engine::MenuItem* first, ...) {
  va_list rest;
  va_start(rest, first);
  DVMenu* menu = DVMenu::createWithItems(first, rest);
  va_end(rest);
  return menu;
}

class ContextMenuTest : public map_test::MapTest {
 protected:
  void SetUp() override {
    ASSERT_NE(shell_host::startJvm(), nullptr);
    DVRenderThread::setCurrentThread();
    // Answers are cleared before and after each test, so an "isNewGuide" set by one test cannot
    // lengthen the closing timer in the next.
    shell_host::clearAnswers();
    MapTest::SetUp();
    map = addMap(engine::Point(0, 0));
    mapLayer = map;
  }

  void TearDown() override {
    mapLayer = nullptr;
    shell_host::clearAnswers();
    MapTest::TearDown();
  }

  // Frames of 0.1 s.
  void advance(float seconds) {
    // The small margin absorbs the rounding of the repeated 0.1f sums: 0.5 s gives five frames, at
    // t = 0 to about 0.4, and not a sixth.
    for (float t = 0; t < seconds - 1e-4f; t += 0.1f) director()->step(0.1f);
  }

  static engine::MenuItem* item(float width, engine::Object* target = nullptr,
                                engine::ObjectSelector action = nullptr) {
    engine::MenuItem* item = engine::MenuItem::create(target, action);
    item->setContentSize(engine::Size(width, 40));
    return item;
  }

  // The items' places after the fly-out.
  static std::vector<engine::Point> itemPositions(const DVMenu* menu) {
    std::vector<engine::Point> positions;
    for (engine::Node* child : menu->getChildren()) positions.push_back(child->getPosition());
    return positions;
  }

  DVMapLayer* map = nullptr;
};

// Places are relative to the menu's own position. Neighbours stand 55 apart, centred on x = 0, so
// four items start at -1.5 * 55 = -82.5; the outer ones stay at height 0 and the inner ones rise
// to 32.
TEST_F(ContextMenuTest, ItemsFlyOutIntoTheirArc) {
  struct Case {
    int count;
    std::vector<engine::Point> places;
  };
  const std::vector<Case> cases = {
      {1, {{0, 0}}},
      {3, {{-55, 0}, {0, 32}, {55, 0}}},
      {4, {{-82.5f, 0}, {-27.5f, 32}, {27.5f, 32}, {82.5f, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " items");
    std::vector<engine::MenuItem*> items;
    // Unused slots hold null, which ends openMenu's list early: with one item, items[1] is already
    // the terminator. With four, the nullptr written in the call ends it.
    for (int i = 0; i < 4; ++i) items.push_back(i < c.count ? item(60) : nullptr);
    map->openMenu(engine::Point(500, 300), items[0], items[1], items[2], items[3], nullptr);
    DVMenu* menu = map->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getParent(), map);
    EXPECT_EQ(menu->getZOrder(), 2147483647);
    EXPECT_EQ(menu->getPosition(), engine::Point(500, 300));
    EXPECT_EQ(menu->getAnchorPoint(), engine::Point(0, 0));
    // No frame has run yet, so the items still sit at their common start, while getItemPosition
    // already gives the places they are flying to.
    for (const engine::Point& start : itemPositions(menu)) EXPECT_EQ(start, engine::Point(0, -64));
    for (int i = 0; i < c.count; ++i) EXPECT_EQ(menu->getItemPosition(i), c.places[i]) << i;

    advance(0.5f);
    EXPECT_EQ(itemPositions(menu), c.places);
    map->closeMenu();
  }
}

// The menu is a child of the map and inherits its zoom, so it carries the inverse: at zoom 2 its
// scale is 0.5, and 2 * 0.5 = 1 on screen. Zoom 0 has no inverse and gives 1.
TEST_F(ContextMenuTest, MenuKeepsItsSizeOnScreenAtAnyZoom) {
  struct Case {
    float zoom;
    float menuScale;
  };
  for (const Case& c : std::vector<Case>{{1, 1}, {2, 0.5f}, {0.5f, 2}, {0, 1}}) {
    SCOPED_TRACE(c.zoom);
    map->setScale(c.zoom);
    map->openMenu(engine::Point(0, 0), item(60), nullptr);
    ASSERT_NE(map->menu(), nullptr);
    EXPECT_FLOAT_EQ(map->menu()->getScale(), c.menuScale);
  }
}

TEST_F(ContextMenuTest, MenuClosesAfterThreeAndAHalfSeconds) {
  map->openMenu(engine::Point(0, 0), item(60), nullptr);
  director()->step(0);  // the timer starts counting
  // After 3.4 s the limit of 3.5 s is not reached; the next 0.2 s bring the total to 3.6 s and
  // pass it.
  advance(3.4f);
  EXPECT_NE(map->menu(), nullptr);
  advance(0.2f);
  EXPECT_EQ(map->menu(), nullptr);
  EXPECT_TRUE(map->getScheduledTimers().empty());
}

TEST_F(ContextMenuTest, SecondMenuClosesTheFirstAndRestartsTheTimer) {
  map->openMenu(engine::Point(0, 0), item(60), nullptr);
  director()->step(0);
  advance(2);
  DVMenu* first = map->menu();
  // Without this reference the first menu could be destroyed on closing, and reading its parent or
  // comparing its address below would mean nothing.
  first->retain();
  map->openMenu(engine::Point(10, 10), item(60), item(60), nullptr);
  EXPECT_EQ(first->getParent(), nullptr);
  EXPECT_NE(map->menu(), first);
  first->release();
  director()->step(0);
  // By now 4 s have passed since the first menu opened, so its timer would have fired. The second
  // menu is only 2 s old and must still be there; 1.6 s more take it to 3.6 s.
  advance(2);
  ASSERT_NE(map->menu(), nullptr);
  EXPECT_EQ(map->menu()->getChildrenCount(), 2u);
  advance(1.6f);
  EXPECT_EQ(map->menu(), nullptr);
}

// The timer is not left out during the guide: it is scheduled with an interval of 1000000 s, so
// sixty steps of one second come nowhere near it.
TEST_F(ContextMenuTest, DuringTheGuideTheMenuStays) {
  shell_host::setAnswer("isNewGuide", "true");
  map->openMenu(engine::Point(0, 0), item(60), nullptr);
  director()->step(0);
  for (int second = 0; second < 60; ++second) director()->step(1);
  EXPECT_NE(map->menu(), nullptr);
  ASSERT_EQ(map->getScheduledTimers().size(), 1u);
  EXPECT_FLOAT_EQ(map->getScheduledTimers()[0].interval, 1000000.0f);
}

TEST_F(ContextMenuTest, WithoutItemsNothingOpens) {
  map->openMenu(engine::Point(0, 0), item(60), nullptr);
  // A call without items still closes the open menu and stops its timer, though it puts nothing in
  // its place.
  map->openMenu(engine::Point(0, 0), nullptr);
  EXPECT_EQ(map->menu(), nullptr);
  EXPECT_TRUE(map->getScheduledTimers().empty());

  DVMenu* empty = menuOf(nullptr);
  EXPECT_EQ(empty->getItemPosition(0), engine::Point(0, 0));
}

// Kept as the map has always done it: closing the menu also stops whatever
// runs on the map layer itself.
TEST_F(ContextMenuTest, ClosingTheMenuStopsTheMapsOwnActions) {
  // The move lasts 5 s and no frame is run, so it can only be gone at the end because closing the
  // menu stopped it.
  map->runAction(engine::MoveBy::create(5, engine::Point(-10, 0)));
  map->openMenu(engine::Point(0, 0), item(60), nullptr);
  map->closeMenu();
  EXPECT_EQ(map->numberOfRunningActions(), 0u);
}

// Only an open menu is closed by a touch: the map's own actions run on.
TEST_F(ContextMenuTest, TouchWithoutAMenuLeavesTheMapsActions) {
  map->runAction(engine::MoveBy::create(5, engine::Point(-10, 0)));
  engine::Set* touches = engine::Set::create();
  touches->addObject(engine::Touch::create(0, engine::Point(700, 100)));
  map->ccTouchesBegan(touches);
  EXPECT_EQ(map->numberOfRunningActions(), 1u);
}

TEST_F(ContextMenuTest, TouchOnTheMapClosesTheMenu) {
  map->openMenu(engine::Point(0, 0), item(60), nullptr);
  engine::Set* touches = engine::Set::create();
  touches->addObject(engine::Touch::create(0, engine::Point(700, 100)));
  map->ccTouchesBegan(touches);
  EXPECT_EQ(map->menu(), nullptr);
}

// The item's action removes the menu that is handling the touch.
TEST_F(ContextMenuTest, ItemThatClosesItsOwnMenu) {
  // The test holds the reference that new gives until the release at the end, so the call count
  // can still be read after the menu and its item are gone.
  auto* action = new CloseMenuAction(map);
  map->openMenu(engine::Point(480, 270), item(60, action, engine::selector(&CloseMenuAction::close)), nullptr);
  // The fly-out has to finish first, or the button would not yet be at the place where it is
  // tapped.
  advance(0.5f);
  ASSERT_NE(map->menu(), nullptr);

  // A tap on the item's middle, in view coordinates (y down).
  engine::Node* button = map->menu()->getChildren()[0];
  // Half of the item's 60 x 40 size, in the button's own coordinates.
  const engine::Point middle = button->convertToWorldSpace(engine::Point(30, 20));
  engine::Set* touches = engine::Set::create();
  touches->addObject(engine::Touch::create(0, engine::Point(middle.x, 540 - middle.y)));
  engine::TouchDispatcher::sharedDispatcher()->touchesBegan(touches);
  engine::TouchDispatcher::sharedDispatcher()->touchesEnded(touches);
  director()->step(0);

  EXPECT_EQ(action->calls, 1);
  EXPECT_EQ(map->menu(), nullptr);
  action->release();
}

}  // namespace
