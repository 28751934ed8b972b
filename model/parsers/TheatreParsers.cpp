/*
 * Turns the replies of the contest and campaign screens into records. Screen parsers clear their
 * record and then append nested ones, each filled by a record parser that clears its own; flat
 * values come from a field table. War room and arena run through one template and differ in the
 * function that reads a stronghold. Two parsers stamp their record with the local clock instead of
 * a value from the reply.
 */
#include "model/parsers/TheatreParsers.h"

#include <android/log.h>

#include "model/parsers/JsonFields.h"
#include "model/parsers/OfficerParsers.h"

namespace dorva_model {
namespace {

using json::Field;
using json::WholeNumber;

// Keys are matched by case, so "Id" here and "id" in the arena table are not interchangeable.
// There is no timestamp entry, since parseStronghold sets that field from the clock.
const Field<Stronghold> kWarStrongholdFields[] = {
    {"Id", &Stronghold::set_id},
    {"officerId", &Stronghold::set_officerid},
    {"userId", &Stronghold::set_userid},
    {"winNum", &Stronghold::set_winnum},
};

const Field<Stronghold> kArenaStrongholdFields[] = {
    {"id", &Stronghold::set_id},
    {"officerId", &Stronghold::set_officerid},
    {"userId", &Stronghold::set_userid},
    {"winNum", &Stronghold::set_winnum},
    {"timestamp", &Stronghold::set_timestamp},
    {"scoresOfWeek", &Stronghold::set_scoresofweek},
};

const Field<RoomLease> kRoomLeaseFields[] = {
    {"level", &RoomLease::set_level},
    {"userId", &RoomLease::set_userid},
    {"roomId", &RoomLease::set_roomid},
    {"strongholdId", &RoomLease::set_strongholdid},
};

const Field<Enemies> kEnemiesFields[] = {
    {"country", &Enemies::set_country},
    {"expried", &Enemies::set_expried},
    {"rebelCityId", &Enemies::set_rebelcityid},
    {"generatedTime", &Enemies::set_generatedtime},
};

const Field<Provision> kProvisionFields[] = {
    {"provision", &Provision::set_provision},
    {"topLimit", &Provision::set_toplimit},
    {"lastRevertTime", WholeNumber<Provision>{&Provision::set_lastreverttime}},
    {"revertLeftTime", WholeNumber<Provision>{&Provision::set_revertlefttime}},
};

// War room and arena share their shape and differ in the stronghold parser.
template <class Theatre>
void parseTheatre(Theatre* theatre, const void* json, void (*parseStrongholdOf)(Stronghold*, const void*)) {
  const json_object* object = json::asObject(json);
  // The lists are appended to, so without this a second parse into the same record would keep the
  // old strongholds and officers.
  theatre->Clear();
  json::appendRecords(theatre->mutable_strongholdlist(), json::arrayMember(object, "strongholdList"),
                      parseStrongholdOf);
  json::appendRecords(theatre->mutable_officerlist(), json::arrayMember(object, "officerList"), parseOfficer);
}

}  // namespace

void parseWarTheatre(WarTheatre* theatre, const void* json) { parseTheatre(theatre, json, parseStronghold); }

void parseStronghold(Stronghold* stronghold, const void* json) {
  stronghold->Clear();
  json::readFields(*stronghold, json::asObject(json), kWarStrongholdFields);
  // Has to follow the Clear above, which would wipe it.
  stronghold->set_timestamp(json::localTimestamp());
}

void parseArenaTheatre(ArenaTheatre* theatre, const void* json) {
  parseTheatre(theatre, json, parseArenaStronghold);
  // Logs from the filled record, so each line shows the id as stored, in list order.
  for (int i = 0; i < theatre->strongholdlist_size(); ++i) {
    __android_log_print(ANDROID_LOG_DEBUG, json::kLogTag, "parseArenaTheatre stronghold %d id=%d", i,
                        theatre->strongholdlist(i).id());
  }
}

void parseArenaStronghold(Stronghold* stronghold, const void* json) {
  stronghold->Clear();
  json::readFields(*stronghold, json::asObject(json), kArenaStrongholdFields);
}

void parseRoomLease(RoomLease* lease, const void* json) {
  lease->Clear();
  json::readFields(*lease, json::asObject(json), kRoomLeaseFields);
  lease->set_timestamp(json::localTimestamp());
  __android_log_print(ANDROID_LOG_DEBUG, json::kLogTag, "parseRoomLease roomId=%d strongholdId=%d", lease->roomid(),
                      lease->strongholdid());
}

void parseWorldCampaign(WorldCampaign* campaign, const void* json) {
  const json_object* object = json::asObject(json);
  campaign->Clear();
  json::appendRecords(campaign->mutable_enemieslist(), json::arrayMember(object, "enemies"), parseEnemies);
  // Set on each parse, so the field counts as present even when the reply lacks the key.
  campaign->set_maxfightedrebelcityid(json::readInteger(json::member(object, "maxFightedRebelCityId")));
  // Tested first because mutable_provision would create the record.
  if (const json_object* provision = json::objectMember(object, "provision")) {
    parseProvision(campaign->mutable_provision(), provision);
  }
}

void parseEnemies(Enemies* enemies, const void* json) {
  const json_object* object = json::asObject(json);
  enemies->Clear();
  // The officer is a nested record with a parser of its own, so it is read apart from the field
  // table; an entry without one keeps its officer record absent.
  if (const json_object* officer = json::objectMember(object, "officer")) parseOfficer(enemies->mutable_officer(), officer);
  json::readFields(*enemies, object, kEnemiesFields);
}

void parseProvision(Provision* provision, const void* json) {
  provision->Clear();
  json::readFields(*provision, json::asObject(json), kProvisionFields);
}

}  // namespace dorva_model
