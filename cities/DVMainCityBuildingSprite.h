// A plain sprite of the city classes whose only operation of its own, its
// initialisation, makes it an empty sprite. Nothing in the core creates one
// yet; it is kept for the shared class set of the city sprites.
// Thread: rendering thread only.
#pragma once

#include "host/engine/Sprite.h"

class DVMainCityBuildingSprite : public engine::Sprite {
 public:
  // An empty sprite.
  bool init() override;
};
