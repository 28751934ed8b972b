// The engine's GL view on this host: a real headless GL ES 1.1 context of
// Mesa (EGL's surfaceless platform) drawing into a pbuffer of the frame
// size, in place of the phone's window surface. It also takes the shell's
// touches and hands them to the touch dispatcher.
//
// setFrameWidthAndHeight makes the context and makes it current on the
// calling thread, which is the rendering thread from then on. destroyContext
// and createContext reproduce what a phone does when its surface is lost and
// re-created: the new context has none of the old one's textures (GLState
// gets a new serial), and the core's renderer start reloads them.
//
// Rendering thread only.
#pragma once

#include <EGL/egl.h>

#include <cstdint>
#include <map>
#include <vector>

#include "host/engine/GLView.h"

namespace engine {
class Touch;
}

namespace android_host {

class EGLView : public engine::GLView {
 public:
  static EGLView* sharedOpenGLView();

  // In pixels. A context of another size is replaced. False (logged) when
  // EGL cannot make the context.
  bool setFrameWidthAndHeight(int width, int height);
  bool createContext();
  void destroyContext();
  bool hasContext() const { return m_context != EGL_NO_CONTEXT; }

  bool isContextCurrent() const override;
  void swapBuffers() override;

  // The frame as drawn: RGBA, top row first; empty without a context.
  std::vector<uint8_t> readPixels() const;

  // Touches of the shell: ids with view coordinates in pixels (origin top
  // left). A finger keeps its touch object from its begin to its end.
  void touchesBegin(int count, const int* ids, const float* xs, const float* ys);
  void touchesMove(int count, const int* ids, const float* xs, const float* ys);
  void touchesEnd(int count, const int* ids, const float* xs, const float* ys);
  void touchesCancel(int count, const int* ids, const float* xs, const float* ys);

 private:
  EGLView() = default;
  bool initDisplay();
  // Moves the touches of the ids that are down to their new points and
  // dispatches them; touches that end leave m_touches.
  void dispatchTouches(int count, const int* ids, const float* xs, const float* ys, bool ending, bool cancelled);

  EGLDisplay m_display = EGL_NO_DISPLAY;
  EGLConfig m_config = nullptr;
  EGLContext m_context = EGL_NO_CONTEXT;
  EGLSurface m_surface = EGL_NO_SURFACE;
  std::map<int, engine::Touch*> m_touches;  // retained, by id
};

}  // namespace android_host
