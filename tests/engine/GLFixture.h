// An engine test with a real GL ES 1.1 context: the EGL view's 64 x 64
// pbuffer is the director's view, and each frame can be read back.
#pragma once

#include <cstdint>
#include <vector>

#include "host/android/EGLView.h"
#include "tests/engine/AssetFixture.h"
#include "tests/engine/GLRecorder.h"

struct Pixel {
  int r, g, b, a;
};

class GLTest : public AssetTest {
 protected:
  static constexpr int kSide = 64;

  void SetUp() override {
    AssetTest::SetUp();
    ASSERT_TRUE(view()->setFrameWidthAndHeight(kSide, kSide));
    director()->setOpenGLView(view());
    startRecordingDraws();
  }
  void TearDown() override {
    AssetTest::TearDown();
    director()->setOpenGLView(nullptr);
    view()->destroyContext();
  }

  static android_host::EGLView* view() { return android_host::EGLView::sharedOpenGLView(); }

  // Draws one frame of the running scene and keeps it.
  void drawFrame() {
    director()->step(0);
    m_frame = view()->readPixels();
  }
  // The pixel at window coordinates (origin bottom left), of the last frame.
  Pixel at(int x, int y) const {
    const size_t i = (static_cast<size_t>(kSide - 1 - y) * kSide + static_cast<size_t>(x)) * 4;
    if (m_frame.size() < i + 4) return Pixel{-1, -1, -1, -1};
    return Pixel{m_frame[i], m_frame[i + 1], m_frame[i + 2], m_frame[i + 3]};
  }

 private:
  std::vector<uint8_t> m_frame;
};

inline bool near(const Pixel& p, int r, int g, int b, int tolerance = 2) {
  auto close = [tolerance](int a, int e) { return a >= e - tolerance && a <= e + tolerance; };
  return close(p.r, r) && close(p.g, g) && close(p.b, b);
}

inline std::ostream& operator<<(std::ostream& out, const Pixel& p) {
  return out << "(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
}
