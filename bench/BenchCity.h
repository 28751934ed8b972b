// The city of the city benchmarks: the largest city the grid holds (rank 40,
// a grid of 20 x 20) with 200 buildings, 60 output buildings of 2 x 2 (kinds
// 801, 802, 804 to 807 in turn) and 140 decorations of 1 x 1, on cells of their
// own, the output buildings first.
#pragma once

#include "host/engine/Geometry.h"

class DVMapLayer;

namespace bench_city {

constexpr int kOwnId = 1001;
constexpr int kOutputBuildings = 60;
constexpr int kDecorations = 140;

// The own account (userInfo, currentUser) with that city; the buildings' ids
// run from firstId in list order. The occupancy grid is left empty.
void makeCity(int firstId);
// Where the map stands when its scene starts.
const engine::Point kStart(-100, -200);
// A running scene holding a map at its start position with the city loaded.
DVMapLayer* runCity();
// Ends that scene.
void endScene();

}  // namespace bench_city
