// City sprites drawn into a real GL ES 1.1 context and read back: a building
// where its cell puts it, the star's frames, a tip box's bar at 50 %.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <vector>

#include "cities/DVBuildingSprite.h"
#include "cities/DVMainCitySprite.h"
#include "cities/DVStarSprite.h"
#include "cities/DVTipBoxSprite.h"
#include "host/android/EGLView.h"
#include "host/android/WallClock.h"
#include "model/dorvamodel.pb.h"
#include "tests/cities/CitiesTestSupport.h"

namespace {

struct Rgb {
  int r, g, b;
};

std::ostream& operator<<(std::ostream& out, const Rgb& p) { return out << "(" << p.r << ", " << p.g << ", " << p.b << ")"; }

bool near(const Rgb& p, const Rgb& expected, int tolerance = 3) {
  return std::abs(p.r - expected.r) <= tolerance && std::abs(p.g - expected.g) <= tolerance &&
         std::abs(p.b - expected.b) <= tolerance;
}

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

class CityPixelsGLTest : public cities_test::CityTest {
 protected:
  static constexpr int kWidth = 960;
  static constexpr int kHeight = 540;

  void SetUp() override {
    CityTest::SetUp();
    ASSERT_TRUE(view()->setFrameWidthAndHeight(kWidth, kHeight));
    director()->setOpenGLView(view());
  }
  void TearDown() override {
    director()->setOpenGLView(nullptr);
    view()->destroyContext();
    CityTest::TearDown();
  }

  static android_host::EGLView* view() { return android_host::EGLView::sharedOpenGLView(); }

  void drawFrame(float dt = 0) {
    director()->step(dt);
    frame = view()->readPixels();
  }
  // At window coordinates, origin bottom left.
  Rgb at(float fx, float fy) const {
    const int x = static_cast<int>(fx);
    const int y = static_cast<int>(fy);
    const size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
    if (frame.size() < i + 4) return {-1, -1, -1};
    return {frame[i], frame[i + 1], frame[i + 2]};
  }

  std::vector<uint8_t> frame;
};

TEST_F(CityPixelsGLTest, BuildingStandsOnItsCell) {
  dorva_model::Building model;
  model.set_id(1);
  model.set_xmlid(801);
  DVBuildingSprite* building = new DVBuildingSprite();
  building->autorelease();
  building->initWithModel(&model);
  building->setGridPosition(engine::Point(2, 3));
  // The map is moved so that the cell lies in the window.
  engine::Layer* map = engine::Layer::node();
  map->setAnchorPoint(engine::Point(0, 0));
  const engine::Point p = building->getPosition();
  map->setPosition(engine::Point(480 - p.x, 270 - p.y));
  map->addChild(building);
  scene->addChild(map);
  drawFrame();

  // The picture's wall (its top-left part, away from the label) is where the
  // cell's position puts the 112 x 100 picture, centred: left 424, top 320.
  EXPECT_TRUE(near(at(424 + 30, 320 - 20), Rgb{60, 140, 60})) << at(454, 300);
  // Its footprint's darker diamond below the wall, and nothing outside the picture.
  EXPECT_TRUE(near(at(480, 320 - 90), Rgb{40, 93, 40})) << at(480, 230);
  EXPECT_TRUE(near(at(424 - 5, 300), kBlack)) << at(419, 300);
  EXPECT_TRUE(near(at(480, 320 + 5), kBlack)) << at(480, 325);
}

TEST_F(CityPixelsGLTest, StarShowsItsFramesInTurn) {
  engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("animation/KeShouHuoXingXing.plist");
  DVStarSprite* star = DVStarSprite::initWithStyle(0);
  star->setPosition(engine::Point(100, 100));  // the 48 x 48 frame spans (76, 76) to (124, 124)
  scene->addChild(star);
  drawFrame();
  // Frame 1: its progress strip along the bottom is one sixth long.
  EXPECT_TRUE(near(at(78, 78), kWhite)) << at(78, 78);
  EXPECT_TRUE(near(at(110, 78), kBlack)) << at(110, 78);
  // Frame 6, late in the 0.8 s loop: the strip runs the whole width.
  for (int i = 0; i < 14; ++i) director()->step(0.05f);
  drawFrame(0.05f);
  EXPECT_EQ(star->getDisplayFrameName(), "KeShouHuoXingXing0006.png");
  EXPECT_TRUE(near(at(110, 78), kWhite)) << at(110, 78);
}

TEST_F(CityPixelsGLTest, TipBarAtHalf) {
  dorva_model::SubCity city;
  city.set_level(3);
  city.set_ownerid(2002);
  city.set_ownercityid(3);
  city.set_hasgeneratedincometime(3600);
  city.set_timestamp(static_cast<double>(android_host::wallClockSeconds()));
  DVTipBoxSprite* tip = DVTipBoxSprite::create(DVTipBoxSprite::kSubCityMode);
  tip->setSubCityModel(&city);
  tip->setCityData();
  scene->addChild(tip);
  drawFrame();
  // The 200-point bar starts at (380, 260): its first half is drawn, then the box shows.
  const Rgb bar{40, 200, 60};
  const Rgb box{245, 230, 190};
  EXPECT_TRUE(near(at(385, 268), bar)) << at(385, 268);
  EXPECT_TRUE(near(at(470, 268), bar)) << at(470, 268);
  EXPECT_TRUE(near(at(490, 268), box)) << at(490, 268);
  EXPECT_TRUE(near(at(560, 268), box)) << at(560, 268);
}

// The main city's parts at levels 7 and 15 (bands 1/3 and 3/5): each part's own
// colour at its place; the pressed barracks lighter.
TEST_F(CityPixelsGLTest, MainCityPartsAtLevelsSevenAndFifteen) {
  userInfo.mutable_user()->set_id(1001);
  currentUser = 1001;
  dorva_model::MainCity* record = userInfo.mutable_maincity();
  record->set_lordid(-1);
  record->set_officerid(-1);
  record->set_propid(-1);
  record->set_generateincomelefttime(9000);
  record->set_timestamp(static_cast<double>(android_host::wallClockSeconds()));
  constexpr Rgb kBarracks{60, 110, 60};
  constexpr Rgb kInn{60, 90, 170};
  constexpr Rgb kPressedBarracks{157, 182, 157};
  for (int level : {7, 15}) {
    SCOPED_TRACE(level);
    record->set_level(level);
    auto* city = new DVMainCitySprite();
    ASSERT_TRUE(city->init());
    city->autorelease();
    city->refreshWithMainCity(record);
    city->setPosition(engine::Point(480, 270));
    scene->addChild(city);
    // Above the part's middle, clear of its label.
    auto upper = [&](DVMainCitySprite::Part part) {
      const engine::Point p = city->convertToWorldSpace(city->part(part)->getPosition());
      return at(p.x, p.y + 20);
    };
    drawFrame();
    EXPECT_TRUE(near(upper(DVMainCitySprite::kBarracks), kBarracks)) << upper(DVMainCitySprite::kBarracks);
    EXPECT_TRUE(near(upper(DVMainCitySprite::kInn), kInn)) << upper(DVMainCitySprite::kInn);
    city->highlightTouchSprite(city->part(DVMainCitySprite::kBarracks), true);
    drawFrame();
    EXPECT_TRUE(near(upper(DVMainCitySprite::kBarracks), kPressedBarracks)) << upper(DVMainCitySprite::kBarracks);
    city->removeFromParentAndCleanup(true);
  }
}

}  // namespace
