// The campaign map's fixed tables: the town pictures by type and level, the
// chapter offsets of each screen class, the city positions by id, and the
// choice of the chapter a city index shows. Each table is data; one
// function reads it.
//
// No state; any thread.
#pragma once

#include <string>

#include "host/engine/Geometry.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

// The chapters of the campaign.
constexpr int kFirstChapter = 1;
constexpr int kLastChapter = 13;

// The town frame of a type (and, for type 3, a level) in a state: "JuDian_1.png"
// for type 1 in state 1; empty for a type or a type-3 level outside the table.
std::string townFrameName(int type, int level, int state);

// Whether the screen class has chapter offsets, and the offset of a chapter
// (held to 1-13) for it; (0, 0) for other classes.
bool hasChapterOffsets(int solu);
engine::Point chapterOffset(int solu, int chapter);

// Where a city of the table stands on the map: posX and posY are its design
// position (y down), pictureHeight the chapter picture's height, M the layout
// scale and assetClass the screen's intVersion.
engine::Point cityPosition(int id, float posX, float posY, float pictureHeight, float M, int assetClass);

// The table entry that decides the shown chapter for a city index: the entry
// at the index held to the table (a negative index gives the first entry, one
// past the end or more the last); null for an empty table.
engine::Dictionary* decidingEntry(const engine::Array* table, int index);
// A chapter number held to 1-13.
int clampChapter(int chapter);

// The text of a table entry's key ("" when missing or not a text), and its
// decimal value (0 when missing). The crusade reads its city list with them too.
std::string entryText(const engine::Dictionary* entry, const char* key);
long long entryNumber(const engine::Dictionary* entry, const char* key);
double entryDecimal(const engine::Dictionary* entry, const char* key);
