/*
 * Registers the latest application in a plain global pointer and runs its startup hooks, the
 * launch hook only if initInstance succeeds.
 */
#include "host/engine/Application.h"

namespace engine {
namespace {
Application* sharedInstance = nullptr;
}

Application::Application() { sharedInstance = this; }

Application::~Application() {
  // Destroying an older instance must leave a newer one registered; destroying the newer one does
  // not bring the older back.
  if (sharedInstance == this) sharedInstance = nullptr;
}

Application* Application::sharedApplication() { return sharedInstance; }

int Application::run() {
  if (!initInstance()) return -1;
  return applicationDidFinishLaunching() ? 0 : -1;
}

bool Application::initInstance() { return true; }
bool Application::applicationDidFinishLaunching() { return true; }
void Application::applicationDidEnterBackground() {}
void Application::applicationWillEnterForeground() {}
void Application::applicationWillTerminate() {}

}  // namespace engine
