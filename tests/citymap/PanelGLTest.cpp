// The control panel drawn over the map into the EGL pbuffer and read back:
// the fame bar's drawn width, the gold counter's yellow digits, the name's
// black ink. Texts are drawn by the stand-in shell in a real JVM.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "host/android/EGLView.h"
#include "host/engine/LabelTTF.h"
#include "tests/citymap/PanelTestSupport.h"

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 540;

struct Rgb {
  int r, g, b;
};

class PanelGLTest : public panel_test::PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    ASSERT_TRUE(view()->setFrameWidthAndHeight(kWidth, kHeight));
    director()->setOpenGLView(view());
    auto* user = userInfo.mutable_user();
    user->set_id(1001);
    user->set_name("赵云 Zilong");
    user->mutable_userproperty()->set_rank(6);
    user->mutable_userproperty()->set_fame(4700);
    user->mutable_userproperty()->set_gold(58200);
    currentUser = 1001;
    panel = launch(48, kWidth, kHeight);
    ASSERT_NE(panel, nullptr);
  }
  void TearDown() override {
    director()->setOpenGLView(nullptr);
    view()->destroyContext();
    PanelTest::TearDown();
  }

  static android_host::EGLView* view() { return android_host::EGLView::sharedOpenGLView(); }

  void drawFrame() {
    director()->step(0);
    frame = view()->readPixels();
  }
  // At window coordinates, origin bottom left.
  Rgb at(int x, int y) const {
    const size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
    return {frame[i], frame[i + 1], frame[i + 2]};
  }
  // Pixels of the rectangle [x0, x1) x [y0, y1) that pass the test.
  size_t count(int x0, int y0, int x1, int y1, const std::function<bool(const Rgb&)>& test) const {
    size_t found = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) found += test(at(x, y));
    }
    return found;
  }

  DVPanelLayer* panel = nullptr;
  std::vector<uint8_t> frame;
};

bool orange(const Rgb& p) { return p.r > 200 && p.g > 100 && p.g < 180 && p.b < 60; }
bool yellow(const Rgb& p) { return p.r > 200 && p.g > 170 && p.b < 90; }

TEST_F(PanelGLTest, FameBarIsDrawnToItsShareOfTheRank) {
  panel->fameLabel()->setIsVisible(false);  // the numbers lie over the bar
  drawFrame();
  // the bar stands at (86, 525), 14 high; 1350 of 2730 give 98 of its 196 pixels
  // (its start lies under the user box, which ends at 94)
  int last = -1;
  for (int x = 94; x < 320; ++x) {
    if (orange(at(x, 518))) last = x;
  }
  EXPECT_NEAR(last - 86 + 1, 98, 2);
  EXPECT_TRUE(orange(at(100, 518)));
}

TEST_F(PanelGLTest, GoldDigitsAreYellow) {
  drawFrame();
  // "58200" from (547, 522) down 16 and along five cells of 14
  EXPECT_GT(count(547, 506, 547 + 5 * 14, 522, yellow), 80u);
  // the white rank digit beside it is no yellow
  EXPECT_EQ(count(284, 507, 298, 523, yellow), 0u);
}

TEST_F(PanelGLTest, TheNameIsInkedBlack) {
  drawFrame();
  const std::vector<uint8_t> withName = frame;
  panel->nameLabel()->setIsVisible(false);
  drawFrame();
  const std::vector<uint8_t> withoutName = frame;
  // the label's box: (5, 446) down 30 and along 150
  size_t darker = 0;
  for (int y = 416; y < 446; ++y) {
    for (int x = 5; x < 155; ++x) {
      const size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
      const int inked = withName[i] + withName[i + 1] + withName[i + 2];
      const int bare = withoutName[i] + withoutName[i + 1] + withoutName[i + 2];
      darker += inked + 150 < bare;
    }
  }
  EXPECT_GT(darker, 100u);
}

}  // namespace
