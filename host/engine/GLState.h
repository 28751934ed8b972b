// What the drawing code shares about the GL context: whether a frame is
// being drawn, the matrix of the node being drawn, and which context the
// texture names belong to.
//
// Nodes draw only between beginFrame and endFrame, which the director calls
// around the scene's visit while its view has a current context; outside a
// frame every draw call does nothing, so a tree can be visited headless. The
// node matrices are kept on our own stack (GL's modelview stack is shallow)
// and the current one is in GL_MODELVIEW whenever a node's draw runs, so
// code in a node's draw works in the node's own coordinates, in pixels.
//
// A matrix is loaded only when a node is about to draw (applyTransform), so
// nodes that draw nothing of their own cost no GL call.
//
// A new context (the first, or one re-created after the old one was lost)
// gets a new serial: texture names made under an older serial are gone.
//
// Rendering thread only.
#pragma once

#include "host/engine/AffineTransform.h"

namespace engine {

class GLState {
 public:
  // True while the director's view has a GL context current on this thread.
  static bool hasCurrentContext();
  static unsigned contextSerial();
  // Called by the view that made a new context current.
  static void contextCreated();

  static void beginFrame();
  static void endFrame();
  static bool isDrawing();

  // Enters a node: its transform to the parent, applied after the parent's.
  static void pushTransform(const AffineTransform& toParent);
  static void popTransform();
  // Loads the current node's matrix into GL_MODELVIEW when it is not there yet.
  static void applyTransform();
  // The matrix from the node being drawn to the window, in pixels.
  static const AffineTransform& currentTransform();
};

}  // namespace engine
