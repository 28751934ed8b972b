/*
 * The defaults of a view without a GL context: it stores a frame size, reports no current context
 * and swaps nothing.
 */
#include "host/engine/GLView.h"

namespace engine {

GLView::~GLView() = default;

void GLView::setFrameSize(float width, float height) { m_frameSize = Size(width, height); }

bool GLView::isContextCurrent() const { return false; }

void GLView::swapBuffers() {}

}  // namespace engine
