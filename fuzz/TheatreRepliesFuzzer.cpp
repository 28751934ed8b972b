// The contest screens' replies: each one read by every theatre parser (war
// room, arena, world campaign, room lease), which share their shapes.
#include <json-c/json.h>

#include "fuzz/FuzzSupport.h"
#include "model/parsers/TheatreParsers.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  dorva_fuzz::startFuzzTarget();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  json_object* reply = dorva_fuzz::parseReply(data, size);
  dorva_model::WarTheatre war;
  dorva_model::parseWarTheatre(&war, reply);
  dorva_model::ArenaTheatre arena;
  dorva_model::parseArenaTheatre(&arena, reply);
  dorva_model::WorldCampaign campaign;
  dorva_model::parseWorldCampaign(&campaign, reply);
  dorva_model::RoomLease lease;
  dorva_model::parseRoomLease(&lease, reply);
  json_object_put(reply);
  return 0;
}
