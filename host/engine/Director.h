// Runs the scenes: the scene stack, the frame loop, the window.
//
// Scene changes (runWithScene, pushScene, popScene, popToRootScene,
// replaceScene) take effect at the next frame, after its timers and actions:
// code that follows a popScene in the same call still runs on live objects. A scene that is
// covered by a push exits (its timers and actions pause) and enters again
// when it is uncovered; a popped or replaced scene exits and is cleaned up.
//
// step(dt) runs one frame deterministically: hand-offs moved in and timers
// (the scheduler), actions, the pending scene change, drawing when the GL
// view has a current context, then the autorelease pool is drained. While
// paused, timers and actions stand still; the rest of the frame runs.
//
// Drawing: the frame is cleared to opaque black and the running scene is
// visited in window pixels (an orthographic projection of the window, origin
// bottom left). Between nodes GL is in the default state that
// setGLDefaultValues sets: 2D texturing on, the vertex, colour and
// texture-coordinate arrays on, blending on for premultiplied alpha (one,
// one minus source alpha), depth test as set (off by default).
//
// Rendering thread only.
#pragma once

#include <chrono>
#include <vector>

#include "host/engine/Geometry.h"

namespace engine {

class GLView;
class Scene;

class Director {
 public:
  static Director* sharedDirector();

  // --- Scenes ---
  void runWithScene(Scene* scene);
  void pushScene(Scene* scene);
  // Popping the last scene ends the director.
  void popScene();
  // Every scene above the first leaves the stack: the running one exits and
  // is cleaned up as by popScene, the covered ones (which exited when they
  // were covered, or never ran) are cleaned up and released at the same
  // switch, and the first scene runs again. Nothing with one scene or none.
  void popToRootScene();
  void replaceScene(Scene* scene);
  Scene* getRunningScene() const { return m_runningScene; }
  unsigned getSceneStackSize() const { return static_cast<unsigned>(m_sceneStack.size()); }
  // At the next frame: the running scene exits and is cleaned up, the stack
  // is emptied and every timer, action and touch delegate is dropped.
  void end();

  // --- Frames ---
  void step(float dt);
  // One frame timed by the monotonic clock (the first one after a start or
  // a resume has dt 0).
  void mainLoop();
  void pause();
  void resume();
  bool isPaused() const { return m_isPaused; }
  void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
  double getAnimationInterval() const { return m_animationInterval; }
  unsigned getTotalFrames() const { return m_totalFrames; }

  // --- Window ---
  // The view is not owned. Setting one takes the window size from its frame
  // and sets the GL defaults when its context is current.
  void setOpenGLView(GLView* view);
  // The drawing defaults above, again (after the context was re-created);
  // nothing without a current context.
  void setGLDefaultValues();
  GLView* getOpenGLView() const { return m_glView; }
  // In points.
  const Size& getWinSize() const { return m_winSize; }
  Size getWinSizeInPixels() const;
  void setWinSize(const Size& size);
  float getContentScaleFactor() const { return m_contentScaleFactor; }
  void setContentScaleFactor(float factor);
  // View coordinates (y down) to scene coordinates (y up).
  Point convertToGL(const Point& viewPoint) const;
  void setDepthTest(bool on);
  bool isDepthTestOn() const { return m_isDepthTestOn; }
  void setDeviceOrientation(int orientation) { m_deviceOrientation = orientation; }
  int getDeviceOrientation() const { return m_deviceOrientation; }
  // Drops cached data that nothing uses (the textures nobody shows);
  // sprite frames are kept.
  void purgeCachedData();

 private:
  void setNextScene();
  void cleanUpPoppedScenes();
  void purge();
  void drawScene();
  void applyProjection();

  Scene* m_runningScene = nullptr;  // retained
  Scene* m_nextScene = nullptr;     // held by the stack
  bool m_cleanUpRunningScene = false;
  std::vector<Scene*> m_sceneStack;  // retained
  std::vector<Scene*> m_poppedScenes;  // popped while covered: retained until the next switch
  bool m_endRequested = false;
  bool m_isPaused = false;
  double m_animationInterval = 1.0 / 60;
  unsigned m_totalFrames = 0;
  std::chrono::steady_clock::time_point m_lastFrame;
  bool m_hasLastFrame = false;
  GLView* m_glView = nullptr;
  Size m_winSize;
  float m_contentScaleFactor = 1;
  bool m_isDepthTestOn = false;
  int m_deviceOrientation = 0;
};

}  // namespace engine
