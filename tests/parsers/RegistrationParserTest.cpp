/*
 * Checks the two reward events that parseRegistrationEvents reads, each under its own key. Both
 * use the same JSON text and the same template for the expected record, so the event types must
 * offer the same setters. The table covers both, one or neither event being given, and a last test
 * parses twice into one record to show that old events do not stay.
 */
#include "model/parsers/RegistrationParser.h"

#include <gtest/gtest.h>

#include "model/parsers/OfficerParsers.h"
#include "tests/parsers/ParserTestSupport.h"

using namespace dorva_model;
using namespace parser_test;

namespace {

// The lists mix full elements, elements with missing keys and nulls, since each of these gives a
// different record.
const char kEvent[] = R"({"isDraw": true, "processStatus": "PROCESSING",
    "awardEquips": [{"xmlId": 2103}, null],
    "awardItems": [{"itemXmlId": 1, "num": 100, "awardType": "ITEM"}, {"itemXmlId": 4, "awardType": "ITEM"}, null],
    "awardOfficers": [{"id": 9, "name": "Zhou Cang"}],
    "awardSoldiers": [{"itemXmlId": 0, "num": 50, "awardType": "SOLDIER", "soldierType": "archer"}, {}, null]})";

// Fills either event record from kEvent, as the parser must.
template <class Event>
void fillExpectedEvent(Event* event, double now) {
  // Only setters common to both event types may be used here, as the template is filled in for
  // each of them.
  event->set_isdraw(true);
  event->set_processstatus("PROCESSING");
  *event->add_equiplist() = parse(parseEquip, R"({"xmlId": 2103})").record;
  event->add_equiplist();
  auto* item = event->add_awarditems();
  item->set_itemxmlid(1);
  item->set_num(100);
  item->set_awardtype("ITEM");
  item = event->add_awarditems();
  item->set_itemxmlid(4);
  // This element has no "num", and the field must be present with 0, not absent.
  item->set_num(0);
  item->set_awardtype("ITEM");
  event->add_awarditems();  // a null element gives an empty record, as in every list
  Officer* officer = event->add_officer();
  *officer = parse(parseOfficer, R"({"id": 9, "name": "Zhou Cang"})").record;
  // The officer was parsed by a separate call with its own clock reading, so its time is set to
  // the second of the tested parse.
  officer->set_timestamp(now);
  auto* soldier = event->add_awardsoldiers();
  // An id of 0 does not drop the element; it is stored like another number.
  soldier->set_itemxmlid(0);
  soldier->set_num(50);
  soldier->set_awardtype("SOLDIER");
  soldier->set_soldiertype("archer");
  // The empty object {} gives four fields with default values, while the null after it gives a
  // record without fields.
  soldier = event->add_awardsoldiers();
  soldier->set_itemxmlid(0);
  soldier->set_num(0);
  soldier->set_awardtype("");
  soldier->set_soldiertype("");
  event->add_awardsoldiers();
}

TEST(RegistrationParser, Table) {
  expectCases<RegistrationEvents>(parseRegistrationEvents, {
      {"both events",
       std::string(R"({"REGISTRATION_EVENT": )") + kEvent + R"(, "EMAIL_ACTIVATE_EVENT": )" + kEvent + "}",
       [](double now) {
         RegistrationEvents e;
         fillExpectedEvent(e.mutable_registrationevent(), now);
         fillExpectedEvent(e.mutable_emailactivateevent(), now);
         return e;
       }},
      {"only the e-mail activation", std::string(R"({"EMAIL_ACTIVATE_EVENT": )") + kEvent + "}",
       [](double now) {
         RegistrationEvents e;
         fillExpectedEvent(e.mutable_emailactivateevent(), now);
         return e;
       }},
      {"event objects without keys leave their fields absent",
       R"({"REGISTRATION_EVENT": {}, "EMAIL_ACTIVATE_EVENT": {"isDraw": null, "awardItems": 3}})",
       [](double) {
         RegistrationEvents e;
         // Calling the mutable accessor is enough to mark the event present. Without it the
         // expected record would have no events and would differ from the parsed one.
         e.mutable_registrationevent();
         // The null flag and the number given in place of a list leave this event as empty as {}
         // does.
         e.mutable_emailactivateevent();
         return e;
       }},
      {"neither key, or values of another kind", R"({"REGISTRATION_EVENT": [1], "EMAIL_ACTIVATE_EVENT": "x"})",
       [](double) { return RegistrationEvents(); }},
  });
}

TEST(RegistrationParser, EventsAbsentFromTheReplyAreAbsentAfterwards) {
  // One record serves both parses, so whatever the first leaves behind would show after the
  // second.
  RegistrationEvents events;
  Json both(std::string(R"({"REGISTRATION_EVENT": )") + kEvent + R"(, "EMAIL_ACTIVATE_EVENT": )" + kEvent + "}");
  parseRegistrationEvents(&events, both.get());
  Json neither("{}");
  parseRegistrationEvents(&events, neither.get());
  EXPECT_FALSE(events.has_registrationevent());
  EXPECT_FALSE(events.has_emailactivateevent());
  // Reading through an absent event gives protobuf's default instance, so this is a plain zero and
  // not a null access.
  EXPECT_EQ(events.registrationevent().awarditems_size(), 0);
}

}  // namespace
