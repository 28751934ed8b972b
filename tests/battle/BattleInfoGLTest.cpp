// The battle display drawn into the EGL pbuffer and read back: the attacker's
// hit-point bar at full width, at a quarter gone, and empty after overkill.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/DVBattleInfoLayer.h"
#include "battle/DVBattleReport.h"
#include "citymap/DVRootLayer.h"
#include "host/android/EGLView.h"
#include "host/engine/Engine.h"
#include "host/engine/LabelTTF.h"
#include "host/shell/JvmHost.h"
#include "platform/bridge/DVRenderThread.h"
#include "platform/services/DVPlistFileCache.h"
#include "tests/battle/BattleReportText.h"

namespace {

// The same size serves the director, the frame and the index into the pixels read back, so one
// display unit is one pixel.
constexpr int kWidth = 960;
constexpr int kHeight = 540;

class BattleInfoGLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(shell_host::startJvm(), nullptr);
    DVRenderThread::setCurrentThread();
    engine::FileUtils::setResourcePath(DORVA_ASSETS_DIR "/");
    intVersion = 48;
    mulResolution = 1.0f;
    director()->setWinSize(engine::Size(kWidth, kHeight));
    ASSERT_TRUE(view()->setFrameWidthAndHeight(kWidth, kHeight));
    director()->setOpenGLView(view());
    director()->end();
    director()->step(0);
    engine::Scene* scene = engine::Scene::node();
    director()->runWithScene(scene);
    director()->step(0);
    battle_test::Report parts;
    parts.attackOfficer = "{\"xmlId\":9,\"hp\":400}";
    parts.defenceOfficer = "{\"xmlId\":9,\"hp\":400}";
    std::string text = parts.text();
    ASSERT_TRUE(report.read(text.data(), text.size()));
    display = new DVBattleInfoLayer(&report);
    ASSERT_TRUE(display->init());
    // From here the scene holds the only lasting reference; display is valid as long as the scene
    // is.
    display->autorelease();
    scene->addChild(display);
  }
  void TearDown() override {
    director()->end();
    director()->step(0);
    director()->setOpenGLView(nullptr);
    view()->destroyContext();
    // The textures belong to the context just destroyed, so the caches must not pass them on to
    // another test.
    DVPlistFileCache::purgeSharedPlistFileCache();
    engine::SpriteFrameCache::purgeSharedSpriteFrameCache();
    engine::TextureCache::purgeSharedTextureCache();
  }
  static engine::Director* director() { return engine::Director::sharedDirector(); }
  static android_host::EGLView* view() { return android_host::EGLView::sharedOpenGLView(); }

  // The green bar pixels on the attacker's bar row (the fill starts at x 162, y 452, 18 high).
  int greenOnBarRow() {
    director()->step(0);
    std::vector<uint8_t> frame = view()->readPixels();
    // The middle of the fill: 452 + 18 / 2 = 461, away from its blended upper and lower edges.
    const int y = 461;
    int green = 0;
    // The range reaches past both ends of the full bar, which covers x 162 to 382, so a bar that
    // is too wide is noticed as well.
    for (int x = 140; x < 420; ++x) {
      // The rows are read back from the top down while y counts from the bottom: y 461 is row 540
      // - 1 - 461 = 78, at four bytes a pixel.
      const size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
      green += frame[i] < 80 && frame[i + 1] > 170 && frame[i + 2] < 100;
    }
    return green;
  }

  DVBattleReport report;
  DVBattleInfoLayer* display = nullptr;
};

TEST_F(BattleInfoGLTest, BarWidthFollowsTheHitPointsAndOverkillEmptiesIt) {
  display->hitPointText(0)->setIsVisible(false);  // the numbers lie over the bar
  EXPECT_NEAR(greenOnBarRow(), 220, 2);
  // setDeltaHp only notes the damage; updateHp applies it and resizes the bar. 300 of 400 points
  // leave 220 x 0.75 = 165 pixels.
  display->setDeltaHp(100, 0);
  display->updateHp();
  EXPECT_NEAR(greenOnBarRow(), 165, 2);
  display->setDeltaHp(5000, 0);
  display->updateHp();
  EXPECT_EQ(display->hitPoints(0), 0);
  // No tolerance here: an empty bar must not leave even an edge column.
  EXPECT_EQ(greenOnBarRow(), 0);
}

}  // namespace
