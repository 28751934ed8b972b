// The sub-city lots drawn into a real GL ES 1.1 context and read back: the
// picture of each lot state, and the bubble's filling shrinking from below.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <vector>

#include "cities/DVCityReplies.h"
#include "cities/DVSubCitySprite.h"
#include "host/android/EGLView.h"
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

class SubCityPixelsGLTest : public cities_test::CityTest {
 protected:
  static constexpr int kWidth = 960;
  static constexpr int kHeight = 540;

  void SetUp() override {
    CityTest::SetUp();
    ASSERT_TRUE(view()->setFrameWidthAndHeight(kWidth, kHeight));
    director()->setOpenGLView(view());
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("animation/LiuKou.plist");
    userInfo.mutable_user()->set_id(1001);
    userInfo.mutable_user()->mutable_userproperty()->set_rank(6);
    currentUser = 1001;
  }
  void TearDown() override {
    director()->setOpenGLView(nullptr);
    view()->destroyContext();
    CityTest::TearDown();
  }

  static android_host::EGLView* view() { return android_host::EGLView::sharedOpenGLView(); }

  // A lot of the record centred in the window.
  DVSubCitySprite* showLot(dorva_model::SubCity* record) {
    auto* lot = new DVSubCitySprite();
    lot->autorelease();
    lot->init();
    lot->refreshWithSubCity(record);
    lot->setPosition(engine::Point(480, 270));
    scene->addChild(lot);
    return lot;
  }

  void drawFrame(float dt = 0) {
    director()->step(dt);
    frame = view()->readPixels();
  }
  Rgb at(const engine::Point& window) const {
    const int x = static_cast<int>(window.x);
    const int y = static_cast<int>(window.y);
    const size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
    if (frame.size() < i + 4) return {-1, -1, -1};
    return {frame[i], frame[i + 1], frame[i + 2]};
  }

  std::vector<uint8_t> frame;
};

TEST_F(SubCityPixelsGLTest, EachLotStateShowsItsPicture) {
  struct Case {
    int owner;
    Rgb colour;
  };
  // The diamonds' colours of the generated lot frames (rank 6).
  const Case cases[] = {{-1, {170, 150, 100}}, {-2, {110, 90, 80}}, {-3, {170, 150, 100}}, {2002, {150, 110, 60}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.owner);
    dorva_model::SubCity record;
    record.set_id(1);
    record.set_level(3);
    record.set_ownerid(c.owner);
    record.set_officerid(-1);
    DVSubCitySprite* lot = showLot(&record);
    drawFrame();
    // The diamond's upper part, away from the name across its middle.
    const engine::Size size = lot->getContentSize();
    const engine::Point top = lot->convertToWorldSpace(engine::Point(size.width / 2, size.height * 0.82f));
    EXPECT_TRUE(near(at(top), c.colour)) << at(top);
    // Outside the diamond, the corner of the picture stays clear.
    const engine::Point corner = lot->convertToWorldSpace(engine::Point(3, size.height - 3));
    EXPECT_TRUE(near(at(corner), Rgb{0, 0, 0})) << at(corner);
    lot->removeFromParentAndCleanup(true);
  }
}

TEST_F(SubCityPixelsGLTest, BubbleFillingShrinksFromBelow) {
  dorva_model::SubCity record;
  record.set_id(1);
  record.set_level(3);
  record.set_ownerid(1001);
  record.set_officerid(-1);
  record.set_timestamp(nowSeconds());
  record.mutable_robbingitem()->set_id(9);
  record.mutable_robbingitem()->set_lefttime(150000);
  DVSubCitySprite* lot = showLot(&record);
  drawFrame();
  auto* filling = static_cast<engine::Sprite*>(lot->getChildByTag(DVSubCitySprite::kBubbleFillingTag));
  ASSERT_NE(filling, nullptr);
  // A point of the 60 x 60 bubble picture (y down from its top) in the window.
  auto bubblePoint = [&](float x, float y) {
    const float s = filling->getScale();
    return lot->convertToWorldSpace(filling->getPosition() + engine::Point(x * s, -y * s));
  };
  const Rgb blue{60, 120, 230};
  // Half ripe: the upper half is filled, the lower half shows what lies under it.
  EXPECT_TRUE(near(at(bubblePoint(30, 12)), blue)) << at(bubblePoint(30, 12));
  EXPECT_FALSE(near(at(bubblePoint(30, 50)), blue)) << at(bubblePoint(30, 50));
  // 90 s later only the top fifth is left.
  for (int i = 0; i < 90; ++i) director()->step(1.0f);
  drawFrame();
  EXPECT_EQ(lot->bubbleSeconds(), 240);
  EXPECT_TRUE(near(at(bubblePoint(30, 8)), blue)) << at(bubblePoint(30, 8));
  EXPECT_FALSE(near(at(bubblePoint(30, 20)), blue)) << at(bubblePoint(30, 20));
}

}  // namespace
