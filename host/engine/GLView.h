// The surface the director draws on. This base is a headless view: it has a
// frame size and no GL context, so the director never draws through it. The
// Android layer's view over EGL derives from it.
#pragma once

#include "host/engine/Geometry.h"

namespace engine {

class GLView {
 public:
  virtual ~GLView();

  // In pixels.
  void setFrameSize(float width, float height);
  const Size& getFrameSize() const { return m_frameSize; }
  // True while a GL context is current on the calling thread.
  virtual bool isContextCurrent() const;
  virtual void swapBuffers();

 private:
  Size m_frameSize;
};

}  // namespace engine
