// The campaign map's lines read back from a real GL context: yellow between
// consecutive open towns, nothing toward a locked one.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "citymap/DVRootLayer.h"
#include "host/android/EGLView.h"
#include "host/engine/Engine.h"
#include "host/engine/FileUtils.h"
#include "model/ModelGlobals.h"
#include "platform/services/DVPlistFileCache.h"
#include "worldmaps/CityInfo.h"
#include "worldmaps/DVZhengZhanLayer.h"

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 540;

// Channels are int rather than bytes so that -1 can stand for a pixel that was not read.
struct Rgb {
  int r, g, b;
};

// Runs the layer on a real context of exactly the window's size, so world coordinates are also
// pixel coordinates.
class ZhengZhanLinesGLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::FileUtils::setResourcePath(DORVA_ASSETS_DIR "/");
    intVersion = 48;
    intSolu = 0;
    mulResolution = 1.0f;
    isHighScreen = false;
    director()->setWinSize(engine::Size(kWidth, kHeight));
    director()->end();
    director()->step(0);
    // The context has to exist before the director gets the view and runs a scene on it.
    ASSERT_TRUE(view()->setFrameWidthAndHeight(kWidth, kHeight));
    director()->setOpenGLView(view());
    scene = engine::Scene::node();
    director()->runWithScene(scene);
    director()->step(0);
  }
  void TearDown() override {
    // The scene goes first, then the director lets go of the view, and only then is the context
    // destroyed, so GL resources are released while it still exists.
    director()->end();
    director()->step(0);
    director()->setOpenGLView(nullptr);
    view()->destroyContext();
    campaign.Clear();
  }
  static engine::Director* director() { return engine::Director::sharedDirector(); }
  static android_host::EGLView* view() { return android_host::EGLView::sharedOpenGLView(); }
  Rgb at(const engine::Point& p) const {
    // Rows are stored from the top and pixels take four bytes. Point (100, 200) is in row 339, so
    // its index is (339 * 960 + 100) * 4 = 1302160.
    const size_t i = (static_cast<size_t>(kHeight - 1 - static_cast<int>(p.y)) * kWidth + static_cast<size_t>(p.x)) * 4;
    // A short or empty frame gives values that fail the colour checks instead of a read past the
    // end.
    if (frame.size() < i + 4) return {-1, -1, -1};
    return {frame[i], frame[i + 1], frame[i + 2]};
  }
  // Takes the middle in the layer's space and converts it afterwards, so the layer's position and
  // scale are included.
  engine::Point midpoint(DVZhengZhanLayer* layer, unsigned a, unsigned b) {
    const auto* first = static_cast<CityInfo*>(layer->cities()->objectAtIndex(a));
    const auto* second = static_cast<CityInfo*>(layer->cities()->objectAtIndex(b));
    const engine::Point p = first->town->getPosition();
    const engine::Point q = second->town->getPosition();
    return layer->convertToWorldSpace(engine::Point((p.x + q.x) / 2, (p.y + q.y) / 2));
  }

  engine::Scene* scene = nullptr;
  dorva_model::WorldCampaign campaign;
  std::vector<uint8_t> frame;
};

TEST_F(ZhengZhanLinesGLTest, YellowBetweenOpenTownsOnly) {
  campaign.set_maxfightedrebelcityid(1);  // cities 1 and 2 open, 3 locked
  DVZhengZhanLayer* layer = DVZhengZhanLayer::node();
  scene->addChild(layer);
  layer->enterNextPian(&campaign, DVPlistFileCache::sharedPlistFileCache()->arrayFromPlistFile("taofa/pve.plist"), -1);
  layer->refreshWordMap();
  // The lines exist in the frame only after a step has drawn them, so the pixels are read after
  // it.
  director()->step(0);
  frame = view()->readPixels();

  const Rgb open = at(midpoint(layer, 0, 1));
  EXPECT_GT(open.r, 200);
  EXPECT_GT(open.g, 200);
  EXPECT_LT(open.b, 80);
  // Toward the locked city 3 the chapter picture shows (150, 190, 120).
  const Rgb locked = at(midpoint(layer, 1, 2));
  EXPECT_NEAR(locked.r, 150, 8);
  EXPECT_NEAR(locked.g, 190, 8);
  EXPECT_NEAR(locked.b, 120, 8);
}

}  // namespace
