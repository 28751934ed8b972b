/*
 * Keeps a stack of node-to-window matrices for the frame being drawn and loads its top into GL
 * only on demand. beginFrame puts the window's matrix at the bottom, each push combines a node's
 * matrix with the one below, and applyTransform loads the top if it changed since the last load.
 * All state is shared by the whole process without a lock.
 */
#include "host/engine/GLState.h"

#include <GLES/gl.h>

#include <vector>

#include "host/engine/Director.h"
#include "host/engine/GLView.h"

namespace engine {
namespace {

// 0 until the first context is made, which gets 1.
unsigned serial = 0;
bool drawing = false;
std::vector<AffineTransform> transforms;  // the window's, then one per entered node
bool transformLoaded = false;             // GL_MODELVIEW holds transforms.back()

void loadTransform(const AffineTransform& t) {
  // column-major 4x4 of the 2x3 matrix
  const GLfloat m[16] = {t.a, t.b, 0, 0, t.c, t.d, 0, 0, 0, 0, 1, 0, t.tx, t.ty, 0, 1};
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(m);
}

}  // namespace

bool GLState::hasCurrentContext() {
  GLView* view = Director::sharedDirector()->getOpenGLView();
  return view && view->isContextCurrent();
}

unsigned GLState::contextSerial() { return serial; }

void GLState::contextCreated() { ++serial; }

void GLState::beginFrame() {
  transforms.assign(1, affineTransformIdentity());
  loadTransform(transforms.back());
  transformLoaded = true;
  drawing = true;
}

void GLState::endFrame() {
  drawing = false;
  transforms.clear();
}

bool GLState::isDrawing() { return drawing; }

void GLState::pushTransform(const AffineTransform& toParent) {
  // Needs a begun frame, since the parent's matrix is read from the top of the stack.
  transforms.push_back(affineTransformConcat(toParent, transforms.back()));
  transformLoaded = false;
}

void GLState::popTransform() {
  // The window's matrix at the bottom stays until endFrame, so a surplus pop changes nothing.
  if (transforms.size() < 2) return;
  transforms.pop_back();
  // The parent's matrix must be loaded again if the parent draws after its child.
  transformLoaded = false;
}

void GLState::applyTransform() {
  if (transformLoaded || transforms.empty()) return;
  loadTransform(transforms.back());
  transformLoaded = true;
}

// The reference holds only until the next push, pop or frame change, which may move or drop the
// entry.
const AffineTransform& GLState::currentTransform() {
  static const AffineTransform identity = affineTransformIdentity();
  return transforms.empty() ? identity : transforms.back();
}

}  // namespace engine
