// The placement texts of the single-decorate request, by kind.
#include <gtest/gtest.h>

#include <vector>

#include "citymap/DVDecorateText.h"

namespace {

// The leading number picks the layout: kind -100 gives only the cell, -50 and -25 add the item id,
// and other kinds add both id and kind.
TEST(DecorateText, OneTextPerKindWithTruncatedCoordinates) {
  struct Case {
    int kind;
    int itemId;
    engine::Point model;
    const char* text;
  };
  // Coordinates drop their fraction towards zero, so -2.9 gives -2 and -0.5 gives 0 without a
  // sign. Huge ones stop at 16777216 either way.
  const std::vector<Case> cases = {
      {-100, 5, {12, 7}, "1_12_7"},
      {-50, 3101, {4, 9}, "2_3101_4_9"},
      {-25, 3201, {0, 0}, "3_3201_0_0"},
      {875, -1, {6, 2}, "4_-1_875_6_2"},
      {801, 8001, {-3, -12}, "4_8001_801_-3_-12"},
      {830, 8006, {2.9f, -2.9f}, "4_8006_830_2_-2"},
      {-100, 0, {-0.5f, 0.5f}, "1_0_0"},
      {862, 42, {1e12f, -1e12f}, "4_42_862_16777216_-16777216"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decorateText(c.kind, c.itemId, c.model), c.text) << c.kind << " " << c.model.x << "," << c.model.y;
  }
}

}  // namespace
