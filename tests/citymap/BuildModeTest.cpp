// Build and move mode on the canned city: the build bar's choices, the
// finger in build and move mode, the shell's dialogs and their answers, and
// the build requests at the fake server with their replies.
#include <gtest/gtest.h>
#include <json-c/json.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "citymap/DVGridLayer.h"
#include "citymap/DVGridMath.h"
#include "citymap/DVGridOccupancy.h"
#include "citymap/DVPanelLayer.h"
#include "host/engine/Array.h"
#include "host/engine/Menu.h"
#include "host/engine/MenuItem.h"
#include "host/engine/Node.h"
#include "host/shell/JvmHost.h"
#include "model/ModelGlobals.h"
#include "tests/citymap/BuildModeSupport.h"
#include "tests/net/NetTestSupport.h"

namespace {

using build_test::BuildModeTest;
using request_test::indicatorCloses;

// The call as the shell records it. The type ties the later answer to its question: 1 confirms a
// placement, 2 a deletion, and 3 is the password dialog's.
std::string alert(const DVMapLayer* map, int type, int code) {
  return "showAlertDialog(" + std::to_string(map->dialogHandle()) + ", " + std::to_string(type) + ", 0, " +
         std::to_string(code) + ")";
}

std::string messageOf(int code) { return "showDialogByCode(" + std::to_string(code) + ")"; }

// The text of a building's move: the prefix 4, then item id, kind and model position. It reads the
// sprite's position at the time of the call, so it must be built while the sprite stands where the
// request put it.
std::string placementText(int kind, const DVBuildingSprite* sprite) {
  const engine::Point model = sprite->getModelPosition();
  return "4_" + std::to_string(sprite->getItemId()) + "_" + std::to_string(kind) + "_" +
         std::to_string(static_cast<int>(model.x)) + "_" + std::to_string(static_cast<int>(model.y));
}

// Counts the grid cells marked with a sprite's tag. A building set down holds one per cell of its
// footprint; one that is picked or not yet placed holds none.
int cellsHolding(int tag) {
  int cells = 0;
  for (auto& column : gridmap) {
    for (int value : column) cells += value == tag ? 1 : 0;
  }
  return cells;
}

// Writes straight into the own user's data, which the price checks read, so a test calls it just
// before the step it wants to check.
void setGoldAndHonour(int gold, int honour) {
  auto* property = userInfo.mutable_user()->mutable_userproperty();
  property->set_gold(gold);
  property->set_honor(honour);
}

// --- Choosing a building on the build bar ---

TEST_F(BuildModeTest, BuildingSelectedChecksTheLimitAndThePrice) {
  struct Case {
    const char* name;
    int kind;
    int rank;
    int limitedRecords;  // records of kinds 801 to 808 in the own list
    int gold;
    int honour;
    bool created;
    const char* message;  // shown instead, or ""
    int reported;         // the kind the sprite reports
  };
  // The limit is 2 (rank + 2): rank 0 gives 4 and rank 6 gives 16. It blocks on equality alone,
  // which is why five records at rank 0 pass where four do not. The price cases sit on both sides
  // of the price: 22 gold passes for kind 862 and 21 does not.
  const std::vector<Case> cases = {
      {"rank 0 allows four: at the limit nothing, silently", 801, 0, 4, 100000, 0, false, "", 0},
      {"a count above the limit does not block", 801, 0, 5, 100000, 0, true, "", 801},
      {"at rank 6 the limit is 16", 802, 6, 16, 100000, 0, false, "", 0},
      {"other kinds are not counted", 862, 0, 4, 100000, 0, true, "", 862},
      {"gold equal to the price passes", 862, 6, 0, 22, 0, true, "", 862},
      {"gold short", 862, 6, 0, 21, 0, false, "showDialogByCode(1000)", 0},
      {"honour short", 831, 6, 0, 100000, 5, false, "showDialogByCode(3000)", 0},
      {"honour equal passes", 831, 6, 0, 0, 6, true, "", 831},
      {"870 has no price check and shows as 875", 870, 6, 0, 0, 0, true, "", 875},
      {"809 and 810 have no price check", 809, 6, 0, 0, 0, true, "", 809},
      {"a kind without a table entry creates nothing", 899, 6, 0, 100000, 100000, false, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    userInfo.clear_buildinglist();
    for (int i = 0; i < c.limitedRecords; ++i) {
      dorva_model::Building* record = userInfo.add_buildinglist();
      record->set_id(9000 + i);
      // Spreads the records over kinds 801 to 808, so sixteen records are two of each kind. The
      // limit is thus shown to count the eight kinds together and not just the chosen one.
      record->set_xmlid(801 + i % 8);
    }
    userInfo.mutable_user()->mutable_userproperty()->set_rank(c.rank);
    setGoldAndHonour(c.gold, c.honour);
    shell_host::clearRecordedCalls();
    // Taken before the choice, so that a refused kind can be shown to use up no tag and add no
    // sprite.
    const int tagBefore = map()->nextSpriteTag();
    const unsigned spritesBefore = map()->buildingSprites()->count();

    map()->buildingSelected(c.kind, -1);
    DVBuildingSprite* selected = map()->selectedBuilding();
    EXPECT_EQ(dialogs(), c.message[0] ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    if (!c.created) {
      EXPECT_EQ(selected, nullptr);
      EXPECT_EQ(map()->nextSpriteTag(), tagBefore);
      EXPECT_EQ(map()->buildingSprites()->count(), spritesBefore);
      continue;
    }
    ASSERT_NE(selected, nullptr);
    // The sprite may report another kind than the one chosen: 870 shows as 875. The model checked
    // further down keeps the chosen kind.
    EXPECT_EQ(selected->getItemXmlId(), c.reported);
    EXPECT_EQ(selected->getItemId(), -1);
    // Until a tap gives it a place, the new building exists but is hidden, half transparent and
    // marked on no cell.
    EXPECT_FALSE(selected->isVisible());
    EXPECT_EQ(selected->getOpacity(), 150);
    EXPECT_EQ(selected->getTag(), tagBefore);
    // The largest int, so the building in hand is drawn in front of those standing on the map.
    EXPECT_EQ(selected->getZOrder(), 2147483647);
    EXPECT_EQ(map()->nextSpriteTag(), tagBefore + 1);
    EXPECT_EQ(map()->buildingSprites()->lastObject(), selected);
    EXPECT_EQ(cellsHolding(selected->getTag()), 0);
    const dorva_model::Building* model = map()->newBuildingModel();
    EXPECT_EQ(model->xmlid(), c.kind);
    EXPECT_EQ(model->id(), -1);
    EXPECT_EQ(model->posx(), 0);
    EXPECT_EQ(model->posy(), 0);
    EXPECT_EQ(model->officerid(), -1);
    // Presence is checked apart from the value, since an unset protobuf field would read as 0 as
    // well.
    EXPECT_TRUE(model->has_ungeneratedoutput() && model->ungeneratedoutput() == 0);
    EXPECT_TRUE(model->has_unharvestoutput() && model->unharvestoutput() == 0);
    // Cancelling takes the sprite out and gives its tag back, so the next case starts from the
    // same counter and sprite count.
    map()->buildingCanceled();
    EXPECT_EQ(map()->nextSpriteTag(), tagBefore);
    EXPECT_EQ(map()->buildingSprites()->count(), spritesBefore);
  }
}

// The limit of a rank at the ends of int (2 (rank + 2)) is held: only a
// limit equal to the count of four blocks.
TEST_F(BuildModeTest, TheLimitOfARankAtTheEndsOfIntIsHeld) {
  struct Case {
    int rank;
    bool created;
  };
  // Plain int arithmetic would wrap here: 2 (INT_MIN + 2) is -2^32 + 4, which wraps to exactly 4
  // and would block the four records. Held to the int range it cannot equal 4. Rank -1 gives a
  // limit of 2, already passed, so it does not block either.
  for (const Case& c : {Case{INT_MIN, true}, Case{-1, true}, Case{0, false}, Case{INT_MAX, true}}) {
    userInfo.clear_buildinglist();
    for (int i = 0; i < 4; ++i) userInfo.add_buildinglist()->set_xmlid(801 + i);
    userInfo.mutable_user()->mutable_userproperty()->set_rank(c.rank);
    setGoldAndHonour(100000, 0);
    map()->buildingSelected(801, -1);
    EXPECT_EQ(map()->selectedBuilding() != nullptr, c.created) << c.rank;
    map()->buildingCanceled();
  }
}

// --- The finger in build mode ---

TEST_F(BuildModeTest, ANewBuildingShowsWhereTappedAndATapOnItAsks) {
  map()->enterBuildMode();
  map()->buildingSelected(875, -1);
  DVBuildingSprite* building = map()->selectedBuilding();
  ASSERT_NE(building, nullptr);
  const engine::Point cell = freeCell(building->getModelSize());

  // 9.9 points of travel is still a tap: it shows the building there.
  touchDown(cellPoint(cell));
  // Ten points is where a tap ends. The finger strays 9.9 and comes back, so the tap still counts,
  // while the 10 points further down do not.
  touchMove(cellPoint(cell) + engine::Point(9.9f, 0));
  touchUp(cellPoint(cell));
  EXPECT_TRUE(building->isVisible());
  EXPECT_EQ(building->getGridPosition(), cell);
  // The highlight follows the building and covers its footprint, one cell for kind 875.
  EXPECT_EQ(map()->gridLayer()->highlightRect(), engine::Rect(cell.x, cell.y, 1, 1));
  EXPECT_TRUE(dialogs().empty());

  // 10 points of travel neither places nor asks.
  touchDown(cellPoint(cell));
  touchMove(cellPoint(cell) + engine::Point(0, 10));
  touchUp(cellPoint(cell) + engine::Point(0, 10));
  EXPECT_TRUE(dialogs().empty());

  // A tap on it where it fits asks for confirmation.
  tap(cellPoint(cell));
  // The first tap placed the building and this one, on the building itself, asks. Placing and
  // confirming are told apart only by where the tap lands.
  EXPECT_EQ(dialogs(), std::vector<std::string>{alert(map(), 1, 60011)});

  // A tap on another building moves it there.
  shell_host::clearRecordedCalls();
  // Moving does not check whether the cells are free; the fit is checked when the building itself
  // is tapped. So it may stand on 8005 for now, with no message.
  const engine::Point taken = spriteWithId(8005)->getGridPosition();
  tap(cellPoint(taken));
  EXPECT_EQ(building->getGridPosition(), taken);
  EXPECT_TRUE(dialogs().empty());

  // Where a cell under it is taken, a tap on it shows that it does not fit.
  tap(cellPoint(cell));
  // Marks the cell with a foreign value to make it taken without needing a second building there.
  gridmap[static_cast<int>(cell.x)][static_cast<int>(cell.y)] = 99;
  tap(cellPoint(cell));
  EXPECT_EQ(dialogs(), std::vector<std::string>{messageOf(60010)});
  // The grid is global, so the mark has to go or the cell would stay taken for whatever runs next.
  gridmap[static_cast<int>(cell.x)][static_cast<int>(cell.y)] = kFreeCell;
}

TEST_F(BuildModeTest, ADragOnTheSelectedBuildingMovesItCellByCellAndTheMapStays) {
  DVBuildingSprite* building = showNewBuilding(875);
  ASSERT_NE(building, nullptr);
  const engine::Point start = building->getGridPosition();
  // Kept to show that a drag on the building leaves the map alone; the same value is the base for
  // the pan below.
  const engine::Point mapAt = map()->getPosition();

  // One cell to the right is griddiagonal points on screen at scale 1.
  const engine::Point from = pointOf(building);
  touchDown(from);
  EXPECT_TRUE(map()->isDragging());
  // Travel is rounded to whole cells: 0.4 of a cell leaves the building where it is, and a full
  // diagonal moves it one column.
  touchMove(from + engine::Point(griddiagonal * 0.4f, 0));
  EXPECT_EQ(building->getGridPosition(), start);
  touchMove(from + engine::Point(griddiagonal, 0));
  EXPECT_EQ(building->getGridPosition(), start + engine::Point(1, 0));
  touchMove(from + engine::Point(2 * griddiagonal, 0));
  EXPECT_EQ(building->getGridPosition(), start + engine::Point(2, 0));
  EXPECT_EQ(map()->gridLayer()->highlightRect(), engine::Rect(start.x + 2, start.y, 1, 1));
  touchUp(from + engine::Point(2 * griddiagonal, 0));
  EXPECT_EQ(map()->getPosition(), mapAt);
  // The drag went far beyond a tap's travel, so lifting the finger on the building does not ask
  // for confirmation.
  EXPECT_TRUE(dialogs().empty());

  // A drag that does not begin on it pans the map.
  const engine::Point elsewhere = cellPoint(start + engine::Point(0, 6));
  drag(elsewhere, elsewhere + engine::Point(-40, 0));
  EXPECT_FALSE(map()->isDragging());
  EXPECT_EQ(map()->getPosition(), mapAt + engine::Point(-40, 0));
  EXPECT_EQ(building->getGridPosition(), start + engine::Point(2, 0));
}

TEST_F(BuildModeTest, ADragIsDividedByTheMapsScale) {
  DVBuildingSprite* building = showNewBuilding(875);
  ASSERT_NE(building, nullptr);
  const engine::Point start = building->getGridPosition();
  // Set before pointOf is called, because the screen point of a cell depends on the map's scale.
  map()->setScale(2.0f);
  // At a zoom of 2 a cell is twice as wide on screen.
  const engine::Point from = pointOf(building);
  touchDown(from);
  ASSERT_TRUE(map()->isDragging());
  touchMove(from + engine::Point(0.8f * griddiagonal, 0));  // 0.4 cells of the map
  EXPECT_EQ(building->getGridPosition(), start);
  // Two diagonals on screen are one cell of the map at scale 2. Without the division the building
  // would move two columns.
  touchMove(from + engine::Point(2 * griddiagonal, 0));
  EXPECT_EQ(building->getGridPosition(), start + engine::Point(1, 0));
  touchUp(from + engine::Point(2 * griddiagonal, 0));
  // The map is shared between tests, and a scale left at 2 would shift the distances the others
  // rely on.
  map()->setScale(1.0f);
}

// --- Move mode ---

TEST_F(BuildModeTest, PickingFreesTheCellsAndLeavingMoveModeMarksThemAgain) {
  DVBuildingSprite* building = spriteWithId(8001);
  const engine::Point cell = building->getGridPosition();
  const int tag = building->getTag();
  // A footprint of 2 x 2, so four cells carry the tag while the building stands.
  ASSERT_EQ(cellsHolding(tag), 4);
  pick(building);
  EXPECT_EQ(building->getOpacity(), 150);
  EXPECT_EQ(building->getZOrder(), 2147483647);
  EXPECT_EQ(cellsHolding(tag), 0);
  // With its own cells freed, the building fits again where it was picked. That is what lets it be
  // put back or set down over part of its old place.
  EXPECT_TRUE(canPutInGrid(building->getModelSize(), cell));
  EXPECT_EQ(map()->pickedGridPos(), cell);
  EXPECT_EQ(map()->gridLayer()->highlightRect(), engine::Rect(cell.x, cell.y, 2, 2));
  ASSERT_NE(map()->delMenu(), nullptr);
  // The Del button hangs on the picked building as its child, so it moves along with it.
  EXPECT_EQ(map()->delMenu()->getParent(), building);

  // A tap elsewhere moves it; leaving move mode puts it back.
  tap(cellPoint(freeCell(building->getModelSize())));
  EXPECT_NE(building->getGridPosition(), cell);
  // Leaving move mode without a confirmed move undoes it: the building returns to the cell kept
  // when it was picked and not to the one it was tapped to.
  map()->exitMoveMode();
  EXPECT_EQ(building->getGridPosition(), cell);
  EXPECT_EQ(building->getOpacity(), 255);
  // A building that stands is ordered by its row. This one, two rows deep, gets the row plus 1; a
  // one-cell building gets the bare row.
  EXPECT_EQ(building->getZOrder(), static_cast<int>(cell.y) + 1);
  EXPECT_EQ(cellsHolding(tag), 4);
  // The menu is only taken off the building; it still exists for the next pick.
  EXPECT_EQ(map()->delMenu()->getParent(), nullptr);
  EXPECT_EQ(map()->selectedBuilding(), nullptr);
  EXPECT_EQ(map()->gridLayer()->highlightRect(), engine::Rect(0, 0, 0, 0));
}

TEST_F(BuildModeTest, ATapOnThePickedBuildingSendsTheMoveAndTheReplySetsItDown) {
  DVBuildingSprite* building = spriteWithId(8005);  // kind 875, one cell
  pick(building);
  const engine::Point target = freeCell(building->getModelSize());
  // The first tap only moves the picked building. The move is sent by a tap on the building where
  // it now stands.
  tap(cellPoint(target));
  server.setReply("itemService", "singleDecorate", R"({"status":2})");
  // Read before the tap that sends, so that waitForReplies counts from the right point.
  const size_t closes = indicatorCloses();
  tap(cellPoint(target));
  tap(cellPoint(target));  // a second tap before the reply sends nothing
  waitForReplies(closes);
  // Exactly one body although there were two taps: the second came while the first request was
  // still under way.
  EXPECT_EQ(bodiesOf("singleDecorate"),
            std::vector<std::string>{"p0=1001&p1=" + placementText(875, building)});
  EXPECT_EQ(building->getGridPosition(), target);
  // The reply is what sets the building down: full opacity, its cell marked and nothing selected.
  // Move mode itself stays on for the next pick.
  EXPECT_EQ(building->getOpacity(), 255);
  EXPECT_EQ(cellsHolding(building->getTag()), 1);
  EXPECT_EQ(map()->selectedBuilding(), nullptr);
  EXPECT_EQ(map()->delMenu()->getParent(), nullptr);
  EXPECT_TRUE(map()->isMoveMode());
}

TEST_F(BuildModeTest, MoveModeMovesCitiesTooWithoutADelButton) {
  struct Case {
    int kind;
    const char* prefix;  // of the move's text
  };
  int cities = 0;
  // The move's prefix tells the three city kinds apart from one another and from buildings, which
  // use 4.
  for (const Case& c : {Case{-100, "1_"}, Case{-50, "2_"}, Case{-25, "3_"}}) {
    SCOPED_TRACE(c.kind);
    DVBuildingSprite* city = spriteOfKind(c.kind);
    if (!city) continue;  // not on the map (yet)
    ++cities;
    map()->enterBuildMode();
    map()->buildingButtonSelected(4);
    // Taken from the sprite's own position and not from its grid cell, and used for both taps, so
    // the city is sent without having been moved.
    const engine::Point at = map()->convertToWorldSpace(city->getPosition());
    tap(at);
    ASSERT_EQ(map()->selectedBuilding(), city);
    // Cities cannot be deleted from here, so picking one attaches no Del button.
    EXPECT_EQ(map()->delMenu()->getParent(), nullptr);
    // Cleared for each city, since the check below expects exactly one request.
    server.clearRequests();
    server.setReply("itemService", "singleDecorate", R"({"status":2})");
    const size_t closes = indicatorCloses();
    tap(at);
    waitForReplies(closes);
    ASSERT_EQ(bodiesOf("singleDecorate").size(), 1u);
    const std::string text = placementOf(bodiesOf("singleDecorate")[0]);
    EXPECT_EQ(text.substr(0, 2), c.prefix) << text;
    EXPECT_EQ(map()->selectedBuilding(), nullptr);
    map()->exitMoveMode();
  }
  // Keeps the test from passing with nothing checked, should none of the three kinds be on the
  // map.
  EXPECT_GT(cities, 0);
}

// --- Placing a new building through the shell and the server ---

TEST_F(BuildModeTest, ConfirmingPlacesTheBuildingAndAttachesTheNextOne) {
  DVBuildingSprite* building = showNewBuilding(870);
  ASSERT_NE(building, nullptr);
  // Held by the test itself, so the pointer stays good to read and compare until the release at
  // the end, whatever the map does with the sprite.
  building->retain();
  const int listBefore = userInfo.buildinglist_size();
  tap(pointOf(building));
  ASSERT_EQ(dialogs(), std::vector<std::string>{alert(map(), 1, 60011)});

  const size_t closes = indicatorCloses();
  answer(true, 1);
  // The first answer's request is still under way, as no frame has run in between, so this one is
  // ignored.
  answer(true, 1);  // a second confirmation before the reply sends nothing
  waitForReplies(closes);
  ASSERT_EQ(bodiesOf("singleDecorate").size(), 1u);
  const engine::Point model = building->getModelPosition();
  // An id of -1 marks a building the server has yet to number. The kind sent is 875, the one the
  // sprite reports, though 870 was chosen.
  EXPECT_EQ(placementOf(bodiesOf("singleDecorate")[0]),
            "4_-1_875_" + std::to_string(static_cast<int>(model.x)) + "_" + std::to_string(static_cast<int>(model.y)));

  // The canned reply: item id 8101, gold 58165.
  EXPECT_EQ(building->getItemId(), 8101);
  EXPECT_EQ(building->getOpacity(), 255);
  EXPECT_EQ(building->getZOrder(), static_cast<int>(building->getGridPosition().y));
  EXPECT_EQ(cellsHolding(building->getTag()), 1);
  EXPECT_EQ(userInfo.user().userproperty().gold(), 58165);
  EXPECT_EQ(userInfo.user().userproperty().honor(), 260);
  ASSERT_EQ(userInfo.buildinglist_size(), listBefore + 1);
  const dorva_model::Building& added = userInfo.buildinglist(listBefore);
  // The record added to the own list is the model as it was set up at the choice: id -1, the
  // chosen kind 870 and position 0. The id from the reply is on the sprite.
  EXPECT_EQ(added.id(), -1);
  EXPECT_EQ(added.xmlid(), 870);
  EXPECT_EQ(added.posx(), 0);

  // The next one of the reported kind waits hidden; its cancel gives its tag back.
  DVBuildingSprite* next = map()->selectedBuilding();
  // A placement that succeeds selects another building at once, so several can be placed in a row.
  // Being a choice of the reported kind, its model holds 875 and no longer 870.
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, building);
  EXPECT_EQ(next->getItemXmlId(), 875);
  EXPECT_FALSE(next->isVisible());
  EXPECT_EQ(map()->newBuildingModel()->xmlid(), 875);
  const int tagOfNext = next->getTag();
  EXPECT_EQ(map()->nextSpriteTag(), tagOfNext + 1);
  // Refusing drops the waiting building and lowers the tag counter by one, while the one just
  // placed stays on the map.
  answer(false, 1);
  EXPECT_EQ(map()->selectedBuilding(), nullptr);
  EXPECT_EQ(map()->nextSpriteTag(), tagOfNext);
  EXPECT_EQ(building->getParent(), map());
  building->release();
}

TEST_F(BuildModeTest, TheChainedPlacementChecksTheGoldOfTheReportedKind) {
  DVBuildingSprite* building = showNewBuilding(870);
  ASSERT_NE(building, nullptr);
  // Choosing 870 checks no price, but the next building is chosen as 875, which has one. The
  // reply's total of 34 gold is too little for it, so the placement stands and the chain ends with
  // message 1000.
  server.setReply("itemService", "singleDecorate", R"({"status":2,"itemId":8102,"gold":34})");
  tap(pointOf(building));
  const size_t closes = indicatorCloses();
  answer(true, 1);
  waitForReplies(closes);
  EXPECT_EQ(building->getItemId(), 8102);
  EXPECT_EQ(map()->selectedBuilding(), nullptr);
  // Only this kind of call is compared, because the question about the placement is among the
  // recorded dialogs too.
  EXPECT_EQ(net_test::shellCallsWithArgs({"showDialogByCode"}), std::vector<std::string>{messageOf(1000)});
}

TEST_F(BuildModeTest, RepliesThatRefuseOrFail) {
  struct Case {
    const char* name;
    const char* reply;  // empty: a transport failure
    bool stays;         // the new building stays selected
    int gold;           // the own gold after the reply
  };
  // A reply can be a refusal, an answer without a usable id, or no answer at all. Error 10031 and
  // a missing or zero item id drop the building; another error or a failed transport leaves it
  // selected for another try. Gold changes only with the accepted reply that carries a total.
  const std::vector<Case> cases = {
      {"error 10031 drops the new building", R"({"status":7,"errorcode":10031,"gold":1})", false, 58200},
      {"another error leaves it", R"({"status":7,"errorcode":10001})", true, 58200},
      {"no item id drops it, the totals are taken", R"({"status":2,"gold":58100})", false, 58100},
      {"an item id of 0 too", R"({"status":2,"itemId":0})", false, 58200},
      {"a transport failure changes nothing", "", true, 58200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh login for each case brings back the canned gold of 58200 and a newly loaded map.
    loginWithCannedAccount();
    server.clearRequests();
    server.clearFailures();
    DVBuildingSprite* building = showNewBuilding(875);
    ASSERT_NE(building, nullptr);
    const int tag = building->getTag();
    if (*c.reply) {
      server.setReply("itemService", "singleDecorate", c.reply);
    } else {
      server.setFailure("itemService", "singleDecorate", server_host::Failure{0, 0, true});
    }
    size_t closes = indicatorCloses();
    // Calls the map directly in place of the dialog's native; type 1 confirms the placement.
    map()->onConFirmOK(1);
    waitForReplies(closes);
    EXPECT_EQ(map()->selectedBuilding() == building, c.stays);
    // Must be cleared on every outcome, a transport failure included, or a further confirmation
    // would be ignored.
    EXPECT_FALSE(map()->isBuildRequestUnderWay());
    // Cells are marked by success alone, so a building that stays selected holds none either.
    EXPECT_EQ(cellsHolding(tag), 0);
    EXPECT_EQ(userInfo.user().userproperty().gold(), c.gold);
    EXPECT_EQ(map()->nextSpriteTag(), c.stays ? tag + 1 : tag);
    if (!c.stays) continue;

    // Confirming again sends again.
    server.clearFailures();
    server.setReply("itemService", "singleDecorate", R"({"status":2,"itemId":8103})");
    // Read anew, since the first reply has already been counted.
    closes = indicatorCloses();
    map()->onConFirmOK(1);
    waitForReplies(closes);
    EXPECT_EQ(bodiesOf("singleDecorate").size(), 2u);
    EXPECT_EQ(building->getItemId(), 8103);
    // The second try succeeded and so attached the next building; button 1 drops it before the
    // next case.
    map()->buildingButtonSelected(1);
  }
}

// --- Deleting ---

TEST_F(BuildModeTest, DeletingAsksTwiceThenRemovesEveryRecordOfItsId) {
  DVBuildingSprite* building = spriteWithId(8005);  // id 8005, kind 875
  const int id = building->getItemId();
  *userInfo.add_buildinglist() = userInfo.buildinglist(4);  // the id twice
  // Counted after the record was doubled, so both copies have to go for the later count of two
  // less to hold.
  const int listBefore = userInfo.buildinglist_size();
  pick(building);
  // The deletion takes the sprite off the map and out of the sprite list. Without this reference
  // the checks after it could read a freed object.
  building->retain();

  // The Del button on the building.
  ASSERT_EQ(map()->delMenu()->getParent(), building);
  auto* del = static_cast<engine::MenuItem*>(map()->delMenu()->getChildren().at(0));
  del->activate();
  EXPECT_EQ(dialogs(), std::vector<std::string>{alert(map(), 2, 60012)});
  // Agreeing to the first question sends nothing; it only opens the password dialog, whose answers
  // come back as type 3.
  answer(true, 2);
  EXPECT_EQ(net_test::shellCallsWithArgs({"showPassWordDialog"}),
            std::vector<std::string>{"showPassWordDialog(" + std::to_string(map()->dialogHandle()) + ", 3)"});

  // Cancelling the password dialog leaves it picked.
  answer(false, 3);
  EXPECT_EQ(map()->selectedBuilding(), building);
  EXPECT_EQ(building->getOpacity(), 150);
  EXPECT_EQ(map()->delMenu()->getParent(), building);

  const size_t closes = indicatorCloses();
  answer(true, 3);
  // Sent while the first removal is under way, so just one request reaches the server.
  answer(true, 3);
  waitForReplies(closes);
  EXPECT_EQ(bodiesOf("removeItem"), std::vector<std::string>{"p0=1001&p1=875&p2=" + std::to_string(id)});
  // Records are removed by id, not one per request, so the copy goes along with the original.
  EXPECT_EQ(userInfo.buildinglist_size(), listBefore - 2);
  for (const dorva_model::Building& record : userInfo.buildinglist()) EXPECT_NE(record.id(), id);
  EXPECT_EQ(userInfo.user().userproperty().gold(), 58182);
  EXPECT_EQ(building->getParent(), nullptr);
  EXPECT_EQ(map()->buildingSprites()->indexOfObject(building), -1);
  // The cells were freed at the pick already, and the deletion must not leave the tag on any.
  EXPECT_EQ(cellsHolding(building->getTag()), 0);
  EXPECT_EQ(map()->selectedBuilding(), nullptr);
  EXPECT_EQ(map()->delMenu()->getParent(), nullptr);
  building->release();
}

TEST_F(BuildModeTest, ABuildingWithItsOfficerIsNotDeleted) {
  DVBuildingSprite* building = spriteWithId(8005);
  // An officer is known by this child tag alone, so a bare node is enough to make the building
  // count as occupied.
  building->addChild(engine::Node::node(), 0, DVBuildingSprite::kOfficerTag);
  pick(building);
  map()->delBuilding(nullptr);
  // The officer is checked on the answer and not on the question: the first dialog still shows,
  // then message 60025 takes the place of the password dialog. The building stays picked.
  answer(true, 2);
  EXPECT_EQ(dialogs(), (std::vector<std::string>{alert(map(), 2, 60012), messageOf(60025)}));
  EXPECT_EQ(map()->selectedBuilding(), building);
}

// --- Modes ---

TEST_F(BuildModeTest, EnteringAndLeavingBuildMode) {
  ASSERT_NE(panelLayer, nullptr);
  EXPECT_TRUE(panelLayer->isVisible());
  map()->enterBuildMode();
  EXPECT_TRUE(map()->isBuildMode());
  EXPECT_TRUE(map()->gridLayer()->isVisible());
  EXPECT_FALSE(panelLayer->isVisible());
  EXPECT_EQ(net_test::shellCallsOf({"showBuild"}).size(), 1u);
  // Sprites stop taking touches in build mode, so a finger on a building reaches the map's own
  // handling instead of the building.
  for (engine::Object* object : *map()->buildingSprites()) {
    EXPECT_FALSE(static_cast<DVBuildingSprite*>(object)->isTouchEnabled());
  }
  // In build mode a touch reaches no sprite.
  touchDown(pointOf(spriteWithId(8001)));
  EXPECT_EQ(map()->touchTarget(), nullptr);
  touchUp(pointOf(spriteWithId(8001)));

  map()->buildingButtonSelected(4);
  EXPECT_TRUE(map()->isMoveMode());
  ASSERT_NE(map()->delMenu(), nullptr);
  engine::Menu* del = map()->delMenu();
  // Button 6 also ends in move mode. Going there again has to reuse the menu, or the pointer
  // compared below would change.
  map()->buildingButtonSelected(6);
  EXPECT_EQ(map()->delMenu(), del);  // made once

  server.clearRequests();
  const size_t closes = indicatorCloses();
  // Button 5 leaves both modes in one go and fetches the user's data again, which is the single
  // request checked below.
  map()->buildingButtonSelected(5);
  waitForReplies(closes);
  EXPECT_FALSE(map()->isBuildMode());
  EXPECT_FALSE(map()->isMoveMode());
  EXPECT_FALSE(map()->gridLayer()->isVisible());
  EXPECT_TRUE(panelLayer->isVisible());
  // Leaving build mode drops the menu for good, where leaving move mode just takes it off the
  // building.
  EXPECT_EQ(map()->delMenu(), nullptr);
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0].path, "/dorva/userService/getUserInfo");
  for (engine::Object* object : *map()->buildingSprites()) {
    EXPECT_TRUE(static_cast<DVBuildingSprite*>(object)->isTouchEnabled());
  }
}

TEST_F(BuildModeTest, BuildBarButtons) {
  struct Case {
    int button;
    bool abandons;
    bool moveMode;
    bool buildMode;
  };
  // Buttons 0 and 7 change nothing. Buttons 1 to 3 drop the new building, 4 and 6 drop it and
  // start move mode, and 5 leaves build mode.
  const std::vector<Case> cases = {{0, false, false, true}, {1, true, false, true}, {2, true, false, true},
                                   {3, true, false, true},  {4, true, true, true},  {6, true, true, true},
                                   {7, false, false, true}, {5, true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Buttons 4 and 6 leave move mode on, where showNewBuilding's tap would not be a placement.
    if (map()->isMoveMode()) map()->exitMoveMode();
    DVBuildingSprite* building = showNewBuilding(875);
    ASSERT_NE(building, nullptr);
    const size_t closes = indicatorCloses();
    map()->buildingButtonSelected(c.button);
    // Only leaving build mode sends a request; waiting in the other cases would wait for a reply
    // that never comes.
    if (!c.buildMode) waitForReplies(closes);
    EXPECT_EQ(map()->selectedBuilding() == nullptr, c.abandons || !c.buildMode);
    EXPECT_EQ(map()->isMoveMode(), c.moveMode);
    EXPECT_EQ(map()->isBuildMode(), c.buildMode);
    // Buttons 0 and 7 keep the building, so it is dropped here to give the next case a clean
    // start.
    if (map()->selectedBuilding()) map()->buildingCanceled();
  }
}

TEST_F(BuildModeTest, ErrorTenThousandThirtyOneWithNothingSelectedChangesNothing) {
  map()->enterBuildMode();
  const unsigned sprites = map()->buildingSprites()->count();
  const int nextTag = map()->nextSpriteTag();
  // One parsed reply serves all the calls below and is released once, after the loop.
  json_object* reply = json_tokener_parse(R"({"status":7,"errorcode":10031})");
  // Hands the error straight to the map under several request tags. With nothing selected there is
  // no sprite to remove and no tag to give back, so the counter must not drop.
  for (int tag : {1, 2, 3, 10}) {
    map()->onHttpRequestResponse(net_test::makeRequest(server.baseUrl(), tag, map()), reply);
  }
  json_object_put(reply);
  EXPECT_EQ(map()->buildingSprites()->count(), sprites);
  EXPECT_EQ(map()->nextSpriteTag(), nextTag);
  EXPECT_EQ(map()->selectedBuilding(), nullptr);
}

// --- Mended: replies and answers after the selection went ---

TEST_F(BuildModeTest, AReplyAfterTheSelectionWentLeavesTheMap) {
  struct Case {
    const char* name;
    // What happens between the request and its reply. A plain function pointer is enough, as the
    // lambdas capture nothing.
    void (*between)(DVMapLayer* map);
  };
  const std::vector<Case> cases = {
      {"cancelled", [](DVMapLayer* map) { map->buildingButtonSelected(1); }},
      {"reloaded", [](DVMapLayer* map) { map->loadMapInfo(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    loginWithCannedAccount();
    server.clearRequests();
    DVBuildingSprite* building = showNewBuilding(875);
    ASSERT_NE(building, nullptr);
    server.setReply("itemService", "singleDecorate", R"({"status":2,"itemId":8104,"gold":100})");
    const size_t closes = indicatorCloses();
    map()->onConFirmOK(1);
    // Runs before any frame is pumped, so the selection is gone by the time the reply is handled.
    c.between(map());
    // Counted after the step in between, because that step itself removes the new sprite or
    // reloads them all.
    const unsigned sprites = map()->buildingSprites()->count();
    const int nextTag = map()->nextSpriteTag();
    waitForReplies(closes);
    EXPECT_EQ(map()->selectedBuilding(), nullptr);
    EXPECT_EQ(map()->buildingSprites()->count(), sprites);
    EXPECT_EQ(map()->nextSpriteTag(), nextTag);
    // The totals belong to the user and not to the selection, so they are taken even when the
    // building is gone.
    EXPECT_EQ(userInfo.user().userproperty().gold(), 100);
    EXPECT_FALSE(map()->isBuildRequestUnderWay());
    // Answers with nothing selected do nothing.
    shell_host::clearRecordedCalls();
    // A dialog may be answered after its building has gone. Each type, confirmed or refused, must
    // then neither open a dialog nor send a request.
    for (int type : {1, 2, 3}) {
      map()->onConFirmOK(type);
      map()->onCancel(type);
    }
    EXPECT_TRUE(dialogs().empty());
    EXPECT_EQ(bodiesOf("singleDecorate").size(), 1u);
  }
}

TEST_F(BuildModeTest, AMoveReplyAfterAPutBackLeavesTheBuildingWhereItWasPicked) {
  DVBuildingSprite* building = spriteWithId(8005);
  const engine::Point cell = building->getGridPosition();
  pick(building);
  tap(cellPoint(freeCell(building->getModelSize())));
  server.setReply("itemService", "singleDecorate", R"({"status":2})");
  const size_t closes = indicatorCloses();
  tap(pointOf(building));
  // Puts the building back while the move is under way. The reply then finds nothing selected and
  // must not set it down at the target.
  map()->exitMoveMode();
  waitForReplies(closes);
  EXPECT_EQ(building->getGridPosition(), cell);
  EXPECT_EQ(cellsHolding(building->getTag()), 1);
}

TEST_F(BuildModeTest, ADeletionReplyAfterAPutBackKeepsTheSpriteAndDropsTheRecords) {
  DVBuildingSprite* building = spriteWithId(8005);
  const int id = building->getItemId();
  pick(building);
  const size_t closes = indicatorCloses();
  map()->onConFirmOK(3);
  // Refusing the deletion after it was sent sets the building down again. The reply still drops
  // the records and takes the gold, but leaves the sprite, which is no longer the picked one.
  map()->onCancel(2);
  waitForReplies(closes);
  EXPECT_EQ(building->getParent(), map());
  EXPECT_EQ(cellsHolding(building->getTag()), 1);
  for (const dorva_model::Building& record : userInfo.buildinglist()) EXPECT_NE(record.id(), id);
  EXPECT_EQ(userInfo.user().userproperty().gold(), 58182);
}

// --- Mended: a deletion frees only the building's own cells ---

TEST_F(BuildModeTest, ADeletionOverAnotherBuildingLeavesItsCells) {
  DVBuildingSprite* building = spriteWithId(8005);
  DVBuildingSprite* other = spriteWithId(8006);  // kind 830, one cell
  pick(building);
  tap(pointOf(other));  // moved over the other building
  // Both now stand on one cell, and that cell carries the other building's tag, as a move marks
  // nothing until it is confirmed.
  ASSERT_EQ(building->getGridPosition(), other->getGridPosition());
  building->retain();
  const size_t closes = indicatorCloses();
  map()->onConFirmOK(3);
  waitForReplies(closes);
  EXPECT_EQ(building->getParent(), nullptr);
  // Freeing the cells by footprint alone would clear this one and let a new building be placed on
  // top of the one still there.
  EXPECT_EQ(cellsHolding(other->getTag()), 1);
  building->release();
}

TEST_F(BuildModeTest, CancelOfTheDeletionNeverMarksOverAnother) {
  DVBuildingSprite* building = spriteWithId(8005);
  DVBuildingSprite* other = spriteWithId(8006);
  const engine::Point cell = building->getGridPosition();
  pick(building);
  tap(pointOf(other));
  map()->onCancel(2);  // where it stands it does not fit: back where it was picked
  // The cell under it belongs to the other building, so marking it there would take over that tag.
  // It returns to the cell where it was picked.
  EXPECT_EQ(building->getGridPosition(), cell);
  EXPECT_EQ(cellsHolding(other->getTag()), 1);
  EXPECT_EQ(cellsHolding(building->getTag()), 1);

  // Where it fits it stays, without telling the server.
  pick(building);
  const engine::Point free = freeCell(building->getModelSize());
  tap(cellPoint(free));
  server.clearRequests();
  map()->onCancel(2);
  EXPECT_EQ(building->getGridPosition(), free);
  EXPECT_EQ(building->getOpacity(), 255);
  EXPECT_EQ(cellsHolding(building->getTag()), 1);
  EXPECT_EQ(map()->selectedBuilding(), nullptr);
  // The new place is kept on the map alone; refusing a deletion sends no move.
  EXPECT_TRUE(server.requests().empty());
}

// --- Mended: no two sprites share a tag ---

TEST_F(BuildModeTest, ErrorTenThousandThirtyOneInMoveModePutsThePickedBuildingBack) {
  DVBuildingSprite* building = spriteWithId(8005);
  const engine::Point cell = building->getGridPosition();
  pick(building);
  tap(cellPoint(freeCell(building->getModelSize())));
  server.setReply("itemService", "singleDecorate", R"({"status":7,"errorcode":10031})");
  // For a new building this error gives its tag back. An existing building has an older tag, so
  // lowering the counter here would hand out one that another sprite holds.
  const int nextTag = map()->nextSpriteTag();
  const size_t closes = indicatorCloses();
  tap(pointOf(building));
  waitForReplies(closes);
  EXPECT_EQ(building->getParent(), map());
  // The refused move is undone: back at the cell of the pick, not the one the finger chose.
  EXPECT_EQ(building->getGridPosition(), cell);
  EXPECT_EQ(cellsHolding(building->getTag()), 1);
  EXPECT_EQ(map()->nextSpriteTag(), nextTag);
  EXPECT_EQ(map()->selectedBuilding(), nullptr);
}

TEST_F(BuildModeTest, AfterADeletionTheNextNewBuildingGetsAFreshTag) {
  DVBuildingSprite* building = spriteWithId(8005);
  pick(building);
  size_t closes = indicatorCloses();
  map()->onConFirmOK(3);
  waitForReplies(closes);
  // Read after the deletion. The deleted building's tag is not given back, since it need not be
  // the last one handed out.
  const int nextTag = map()->nextSpriteTag();
  map()->buildingButtonSelected(1);
  map()->buildingSelected(875, -1);
  ASSERT_NE(map()->selectedBuilding(), nullptr);
  EXPECT_EQ(map()->selectedBuilding()->getTag(), nextTag);
  // Goes through the whole list, as the cells are marked by tag and two sprites with one tag could
  // not be told apart there.
  for (engine::Object* object : *map()->buildingSprites()) {
    if (object != map()->selectedBuilding()) {
      EXPECT_NE(static_cast<DVBuildingSprite*>(object)->getTag(), nextTag);
    }
  }
}

// --- Mended: a second choice abandons the first ---

TEST_F(BuildModeTest, ASecondChoiceAbandonsThePlacementOrTheMove) {
  DVBuildingSprite* first = showNewBuilding(875);
  ASSERT_NE(first, nullptr);
  first->retain();
  const unsigned sprites = map()->buildingSprites()->count();
  map()->buildingSelected(862, -1);
  // The count stays the same because one sprite leaves as another comes: the first is dropped from
  // the list and the map before the new one is added.
  EXPECT_EQ(map()->buildingSprites()->count(), sprites);
  EXPECT_EQ(map()->buildingSprites()->indexOfObject(first), -1);
  EXPECT_EQ(first->getParent(), nullptr);
  first->release();
  map()->buildingCanceled();

  DVBuildingSprite* picked = spriteWithId(8001);
  pick(picked);
  // Choosing on the build bar while a building is picked leaves move mode, which puts the picked
  // one back and marks its four cells again.
  map()->buildingSelected(875, -1);
  EXPECT_FALSE(map()->isMoveMode());
  EXPECT_EQ(picked->getOpacity(), 255);
  EXPECT_EQ(cellsHolding(picked->getTag()), 4);
}

// --- Local price bookkeeping ---

TEST_F(BuildModeTest, PriceBookkeeping) {
  struct Case {
    const char* name;
    int kind;
    int records;  // of that kind in the own list
    int goldAfterDeduct;
    int honourAfterDeduct;
    int goldAfterAdd;
  };
  // 862 costs 22 gold; 834 costs 9 honour, 9 + int(9 * 0.05 * 9) = 13 with six records.
  const std::vector<Case> cases = {
      {"gold kind", 862, 0, 1000 - 22, 500, 1000 + 11},
      {"honour kind, four records", 834, 4, 1000, 500 - 9, 1000},
      {"honour kind, six records", 834, 6, 1000, 500 - 13, 1000},
      {"no currency", 809, 0, 1000, 500, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    userInfo.clear_buildinglist();
    for (int i = 0; i < c.records; ++i) userInfo.add_buildinglist()->set_xmlid(c.kind);
    setGoldAndHonour(1000, 500);
    map()->buildingSelected(c.kind, -1);
    ASSERT_NE(map()->selectedBuilding(), nullptr);
    // Works on the selected building's kind, so a building has to be selected first.
    map()->deductCostOrHonerCost();
    EXPECT_EQ(userInfo.user().userproperty().gold(), c.goldAfterDeduct);
    EXPECT_EQ(userInfo.user().userproperty().honor(), c.honourAfterDeduct);
    // Set back to the start, so that the half given back is measured from 1000 and not from what
    // the deduction left.
    setGoldAndHonour(1000, 500);
    map()->addCostOrHonerCost();
    EXPECT_EQ(userInfo.user().userproperty().gold(), c.goldAfterAdd);
    EXPECT_EQ(userInfo.user().userproperty().honor(), 500);
    map()->buildingCanceled();
  }
}

// Gold and honour at the ends of int (a reply's totals may leave them there):
// the price taken and the half given back are held to the int range.
TEST_F(BuildModeTest, PriceBookkeepingAtTheEndsOfIntIsHeld) {
  // Reckons in long long and then holds the result to int: INT_MIN - 22 stays INT_MIN, and INT_MAX
  // + 11 stays INT_MAX. The LL on the prices below makes the sums wide before they can overflow.
  auto held = [](long long sum) { return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)); };
  for (int total : {INT_MIN, -1, 0, INT_MAX}) {
    SCOPED_TRACE(total);
    userInfo.clear_buildinglist();
    // Plenty of both, so the price check lets the building be chosen; the total under test is set
    // only afterwards.
    setGoldAndHonour(100000, 100000);
    map()->buildingSelected(862, -1);
    ASSERT_NE(map()->selectedBuilding(), nullptr);
    setGoldAndHonour(total, total);
    map()->deductCostOrHonerCost();
    EXPECT_EQ(userInfo.user().userproperty().gold(), held(total - 22LL));
    setGoldAndHonour(total, total);
    map()->addCostOrHonerCost();
    EXPECT_EQ(userInfo.user().userproperty().gold(), held(total + 11LL));
    map()->buildingCanceled();

    // Six records raise the honour price of 834 to 13. The list is cleared at the top of each
    // round, so they do not pile up and raise it further.
    for (int i = 0; i < 6; ++i) userInfo.add_buildinglist()->set_xmlid(834);
    setGoldAndHonour(100000, 100000);
    map()->buildingSelected(834, -1);
    ASSERT_NE(map()->selectedBuilding(), nullptr);
    setGoldAndHonour(total, total);
    map()->deductCostOrHonerCost();
    EXPECT_EQ(userInfo.user().userproperty().honor(), held(total - 13LL));
    map()->buildingCanceled();
  }
}

}  // namespace
