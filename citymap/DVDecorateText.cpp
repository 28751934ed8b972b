/*
 * Builds the underscore-joined text for a sprite; its kind picks the leading number and which
 * fields follow.
 */
#include "citymap/DVDecorateText.h"

#include <string>

#include "cities/DVBuildingSprite.h"
#include "citymap/DVGridMath.h"

namespace {

constexpr int kMainCity = -100;
constexpr int kAuxiliaryCity = -50;
constexpr int kSubCity = -25;

std::string joined(std::initializer_list<int> fields) {
  std::string text;
  for (int field : fields) {
    // Only the first field finds the text empty, so separators fall strictly between fields: {2,
    // 7, 3, -1} gives "2_7_3_-1".
    if (!text.empty()) text += '_';
    text += std::to_string(field);
  }
  return text;
}

}  // namespace

std::string decorateText(int kind, int itemId, const engine::Point& model) {
  // cellIndex truncates toward zero and holds values an int cannot take.
  const int x = cellIndex(model.x);
  const int y = cellIndex(model.y);
  switch (kind) {
    case kMainCity: return joined({1, x, y});
    case kAuxiliaryCity: return joined({2, itemId, x, y});
    case kSubCity: return joined({3, itemId, x, y});
    // Only here is the kind itself written: kind 12, id -1 at (3.7, 5) gives "4_-1_12_3_5".
    default: return joined({4, itemId, kind, x, y});
  }
}

std::string decorateText(const DVBuildingSprite& sprite) {
  return decorateText(sprite.getItemXmlId(), sprite.getItemId(), sprite.getModelPosition());
}
