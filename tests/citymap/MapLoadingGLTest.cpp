// A loaded city drawn into a real GL ES 1.1 context and read back: a
// building's picture stands on its cell, and a sprite of a lower row is
// drawn over the one behind it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "cities/DVBuildingSprite.h"
#include "citymap/DVGridOccupancy.h"
#include "host/android/EGLView.h"
#include "host/engine/Array.h"
#include "model/ModelGlobals.h"
#include "tests/citymap/MapTestSupport.h"

namespace {

struct Rgb {
  int r, g, b;
};

std::ostream& operator<<(std::ostream& out, const Rgb& p) { return out << "(" << p.r << ", " << p.g << ", " << p.b << ")"; }

bool near(const Rgb& p, const Rgb& expected) {
  return std::abs(p.r - expected.r) <= 3 && std::abs(p.g - expected.g) <= 3 && std::abs(p.b - expected.b) <= 3;
}

// The generated frames: an honour decoration's footprint (two thirds of its
// colour) and a gold decoration's coin.
constexpr Rgb kHonourGround{93, 53, 133};
constexpr Rgb kGoldCoin{230, 185, 40};

class MapLoadingGLTest : public map_test::MapTest {
 protected:
  static constexpr int kWidth = 960;
  static constexpr int kHeight = 540;

  void SetUp() override {
    MapTest::SetUp();
    ASSERT_TRUE(view()->setFrameWidthAndHeight(kWidth, kHeight));
    director()->setOpenGLView(view());
    userInfo.Clear();
    userInfo.mutable_user()->set_id(1001);
    currentUser = 1001;
  }
  void TearDown() override {
    director()->setOpenGLView(nullptr);
    view()->destroyContext();
    userInfo.Clear();
    currentUser = 0;
    clearGridMap();
    MapTest::TearDown();
  }

  static android_host::EGLView* view() { return android_host::EGLView::sharedOpenGLView(); }

  void drawFrame() {
    director()->step(0);
    frame = view()->readPixels();
  }
  // The pixel under a map point.
  Rgb at(DVMapLayer* map, const engine::Point& mapPoint) const {
    const engine::Point window = map->convertToWorldSpace(mapPoint);
    const int x = static_cast<int>(window.x);
    const int y = static_cast<int>(window.y);
    const size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight || frame.size() < i + 4) return {-1, -1, -1};
    return {frame[i], frame[i + 1], frame[i + 2]};
  }

  std::vector<uint8_t> frame;
};

TEST_F(MapLoadingGLTest, BuildingsStandOnTheirCellsAndLowerRowsInFront) {
  // An honour decoration on grid cell (3, 8) and a gold one on (3, 9), the
  // next row: half a cell to the right and a quarter cell lower.
  for (const auto& [id, kind, x, y] : {std::tuple{1, 830, 7, 1}, std::tuple{2, 862, 8, 1}}) {
    dorva_model::Building* building = userInfo.add_buildinglist();
    building->set_id(id);
    building->set_xmlid(kind);
    building->set_posx(x);
    building->set_posy(y);
  }
  // The main city (listed first) stands far from them.
  userInfo.mutable_maincity()->set_posx(20);
  userInfo.mutable_maincity()->set_posy(-12);
  DVMapLayer* map = addMap(engine::Point(-400, -1000));
  map->loadMapInfo();
  // The load centred the map on the main city: back to the decorations.
  map->setPosition(engine::Point(-400, -1000));
  ASSERT_EQ(map->buildingSprites()->count(), 3u);
  auto* front = static_cast<DVBuildingSprite*>(map->buildingSprites()->objectAtIndex(2));

  // The top corner of cell (3, 8) in map units.
  const engine::Point top = grid2MapPoint(engine::Point(3, 8)) + engine::Point(56, 28);

  // The honour decoration's ground, left of its middle, where the cell is.
  drawFrame();
  EXPECT_TRUE(near(at(map, top + engine::Point(-35, -28)), kHonourGround)) << at(map, top + engine::Point(-35, -28));
  // Right of its middle the gold coin of the next row covers it.
  const engine::Point shared = top + engine::Point(30, -28);
  EXPECT_TRUE(near(at(map, shared), kGoldCoin)) << at(map, shared);

  // Without the front sprite the ground shows there.
  front->setIsVisible(false);
  drawFrame();
  EXPECT_TRUE(near(at(map, shared), kHonourGround)) << at(map, shared);
}

}  // namespace
