/*
 * Builds, combines, applies and inverts 2x3 matrices, returning new values and keeping no state.
 * The order of chained calls matters: starting from the identity, translating by (10, 0) and then
 * scaling by 2 sends (1, 0) to (12, 0), while scaling first sends it to (22, 0).
 */
#include "host/engine/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

AffineTransform affineTransformMake(float a, float b, float c, float d, float tx, float ty) {
  return AffineTransform{a, b, c, d, tx, ty};
}

AffineTransform affineTransformIdentity() { return AffineTransform{1, 0, 0, 1, 0, 0}; }

// Compares floats exactly, so transforms that reach the same mapping by different arithmetic may
// differ here.
bool affineTransformEqual(const AffineTransform& t1, const AffineTransform& t2) {
  return t1.a == t2.a && t1.b == t2.b && t1.c == t2.c && t1.d == t2.d && t1.tx == t2.tx && t1.ty == t2.ty;
}

Point pointApplyAffineTransform(const Point& point, const AffineTransform& t) {
  return Point(t.a * point.x + t.c * point.y + t.tx, t.b * point.x + t.d * point.y + t.ty);
}

// Leaves out tx and ty, since a size has no position. Components can turn negative: with a = 0, b
// = 1, c = -1, d = 0, a 10 by 4 size becomes -4 by 10.
Size sizeApplyAffineTransform(const Size& size, const AffineTransform& t) {
  return Size(t.a * size.width + t.c * size.height, t.b * size.width + t.d * size.height);
}

Rect rectApplyAffineTransform(const Rect& rect, const AffineTransform& t) {
  float left = rect.getMinX(), right = rect.getMaxX(), bottom = rect.getMinY(), top = rect.getMaxY();
  // Rotation or a negative scale can make any corner the extreme, so all four are tried. The same
  // quarter turn maps the rectangle from (0, 0) to (10, 4) onto x from -4 to 0 and y from 0 to 10.
  Point corners[4] = {
      pointApplyAffineTransform(Point(left, bottom), t), pointApplyAffineTransform(Point(right, bottom), t),
      pointApplyAffineTransform(Point(left, top), t), pointApplyAffineTransform(Point(right, top), t)};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Point& p : corners) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform affineTransformTranslate(const AffineTransform& t, float tx, float ty) {
  // The offset passes through the linear part: with a = 2 and tx = 5, translating by (3, 0) gives
  // tx = 5 + 2 * 3 = 11.
  return AffineTransform{t.a, t.b, t.c, t.d, t.tx + t.a * tx + t.c * ty, t.ty + t.b * tx + t.d * ty};
}

AffineTransform affineTransformRotate(const AffineTransform& t, float radians) {
  float sine = std::sin(radians);
  float cosine = std::cos(radians);
  return AffineTransform{t.a * cosine + t.c * sine, t.b * cosine + t.d * sine, t.c * cosine - t.a * sine,
                         t.d * cosine - t.b * sine, t.tx, t.ty};
}

AffineTransform affineTransformScale(const AffineTransform& t, float sx, float sy) {
  return AffineTransform{t.a * sx, t.b * sx, t.c * sy, t.d * sy, t.tx, t.ty};
}

AffineTransform affineTransformConcat(const AffineTransform& t1, const AffineTransform& t2) {
  return AffineTransform{t1.a * t2.a + t1.b * t2.c,
                         t1.a * t2.b + t1.b * t2.d,
                         t1.c * t2.a + t1.d * t2.c,
                         t1.c * t2.b + t1.d * t2.d,
                         t1.tx * t2.a + t1.ty * t2.c + t2.tx,
                         t1.tx * t2.b + t1.ty * t2.d + t2.ty};
}

AffineTransform affineTransformInvert(const AffineTransform& t) {
  // Holds the reciprocal of the determinant. For a = 2, d = 4, tx = 6 and the rest zero it is 1/8,
  // giving a = 0.5, d = 0.25 and tx = -3; x = 8 maps to 22 and back to 8.
  float determinant = 1 / (t.a * t.d - t.b * t.c);
  return AffineTransform{determinant * t.d,
                         -determinant * t.b,
                         -determinant * t.c,
                         determinant * t.a,
                         determinant * (t.c * t.ty - t.d * t.tx),
                         determinant * (t.b * t.tx - t.a * t.ty)};
}

}  // namespace engine
