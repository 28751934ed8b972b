// The text that tells the server what a city or building sprite is and where
// it stands (the one value of a single-decorate request after the player's
// id): the fields joined by "_", numbers in decimal, the model coordinates
// truncated toward zero.
//   main city (kind -100)      "1_x_y"
//   auxiliary city (-50)       "2_id_x_y"
//   sub-city plot (-25)        "3_id_x_y"
//   any other kind             "4_id_kind_x_y" (id -1 asks for a new building)
//
// Thread: any; it keeps no state.
#pragma once

#include <string>

#include "host/engine/Geometry.h"

class DVBuildingSprite;

std::string decorateText(int kind, int itemId, const engine::Point& model);
// With the sprite's reported kind, item id and model position.
std::string decorateText(const DVBuildingSprite& sprite);
