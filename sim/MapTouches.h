// How the steps find the city map's sprites under a player's finger: the
// sprite the map hands a touch to, a window point that only a given sprite
// takes, and a drag of the map by one finger.
//
// Window points are the GL ones (y up), as the sprites take them.
#pragma once

#include <string>

#include "host/engine/Geometry.h"
#include "sim/SimContext.h"

class DVBuildingSprite;

namespace sim {

// The first sprite of the map's list (the order touches are offered in) that
// takes a touch at a window point; null for none.
DVBuildingSprite* claimantAt(const engine::Point& point);
// A window point inside the window where `sprite` is the one that takes the
// touch, searched from its middle (or from `start`) outwards on a coarse raster.
bool pointTakenBy(DVBuildingSprite* sprite, engine::Point& found);
bool pointTakenBy(DVBuildingSprite* sprite, const engine::Point& start, engine::Point& found);
// One finger from the window's middle, moved by `travel` in twelve steps of a
// frame each, then lifted: the map pans as far as its edges let it.
void dragMap(SimContext& context, const engine::Point& travel);
// The travel that brings a window point to the window's middle.
engine::Point travelToMiddle(const engine::Point& point);
// The first sprite of the map's list with that item id; null for none.
DVBuildingSprite* mapSpriteWithItemId(int itemId);
// The window point of a sprite's middle.
engine::Point windowMiddleOf(DVBuildingSprite* sprite);
// One finger at a window point through the renderer's touch native `method`
// (in view coordinates, y down), then one frame of `dt` seconds: with 0, a
// reply that a slow frame already receives starts its effect at the same game
// time as one that comes later. False when the native is missing.
bool touchAtWindowPoint(SimContext& context, const char* method, const engine::Point& point, float dt);
// "(x, y)" of a point, in whole points, for the transcript.
std::string pointText(const engine::Point& point);

}  // namespace sim
