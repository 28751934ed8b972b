/*
 * Checks the war room and arena parsers side by side, then the room lease and the world campaign.
 * The war room and the arena read the same stronghold JSON but take the id, the time and the
 * weekly score from it differently, so the tables feed one text to both. Expected records are
 * built with the second of the parse wherever the local clock is used. Zeros are set explicitly,
 * because the comparison tells a present zero from an absent field.
 */
#include "model/parsers/TheatreParsers.h"

#include <gtest/gtest.h>

#include "model/parsers/OfficerParsers.h"
#include "tests/parsers/ParserTestSupport.h"

using namespace dorva_model;
using namespace parser_test;

namespace {

// "Id" and "id" differ on purpose, so the result shows which key was read. The half second in the
// timestamp likewise sets the reply's time apart from the local clock, which gives whole seconds.
const char kStronghold[] =
    R"({"Id": 3, "id": 4, "officerId": 7101, "userId": 1001, "winNum": 5, "timestamp": 1700000000.5, "scoresOfWeek": 80})";

// Sets five fields even when they are zero and leaves the weekly score absent, which is what the
// war room gives. Arena rows add the score themselves.
Stronghold stronghold(int id, int officerId, int userId, int winNum, double timestamp) {
  Stronghold s;
  s.set_id(id);
  s.set_officerid(officerId);
  s.set_userid(userId);
  s.set_winnum(winNum);
  s.set_timestamp(timestamp);
  return s;
}

// The officer's own parse may run in a later second, so its time is replaced by that of the tested
// parse.
Officer officerFrom(const char* text, double now) {
  Officer officer = parse(parseOfficer, text).record;
  officer.set_timestamp(now);
  return officer;
}

TEST(TheatreParsers, StrongholdTable) {
  expectCases<Stronghold>(parseStronghold, {
      {"war room: id from \"Id\", local time, no weekly score", kStronghold,
       [](double now) { return stronghold(3, 7101, 1001, 5, now); }},
      {"war room without \"Id\"", R"({"id": 4})", [](double now) { return stronghold(0, 0, 0, 0, now); }},
  });
  expectCases<Stronghold>(parseArenaStronghold, {
      {"arena: id from \"id\", the reply's time and score", kStronghold,
       [](double) {
         Stronghold s = stronghold(4, 7101, 1001, 5, 1700000000.5);
         s.set_scoresofweek(80);
         return s;
       }},
      {"arena without \"id\"", R"({"Id": 3})",
       [](double) {
         // The arena takes its time from the reply, so a missing timestamp gives 0 and not the
         // local second.
         Stronghold s = stronghold(0, 0, 0, 0, 0);
         // The score is present as 0 here, while the war room rows leave it out.
         s.set_scoresofweek(0);
         return s;
       }},
  });
}

TEST(TheatreParsers, TheatreTable) {
  // One reply for both theatre parsers. The null stands last among the strongholds and first among
  // the officers, so a parser that skipped nulls would give a shorter list and move officer 9 to
  // the front.
  const std::string reply =
      std::string(R"({"strongholdList": [)") + kStronghold + R"(, null], "officerList": [null, {"id": 9}]})";
  expectCases<WarTheatre>(parseWarTheatre, {
      {"war room", reply,
       [](double now) {
         WarTheatre t;
         *t.add_strongholdlist() = stronghold(3, 7101, 1001, 5, now);
         // The null elements become records without fields, with no local time either.
         t.add_strongholdlist();
         t.add_officerlist();
         *t.add_officerlist() = officerFrom(R"({"id": 9})", now);
         return t;
       }},
      {"lists of another kind", R"({"strongholdList": {"a": 1}, "officerList": "none"})",
       [](double) { return WarTheatre(); }},
  });
  expectCases<ArenaTheatre>(parseArenaTheatre, {
      {"arena", reply,
       [](double now) {
         ArenaTheatre t;
         Stronghold* s = t.add_strongholdlist();
         *s = stronghold(4, 7101, 1001, 5, 1700000000.5);
         // Needed besides the helper, which leaves the score unset.
         s->set_scoresofweek(80);
         t.add_strongholdlist();
         t.add_officerlist();
         *t.add_officerlist() = officerFrom(R"({"id": 9})", now);
         return t;
       }},
  });
}

TEST(TheatreParsers, RoomLeaseTable) {
  expectCases<RoomLease>(parseRoomLease, {
      {"every key", R"({"level": 2, "userId": 1001, "roomId": 7, "strongholdId": 3, "timestamp": 5})",
       [](double now) {
         RoomLease l;
         l.set_level(2);
         l.set_userid(1001);
         l.set_roomid(7);
         l.set_strongholdid(3);
         // The reply's own timestamp of 5 is ignored in favour of the local second.
         l.set_timestamp(now);
         return l;
       }},
      {"no keys", "{}",
       [](double now) {
         RoomLease l;
         l.set_level(0);
         l.set_userid(0);
         l.set_roomid(0);
         l.set_strongholdid(0);
         l.set_timestamp(now);
         return l;
       }},
  });
}

TEST(TheatreParsers, CampaignTable) {
  // What an enemy object with missing keys gives: present zeros and no officer. A null element
  // gives a record without even these.
  auto enemyZeros = [] {
    Enemies e;
    e.set_country(0);
    e.set_expried(false);
    e.set_rebelcityid(0);
    e.set_generatedtime(0);
    return e;
  };
  expectCases<WorldCampaign>(parseWorldCampaign, {
      {"every key",
       R"({"enemies": [{"officer": {"id": 9}, "country": 2, "expried": true, "rebelCityId": 40, "generatedTime": 1.5},
                       {"country": 1}, null],
           "maxFightedRebelCityId": 41,
           "provision": {"provision": 80, "topLimit": 100, "lastRevertTime": 12.7, "revertLeftTime": "300"}})",
       [enemyZeros](double now) {
         WorldCampaign c;
         Enemies* first = c.add_enemieslist();
         *first->mutable_officer() = officerFrom(R"({"id": 9})", now);
         first->set_country(2);
         first->set_expried(true);
         first->set_rebelcityid(40);
         first->set_generatedtime(1.5);
         Enemies* second = c.add_enemieslist();
         *second = enemyZeros();
         // Replaces the zero country from the helper, as "country" is the one key this element
         // has.
         second->set_country(1);
         c.add_enemieslist();
         c.set_maxfightedrebelcityid(41);
         Provision* provision = c.mutable_provision();
         provision->set_provision(80);
         provision->set_toplimit(100);
         provision->set_lastreverttime(12.0);  // whole seconds
         // The reply gives this number as the text "300", which is converted.
         provision->set_revertlefttime(300.0);
         return c;
       }},
      {"no keys: no provision, no enemies, the city id still set", "{}",
       [](double) {
         WorldCampaign c;
         // Stored even without its key, unlike the provision, which stays absent.
         c.set_maxfightedrebelcityid(0);
         return c;
       }},
      {"an empty provision object", R"({"provision": {}, "enemies": 3})",
       [](double) {
         WorldCampaign c;
         c.set_maxfightedrebelcityid(0);
         // An empty object is enough to create the provision, and its four numbers are then
         // present as zeros. The enemies given as a number add nothing.
         Provision* provision = c.mutable_provision();
         provision->set_provision(0);
         provision->set_toplimit(0);
         provision->set_lastreverttime(0);
         provision->set_revertlefttime(0);
         return c;
       }},
  });
}

}  // namespace
