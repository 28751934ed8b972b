// The yellow lines between consecutive open cities of the campaign map,
// drawn every frame. Keeps the map layer's city list without retaining it
// (the layer outlives its line drawer). The line width and colour it sets
// stay set after it draws.
//
// Rendering thread only.
#pragma once

#include "host/engine/Sprite.h"

namespace engine {
class Array;
}

class DVZhengZhanDrawLine : public engine::Sprite {
 public:
  // Made on the city list, autoreleased.
  static DVZhengZhanDrawLine* create(engine::Array* cities);
  explicit DVZhengZhanDrawLine(engine::Array* cities);

  void draw() override;
  void drawAWidthLineStarAt(const engine::Point& from, const engine::Point& to);

 private:
  engine::Array* m_cities;  // the map layer's; not retained
};
