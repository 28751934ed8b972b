/*
 * Pins down the campaign map's table functions with literal expectations: town frame names,
 * chapter offsets, city positions and reads of table entries. The first three groups call pure
 * lookups with plain numbers and need no engine scene. The last two build small engine arrays and
 * dictionaries by hand, in the shape the entry readers expect, and probe the edges: indexes
 * outside the table, a null or empty table, absent keys.
 */
#include <gtest/gtest.h>

#include "host/engine/Array.h"
#include "host/engine/Dictionary.h"
#include "host/engine/String.h"
#include "worldmaps/DVZhengZhanTables.h"

namespace {

TEST(ZhengZhanTables, TownFrames) {
  struct Case {
    int type, level, state;
    const char* frame;
  };
  // The type 3 rows sit on both ends of each level band: 1-2 gives GuanDi11, 3-6 gives 12, 7-10
  // gives 13, 11-14 gives 14, 15-18 gives 15 and 19-30 gives 16. Levels 0 and 31 lie just outside
  // and, like the types 0 and 4, give an empty name.
  const Case cases[] = {
      {1, 0, 1, "JuDian_1.png"},     {1, 99, 3, "JuDian_3.png"},     {2, 5, 2, "GuanQia_2.png"},
      {3, 1, 1, "GuanDi11_1.png"},   {3, 2, 3, "GuanDi11_3.png"},    {3, 3, 1, "GuanDi12_1.png"},
      {3, 6, 2, "GuanDi12_2.png"},   {3, 7, 1, "GuanDi13_1.png"},    {3, 10, 1, "GuanDi13_1.png"},
      {3, 11, 1, "GuanDi14_1.png"},  {3, 14, 3, "GuanDi14_3.png"},   {3, 15, 1, "GuanDi15_1.png"},
      {3, 18, 1, "GuanDi15_1.png"},  {3, 19, 2, "GuanDi16_2.png"},   {3, 30, 1, "GuanDi16_1.png"},
      {3, 0, 1, ""},                 {3, 31, 1, ""},                 {0, 1, 1, ""},
      {4, 1, 1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(townFrameName(c.type, c.level, c.state), c.frame) << c.type << "/" << c.level;
  }
}

TEST(ZhengZhanTables, ChapterOffsets) {
  EXPECT_EQ(chapterOffset(1, 1), engine::Point(240, 100));
  EXPECT_EQ(chapterOffset(1, 4), engine::Point(240, 100));
  EXPECT_EQ(chapterOffset(1, 5), engine::Point(100, 15));
  EXPECT_EQ(chapterOffset(2, 13), engine::Point(10, -30));
  EXPECT_EQ(chapterOffset(3, 8), engine::Point(20, 0));
  EXPECT_EQ(chapterOffset(104, 7), engine::Point(45, 0));
  // A chapter outside 1-13 is held to it.
  EXPECT_EQ(chapterOffset(2, 0), engine::Point(150, 60));
  EXPECT_EQ(chapterOffset(2, 40), engine::Point(10, -30));
  EXPECT_FALSE(hasChapterOffsets(0));
  // A first argument without offsets yields the zero point, so a caller may add the result without
  // asking hasChapterOffsets first.
  EXPECT_EQ(chapterOffset(0, 3), engine::Point(0, 0));
  EXPECT_TRUE(hasChapterOffsets(104));
}

// Positions for picture height 600, design point (100, 200).
TEST(ZhengZhanTables, CityPositions) {
  struct Case {
    int id, assetClass;
    float M, x, y;
  };
  // With the design x of 100 this is 105, and b32 below is 63. City 1 in class 48 is then expected
  // at x = 105 + 80 = 185 and y = 480 - 166.67 + 30 = 343.33.
  const float b48 = 100 * 1.05f;        // base at M 1
  const float b32 = 100 * 0.6f * 1.05f;  // base at M 0.6
  const Case cases[] = {
      // Early cities on larger screens: base + 80, H 480, Y + 30.
      {1, 48, 1, b48 + 80, 480 - 200 / 1.2f + 30},
      {16, 48, 1, b48 + 80, 480 - 200 + 30},
      {28, 48, 1, (b48 + 80) * 0.95f, 480 - 200 / 1.05f + 30},
      {28, 32, 0.6f, b32, 600 - 200 * 0.6f + 10},
      {36, 48, 1, (b48 + 80) * 1.06f, 480 - 200 / 0.92f + 30},
      {37, 32, 0.6f, b32, 215},
      {37, 48, 1, b48 + 80, 480 - 200 / 1.2f + 30},
      {38, 32, 0.6f, b32 - 45, 125},
      {38, 48, 1, b48 + 80, 230},
      {41, 48, 1, (b48 + 80) * 0.95f, 480 - 200 / 1.05f + 30},
      {42, 32, 0.6f, b32 * 0.95f, 600 - 200 * 0.6f / 0.92f},
      {50, 32, 0.6f, b32, 600 - 200 * 0.6f / 1.2f},
      // Later cities.
      {51, 48, 1, b48, 600 - 200 / 1.2f},
      {57, 48, 1, b48 * 1.1f, 400},
      {67, 48, 1, b48 * 0.95f, 600 - 200 / 0.93f},
      {80, 48, 1, b48, 600 - 200 / 0.9f},
      {87, 48, 1, b48 * 1.05f, 400},
      {103, 48, 1, b48 * 0.98f, 600 - 200 / 1.2f},
      {132, 48, 1, b48, 600 - 200 / 0.98f},
      {133, 48, 1, b48 * 0.98f, 600 - 200 / 0.89f},
      {159, 48, 1, b48, 600 - 200 / 1.05f},
      {176, 48, 1, b48 * 0.98f, 600 - 200 / 1.15f},
      {177, 48, 1, b48 * 0.98f, 600 - 200 / 1.05f},
      {179, 48, 1, b48, 400},
      {180, 48, 1, b48, 600 - 200 / 1.2f},
  };
  for (const Case& c : cases) {
    // The height goes in as 600.7 while the expected values are worked out from whole heights.
    // With a tolerance of 0.001, the fraction has to be dropped inside cityPosition.
    const engine::Point at = cityPosition(c.id, 100, 200, 600.7f, c.M, c.assetClass);
    EXPECT_NEAR(at.x, c.x, 1e-3) << c.id << " @" << c.assetClass;
    EXPECT_NEAR(at.y, c.y, 1e-3) << c.id << " @" << c.assetClass;
  }
}

// Numbers are stored as strings, and the key "chater" must keep this exact spelling, since the
// readers look it up by the same text.
engine::Array* tableOfChapters(std::initializer_list<int> chapters) {
  engine::Array* table = engine::Array::create();
  for (int chapter : chapters) {
    engine::Dictionary* entry = engine::Dictionary::create();
    entry->setObject(engine::String::create(std::to_string(chapter)), "chater");
    table->addObject(entry);
  }
  return table;
}

TEST(ZhengZhanTables, ChapterDecisionIsHeldToTheTable) {
  engine::Array* table = tableOfChapters({1, 1, 2, 2, 3});
  auto chapterAt = [&](int index) { return entryNumber(decidingEntry(table, index), "chater"); };
  EXPECT_EQ(chapterAt(0), 1);
  // Indexes count from 0, so index 2 is the third entry, the first one of chapter 2.
  EXPECT_EQ(chapterAt(2), 2);
  EXPECT_EQ(chapterAt(5), 3);       // every city beaten: the last entry
  EXPECT_EQ(chapterAt(5 + 5), 3);   // past the table
  EXPECT_EQ(chapterAt(-3), 1);      // negative
  EXPECT_EQ(decidingEntry(engine::Array::create(), 0), nullptr);
  EXPECT_EQ(decidingEntry(nullptr, -1), nullptr);
  EXPECT_EQ(clampChapter(0), 1);
  EXPECT_EQ(clampChapter(14), 13);
  EXPECT_EQ(clampChapter(7), 7);
}

TEST(ZhengZhanTables, MissingKeysReadZeroOrEmpty) {
  engine::Dictionary* entry = engine::Dictionary::create();
  // This value does not fit in 32 bits, so it also proves that entryNumber returns a wider
  // integer.
  entry->setObject(engine::String::create("9000000000"), "awardEquipXmlId");
  EXPECT_EQ(entryNumber(entry, "chater"), 0);
  EXPECT_EQ(entryText(entry, "cityName"), "");
  EXPECT_EQ(entryDecimal(nullptr, "posX"), 0.0);
  EXPECT_EQ(entryNumber(entry, "awardEquipXmlId"), 9000000000LL);
}

}  // namespace
