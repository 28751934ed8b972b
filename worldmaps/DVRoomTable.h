// What makes the war room and the arena different, as data: one table per
// room. The map layer code (DVRoomMapLayer) is shared and reads only these.
//
// Positions are in points of the window: x = W * wx + dx, y = H * hy + dy.
//
// Thread: constant data; any thread.
#pragma once

#include <array>

#include "host/engine/Geometry.h"

namespace dorva_model {
class Officer;
class Stronghold;
}  // namespace dorva_model
namespace google::protobuf {
template <typename T>
class RepeatedPtrField;
}  // namespace google::protobuf

// A window-relative place.
struct DVPlace {
  float wx;
  float dx;
  float hy;
  float dy;
  engine::Point at(const engine::Size& window) const {
    return engine::Point(window.width * wx + dx, window.height * hy + dy);
  }
};

// The places of a room's message button, back button and room sign.
struct DVSignPlaces {
  DVPlace message;
  DVPlace back;
  DVPlace sign;
};

// A button's tag and its two looks.
struct DVButtonLook {
  int tag;
  const char* normal;
  const char* lit;
};

// The strongholds' places: 0 and 1 from the window, the others an offset from
// an earlier one.
struct DVStrongholdPlaces {
  DVPlace first;
  DVPlace second;
  std::array<int, 8> from;  // the index an offset starts from (2 to 7)
  std::array<engine::Point, 8> offset;
  std::array<engine::Point, 8> compute(const engine::Size& window) const;
};

struct DVRoomTable {
  const char* logTag;
  const char* sheet;       // the frames of the strongholds, buttons and sign
  const char* texture;     // the batch node's picture
  const char* menuSheet;   // a second sheet with the menu frames, or null
  const char* background;  // picture file
  const char* stronghold;
  const char* litStronghold;
  // The buttons in the order of the button list.
  int buttonCount;
  std::array<DVButtonLook, 5> buttons;
  // The menu: take (not own stronghold) and retreat (own officer there).
  const char* takeFrame;
  const char* takeLitFrame;
  const char* retreatFrame;
  const char* retreatLitFrame;
  const char* notification;
  int retreatTooEarlyCode;  // message while the officer may not leave yet
  int generalPanelKind;     // the shell's officer selection panel
  // The theatre the room reads and edits.
  google::protobuf::RepeatedPtrField<dorva_model::Stronghold>* (*strongholds)();
  google::protobuf::RepeatedPtrField<dorva_model::Officer>* (*officers)();
  void (*parseTheatre)(const void* json);
};

// The message, back, change-room and refresh buttons' tags (the arena adds
// the troop order).
constexpr int kMessageButtonTag = 108;
constexpr int kBackButtonTag = 109;
constexpr int kChangeRoomButtonTag = 110;
constexpr int kRefreshButtonTag = 111;
constexpr int kRoomLabelTag = 112;
constexpr int kScoreLabelTag = 115;
constexpr int kScoreCaptionTag = 116;
constexpr int kTroopOrderButtonTag = 117;
constexpr int kFightsLabelTag = 118;
constexpr int kFirstStrongholdTag = 100;
constexpr int kStrongholdCount = 8;

const DVRoomTable& warRoomTable();
const DVRoomTable& arenaRoomTable();
