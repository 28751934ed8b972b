#include "citymap/DVPointInPoly.h"

bool pointInPoly(const engine::Point& point, const engine::Point* vertices, int count) {
  if (!vertices || count <= 2) return false;

  // Cast a ray to the right and count the edges it crosses.
  bool inside = false;
  for (int i = 0, j = count - 1; i < count; j = i++) {
    const engine::Point& a = vertices[i];
    const engine::Point& b = vertices[j];
    if ((a.y > point.y) == (b.y > point.y)) continue;
    const float crossingX = a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y);
    if (point.x < crossingX) inside = !inside;
  }
  return inside;
}
