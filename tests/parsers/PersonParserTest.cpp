/*
 * Checks how parsePerson puts a person together from one reply object. Each table row pairs a JSON
 * text with the record it must give, and expectCases compares the two by their serialized bytes,
 * so a field set to zero differs from an absent one. The sub-records come from their own parsers,
 * which leaves this table to check presence, order and placement.
 */
#include "model/parsers/PersonParser.h"

#include <gtest/gtest.h>

#include "model/parsers/CityParsers.h"
#include "model/parsers/UserParsers.h"
#include "tests/parsers/ParserTestSupport.h"

using namespace dorva_model;
using namespace parser_test;

namespace {

// Sub-records as their own parsers give them, at the parse's second.
template <class Record>
Record recordFrom(void (*parser)(Record*, const void*), const std::string& text, double now) {
  // This parse reads the clock itself and may fall in a later second than the one under test.
  Record record = parse(parser, text).record;
  if constexpr (std::is_same_v<Record, MainCity> || std::is_same_v<Record, SubCity> ||
                std::is_same_v<Record, AuxiliaryCity>) {
    // The city records are moved to the caller's second, or the comparison could fail when the
    // clock ticks between the two parses.
    record.set_timestamp(now);
  }
  return record;
}

Person personWithoutKeys(double now) {
  Person p;
  // Setting a default value still marks the field present, which the byte comparison sees.
  p.set_attention(false);
  p.set_innoviceprotectionstatus(false);
  p.set_incomeaddscale(0);
  *p.mutable_maincity() = recordFrom(parseMainCity, "{}", now);
  *p.mutable_user() = recordFrom(parseUser, "{}", now);
  // Present as empty text, both for a missing key and for null.
  p.set_soldiertype("");
  return p;
}

TEST(PersonParser, Table) {
  expectCases<Person>(parsePerson, {
      {"every key",
       R"({"attention": true, "inNoviceProtectionStatus": true, "incomeAddScale": 2.5,
           "mainCity": {"id": 5002, "level": 4}, "user": {"id": 2002, "name": "Ma Chao", "userProperty": {}},
           "subCityList": [{"id": 1}, null], "auxiliaryCityList": [{"id": 2}],
           "building": [{"itemXmlId": 5, "itemId": 1}, {"itemXmlId": 0}, {"itemXmlId": -1}, null,
                        {"itemXmlId": 12, "itemId": 2}],
           "soldierType": "rider", "soldierNum": 300, "receivedRedRoseNum": 4, "receivedBlueRoseNum": 5})",
       [](double now) {
         Person p;
         p.set_attention(true);
         p.set_innoviceprotectionstatus(true);
         // The fraction is dropped: 2.5 gives 2.
         p.set_incomeaddscale(2);
         *p.mutable_maincity() = recordFrom(parseMainCity, R"({"id": 5002, "level": 4})", now);
         *p.mutable_user() = recordFrom(parseUser, R"({"id": 2002, "name": "Ma Chao", "userProperty": {}})", now);
         *p.add_subcitylist() = recordFrom(parseSubCity, R"({"id": 1})", now);
         // The null sub-city keeps its place as an empty record. The building list drops such
         // elements: of its five, only those with itemXmlId 5 and 12 give records.
         p.add_subcitylist();
         *p.add_auxiliarycitylist() = recordFrom(parseAuxiliaryCity, R"({"id": 2})", now);
         *p.add_buildinglist() = recordFrom(parseBuilding, R"({"itemXmlId": 5, "itemId": 1})", now);
         *p.add_buildinglist() = recordFrom(parseBuilding, R"({"itemXmlId": 12, "itemId": 2})", now);
         p.set_soldiertype("rider");
         p.set_soldiernum(300);
         p.set_receivedredrosenum(4);
         p.set_receivedbluerosenum(5);
         return p;
       }},
      {"no keys: protection false and present, counters absent", "{}", personWithoutKeys},
      {"nulls and other kinds",
       R"({"attention": null, "inNoviceProtectionStatus": false, "mainCity": [], "user": "x", "subCityList": {},
           "building": 5, "soldierType": null, "soldierNum": null})",
       personWithoutKeys},
  });
}

}  // namespace
