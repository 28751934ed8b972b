// The outline hit test: a building's diamond and an irregular quadrilateral,
// including points level with their corners.
#include <gtest/gtest.h>

#include <vector>

#include "citymap/DVPointInPoly.h"

namespace {

using engine::Point;

struct HitCase {
  Point point;
  bool inside;
};

void expectHits(const std::vector<Point>& outline, const std::vector<HitCase>& cases) {
  for (const HitCase& c : cases) {
    EXPECT_EQ(pointInPoly(c.point, outline.data(), static_cast<int>(outline.size())), c.inside)
        << c.point.x << "," << c.point.y;
  }
}

TEST(PointInPolyTest, BuildingDiamond) {
  const std::vector<Point> diamond = {{0, 28}, {56, 56}, {112, 28}, {56, 0}};
  expectHits(diamond, {
                          {{56, 20}, true},   {{56, 40}, true},   {{57, 55}, true},  {{5, 27}, true},
                          {{56, 28}, true},   {{1, 28}, true},    {{111, 28}, true},  // level with two corners
                          {{20, 40}, false},  {{60, 1}, false},   {{-1, 28}, false}, {{113, 28}, false},
                          {{0, 0}, false},    {{56, 57}, false},
                          // On the bounding box's right edge, outside the outline.
                          {{112, 56}, false}, {{112, 45}, false},
                          // Exactly on an edge: inside on the edges the outline lies right of,
                          // outside on the others, so two outlines sharing an edge never both claim it.
                          {{28, 42}, true},   {{28, 14}, true},   {{84, 42}, false}, {{84, 14}, false},
                      });
}

TEST(PointInPolyTest, CornersLevelWithThePoint) {
  const std::vector<Point> quad = {{50, 100}, {0, 60}, {50, 0}, {100, 40}};
  expectHits(quad, {
                       {{50, 50}, true}, {{50, 60}, true}, {{50, 40}, true},  // level with (0, 60) and (100, 40)
                       {{-1, 60}, false}, {{101, 40}, false}, {{90, 60}, false},
                   });
}

TEST(PointInPolyTest, FewerThanThreeVerticesHitNothing) {
  const Point line[] = {{0, 0}, {10, 10}};
  EXPECT_FALSE(pointInPoly({5, 5}, line, 2));
  EXPECT_FALSE(pointInPoly({0, 0}, line, 1));
  EXPECT_FALSE(pointInPoly({0, 0}, nullptr, 4));
}

}  // namespace
