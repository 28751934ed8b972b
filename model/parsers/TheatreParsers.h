// Parsers of the contest screens: the war room and the arena (strongholds and
// officers), a room lease, and the world campaign (rebel enemies and the
// provision store). The contract of UserParsers.h holds.
#pragma once

#include "model/dorvamodel.pb.h"

namespace dorva_model {

void parseWarTheatre(WarTheatre* theatre, const void* json);
// A war-room stronghold: id from "Id", `timestamp` from the local clock.
void parseStronghold(Stronghold* stronghold, const void* json);
void parseArenaTheatre(ArenaTheatre* theatre, const void* json);
// An arena stronghold: id from "id", `timestamp` and the weekly score from the reply.
void parseArenaStronghold(Stronghold* stronghold, const void* json);
// `timestamp` is the local clock at parse.
void parseRoomLease(RoomLease* lease, const void* json);
// `provision` is present only when the reply has one.
void parseWorldCampaign(WorldCampaign* campaign, const void* json);
// `officer` is present only when the reply has one.
void parseEnemies(Enemies* enemies, const void* json);
void parseProvision(Provision* provision, const void* json);

}  // namespace dorva_model
