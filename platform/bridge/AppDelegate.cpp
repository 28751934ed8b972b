/*
 * Prepares the director and runs the root scene at launch, then pauses and resumes the director as
 * the application leaves and regains the foreground.
 */
#include "platform/bridge/AppDelegate.h"

#include "citymap/DVRootLayer.h"
#include "host/android/EGLView.h"
#include "host/engine/Director.h"

namespace {
constexpr double kFrameInterval = 1.0 / 60;
}  // namespace

bool AppDelegate::initInstance() { return true; }

bool AppDelegate::applicationDidFinishLaunching() {
  engine::Director* director = engine::Director::sharedDirector();
  director->setOpenGLView(android_host::EGLView::sharedOpenGLView());
  director->setDeviceOrientation(0);
  director->setAnimationInterval(kFrameInterval);
  director->setDepthTest(false);
  // Runs last, so that the scene starts with the view, orientation and frame interval already set.
  director->runWithScene(DVRootLayer::scene());
  return true;
}

void AppDelegate::applicationDidEnterBackground() { engine::Director::sharedDirector()->pause(); }

void AppDelegate::applicationWillEnterForeground() { engine::Director::sharedDirector()->resume(); }

void AppDelegate::applicationWillTerminate() {}
