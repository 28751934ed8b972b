// The arena's scene: its root layer holds the one live DVArenaMapLayer.
//
// Thread: rendering thread only.
#pragma once

#include "worldmaps/DVRoomScene.h"

namespace engine {
class Scene;
}

class DVArenaMapLayer;

// The live arena map, or null.
extern DVArenaMapLayer* arenaMapLayer;

class DVArenaScene : public DVRoomScene {
 public:
  // A new scene holding a new arena scene layer; null when the map could not be built.
  static engine::Scene* scene();
  static DVArenaScene* node();
  ~DVArenaScene() override;
  // With a live arena map already: succeeds and adds nothing. Otherwise
  // builds the map, makes it the live one and hides the city.
  bool init() override;

  static DVArenaMapLayer* getArenaMapLayer();
  // Leaves the live arena back to the city.
  static void back();

 protected:
  void forgetGlobal() override;
  DVRoomMapLayer* liveMap() const override;
};
