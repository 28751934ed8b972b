// The application: one instance per process, whose five hooks the platform
// calls. run() calls the instance hook and then the launch hook; the
// renderer calls the background and foreground hooks when it pauses and
// resumes, and the termination hook when the process ends.
#pragma once

namespace engine {

class Application {
 public:
  Application();
  virtual ~Application();
  // The last application created, null when there is none.
  static Application* sharedApplication();

  // 0 when both hooks succeed, -1 otherwise.
  int run();

  virtual bool initInstance();
  virtual bool applicationDidFinishLaunching();
  virtual void applicationDidEnterBackground();
  virtual void applicationWillEnterForeground();
  virtual void applicationWillTerminate();
};

}  // namespace engine
