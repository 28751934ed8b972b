// 2x3 affine transforms: x' = a x + c y + tx, y' = b x + d y + ty.
//
// Translate, rotate and scale act in the transform's own space: the new
// step is applied to a point before the transform it modifies. concat(t1, t2)
// applies t1 first, then t2.
#pragma once

#include "host/engine/Geometry.h"

namespace engine {

struct AffineTransform {
  float a, b, c, d;
  float tx, ty;
};

// Angles of nodes are in degrees, clockwise; the transforms take radians.
constexpr float kDegreesToRadians = 0.017453292f;

AffineTransform affineTransformMake(float a, float b, float c, float d, float tx, float ty);
AffineTransform affineTransformIdentity();
bool affineTransformEqual(const AffineTransform& t1, const AffineTransform& t2);

Point pointApplyAffineTransform(const Point& point, const AffineTransform& t);
Size sizeApplyAffineTransform(const Size& size, const AffineTransform& t);
// The bounding box of the transformed rectangle.
Rect rectApplyAffineTransform(const Rect& rect, const AffineTransform& t);

AffineTransform affineTransformTranslate(const AffineTransform& t, float tx, float ty);
AffineTransform affineTransformRotate(const AffineTransform& t, float radians);
AffineTransform affineTransformScale(const AffineTransform& t, float sx, float sy);
AffineTransform affineTransformConcat(const AffineTransform& t1, const AffineTransform& t2);
// A singular transform (a zero scale) has no inverse: the result is not
// finite, so nothing converted through it lands inside a rectangle.
AffineTransform affineTransformInvert(const AffineTransform& t);

}  // namespace engine
