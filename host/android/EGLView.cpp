/*
 * Runs a headless GL ES context on an EGL pbuffer and turns raw finger positions into engine
 * touches. Setting the frame size stores it, drops the old context and builds a new one, setting
 * up the display on first use; swapBuffers and readPixels then work only while that context is
 * current. Touch events look up or create retained Touch objects in m_touches, gather them in a
 * Set and pass that to the shared dispatcher.
 */
#include "host/android/EGLView.h"

#include <EGL/eglext.h>
#include <GLES/gl.h>

#include <cstring>

#include "android/log.h"
#include "host/engine/Director.h"
#include "host/engine/GLState.h"
#include "host/engine/Set.h"
#include "host/engine/Touch.h"
#include "host/engine/TouchDispatcher.h"

namespace android_host {
namespace {

const char* const kTag = "EGLView";

engine::Point viewPoint(float x, float y) {
  // Converts pixels to the engine's points: with a scale factor of 2, pixel (100, 60) becomes
  // point (50, 30).
  const float scale = engine::Director::sharedDirector()->getContentScaleFactor();
  return engine::Point(x / scale, y / scale);
}

}  // namespace

EGLView* EGLView::sharedOpenGLView() {
  static EGLView* view = new EGLView();  // lives as long as the process
  return view;
}

bool EGLView::initDisplay() {
  if (m_display != EGL_NO_DISPLAY) return true;
  // An extension function has to be looked up at run time. When the lookup gives null, display
  // becomes null as well, which equals EGL_NO_DISPLAY and takes the failure path below.
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  EGLDisplay display =
      getPlatformDisplay ? getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr) : nullptr;
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "no surfaceless EGL display (error 0x%x)", eglGetError());
    return false;
  }
  const EGLint attributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES_BIT,
                               EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                               EGL_DEPTH_SIZE, 16, EGL_NONE};
  EGLint found = 0;
  if (!eglChooseConfig(display, attributes, &m_config, 1, &found) || found < 1 || !eglBindAPI(EGL_OPENGL_ES_API)) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "no RGBA pbuffer configuration for GL ES 1");
    return false;
  }
  // Stored last, so a set m_display means that m_config was chosen too, and a failed attempt is
  // tried again in full on the next call.
  m_display = display;
  return true;
}

bool EGLView::setFrameWidthAndHeight(int width, int height) {
  if (width <= 0 || height <= 0) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "a frame of %dx%d cannot be drawn", width, height);
    return false;
  }
  // The order matters: createContext reads the frame size for the pbuffer, and it returns at once
  // while a context exists, so the old one must go first or the surface would keep its old size.
  setFrameSize(static_cast<float>(width), static_cast<float>(height));
  destroyContext();
  return createContext();
}

bool EGLView::createContext() {
  if (hasContext()) return true;
  if (!initDisplay()) return false;
  const engine::Size& frame = getFrameSize();
  const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 1, EGL_NONE};
  const EGLint surfaceAttributes[] = {EGL_WIDTH, static_cast<EGLint>(frame.width), EGL_HEIGHT,
                                      static_cast<EGLint>(frame.height), EGL_NONE};
  m_context = eglCreateContext(m_display, m_config, EGL_NO_CONTEXT, contextAttributes);
  m_surface = m_context != EGL_NO_CONTEXT ? eglCreatePbufferSurface(m_display, m_config, surfaceAttributes)
                                          : EGL_NO_SURFACE;
  if (m_surface == EGL_NO_SURFACE || !eglMakeCurrent(m_display, m_surface, m_surface, m_context)) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "cannot make a GL ES 1.1 context of %gx%g (error 0x%x)",
                        static_cast<double>(frame.width), static_cast<double>(frame.height), eglGetError());
    // Either step may have failed, so this also frees a context that got no surface; otherwise
    // hasContext would report true after a failure.
    destroyContext();
    return false;
  }
  // Reported only once the new context is current on this thread.
  engine::GLState::contextCreated();
  return true;
}

void EGLView::destroyContext() {
  // Only the surface and context go; the display and its configuration are kept, so createContext
  // can build on them again.
  if (m_display == EGL_NO_DISPLAY) return;
  // EGL keeps a destroyed context alive for as long as it is current, so it is detached from the
  // thread before being destroyed.
  if (eglGetCurrentContext() == m_context) eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (m_surface != EGL_NO_SURFACE) eglDestroySurface(m_display, m_surface);
  if (m_context != EGL_NO_CONTEXT) eglDestroyContext(m_display, m_context);
  m_surface = EGL_NO_SURFACE;
  m_context = EGL_NO_CONTEXT;
}

bool EGLView::isContextCurrent() const { return hasContext() && eglGetCurrentContext() == m_context; }

void EGLView::swapBuffers() {
  // EGL defines a swap on a pbuffer as having no effect, so the drawn frame is still there for
  // readPixels.
  if (isContextCurrent()) eglSwapBuffers(m_display, m_surface);
}

std::vector<uint8_t> EGLView::readPixels() const {
  if (!isContextCurrent()) return {};
  const int width = static_cast<int>(getFrameSize().width);
  const int height = static_cast<int>(getFrameSize().height);
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> bottomUp(rowBytes * static_cast<size_t>(height));
  // The pack alignment is context state that other code may have changed. At 4, rows of width x 4
  // bytes get no padding, so they fill bottomUp exactly.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());

  // GL's first row is the bottom one
  std::vector<uint8_t> topDown(bottomUp.size());
  for (int row = 0; row < height; ++row) {
    // With a height of 3, rows 0, 1 and 2 are copied from rows 2, 1 and 0.
    std::memcpy(&topDown[static_cast<size_t>(row) * rowBytes],
                &bottomUp[static_cast<size_t>(height - 1 - row) * rowBytes], rowBytes);
  }
  return topDown;
}

// --- Touches ---

void EGLView::touchesBegin(int count, const int* ids, const float* xs, const float* ys) {
  engine::TouchDispatcher* dispatcher = engine::TouchDispatcher::sharedDispatcher();
  engine::Set* stale = engine::Set::create();
  engine::Set* touches = engine::Set::create();
  for (int i = 0; i < count; ++i) {
    auto known = m_touches.find(ids[i]);
    if (known != m_touches.end()) {
      // a finger that never ended: its old touch is cancelled, then replaced
      stale->addObject(known->second);
      // The map's reference is dropped only after the stale set has taken the touch, which keeps
      // it alive for the cancel below.
      known->second->release();
      m_touches.erase(known);
    }
    engine::Touch* touch = engine::Touch::create(ids[i], viewPoint(xs[i], ys[i]));
    // This reference belongs to m_touches and is given back when the finger ends, is cancelled or
    // begins again.
    touch->retain();
    m_touches[ids[i]] = touch;
    touches->addObject(touch);
  }
  // Cancels go out before begins, so the old touch of a reused id is closed before its replacement
  // is announced.
  if (stale->count() > 0) dispatcher->touchesCancelled(stale);
  if (touches->count() > 0) dispatcher->touchesBegan(touches);
}

void EGLView::touchesMove(int count, const int* ids, const float* xs, const float* ys) {
  dispatchTouches(count, ids, xs, ys, false, false);
}

void EGLView::touchesEnd(int count, const int* ids, const float* xs, const float* ys) {
  dispatchTouches(count, ids, xs, ys, true, false);
}

void EGLView::touchesCancel(int count, const int* ids, const float* xs, const float* ys) {
  dispatchTouches(count, ids, xs, ys, true, true);
}

void EGLView::dispatchTouches(int count, const int* ids, const float* xs, const float* ys, bool ending,
                              bool cancelled) {
  engine::Set* touches = engine::Set::create();
  for (int i = 0; i < count; ++i) {
    auto known = m_touches.find(ids[i]);
    if (known == m_touches.end()) continue;  // a finger that never began
    engine::Touch* touch = known->second;
    // Ending touches are moved as well, so the dispatcher gets them with their last position.
    touch->setTouchInfo(ids[i], viewPoint(xs[i], ys[i]));
    touches->addObject(touch);
    if (ending) {
      m_touches.erase(known);
      touch->release();  // the set still holds it
    }
  }
  // Happens when none of the ids is down, for example a move that comes after its finger was
  // cancelled.
  if (touches->count() == 0) return;
  engine::TouchDispatcher* dispatcher = engine::TouchDispatcher::sharedDispatcher();
  if (cancelled) {
    dispatcher->touchesCancelled(touches);
  } else if (ending) {
    dispatcher->touchesEnded(touches);
  } else {
    dispatcher->touchesMoved(touches);
  }
}

}  // namespace android_host
