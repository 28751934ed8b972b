// Whether a point lies inside a polygon: the hit test of the map's building
// sprites against their outlines.
//
// Thread: any; no state.
#pragma once

#include "host/engine/Geometry.h"

// Even-odd rule over the count vertices (a closed outline, in order). Fewer
// than three vertices give false. Each edge counts over the half-open span of
// heights from its lower end (exclusive) to its upper end (inclusive), so a
// point level with a corner is decided by the edges as for any other point.
bool pointInPoly(const engine::Point& point, const engine::Point* vertices, int count);
