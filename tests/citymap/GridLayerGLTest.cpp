// The grid overlay drawn into a real GL ES 1.1 context and read back.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "cities/DVBuildingSprite.h"
#include "citymap/DVGridLayer.h"
#include "citymap/DVGridOccupancy.h"
#include "host/android/EGLView.h"
#include "host/engine/Set.h"
#include "host/engine/Touch.h"
#include "model/ModelGlobals.h"
#include "tests/citymap/MapTestSupport.h"

namespace {

struct Rgb {
  int r, g, b;
};

std::ostream& operator<<(std::ostream& out, const Rgb& p) { return out << "(" << p.r << ", " << p.g << ", " << p.b << ")"; }

bool near(const Rgb& p, const Rgb& expected, int tolerance = 2) {
  return std::abs(p.r - expected.r) <= tolerance && std::abs(p.g - expected.g) <= tolerance &&
         std::abs(p.b - expected.b) <= tolerance;
}

class GridLayerGLTest : public map_test::MapTest {
 protected:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 240;

  void SetUp() override {
    MapTest::SetUp();
    ASSERT_TRUE(view()->setFrameWidthAndHeight(kWidth, kHeight));
    director()->setOpenGLView(view());
    clearGridMap();
    // A grid of 2 x 2 (five cells) inside the window.
    gridwidth = 2;
    gridheight = 2;
    GRID_OFFSET_X = 40;
    GRID_OFFSET_Y = 200;
  }
  void TearDown() override {
    director()->setOpenGLView(nullptr);
    view()->destroyContext();
    clearGridMap();
    MapTest::TearDown();
  }

  static android_host::EGLView* view() { return android_host::EGLView::sharedOpenGLView(); }

  void drawFrame() {
    director()->step(0);
    frame = view()->readPixels();
  }
  // At window coordinates, origin bottom left.
  Rgb at(int x, int y) const {
    const size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
    if (frame.size() < i + 4) return {-1, -1, -1};
    return {frame[i], frame[i + 1], frame[i + 2]};
  }
  bool nearAround(int x, int y, const Rgb& expected) const {
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (near(at(x + dx, y + dy), expected, 3)) return true;
      }
    }
    return false;
  }

  std::vector<uint8_t> frame;
};

// Over the frame's opaque black: the cell colours weighted by their alpha.
constexpr Rgb kFree{70, 70, 70};
constexpr Rgb kOk{0, 100, 0};
constexpr Rgb kBad{100, 0, 0};
constexpr Rgb kLine{110, 148, 77};
constexpr Rgb kBlack{0, 0, 0};

TEST_F(GridLayerGLTest, CellsAndLinesWhereTheGridIs) {
  DVGridLayer* grid = DVGridLayer::node();
  scene->addChild(grid);
  grid->setRect(engine::Rect(0, 1, 1, 2));
  drawFrame();

  // Cell centres: (0, 0) and (1, 0) free, (0, 1) and (0, 2) under the footprint, (1, 2) free.
  EXPECT_TRUE(near(at(96, 172), kFree)) << at(96, 172);
  EXPECT_TRUE(near(at(208, 172), kFree)) << at(208, 172);
  EXPECT_TRUE(near(at(152, 144), kOk)) << at(152, 144);
  EXPECT_TRUE(near(at(96, 116), kOk)) << at(96, 116);
  EXPECT_TRUE(near(at(208, 116), kFree)) << at(208, 116);
  // The middle of the line from (40, 172) to (208, 88).
  EXPECT_TRUE(nearAround(124, 130, kLine)) << at(124, 130);
  // Beyond the grid nothing is drawn.
  EXPECT_TRUE(near(at(300, 230), kBlack)) << at(300, 230);
  EXPECT_TRUE(near(at(20, 20), kBlack)) << at(20, 20);

  // A cell taken: the footprint turns red.
  gridmap[0][1] = 3;
  drawFrame();
  EXPECT_TRUE(near(at(152, 144), kBad)) << at(152, 144);
  EXPECT_TRUE(near(at(96, 116), kBad)) << at(96, 116);
}

TEST_F(GridLayerGLTest, HiddenOverlayDrawsNothingAndTexturesDrawAfterIt) {
  DVGridLayer* grid = DVGridLayer::node();
  scene->addChild(grid);
  // A picture drawn after the overlay, outside the grid: its top right quarter is green.
  engine::Sprite* picture = engine::Sprite::spriteWithFile("engine/quadrants.png");
  picture->setPosition(engine::Point(290, 40));
  scene->addChild(picture, 1);
  drawFrame();
  EXPECT_TRUE(near(at(298, 48), Rgb{0, 255, 0}, 4)) << at(298, 48);

  grid->setIsVisible(false);
  drawFrame();
  EXPECT_TRUE(near(at(96, 172), kBlack)) << at(96, 172);
}

// In build mode a new building shows over its footprint, the overlay tinting
// it green under the half transparent picture where it fits and red where a
// cell is taken.
TEST_F(GridLayerGLTest, ANewBuildingShowsGreenWhereItFitsAndRedWhereItDoesNot) {
  DVMapLayer* map = addMap(engine::Point(0, 0));
  userInfo.mutable_user()->mutable_userproperty()->set_honor(100);
  map->enterBuildMode();
  map->buildingSelected(830, -1);  // an honour decoration of one cell
  ASSERT_NE(map->selectedBuilding(), nullptr);
  // A tap at the centre of cell (0, 1), in view points.
  const float viewY = director()->getWinSize().height - 144;
  for (bool down : {true, false}) {
    engine::Set* touches = engine::Set::create();
    touches->addObject(engine::Touch::create(0, engine::Point(152, viewY)));
    if (down) {
      map->ccTouchesBegan(touches);
    } else {
      map->ccTouchesEnded(touches);
    }
  }
  ASSERT_EQ(map->selectedBuilding()->getGridPosition(), engine::Point(0, 1));
  ASSERT_TRUE(map->selectedBuilding()->isVisible());
  drawFrame();
  const Rgb fits = at(152, 144);

  gridmap[0][1] = 3;
  drawFrame();
  const Rgb taken = at(152, 144);
  EXPECT_GT(fits.g, taken.g + 30) << fits << " " << taken;
  EXPECT_GT(taken.r, fits.r + 30) << fits << " " << taken;
  map->buildingCanceled();
  userInfo.Clear();
}

}  // namespace
