/*
 * Answers the campaign map's lookups by scanning small constant tables from the top and taking the
 * first row that fits. Town frames, chapter offsets and city positions share this pattern, so row
 * order matters where ranges overlap. The entry helpers at the end read values out of engine
 * dictionaries and turn a null entry, a missing key or a value of another type into an empty text
 * or zero. Nothing here changes state.
 */
#include "worldmaps/DVZhengZhanTables.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "citymap/DVRootLayer.h"
#include "host/engine/Array.h"
#include "host/engine/Dictionary.h"
#include "host/engine/String.h"

namespace {

struct TownRow {
  int type;
  int minLevel;  // type 3 only
  int maxLevel;
  const char* format;
};

// The level bounds count for type 3 alone; its ranges join without gaps from 1 to 30.
constexpr TownRow kTownRows[] = {
    {1, INT_MIN, INT_MAX, "JuDian_%d.png"},   {2, INT_MIN, INT_MAX, "GuanQia_%d.png"},
    {3, 1, 2, "GuanDi11_%d.png"},             {3, 3, 6, "GuanDi12_%d.png"},
    {3, 7, 10, "GuanDi13_%d.png"},            {3, 11, 14, "GuanDi14_%d.png"},
    {3, 15, 18, "GuanDi15_%d.png"},           {3, 19, 30, "GuanDi16_%d.png"},
};

// The last chapter of each group of the offset table.
constexpr int kGroupEnds[] = {4, 7, 10, 13};

struct OffsetRow {
  int solu;
  engine::Point offsets[4];
};

const OffsetRow kOffsetRows[] = {
    {1, {{240, 100}, {100, 15}, {60, 5}, {30, 0}}},
    {2, {{150, 60}, {50, 0}, {30, 0}, {10, -30}}},
    {3, {{100, 60}, {25, 0}, {20, 0}, {0, -30}}},
    {104, {{60, 28}, {45, 0}, {20, 0}, {10, 0}}},
};

// One way of placing a city: Y = H - Y0 M / divisor + yAdd, or Y0 + yAdd when
// raw; X = base (times M when xTimesM) times xFactor plus xAdd.
struct Placement {
  bool raw;
  // Must not be zero in rows that are not raw; a larger value moves the city less far from H.
  float divisor;
  float yAdd;
  float xFactor;
  float xAdd;
  bool xTimesM;
};

// Both ids are inclusive.
struct PositionRow {
  int firstId;
  int lastId;
  Placement small;  // intVersion 32
  Placement other;
};

constexpr Placement plain(float divisor, float xFactor = 1) { return {false, divisor, 0, xFactor, 0, false}; }
constexpr PositionRow same(int first, int last, Placement p) { return {first, last, p, p}; }

// First matching row wins; the last two rows catch every other id.
constexpr PositionRow kPositionRows[] = {
    same(16, 17, plain(1)),
    {28, 28, {false, 1, 10, 1, 0, false}, {false, 1.05f, 0, 0.95f, 0, true}},
    same(36, 36, plain(0.92f, 1.06f)),
    {37, 37, {true, 1, 15, 1, 0, false}, plain(1.2f)},
    {38, 38, {true, 1, -75, 1, -45, false}, {true, 1, 0, 1, 0, false}},
    same(41, 41, plain(1.05f, 0.95f)),
    same(43, 43, plain(1.05f, 0.95f)),
    same(42, 42, plain(0.92f, 0.95f)),
    same(INT_MIN, 50, plain(1.2f)),
    same(57, 57, plain(1, 1.1f)),
    same(67, 67, plain(0.93f, 0.95f)),
    same(80, 80, plain(0.9f)),
    same(101, 101, plain(0.9f)),
    same(87, 87, plain(1, 1.05f)),
    same(102, 104, plain(1.2f, 0.98f)),
    same(132, 132, plain(0.98f)),
    same(133, 133, plain(0.89f, 0.98f)),
    same(158, 159, plain(1.05f)),
    same(176, 176, plain(1.15f, 0.98f)),
    same(178, 178, plain(1.15f, 0.98f)),
    same(177, 177, plain(1.05f, 0.98f)),
    same(179, 179, plain(1)),
    same(51, INT_MAX, plain(1.2f)),
};

// Ids up to this one stand in the first chapters' wider layout on larger screens.
constexpr int kEarlyCityLimit = 50;

}  // namespace

// Type 3, level 5, state 2 falls in the 3-6 row and gives "GuanDi12_2.png"; level 0 or 31 matches
// no row and gives an empty name. The longest name, with an 11-character state, takes 25 bytes
// with its terminator, so the buffer of 32 holds it.
std::string townFrameName(int type, int level, int state) {
  for (const TownRow& row : kTownRows) {
    if (row.type != type) continue;
    if (type == 3 && (level < row.minLevel || level > row.maxLevel)) continue;
    char name[32];
    std::snprintf(name, sizeof name, row.format, state);
    return name;
  }
  return "";
}

int clampChapter(int chapter) { return std::clamp(chapter, kFirstChapter, kLastChapter); }

bool hasChapterOffsets(int solu) {
  return std::any_of(std::begin(kOffsetRows), std::end(kOffsetRows), [solu](const OffsetRow& r) { return r.solu == solu; });
}

engine::Point chapterOffset(int solu, int chapter) {
  // Holding the chapter to 13, the last group end, means a matching row is sure to return from the
  // inner loop. Class 2 with chapter 6 passes group end 4, stops at 7 and gives (50, 0).
  chapter = clampChapter(chapter);
  for (const OffsetRow& row : kOffsetRows) {
    if (row.solu != solu) continue;
    for (int group = 0; group < 4; ++group) {
      if (chapter <= kGroupEnds[group]) return row.offsets[group];
    }
  }
  return engine::Point(0, 0);
}

// Worked example on a larger screen with M 1: id 10 at (100, 240) has base 105 + 80 = 185 and H
// 480. The row up to id 50 divides by 1.2, so y = 480 - 200 + 30 = 310 and x = 185.
engine::Point cityPosition(int id, float posX, float posY, float pictureHeight, float M, int assetClass) {
  const bool small = assetClass == kSmallAssetClass;
  const bool early = id <= kEarlyCityLimit && !small;
  // Drops the fraction of the picture height.
  float H = static_cast<float>(static_cast<int>(pictureHeight));
  float base = posX * M * 1.05f;
  if (early) {
    // Added before the row's factors, so xFactor and xTimesM scale these 80 too.
    base += 80;
    H = 480;
  }
  const Placement* p = nullptr;
  // A row for a special id must stand before the broad row that covers it: up to 50, or from 51.
  // Those two broad rows cover every int between them, which is why p is not null after the loop.
  for (const PositionRow& row : kPositionRows) {
    if (id >= row.firstId && id <= row.lastId) {
      p = small ? &row.small : &row.other;
      break;
    }
  }
  float y = p->raw ? posY + p->yAdd : H - posY * M / p->divisor + p->yAdd;
  // base already holds M once, so an xTimesM row applies it twice. Id 28 on a larger screen, posX
  // 100 and M 2: base 210 + 80 = 290, x = 290 * 2 * 0.95 = 551.
  const float x = base * (p->xTimesM ? M : 1) * p->xFactor + p->xAdd;
  // Applies to raw rows as well, after the row has been worked out.
  if (early) y += 30;
  return engine::Point(x, y);
}

engine::Dictionary* decidingEntry(const engine::Array* table, int index) {
  // An empty table must return here: last would become -1, and clamp needs its low bound not above
  // its high one.
  if (!table || table->count() == 0) return nullptr;
  const int last = static_cast<int>(table->count()) - 1;
  // With five entries, index 9 reads entry 4 and index -1 entry 0. An entry that is not a
  // dictionary gives null.
  return dynamic_cast<engine::Dictionary*>(table->objectAtIndex(static_cast<unsigned>(std::clamp(index, 0, last))));
}

namespace {

const engine::String* entryString(const engine::Dictionary* entry, const char* key) {
  return entry ? dynamic_cast<const engine::String*>(entry->objectForKey(key)) : nullptr;
}

}  // namespace

std::string entryText(const engine::Dictionary* entry, const char* key) {
  const engine::String* text = entryString(entry, key);
  return text ? text->getString() : std::string();
}

long long entryNumber(const engine::Dictionary* entry, const char* key) {
  // Reads the leading whole number: "12.7" gives 12, and text without leading digits gives 0.
  return std::strtoll(entryText(entry, key).c_str(), nullptr, 10);
}

double entryDecimal(const engine::Dictionary* entry, const char* key) {
  const engine::String* text = entryString(entry, key);
  return text ? text->doubleValue() : 0;
}
