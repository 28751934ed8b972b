// The root layer: the screen-size variant of the first refresh after a
// login, what a logout restores, and what a later refresh leaves alone; the
// shell's answers come from the stand-in shell in a real JVM.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "citymap/DVMapLayer.h"
#include "citymap/DVPanelLayer.h"
#include "citymap/DVRootLayer.h"
#include "citymap/DVSceneValues.h"
#include "host/android/JniHelper.h"
#include "host/engine/Engine.h"
#include "host/engine/FileUtils.h"
#include "host/engine/Sprite.h"
#include "host/engine/SpriteFrameCache.h"
#include "host/shell/JvmHost.h"
#include "model/ModelGlobals.h"
#include "platform/bridge/DVRenderThread.h"
#include "platform/requests/CommonReplyHandling.h"
#include "platform/requests/DVRequestCenter.h"

namespace {

// The four scene globals compared as one value, so a variant that changes only some of them fails
// the comparison.
struct SceneValues {
  int width;
  int height;
  int offsetX;
  int offsetY;
  bool operator==(const SceneValues& other) const {
    return width == other.width && height == other.height && offsetX == other.offsetX && offsetY == other.offsetY;
  }
};

// Lets a failed comparison print the values, for example 1928x1189 offsets 259/921, instead of raw
// bytes.
std::ostream& operator<<(std::ostream& out, const SceneValues& v) {
  return out << v.width << "x" << v.height << " offsets " << v.offsetX << "/" << v.offsetY;
}

// Reads the globals at the moment of the call, so each test compares the state its last step left
// behind.
SceneValues sceneValues() { return {SCENE_WIDTH, SCENE_HEIGHT, GRID_OFFSET_X, GRID_OFFSET_Y}; }

constexpr SceneValues kFullScene{3214, 1982, 432, 1536};
constexpr SceneValues kSmallScene{1928, 1189, 259, 921};

// Returns the argument strings in call order, counted from the last clearRecordedCalls, which
// SetUp makes its final step.
std::vector<std::string> friendListCalls() {
  std::vector<std::string> calls;
  for (const shell_host::ShellCall& call : shell_host::recordedCalls()) {
    if (call.method == "showFriendListStatic") calls.push_back(call.args);
  }
  return calls;
}

// The variant, the screen pointers and the first-load flag are process-wide globals, so the
// fixture resets them before and after each test. Otherwise a result would depend on which test
// ran earlier.
class RootLayerTest : public ::testing::Test {
 protected:
  // Tests that need several fresh starts also call this directly, so it has to work while a scene
  // from the previous round is still running.
  void SetUp() override {
    ASSERT_NE(shell_host::startJvm(), nullptr);
    DVRenderThread::setCurrentThread();
    engine::FileUtils::setResourcePath(DORVA_ASSETS_DIR "/");
    shell_host::clearAnswers();
    // A fresh process: the start values of the variant, no scene.
    intSolu = 0;
    intVersion = 48;
    mulResolution = 1.0f;
    isHighScreen = false;
    isHasZhuanpan = false;
    userInfo.Clear();
    DVRootLayer::logout();
    // The zero-length step belongs to end: after the pair the old root layer is gone and rootLayer
    // is null, which launch then sets anew.
    director()->end();
    director()->step(0);
    // Cleared last so that anything logout or the teardown sent to the shell is not counted among
    // the test's own calls.
    shell_host::clearRecordedCalls();
  }

  // The scene goes first, then logout puts the scene globals back to their full size for the next
  // test.
  void TearDown() override {
    director()->end();
    director()->step(0);
    DVRootLayer::logout();
  }

  static engine::Director* director() { return engine::Director::sharedDirector(); }

  // The launch: the root scene runs in a window of that size.
  static void launch(float width, float height) {
    // The window size has to stand before the first refresh, because the variant is chosen from it
    // together with the asset class.
    director()->setWinSize(engine::Size(width, height));
    director()->runWithScene(DVRootLayer::scene());
    director()->step(0);
  }

  // Only prepares the answers; nothing changes until a first refresh asks for them. The shell
  // replies in strings, so 48 is stored as "48" and the flag as "true" or "false".
  static void deviceAnswers(int assetClass, bool highScreen = false) {
    shell_host::setAnswer("getSCKARDPath", std::to_string(assetClass));
    shell_host::setAnswer("ishigh_Screen", highScreen ? "true" : "false");
  }
};

TEST_F(RootLayerTest, FirstRefreshSettlesTheScreenVariant) {
  struct Case {
    int assetClass;
    float width;
    float height;
    int screenClass;
    float rootScale;
    float layoutScale;
    SceneValues scene;
  };
  // The same window can give different classes: 1280x720 is 104 with a root scale of 1.35 under
  // asset class 48, but 4 with 1.55 under 32. The scene size follows the asset class alone.
  const std::vector<Case> cases = {
      {48, 1280, 720, 104, 1.35f, 1.0f, kFullScene},
      {48, 1280, 800, 104, 1.35f, 1.0f, kFullScene},
      {48, 1196, 720, 104, 1.35f, 1.0f, kFullScene},
      {48, 1184, 720, 104, 1.35f, 1.0f, kFullScene},
      {48, 960, 540, 96, 1.0f, 1.0f, kFullScene},
      {48, 1024, 600, 48, 1.0f, 1.0f, kFullScene},
      {32, 960, 540, 1, 1.55f, 0.6f, kSmallScene},
      {32, 854, 480, 2, 1.55f, 0.6f, kSmallScene},
      {32, 800, 480, 3, 1.55f, 0.6f, kSmallScene},
      {32, 1280, 720, 4, 1.55f, 0.6f, kSmallScene},
      // Not listed for class 32: the class stays 0 and the root is not scaled,
      // yet the scene shrinks.
      {32, 1024, 600, 0, 1.0f, 0.6f, kSmallScene},
      // An asset class the table does not know leaves everything.
      {72, 1280, 720, 0, 1.0f, 1.0f, kFullScene},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.assetClass) + " on " + std::to_string(int(c.width)) + "x" +
                 std::to_string(int(c.height)));
    // Without a fresh start the previous case would leave isFirstLoad false, and this refresh
    // would skip choosing the variant. It also returns intSolu to 0, which the cases without a
    // table entry rely on.
    SetUp();
    deviceAnswers(c.assetClass, true);
    launch(c.width, c.height);

    DVRootLayer::refreshGame();

    // The device's answer is taken over even when the table has no entry for it, as the case with
    // 72 shows.
    EXPECT_EQ(intVersion, c.assetClass);
    EXPECT_EQ(intSolu, c.screenClass);
    EXPECT_FLOAT_EQ(rootLayer->getScale(), c.rootScale);
    EXPECT_FLOAT_EQ(mulResolution, c.layoutScale);
    EXPECT_EQ(sceneValues(), c.scene);
    EXPECT_TRUE(isHighScreen);
    EXPECT_EQ(screenSize, engine::Size(c.width, c.height));
    EXPECT_FALSE(isFirstLoad);
  }
}

// Shrinking multiplies the current scene values, so a logout that did not restore them would let
// the second login shrink 1928 again, to 1156.
TEST_F(RootLayerTest, LogoutAndSecondLoginGiveTheSameVariantWithoutCompounding) {
  deviceAnswers(32);
  launch(1280, 720);
  DVRootLayer::refreshGame();
  ASSERT_EQ(sceneValues(), kSmallScene);

  DVRootLayer::logout();
  // Logout restores both halves of the state: the full scene values and the flag that makes the
  // next refresh choose the variant again.
  EXPECT_EQ(sceneValues(), kFullScene);
  EXPECT_TRUE(isFirstLoad);

  DVRootLayer::refreshGame();
  EXPECT_EQ(intSolu, 4);
  EXPECT_FLOAT_EQ(mulResolution, 0.6f);
  EXPECT_FLOAT_EQ(rootLayer->getScale(), 1.55f);
  EXPECT_EQ(sceneValues(), kSmallScene);
}

TEST_F(RootLayerTest, LaterRefreshLeavesTheVariantAndTheTurntableAlone) {
  deviceAnswers(48);
  launch(1280, 720);
  // Any first refresh with an award count above zero should raise the flag; 2 stands for that case
  // here.
  userInfo.set_continuousloginawardcount(2);
  DVRootLayer::refreshGame();
  ASSERT_EQ(intSolu, 104);
  EXPECT_TRUE(isHasZhuanpan);

  // A visit: the device is asked nothing and the turntable is not offered again.
  isHasZhuanpan = false;
  // A bait: if the later refresh asked the device again, intVersion would become 32 and the scene
  // would shrink.
  deviceAnswers(32);
  DVRootLayer::refreshGame();
  EXPECT_EQ(intVersion, 48);
  EXPECT_EQ(intSolu, 104);
  EXPECT_EQ(sceneValues(), kFullScene);
  EXPECT_FALSE(isHasZhuanpan);
}

TEST_F(RootLayerTest, TurntableIsDueOnlyWithAContinuousLoginAward) {
  deviceAnswers(48);
  launch(960, 540);
  // SetUp has already lowered the flag, so this checks that a first refresh does not raise it for
  // a count of 0.
  userInfo.set_continuousloginawardcount(0);
  DVRootLayer::refreshGame();
  EXPECT_FALSE(isHasZhuanpan);
}

TEST_F(RootLayerTest, RefreshShowsAndLogoutHidesTheFriendList) {
  deviceAnswers(48);
  launch(960, 540);
  DVRootLayer::refreshGame();
  DVRootLayer::logout();
  // 0 is Android's visible, 8 its gone.
  EXPECT_EQ(friendListCalls(), (std::vector<std::string>{"0", "8"}));
}

// Launching makes only the root layer. The map and the panel come with refreshGame, so code that
// runs before the first login has to expect null from both getters.
TEST_F(RootLayerTest, SceneHoldsOnlyTheRootLayerUntilTheFirstRefresh) {
  launch(960, 540);
  ASSERT_NE(rootLayer, nullptr);
  EXPECT_EQ(rootLayer->getParent(), director()->getRunningScene());
  EXPECT_EQ(rootLayer->getChildrenCount(), 0u);
  EXPECT_EQ(DVRootLayer::getMapLayer(), nullptr);
  EXPECT_EQ(DVRootLayer::getPanelLayer(), nullptr);
}

TEST_F(RootLayerTest, MapAndPanelAreMadeOnceAndKeptAcrossLogins) {
  deviceAnswers(48);
  launch(960, 540);
  DVRootLayer::refreshGame();
  DVMapLayer* map = DVRootLayer::getMapLayer();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->getParent(), rootLayer);
  EXPECT_EQ(map->getAnchorPoint(), engine::Point(0, 0));
  // The load centred the map on the main city, 40 points lower for the panel.
  auto* mainCity = static_cast<engine::Node*>(map->buildingSprites()->objectAtIndex(0));
  // In a 960x540 window of class 48 the root scale is 1.0, so world points are window points. The
  // centre is (480, 270), and 40 points lower gives y = 230.
  const engine::Point centre = map->convertToWorldSpace(mainCity->getPosition());
  EXPECT_FLOAT_EQ(centre.x, 480);
  EXPECT_FLOAT_EQ(centre.y, 270 - 40);
  EXPECT_EQ(map->tiles()->count(), 9u);
  DVPanelLayer* panel = DVRootLayer::getPanelLayer();
  ASSERT_NE(panel, nullptr);
  // over the map
  EXPECT_EQ(rootLayer->getChildren(), (std::vector<engine::Node*>{map, panel}));

  // A second login has to reuse both layers. Making them again would change the pointers or leave
  // more than two children under the root.
  DVRootLayer::logout();
  DVRootLayer::refreshGame();
  EXPECT_EQ(DVRootLayer::getMapLayer(), map);
  EXPECT_EQ(DVRootLayer::getPanelLayer(), panel);
  EXPECT_EQ(rootLayer->getChildrenCount(), 2u);
}

TEST_F(RootLayerTest, EffectSheetsOfTheAssetClass) {
  // Goes from a frame name to the file of its texture, which tells which folder the cached frame
  // came from.
  auto sheetOf = [](const char* frame) {
    return engine::Sprite::spriteWithSpriteFrameName(frame)->getTextureFileName();
  };
  deviceAnswers(32);
  launch(960, 540);
  DVRootLayer::refreshGame();
  EXPECT_EQ(sheetOf("GuanDi0001.png"), "animation32/GuanDi.png");
  EXPECT_EQ(sheetOf("wavingflag0002.png"), "animation32/wavingflag.png");

  // The frame cache is shared and SetUp does not empty it. Both asset classes use the same frame
  // names, so the frames from animation32 could otherwise answer for class 48.
  engine::SpriteFrameCache::purgeSharedSpriteFrameCache();
  SetUp();
  deviceAnswers(48);
  launch(960, 540);
  DVRootLayer::refreshGame();
  for (const char* sheet : {"GuanDi", "ShouHuo", "BuKeShouHuoXingXing", "KeShouHuoXingXing", "ShuoHuoYuanBao",
                            "ShouShui", "LiuKou", "wavingflag"}) {
    EXPECT_EQ(sheetOf((std::string(sheet) + "0001.png").c_str()), std::string("animation/") + sheet + ".png");
  }
}

TEST_F(RootLayerTest, LoadResAddsTheSheetsOnceForTheLargerClasses) {
  launch(960, 540);
  // No refresh has run here, so the sheets can only come from loadRes itself, with the intVersion
  // of 48 that SetUp left.
  rootLayer->schedule(engine::selector(&DVRootLayer::loadRes));
  director()->step(0.1f);
  director()->step(0.1f);
  EXPECT_TRUE(engine::SpriteFrameCache::sharedSpriteFrameCache()->hasSpriteFrame("ShouShui0001.png"));
  // Nothing in the test unschedules the selector, so loadRes has to take itself off or it would
  // run again every frame.
  EXPECT_TRUE(rootLayer->getScheduledTimers().empty());
}

TEST_F(RootLayerTest, LoadingScreenCoversTheWindow) {
  launch(1280, 720);
  rootLayer->showLoading();
  // No refresh has run and no device answer was set: showLoading picks this class itself, 72 for
  // this window and 32 for one of 480x320.
  EXPECT_EQ(intVersion, 72);
  ASSERT_NE(loadingbg, nullptr);
  EXPECT_EQ(loadingbg->getTextureFileName(), "loading.png");
  // The two axes are stretched separately to fill the window, here about 2.67 across and 2.25 up,
  // so the picture's proportions are not kept.
  EXPECT_FLOAT_EQ(loadingbg->getScaleX(), 1280.0f / 480);
  EXPECT_FLOAT_EQ(loadingbg->getScaleY(), 720.0f / 320);
  EXPECT_EQ(loadingbg->getPosition(), engine::Point(640, 360));
  // The largest int, so no child added to the root later can be given a higher order and cover the
  // loading screen.
  EXPECT_EQ(loadingbg->getZOrder(), 2147483647);
  ASSERT_NE(loadinganim, nullptr);
  EXPECT_EQ(loadinganim->getDisplayFrameName(), "XiaoLoading0001.png");
  EXPECT_EQ(loadinganim->getPosition(), engine::Point(1130, 40));
  EXPECT_EQ(loadinganim->numberOfRunningActions(), 1u);
  EXPECT_EQ(loadinganim->getZOrder(), 2147483647);

  // Shown once.
  engine::Sprite* shown = loadingbg;
  rootLayer->showLoading();
  EXPECT_EQ(loadingbg, shown);
  // The background and the indicator; a second pair would make it four.
  EXPECT_EQ(rootLayer->getChildrenCount(), 2u);
}

TEST_F(RootLayerTest, LoadingScreenOfASmallWindowUsesTheSmallAssets) {
  launch(480, 320);
  rootLayer->showLoading();
  EXPECT_EQ(intVersion, 32);
  // The small variant is applied by showLoading alone, before any login, with the same values a
  // class 32 refresh gives.
  EXPECT_FLOAT_EQ(mulResolution, 0.6f);
  EXPECT_EQ(sceneValues(), kSmallScene);
  EXPECT_EQ(loadingbg->getTextureFileName(), "loading32.png");
  EXPECT_FLOAT_EQ(loadingbg->getScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(loadinganim->getScale(), 0.5f);
  EXPECT_EQ(loadinganim->getPosition(), engine::Point(360, 25));
}

TEST_F(RootLayerTest, WarRoomPlanTakesTheMapsTouchesAway) {
  deviceAnswers(48);
  launch(960, 540);
  DVRootLayer::refreshGame();
  // While the plan is open the map must not react to touches meant for it; closing has to give
  // them back, or the map would stay dead.
  DVRootLayer::openJunJiYing();
  EXPECT_FALSE(mapLayer->isTouchEnabled());
  DVRootLayer::closeJunJiYing();
  EXPECT_TRUE(mapLayer->isTouchEnabled());
}

TEST_F(RootLayerTest, DestroyedRootLayerClearsTheScreenPointers) {
  launch(960, 540);
  // Destroying the layer has to null the globals too, because they would otherwise point at freed
  // memory.
  director()->end();
  director()->step(0);
  EXPECT_EQ(rootLayer, nullptr);
  EXPECT_EQ(DVRootLayer::getMapLayer(), nullptr);
}

TEST_F(RootLayerTest, AnotherRootLayerGoingLeavesTheScreenPointersOfTheGame) {
  deviceAnswers(48);
  launch(960, 540);
  DVRootLayer::refreshGame();
  rootLayer->showLoading();
  DVRootLayer* game = rootLayer;
  DVMapLayer* map = mapLayer;
  DVPanelLayer* panel = panelLayer;
  engine::Sprite* background = loadingbg;
  engine::Sprite* indicator = loadinganim;
  ASSERT_NE(map, nullptr);
  ASSERT_NE(background, nullptr);

  int destroyed = 0;
  // Counts destructor runs, since the pointer checks below prove nothing unless the second layer
  // was really destroyed.
  struct Counted : DVRootLayer {
    int* count = nullptr;
    ~Counted() override { ++*count; }
  };
  auto* other = new Counted;
  // Set before release, because the destructor writes through this pointer.
  other->count = &destroyed;
  ASSERT_TRUE(other->init());
  // Drops the only reference, the one from new, so the layer is destroyed here. Its destructor may
  // clear only pointers that are its own, not those of the running game.
  other->release();
  ASSERT_EQ(destroyed, 1);
  EXPECT_EQ(rootLayer, game);
  EXPECT_EQ(mapLayer, map);
  EXPECT_EQ(panelLayer, panel);
  EXPECT_EQ(loadingbg, background);
  EXPECT_EQ(loadinganim, indicator);
}

}  // namespace
