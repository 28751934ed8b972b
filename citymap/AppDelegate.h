// The application: created once by the renderer's first start and never
// deleted. Creating it fills the platform's screen hooks; its launch hook
// runs the game's one scene.
//
// Thread: rendering thread (the engine calls the hooks there).
#pragma once

#include "host/engine/Application.h"

class AppDelegate : public engine::Application {
 public:
  AppDelegate();

  // Fills the platform's table of calls into the screens
  // (platform/services/DVScreenHooks.h): the refresh of the home screen, the
  // grid size from the rank, the rank's announcement.
  static void registerScreenHooks();

  bool initInstance() override;
  // Sixty frames a second, no depth test, and the root scene.
  bool applicationDidFinishLaunching() override;
  // The renderer paused: the director stops ticking.
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
  void applicationWillTerminate() override;
};
