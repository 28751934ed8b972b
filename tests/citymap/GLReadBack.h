// A real GL ES 1.1 context (the EGL pbuffer) of 960 x 540 under the running
// scene for as long as the object lives, and the pixels of its last frame.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <vector>

#include "host/android/EGLView.h"
#include "host/engine/Director.h"
#include "host/engine/Geometry.h"

namespace map_test {

struct Rgb {
  int r, g, b;
  bool near(const Rgb& o) const { return std::abs(r - o.r) <= 3 && std::abs(g - o.g) <= 3 && std::abs(b - o.b) <= 3; }
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& p) {
  return out << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}

class GLReadBack {
 public:
  static constexpr int kWidth = 960;
  static constexpr int kHeight = 540;

  GLReadBack() {
    ok_ = view()->setFrameWidthAndHeight(kWidth, kHeight);
    engine::Director::sharedDirector()->setOpenGLView(view());
  }
  ~GLReadBack() {
    engine::Director::sharedDirector()->setOpenGLView(nullptr);
    view()->destroyContext();
  }
  GLReadBack(const GLReadBack&) = delete;
  GLReadBack& operator=(const GLReadBack&) = delete;

  bool ok() const { return ok_; }
  // A frame of no time, read back.
  void draw() {
    engine::Director::sharedDirector()->step(0);
    frame_ = view()->readPixels();
  }
  // The pixel at a window point (y up); (-1, -1, -1) outside the window.
  Rgb at(const engine::Point& window) const {
    const int x = static_cast<int>(window.x);
    const int y = static_cast<int>(window.y);
    const size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight || frame_.size() < i + 4) return {-1, -1, -1};
    return {frame_[i], frame_[i + 1], frame_[i + 2]};
  }

 private:
  static android_host::EGLView* view() { return android_host::EGLView::sharedOpenGLView(); }
  bool ok_ = false;
  std::vector<uint8_t> frame_;
};

}  // namespace map_test
