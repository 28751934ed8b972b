/*
 * Turns a room's relative stronghold places into window points and holds the two constant tables
 * behind warRoomTable and arenaRoomTable.
 */
#include "worldmaps/DVRoomTable.h"

#include "model/ModelGlobals.h"
#include "model/parsers/TheatreParsers.h"

std::array<engine::Point, 8> DVStrongholdPlaces::compute(const engine::Size& window) const {
  std::array<engine::Point, 8> places{};
  places[0] = first.at(window);
  places[1] = second.at(window);
  // Places build on one another in index order, so from[k] must be less than k, or a place still
  // at zero is read. With place 0 at (100, 200), from[2] = 0 and offset[2] = (50, -30), place 2 is
  // (150, 170). Entries 0 and 1 of from and offset are not read.
  for (int k = 2; k < 8; ++k) {
    places[k] = engine::Point(places[from[k]].x + offset[k].x, places[from[k]].y + offset[k].y);
  }
  return places;
}

namespace {

// The values are matched to DVRoomTable's fields by position. Many neighbours are plain strings,
// so two swapped entries would still compile. The fifth button is a filler beyond the count of 4.
// The lambdas look up the theatre when called, not when the table is built.
const DVRoomTable kWarRoom = {
    "DVWarMapLayer",
    "war/warbattlefield.plist",
    "war/warbattlefield.png",
    "war/warMenu.plist",
    "war/warmap.png",
    "judian.png",
    "judianfaguang.png",
    4,
    {{{kMessageButtonTag, "xiaoxi.png", "xiaoxi2.png"},
      {kBackButtonTag, "huichengbutton.png", "huichengbutton2.png"},
      {kChangeRoomButtonTag, "genghuanzhanchangbutton.png", "genghuanzhanchangbutton2.png"},
      {kRefreshButtonTag, "shuaxinbutton.png", "shuaxinbutton2.png"},
      {0, nullptr, nullptr}}},
    "ZhanLingButton.png",
    "ZhanLingButton2.png",
    "CheFangButton.png",
    "CheFangButton2.png",
    "ZHANCHANG_CHANGED_NOTIFY",
    10065,
    32,
    [] { return warTheatre.mutable_strongholdlist(); },
    [] { return warTheatre.mutable_officerlist(); },
    [](const void* json) { dorva_model::parseWarTheatre(&warTheatre, json); },
};

// Uses all five button slots and has no second menu sheet.
const DVRoomTable kArena = {
    "DVArenaMapLayer",
    "war/arenabattlefield.plist",
    "war/arenabattlefield.png",
    nullptr,
    "war/arenamap.png",
    "leitai.png",
    "leitai2.png",
    5,
    {{{kMessageButtonTag, "arenaxiaoxi.png", "arenaxiaoxi2.png"},
      {kBackButtonTag, "huichengbtn.png", "huichengbtn2.png"},
      {kChangeRoomButtonTag, "arenagenghuan.png", "arenagenghuan2.png"},
      {kRefreshButtonTag, "arenashuaxinbutton.png", "arenashuaxinbutton2.png"},
      {kTroopOrderButtonTag, "junlingbtn.png", "junlingbtn2.png"}}},
    "tiaozhanbtn.png",
    "tiaozhanbtn2.png",
    "chetuibtn.png",
    "chetuibtn2.png",
    "ARENA_CHANGED_NOTIFY",
    10103,
    33,
    [] { return arenaTheatre.mutable_strongholdlist(); },
    [] { return arenaTheatre.mutable_officerlist(); },
    [](const void* json) { dorva_model::parseArenaTheatre(&arenaTheatre, json); },
};

}  // namespace

const DVRoomTable& warRoomTable() { return kWarRoom; }
const DVRoomTable& arenaRoomTable() { return kArena; }
