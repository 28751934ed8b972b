// Loading the city through the whole core: a login against the fake game
// server shows the canned city, the shell's newcomer guide is asked and
// told to go on, and a finger through the renderer's touch natives reaches
// a building.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cities/DVBuildingSprite.h"
#include "citymap/DVGridMath.h"
#include "citymap/DVGridOccupancy.h"
#include "citymap/DVMapLayer.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Array.h"
#include "host/engine/Director.h"
#include "host/engine/FileUtils.h"
#include "host/shell/JvmHost.h"
#include "model/ModelGlobals.h"
#include "tests/net/NetTestSupport.h"
#include "tests/requests/RequestCenterFixture.h"
#include "tests/support/JniCalls.h"

namespace {

using request_test::kCannedFriendId;
using request_test::kCannedId;

class CityLoadingTest : public request_test::RequestCenterTest {
 protected:
  void SetUp() override {
    engine::FileUtils::setResourcePath(DORVA_ASSETS_DIR "/");
    RequestCenterTest::SetUp();
    isBackHome = false;
  }
  void TearDown() override {
    isBackHome = false;
    RequestCenterTest::TearDown();
  }

  void visit(int id) {
    const size_t closes = request_test::indicatorCloses();
    center()->visit(id);
    pumpUntilIndicatorCloses(closes);
  }

  static size_t guideSteps() { return net_test::shellCallsOf({"getNewGuideXmlid"}).size(); }

  static DVBuildingSprite* sprite(unsigned index) {
    return static_cast<DVBuildingSprite*>(mapLayer->buildingSprites()->objectAtIndex(index));
  }
};

TEST_F(CityLoadingTest, LoginShowsTheCannedCity) {
  loginWithCannedAccount();
  ASSERT_NE(mapLayer, nullptr);

  // The main city first (tag 0), then the two plots, the auxiliary city and the
  // seven buildings of the canned account, tagged in that order, each on cells of
  // its own inside the grid of rank 6.
  struct Expected {
    int id;
    int kind;
    int cells;
  };
  const std::vector<Expected> expected = {{6101, -25, 4}, {6102, -25, 4}, {5101, -50, 9},
                                          {8001, 801, 4}, {8002, 802, 4}, {8003, 803, 4},
                                          {8004, 806, 4}, {8005, 875, 1}, {8006, 830, 1},
                                          {2, 804, 4}};
  ASSERT_EQ(mapLayer->buildingSprites()->count(), expected.size() + 1);
  EXPECT_EQ(sprite(0)->getItemXmlId(), -100);
  EXPECT_EQ(sprite(0)->getTag(), 0);
  EXPECT_TRUE(sprite(0)->isTouchEnabled());
  std::map<int, int> cellsByTag;
  for (int column = 0; column < kGridMapColumns; ++column) {
    for (int row = 0; row < kGridMapRows; ++row) {
      if (gridmap[column][row] != kFreeCell) ++cellsByTag[gridmap[column][row]];
    }
  }
  for (unsigned i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].id);
    DVBuildingSprite* building = sprite(i + 1);
    EXPECT_EQ(building->getItemId(), expected[i].id);
    EXPECT_EQ(building->getItemXmlId(), expected[i].kind);
    EXPECT_EQ(building->getTag(), static_cast<int>(i + 1));
    EXPECT_EQ(cellsByTag[static_cast<int>(i + 1)], expected[i].cells);
    EXPECT_TRUE(building->isTouchEnabled());
    // Its own cells freed, the footprint fits the grid.
    putInGrid(building->getModelSize(), kFreeCell, building->getGridPosition());
    EXPECT_TRUE(canPutInGrid(building->getModelSize(), building->getGridPosition()));
    putInGrid(building->getModelSize(), building->getTag(), building->getGridPosition());
  }
  EXPECT_TRUE(mapLayer->isTouchEnabled());
}

// The load centres the map on the main city's picture (40 points lower for
// the panel).
TEST_F(CityLoadingTest, LoadCentresOnTheMainCity) {
  loginWithCannedAccount();
  DVBuildingSprite* mainCity = sprite(0);
  ASSERT_EQ(mainCity->getItemXmlId(), -100);
  const engine::Point centre = mapLayer->convertToWorldSpace(mainCity->getPosition());
  EXPECT_FLOAT_EQ(centre.x, 480);
  EXPECT_FLOAT_EQ(centre.y, 270 - 40);
}

// Centred on the middle of the main city's 7 x 7 footprint, every building's
// picture lies in the 960 x 540 window, but the newcomer's first building's
// (item id 2): it stands on the grid's top corner, above the window but for
// the tip of its ground, where the screens of the home screen do not show it.
TEST_F(CityLoadingTest, CannedCityFitsTheWindowAroundTheMainCity) {
  loginWithCannedAccount();
  const dorva_model::MainCity& record = userInfo.maincity();
  const engine::Point anchor = model2GridPoint(engine::Point(record.posx(), record.posy()));
  const engine::Point middle = grid2MapPoint(anchor) + engine::Point(griddiagonal / 2, griddiagonal / 4 - 7 * 28);
  mapLayer->centreOn(middle);
  const engine::Rect window(0, 0, 960, 540);
  DVBuildingSprite* mainCity = sprite(0);
  for (engine::Object* object : *mapLayer->buildingSprites()) {
    auto* building = static_cast<DVBuildingSprite*>(object);
    if (building == mainCity) continue;
    const engine::Rect box = building->boundingBox();
    if (building->getItemId() == 2) {
      const engine::Point middle(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
      EXPECT_GT(mapLayer->convertToWorldSpace(middle).y, window.size.height);
      continue;
    }
    for (const engine::Point& corner : {box.origin, box.origin + engine::Point(box.size.width, box.size.height)}) {
      const engine::Point seen = mapLayer->convertToWorldSpace(corner);
      EXPECT_TRUE(window.containsPoint(seen)) << building->getItemId() << " at " << seen.x << "," << seen.y;
    }
  }
}

TEST_F(CityLoadingTest, SoftGuideOfTheOwnCityGoesOn) {
  shell_host::setAnswer("isSoftNewGuide1", "true");
  loginWithCannedAccount();
  EXPECT_EQ(guideSteps(), 1u);
  // the own plots ask, and the panel, which makes no newcomer gift meanwhile
  EXPECT_EQ(net_test::shellCallsOf({"isSoftNewGuide1"}).size(), 2u);

  // A visited city does not ask.
  visit(kCannedFriendId);
  EXPECT_EQ(guideSteps(), 1u);
  EXPECT_EQ(net_test::shellCallsOf({"isSoftNewGuide1"}).size(), 2u);
}

TEST_F(CityLoadingTest, OnlyTheOwnPlotsClearTheWayHome) {
  loginWithCannedAccount();
  ASSERT_EQ(guideSteps(), 0u);

  isBackHome = true;
  visit(kCannedFriendId);
  EXPECT_TRUE(isBackHome);
  EXPECT_EQ(guideSteps(), 0u);

  visit(kCannedId);
  EXPECT_FALSE(isBackHome);
  EXPECT_EQ(guideSteps(), 1u);
}

TEST_F(CityLoadingTest, FingerThroughTheRendererReachesABuilding) {
  loginWithCannedAccount();
  DVBuildingSprite* building = sprite(0);
  const engine::Point world = building->getParent()->convertToWorldSpace(building->getPosition());
  const float viewX = world.x;
  const float viewY = engine::Director::sharedDirector()->getWinSize().height - world.y;

  JNIEnv* env = shell_host::startJvm();
  auto touch = [&](const char* method) {
    jintArray ids = env->NewIntArray(1);
    jfloatArray xs = env->NewFloatArray(1);
    jfloatArray ys = env->NewFloatArray(1);
    const jint id = 0;
    env->SetIntArrayRegion(ids, 0, 1, &id);
    env->SetFloatArrayRegion(xs, 0, 1, &viewX);
    env->SetFloatArrayRegion(ys, 0, 1, &viewY);
    jni_test::callStatic(env, "org/dorva/engine/EngineRenderer", method, "([I[F[F)V",
                         {jni_test::objectArg(ids), jni_test::objectArg(xs), jni_test::objectArg(ys)});
    env->DeleteLocalRef(ids);
    env->DeleteLocalRef(xs);
    env->DeleteLocalRef(ys);
    jni_test::callStatic(env, "org/dorva/engine/EngineRenderer", "nativeRender", "()V");
  };

  touch("nativeTouchesBegin");
  EXPECT_EQ(mapLayer->touchTarget(), building);
  touch("nativeTouchesEnd");
  EXPECT_EQ(mapLayer->touchTarget(), nullptr);
  EXPECT_EQ(mapLayer->touchStartPoint(), engine::Point(-1, -1));
}

}  // namespace
