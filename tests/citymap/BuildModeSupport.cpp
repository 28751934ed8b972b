/*
 * Gives a build-mode test the canned city and a finger on it. SetUp logs in, after which mapLayer
 * must exist, and TearDown takes that map out of its modes again. Points are screen points with y
 * up, and the finger calls turn each into a one-touch set with y down. The helpers build on one
 * another: a cell becomes a point, a point a tap, and taps drive showNewBuilding and pick.
 */
#include "tests/citymap/BuildModeSupport.h"

#include "citymap/DVGridMath.h"
#include "citymap/DVGridOccupancy.h"
#include "host/engine/Array.h"
#include "host/engine/Director.h"
#include "host/engine/FileUtils.h"
#include "host/engine/Set.h"
#include "host/engine/Touch.h"
#include "host/shell/JvmHost.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/JniCalls.h"

namespace build_test {

namespace {

// Flips y, because the callers work with y up and the handlers take y down: in a window 540 high,
// y 100 becomes 440.
engine::Set* oneTouch(const engine::Point& point) {
  const float height = engine::Director::sharedDirector()->getWinSize().height;
  engine::Set* touches = engine::Set::create();
  touches->addObject(engine::Touch::create(0, engine::Point(point.x, height - point.y)));
  return touches;
}

}  // namespace

// The resource path comes first, so that it is set before the login brings up the map.
void BuildModeTest::SetUp() {
  engine::FileUtils::setResourcePath(DORVA_ASSETS_DIR "/");
  RequestCenterTest::SetUp();
  loginWithCannedAccount();
  ASSERT_NE(mapLayer, nullptr);
}

void BuildModeTest::TearDown() {
  // The map outlives the test: leave it in normal mode with nothing under way.
  if (mapLayer && mapLayer->isMoveMode()) mapLayer->exitMoveMode();
  if (mapLayer && mapLayer->isBuildMode()) {
    // Counted before the exit, which sends a request: a reply counted too late would leave the
    // pump waiting.
    const size_t closes = request_test::indicatorCloses();
    mapLayer->exitBuildMode();
    pumpUntilIndicatorCloses(closes);
  }
  RequestCenterTest::TearDown();
}

DVBuildingSprite* BuildModeTest::spriteWithId(int itemId) {
  for (engine::Object* object : *mapLayer->buildingSprites()) {
    auto* sprite = static_cast<DVBuildingSprite*>(object);
    // The kind must be positive, so a city, whose kind is negative, is never returned for a
    // matching id.
    if (sprite->getItemId() == itemId && sprite->getItemXmlId() > 0) return sprite;
  }
  ADD_FAILURE() << "no building " << itemId;
  return nullptr;
}

DVBuildingSprite* BuildModeTest::spriteOfKind(int kind) {
  // Finding none is no failure here, so the caller must check for null.
  for (engine::Object* object : *mapLayer->buildingSprites()) {
    auto* sprite = static_cast<DVBuildingSprite*>(object);
    if (sprite->getItemXmlId() == kind) return sprite;
  }
  return nullptr;
}

engine::Point BuildModeTest::cellPoint(const engine::Point& cell) {
  // Half a cell's diagonal to the right of the point grid2MapPoint gives lies the centre.
  const engine::Point centre = grid2MapPoint(cell) + engine::Point(griddiagonal / 2, 0);
  return mapLayer->convertToWorldSpace(centre);
}

engine::Point BuildModeTest::freeCell(const engine::Size& size) {
  for (int row = 0; row < kGridMapRows; ++row) {
    for (int column = 0; column < kGridMapColumns; ++column) {
      const engine::Point cell(static_cast<float>(column), static_cast<float>(row));
      // Asks the live occupancy, so the cells a picked building has freed count as free.
      if (canPutInGrid(size, cell)) return cell;
    }
  }
  ADD_FAILURE() << "no free cell";
  return engine::Point(0, 0);
}

void BuildModeTest::touchDown(const engine::Point& point) { mapLayer->ccTouchesBegan(oneTouch(point)); }
void BuildModeTest::touchMove(const engine::Point& point) { mapLayer->ccTouchesMoved(oneTouch(point)); }
void BuildModeTest::touchUp(const engine::Point& point) { mapLayer->ccTouchesEnded(oneTouch(point)); }

void BuildModeTest::tap(const engine::Point& point) {
  touchDown(point);
  touchUp(point);
}

void BuildModeTest::drag(const engine::Point& from, const engine::Point& to, int steps) {
  touchDown(from);
  for (int i = 1; i <= steps; ++i) {
    // The last step lands exactly on the end point: 400 to 300 in two steps gives 350, then 300.
    // With no steps the finger only goes down and up.
    const float f = static_cast<float>(i) / static_cast<float>(steps);
    touchMove(engine::Point(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f));
  }
  touchUp(to);
}

std::vector<std::string> BuildModeTest::dialogs() {
  return net_test::shellCallsWithArgs({"showAlertDialog", "showDialogByCode", "showPassWordDialog"});
}

void BuildModeTest::answer(bool ok, int type) {
  JNIEnv* env = shell_host::startJvm();
  jni_test::callStatic(env, "com/talmek/util/ShowDialogTool", ok ? "onConfirmNative" : "onCancelNative", "(II)V",
                       {jni_test::intArg(mapLayer->dialogHandle()), jni_test::intArg(type)});
}

DVBuildingSprite* BuildModeTest::showNewBuilding(int kind) {
  if (!mapLayer->isBuildMode()) mapLayer->enterBuildMode();
  mapLayer->buildingSelected(kind, -1);
  DVBuildingSprite* building = mapLayer->selectedBuilding();
  if (!building) {
    ADD_FAILURE() << "kind " << kind << " not selected";
    return nullptr;
  }
  tap(cellPoint(freeCell(building->getModelSize())));
  EXPECT_TRUE(building->isVisible());
  return building;
}

void BuildModeTest::pick(DVBuildingSprite* building) {
  if (!mapLayer->isBuildMode()) mapLayer->enterBuildMode();
  // Button 4 switches to move mode, where the tap below picks instead of placing.
  mapLayer->buildingButtonSelected(4);
  tap(pointOf(building));
  ASSERT_EQ(mapLayer->selectedBuilding(), building);
}

std::vector<std::string> BuildModeTest::bodiesOf(const std::string& method) const {
  std::vector<std::string> bodies;
  for (const server_host::RecordedRequest& request : server.requests()) {
    // Matches the end of the path; the length check keeps the subtraction from wrapping on a
    // shorter path.
    if (request.path.size() >= method.size() && request.path.compare(request.path.size() - method.size(),
                                                                      method.size(), method) == 0) {
      bodies.push_back(request.body);
    }
  }
  return bodies;
}

std::string BuildModeTest::placementOf(const std::string& body) {
  const size_t at = body.find("&p1=");
  // Takes all to the end of the body, so p1 has to be the last parameter:
  // "p0=1001&p1=4_-1_875_3_5" gives "4_-1_875_3_5".
  return at == std::string::npos ? std::string() : body.substr(at + 4);
}

}  // namespace build_test
