// The war room's scene: its root layer holds the one live DVWarMapLayer.
//
// Thread: rendering thread only.
#pragma once

#include "worldmaps/DVRoomScene.h"

namespace engine {
class Scene;
}

class DVWarMapLayer;

// The live war map, or null; the level the player chose in the shell; the
// war scene is on the scene stack (set when it is pushed, cleared by its back
// button).
extern DVWarMapLayer* warMapLayer;
extern int warLevel;
extern bool isFirstLoadWar;

class DVWarScene : public DVRoomScene {
 public:
  // A new scene holding a new war scene layer; null when the map could not be built.
  static engine::Scene* scene();
  static DVWarScene* node();
  ~DVWarScene() override;
  // With a live war map already: succeeds and adds nothing. Otherwise builds
  // the map, makes it the live one and hides the city.
  bool init() override;

  static DVWarMapLayer* getWarMapLayer();
  // Leaves the live war room back to the city.
  static void back();
  // As the back button: the war scene is off the stack.
  void endAtLogout() override;

 protected:
  void forgetGlobal() override;
  DVRoomMapLayer* liveMap() const override;
};
