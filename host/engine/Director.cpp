/*
 * Drives the engine frame by frame and owns the stack of scenes. The scene calls only edit the
 * stack and note a pending scene; step later makes the switch, between the timers and actions and
 * the drawing. A scene on screen normally carries two references, one from the stack and one as
 * the running scene, so it outlives its removal from the stack until the switch. Ending is
 * deferred the same way, to the start of the next step. The window half keeps a size in points and
 * derives the GL viewport and projection from it in pixels.
 */
#include "host/engine/Director.h"

#include <GLES/gl.h>
#include <android/log.h>

#include "host/engine/ActionManager.h"
#include "host/engine/AutoreleasePool.h"
#include "host/engine/GLState.h"
#include "host/engine/GLView.h"
#include "host/engine/Scene.h"
#include "host/engine/Scheduler.h"
#include "host/engine/TextureCache.h"
#include "host/engine/TouchDispatcher.h"

namespace engine {
namespace {
const char* kTag = "director";
}

Director* Director::sharedDirector() {
  static Director* director = new Director();
  return director;
}

// --- Scenes ---

void Director::runWithScene(Scene* scene) {
  if (!scene) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "runWithScene: no scene");
    return;
  }
  // The stack is tested too, because a scene pushed earlier in this frame is not running yet.
  if (m_runningScene || !m_sceneStack.empty()) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "runWithScene: a scene already runs");
    return;
  }
  pushScene(scene);
}

void Director::pushScene(Scene* scene) {
  if (!scene) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "pushScene: no scene");
    return;
  }
  scene->retain();
  m_sceneStack.push_back(scene);
  m_nextScene = scene;
  // The covered scene stays on the stack and will enter again, so the switch must only make it
  // exit.
  m_cleanUpRunningScene = false;
}

void Director::popScene() {
  if (m_sceneStack.empty()) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "popScene: no scene to pop");
    return;
  }
  // The running scene stays alive as the running one until the switch; any
  // other (a second pop in one frame) is cleaned up and released at it.
  if (m_sceneStack.back() == m_runningScene) {
    // Drops the stack's reference only; the one held through m_runningScene lasts until
    // setNextScene.
    m_sceneStack.back()->release();
  } else {
    m_poppedScenes.push_back(m_sceneStack.back());
  }
  m_sceneStack.pop_back();
  // With nothing left to show there is no next scene to name; the next step purges instead of
  // switching.
  if (m_sceneStack.empty()) {
    end();
    return;
  }
  m_nextScene = m_sceneStack.back();
  m_cleanUpRunningScene = true;
  // A scene pushed and popped within one frame never ran: nothing changes.
  if (m_nextScene == m_runningScene) m_nextScene = nullptr;
}

void Director::popToRootScene() {
  // Top first, so that the switch cleans up the uppermost scene first.
  while (m_sceneStack.size() > 1) popScene();
}

void Director::replaceScene(Scene* scene) {
  if (!scene) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "replaceScene: no scene");
    return;
  }
  if (m_sceneStack.empty()) {
    pushScene(scene);
    return;
  }
  // The new scene is retained before the old one is released, so replacing a scene by itself does
  // not destroy it.
  scene->retain();
  m_sceneStack.back()->release();
  m_sceneStack.back() = scene;
  m_nextScene = scene;
  m_cleanUpRunningScene = true;
}

void Director::end() { m_endRequested = true; }

void Director::setNextScene() {
  Scene* next = m_nextScene;
  // Cleared before onExit and onEnter run, so a scene change requested from inside onEnter stays
  // pending for the next frame.
  m_nextScene = nullptr;
  if (m_runningScene) {
    m_runningScene->onExit();
    if (m_cleanUpRunningScene) m_runningScene->cleanup();
    m_runningScene->release();
  }
  m_runningScene = next;
  // The running scene's own reference, on top of the stack's.
  next->retain();
  next->onEnter();
}

void Director::cleanUpPoppedScenes() {
  std::vector<Scene*> popped;
  // Swapped out first, so a scene popped from within a cleanup lands in the fresh list and does
  // not disturb this loop.
  popped.swap(m_poppedScenes);
  for (Scene* scene : popped) {
    scene->cleanup();
    scene->release();
  }
}

// Returns the director to an idle state. The running scene exits and is cleaned up while the
// scheduler, action manager and touch dispatcher still hold their entries; these are emptied
// afterwards, whoever registered them. The view and window size are kept.
void Director::purge() {
  m_endRequested = false;
  if (m_runningScene) {
    m_runningScene->onExit();
    m_runningScene->cleanup();
    m_runningScene->release();
    m_runningScene = nullptr;
  }
  m_nextScene = nullptr;
  for (Scene* scene : m_sceneStack) scene->release();
  m_sceneStack.clear();
  cleanUpPoppedScenes();
  Scheduler::sharedScheduler()->unscheduleAllSelectors();
  ActionManager::sharedManager()->removeAllActions();
  TouchDispatcher::sharedDispatcher()->removeAllDelegates();
  m_isPaused = false;
  m_hasLastFrame = false;
}

// --- Frames ---

void Director::step(float dt) {
  // An ending frame only purges and drains: no timers, no drawing, and it is not counted in
  // m_totalFrames.
  if (m_endRequested) {
    purge();
    AutoreleasePool::sharedPool()->drain();
    return;
  }
  if (!m_isPaused) {
    Scheduler::sharedScheduler()->tick(dt);
    ActionManager::sharedManager()->tick(dt);
  }
  if (m_nextScene) setNextScene();
  cleanUpPoppedScenes();
  if (m_glView && m_glView->isContextCurrent()) drawScene();
  // Drained last, so autoreleased objects made by timers, actions or drawing stay valid for the
  // whole frame.
  AutoreleasePool::sharedPool()->drain();
  ++m_totalFrames;
}

void Director::drawScene() {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (m_runningScene) {
    GLState::beginFrame();
    m_runningScene->visit();
    GLState::endFrame();
  }
  m_glView->swapBuffers();
}

void Director::mainLoop() {
  auto now = std::chrono::steady_clock::now();
  // With no previous frame to measure from, the step is 0 rather than the time since the clock's
  // epoch.
  float dt = m_hasLastFrame ? std::chrono::duration<float>(now - m_lastFrame).count() : 0;
  m_lastFrame = now;
  m_hasLastFrame = true;
  step(dt);
}

void Director::pause() { m_isPaused = true; }

void Director::resume() {
  // Without this test a resume that follows no pause would make the next frame's dt 0.
  if (!m_isPaused) return;
  m_isPaused = false;
  // The time spent paused is not a frame's time.
  m_hasLastFrame = false;
}

// --- Window ---

void Director::setOpenGLView(GLView* view) {
  m_glView = view;
  if (view) {
    const Size& frame = view->getFrameSize();
    // Pixels to points: a 960 x 640 frame at factor 2 gives a window of 480 x 320.
    m_winSize = Size(frame.width / m_contentScaleFactor, frame.height / m_contentScaleFactor);
    setGLDefaultValues();
  }
}

void Director::setGLDefaultValues() {
  if (!m_glView || !m_glView->isContextCurrent()) return;
  glClearColor(0, 0, 0, 1);
  setDepthTest(m_isDepthTestOn);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_TEXTURE_2D);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  applyProjection();
}

void Director::applyProjection() {
  if (!m_glView || !m_glView->isContextCurrent()) return;
  const Size pixels = getWinSizeInPixels();
  glViewport(0, 0, static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height));
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // One GL unit is one pixel, so nodes must multiply their points by the content scale factor when
  // they draw.
  glOrthof(0, pixels.width, 0, pixels.height, -1024, 1024);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void Director::setDepthTest(bool on) {
  // Remembered even without a context; setGLDefaultValues applies it once there is one.
  m_isDepthTestOn = on;
  if (!m_glView || !m_glView->isContextCurrent()) return;
  if (on) {
    glEnable(GL_DEPTH_TEST);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
}

Size Director::getWinSizeInPixels() const { return m_winSize * m_contentScaleFactor; }

void Director::setWinSize(const Size& size) {
  m_winSize = size;
  applyProjection();
}

void Director::setContentScaleFactor(float factor) {
  if (factor <= 0 || factor == m_contentScaleFactor) return;
  m_contentScaleFactor = factor;
  // Recomputes the window size from the view's frame, replacing any size given to setWinSize, and
  // sets up GL again. Without a view the size in points stays as it is.
  if (m_glView) setOpenGLView(m_glView);
}

// In a window 320 points high, a view y of 20 becomes 300.
Point Director::convertToGL(const Point& viewPoint) const { return Point(viewPoint.x, m_winSize.height - viewPoint.y); }

void Director::purgeCachedData() { TextureCache::sharedTextureCache()->removeUnusedTextures(); }

}  // namespace engine
