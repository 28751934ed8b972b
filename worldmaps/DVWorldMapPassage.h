// The way into and out of a world-map scene (war room, arena, campaign,
// crusade), pushed over the city scene.
//
// Entering hides the city: the city map stops taking touches. Leaving pops
// the scene, lets the city map take touches again and then runs the scene's
// last step (reloading the shown city). A scene leaves once and pops only
// itself: at once when it is the running scene, otherwise as soon as it runs
// again.
//
// The control panel's part (its touches, hiding and showing it, and with it
// the shell's friend list) comes with the panel.
//
// Thread: rendering thread only.
#pragma once

#include <functional>

namespace engine {
class Node;
}

class DVWorldMapPassage {
 public:
  // The city under the new scene stops taking touches.
  static void enterFromCity();

  // Starts leaving the scene whose root layer is `sceneLayer`; false (and
  // nothing done) when it is leaving already.
  bool leave(engine::Node* sceneLayer, std::function<void()> lastStep);
  // The root layer entered the stage: a pending leave pops the scene now.
  void onSceneRunning(engine::Node* sceneLayer);

  bool isLeaving() const { return m_leaving; }
  bool hasPopped() const { return m_popped; }

 private:
  static bool isRunningScene(engine::Node* sceneLayer);
  void popNow();

  bool m_leaving = false;
  bool m_popped = false;
  std::function<void()> m_lastStep;
};
