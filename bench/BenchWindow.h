// The drawing benchmarks' window: the GL view's 960x540 pbuffer made the
// director's, so that frames draw and read back as on the phone's screen.
#pragma once

#include "host/android/EGLView.h"
#include "host/engine/Engine.h"

namespace bench_window {

constexpr int kWidth = 960;
constexpr int kHeight = 540;

// Opens the window; resources are read from `resourcePath` when one is given.
inline void open(const char* resourcePath = nullptr) {
  if (resourcePath) engine::FileUtils::setResourcePath(resourcePath);
  android_host::EGLView* view = android_host::EGLView::sharedOpenGLView();
  view->setFrameWidthAndHeight(kWidth, kHeight);
  engine::Director::sharedDirector()->setOpenGLView(view);
}

}  // namespace bench_window
