/*
 * Rectangle tests and the parsing of braced texts into points, sizes and rectangles. A text is
 * split at its outer commas by bracedParts, each part is read as a number or, for a rectangle,
 * split once more as a pair. Any failure on the way gives an all-zero result, so a caller cannot
 * tell a bad text from a true zero.
 */
#include "host/engine/Geometry.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "host/engine/DecimalText.h"

namespace engine {

// A negative size extends to the left of or below the origin: x 10 with width -4 spans 6 to 10.
float Rect::getMinX() const { return std::min(origin.x, origin.x + size.width); }
float Rect::getMaxX() const { return std::max(origin.x, origin.x + size.width); }
float Rect::getMidX() const { return origin.x + size.width / 2; }
float Rect::getMinY() const { return std::min(origin.y, origin.y + size.height); }
float Rect::getMaxY() const { return std::max(origin.y, origin.y + size.height); }
float Rect::getMidY() const { return origin.y + size.height / 2; }

bool Rect::containsPoint(const Point& point) const {
  return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& other) const {
  // Apart means a strict gap on one axis, so touching edges do not count as apart.
  return !(getMaxX() < other.getMinX() || other.getMaxX() < getMinX() || getMaxY() < other.getMinY() ||
           other.getMaxY() < getMinY());
}

namespace {

std::string trimmed(const std::string& text) {
  const char* blanks = " \t\r\n";
  std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return std::string();
  std::size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

// The comma-separated parts of "{a,b,...}" at brace depth one; empty when the
// text is not one braced group.
std::vector<std::string> bracedParts(const std::string& raw) {
  // Only commas outside inner braces split: "{{1,2},{3,4}}" gives "{1,2}" and "{3,4}", while
  // "{1,2}" gives "1" and "2".
  std::string text = trimmed(raw);
  if (text.size() < 2 || text.front() != '{' || text.back() != '}') return {};
  std::vector<std::string> parts;
  std::string current;
  int depth = 0;
  // Runs from the second character to the last but one, leaving out the outer braces.
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    char c = text[i];
    if (c == '{') ++depth;
    // A depth below zero means the first brace closed before the end, as in "{1},{2}", so the text
    // is not one group.
    if (c == '}' && --depth < 0) return {};
    if (c == ',' && depth == 0) {
      parts.push_back(current);
      current.clear();
      continue;
    }
    current += c;
  }
  if (depth != 0) return {};
  // The last part has no comma after it; "{}" therefore gives one empty part, which the callers'
  // count of two rejects.
  parts.push_back(current);
  return parts;
}

bool readNumber(const std::string& text, float* value) {
  std::string t = trimmed(text);
  if (t.empty()) return false;
  const char* end = nullptr;
  double number = readDecimalReal(t.c_str(), &end);
  // Nothing was consumed, so there is no number at the start; text after a number is not checked.
  if (end == t.c_str()) return false;
  *value = static_cast<float>(number);
  return true;
}

bool readPair(const std::string& text, float* first, float* second) {
  std::vector<std::string> parts = bracedParts(text);
  return parts.size() == 2 && readNumber(parts[0], first) && readNumber(parts[1], second);
}

}  // namespace

Point pointFromString(const std::string& text) {
  Point point;
  // In "{5,x}" the 5 is already stored when the second number fails, so a fresh zero point is
  // returned instead of the half-filled one.
  if (!readPair(text, &point.x, &point.y)) return Point();
  return point;
}

Size sizeFromString(const std::string& text) {
  Size size;
  if (!readPair(text, &size.width, &size.height)) return Size();
  return size;
}

Rect rectFromString(const std::string& text) {
  std::vector<std::string> parts = bracedParts(text);
  Rect rect;
  // The outer split must come first, as each of its two parts is itself a braced pair.
  if (parts.size() != 2 || !readPair(parts[0], &rect.origin.x, &rect.origin.y) ||
      !readPair(parts[1], &rect.size.width, &rect.size.height)) {
    return Rect();
  }
  return rect;
}

}  // namespace engine
