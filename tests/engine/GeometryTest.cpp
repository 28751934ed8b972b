/*
 * Checks the geometry value types and the affine transform functions on plain values, with no
 * engine fixture. The text parsers are run over good and malformed strings, the rectangles at
 * their borders, and the transforms through points whose images can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/engine/AffineTransform.h"
#include "host/engine/Geometry.h"

using namespace engine;

namespace {

struct ParseCase {
  const char* text;
  float x, y;
};

TEST(Geometry, PointAndSizeTexts) {
  const std::vector<ParseCase> cases = {
      {"{1,2}", 1, 2},          {"{ -3.5 , 4e1 }", -3.5f, 40}, {"  {10,20}\n", 10, 20},
      {"{1,2,3}", 0, 0},        {"1,2", 0, 0},                 {"{1}", 0, 0},
      {"{a,b}", 0, 0},          {"", 0, 0},                    {"{{1,2},3}", 0, 0},
      {"{1,2", 0, 0},
  };
  // Malformed text is expected to give zeros rather than a partial result: "{1,2" yields (0, 0),
  // not (1, 2).
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(pointFromString(c.text), Point(c.x, c.y));
    EXPECT_EQ(sizeFromString(c.text), Size(c.x, c.y));
  }
  EXPECT_EQ(rectFromString("{{1,2},{30,40}}"), Rect(1, 2, 30, 40));
  EXPECT_EQ(rectFromString("{{1,2},30}"), Rect());
}

TEST(Geometry, EdgesCount) {
  Rect rect(0, 0, 10, 10);
  EXPECT_TRUE(rect.containsPoint(Point(10, 10)));
  EXPECT_TRUE(rect.containsPoint(Point(0, 5)));
  EXPECT_FALSE(rect.containsPoint(Point(10.001f, 5)));
  EXPECT_TRUE(rect.intersectsRect(Rect(10, 10, 5, 5)));  // corners touch
  EXPECT_TRUE(rect.intersectsRect(Rect(-5, 2, 5, 1)));   // edges touch
  EXPECT_FALSE(rect.intersectsRect(Rect(10.5f, 0, 5, 5)));
  // A negative size spans backwards from the origin: this rectangle covers 0 to 10 on both axes,
  // so (5, 5) is inside.
  EXPECT_TRUE(Rect(10, 10, -10, -10).containsPoint(Point(5, 5)));
}

TEST(Geometry, TransformsComposeInOrder) {
  AffineTransform t = affineTransformTranslate(affineTransformIdentity(), 10, 0);
  t = affineTransformScale(t, 2, 3);  // scale first, then translate
  // x is 1 * 2 + 10 = 12 and y is 1 * 3 = 3; translating first would give x = 22.
  EXPECT_EQ(pointApplyAffineTransform(Point(1, 1), t), Point(12, 3));

  AffineTransform rotate = affineTransformRotate(affineTransformIdentity(), -90 * kDegreesToRadians);
  Point turned = pointApplyAffineTransform(Point(1, 0), rotate);
  EXPECT_NEAR(turned.x, 0, 1e-6);
  EXPECT_NEAR(turned.y, -1, 1e-6);

  // concat(a, b) applies a first.
  AffineTransform both = affineTransformConcat(affineTransformMake(2, 0, 0, 2, 0, 0), affineTransformMake(1, 0, 0, 1, 5, 5));
  EXPECT_EQ(pointApplyAffineTransform(Point(1, 1), both), Point(7, 7));

  AffineTransform skewed = affineTransformMake(1, 0.5f, 0.25f, 1, 3, 4);
  // The determinant is 1 - 0.5 * 0.25 = 0.875, so an inverse exists and the product must be the
  // identity.
  AffineTransform round = affineTransformConcat(skewed, affineTransformInvert(skewed));
  EXPECT_NEAR(round.a, 1, 1e-6);
  EXPECT_NEAR(round.b, 0, 1e-6);
  EXPECT_NEAR(round.tx, 0, 1e-6);
  EXPECT_NEAR(round.ty, 0, 1e-6);
  // Mirroring x maps 0..2 to -2..0; the result is given with its lower corner and a positive
  // width.
  EXPECT_EQ(rectApplyAffineTransform(Rect(0, 0, 2, 2), affineTransformMake(-1, 0, 0, 1, 0, 0)), Rect(-2, 0, 2, 2));
}

}  // namespace
