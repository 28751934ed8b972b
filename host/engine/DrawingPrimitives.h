// Primitives drawn straight with GL ES 1.1 in the current node's coordinates
// (points, multiplied by the content scale factor). Each switches 2D
// texturing and the arrays it does not use off while it draws and back on
// afterwards (the director's defaults); nothing is drawn without a current
// GL context.
//
// Rendering thread only.
#pragma once

#include "host/engine/Geometry.h"

namespace engine {

// A line in the current GL colour and line width (glColor4f, glLineWidth),
// which callers set and which stay set.
void ccDrawLine(const Point& origin, const Point& destination);

// The core's shaded disc: a triangle fan of segments + 2 vertices, the
// centre opaque black and segments + 1 rim points, transparent black, at the
// angles k x (6.2831855 / segments) + angle for k = 1 to segments + 1 (the
// last covers the first again). Fewer than 1 segment, or more than memory
// allows, draws nothing.
void ccDrawCircleGradient(const Point& center, float radius, float angle, int segments);

}  // namespace engine
