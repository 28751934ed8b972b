// Points, sizes and rectangles in points, and the "{x,y}" text forms that
// property lists use for them.
#pragma once

#include <string>

namespace engine {

struct Point {
  float x = 0;
  float y = 0;

  constexpr Point() = default;
  constexpr Point(float px, float py) : x(px), y(py) {}

  bool operator==(const Point& other) const { return x == other.x && y == other.y; }
  bool operator!=(const Point& other) const { return !(*this == other); }
  Point operator+(const Point& other) const { return Point(x + other.x, y + other.y); }
  Point operator-(const Point& other) const { return Point(x - other.x, y - other.y); }
  Point operator-() const { return Point(-x, -y); }
  Point operator*(float factor) const { return Point(x * factor, y * factor); }
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}

  bool operator==(const Size& other) const { return width == other.width && height == other.height; }
  bool operator!=(const Size& other) const { return !(*this == other); }
  Size operator*(float factor) const { return Size(width * factor, height * factor); }
};

struct Rect {
  Point origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(const Point& o, const Size& s) : origin(o), size(s) {}

  bool operator==(const Rect& other) const { return origin == other.origin && size == other.size; }
  bool operator!=(const Rect& other) const { return !(*this == other); }

  float getMinX() const;
  float getMaxX() const;
  float getMidX() const;
  float getMinY() const;
  float getMaxY() const;
  float getMidY() const;
  // Points on the edges are inside.
  bool containsPoint(const Point& point) const;
  // Rectangles that only touch along an edge or at a corner intersect.
  bool intersectsRect(const Rect& other) const;
};

// "{x,y}", "{w,h}" and "{{x,y},{w,h}}", numbers read as the C library reads
// decimals; a text of any other shape gives zero.
Point pointFromString(const std::string& text);
Size sizeFromString(const std::string& text);
Rect rectFromString(const std::string& text);

}  // namespace engine
