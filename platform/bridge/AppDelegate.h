// The application: created once by the renderer's first start and never
// deleted. Its launch hook runs the game's one scene.
//
// Thread: rendering thread (the engine calls the hooks there).
#pragma once

#include "host/engine/Application.h"

class AppDelegate : public engine::Application {
 public:
  bool initInstance() override;
  // Sixty frames a second, no depth test, and the root scene.
  bool applicationDidFinishLaunching() override;
  // The renderer paused: the director stops ticking.
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
  void applicationWillTerminate() override;
};
