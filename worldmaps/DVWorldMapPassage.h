// The way into and out of a world-map scene (war room, arena, campaign,
// crusade), pushed over the city scene.
//
// Entering hides the city: the city map and the control panel stop taking
// touches and the panel hides (and with it the shell's friend list). Leaving
// pops the scene, lets map and panel take touches again, shows the panel and
// then runs the scene's last step (reloading the shown city). A scene leaves
// once and pops only itself: at once when it is the running scene, otherwise
// as soon as it runs again. Without a panel (before the home screen) the
// panel's steps are skipped.
//
// At logout the director pops every pushed scene back to the root scene, so
// a scene ending then pops nothing itself: it gives the city back and runs
// the last step it is given, in place of any that a pending leave holds.
//
// Thread: rendering thread only.
#pragma once

#include <functional>

namespace engine {
class Node;
}

class DVWorldMapPassage {
 public:
  // The city under the new scene stops taking touches; the panel hides.
  static void enterFromCity();

  // Starts leaving the scene whose root layer is `sceneLayer`; false (and
  // nothing done) when it is leaving already.
  bool leave(engine::Node* sceneLayer, std::function<void()> lastStep);
  // The root layer entered the stage: a pending leave pops the scene now.
  void onSceneRunning(engine::Node* sceneLayer);
  // The scene ends at logout (see above); nothing once it has popped.
  void endAtLogout(std::function<void()> lastStep);

  bool isLeaving() const { return m_leaving; }
  // Popped, or ended at logout.
  bool hasPopped() const { return m_popped; }

 private:
  static bool isRunningScene(engine::Node* sceneLayer);
  void popNow();
  // Map and panel back, then the last step.
  void backToCity();

  bool m_leaving = false;
  bool m_popped = false;
  std::function<void()> m_lastStep;
};
