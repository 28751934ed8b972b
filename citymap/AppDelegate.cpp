/*
 * Connects the game to the engine's life cycle. Construction fills the screen hooks, so they are
 * in place before the launch hook sets up the shared director and runs the root scene; the
 * background and foreground hooks then pause and resume that same director.
 */
#include "citymap/AppDelegate.h"

#include "citymap/DVGridMath.h"
#include "citymap/DVPlayerRank.h"
#include "citymap/DVRootLayer.h"
#include "host/android/EGLView.h"
#include "host/engine/Director.h"
#include "platform/services/DVScreenHooks.h"

namespace {
constexpr double kFrameInterval = 1.0 / 60;
}  // namespace

AppDelegate::AppDelegate() { registerScreenHooks(); }

// Static and free of instance state, so it can also run without a delegate; the table is filled
// completely before it is handed over.
void AppDelegate::registerScreenHooks() {
  DVScreenHooks hooks;
  hooks.refreshGame = &DVRootLayer::refreshGame;
  hooks.setGridSizeFromRank = &setGridSizeFromRank;
  hooks.announceRank = &announceRank;
  dorva_hooks::setScreenHooks(hooks);
}

bool AppDelegate::initInstance() { return true; }

bool AppDelegate::applicationDidFinishLaunching() {
  engine::Director* director = engine::Director::sharedDirector();
  director->setOpenGLView(android_host::EGLView::sharedOpenGLView());
  director->setDeviceOrientation(0);
  director->setAnimationInterval(kFrameInterval);
  director->setDepthTest(false);
  director->runWithScene(DVRootLayer::scene());
  return true;
}

void AppDelegate::applicationDidEnterBackground() { engine::Director::sharedDirector()->pause(); }

void AppDelegate::applicationWillEnterForeground() { engine::Director::sharedDirector()->resume(); }

void AppDelegate::applicationWillTerminate() {}
