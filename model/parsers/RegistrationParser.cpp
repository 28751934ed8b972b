/*
 * Fills the registration and e-mail activation records from one reply object. Each record is a
 * type of its own with the same member names, so one templated reader and one set of templated
 * field tables serve both. Scalars are read through the tables, while equipment and officers go to
 * the parsers they share with other replies.
 */
#include "model/parsers/RegistrationParser.h"

#include <android/log.h>

#include "model/parsers/JsonFields.h"
#include "model/parsers/OfficerParsers.h"

namespace dorva_model {
namespace {

using json::Field;
using json::When;

// The two events share one shape, and so do their four award records.
template <class Event>
const Field<Event> kEventFields[] = {
    {"isDraw", &Event::set_isdraw, When::IfPresent},
    {"processStatus", &Event::mutable_processstatus, When::IfPresent},
};

template <class Award>
const Field<Award> kItemAwardFields[] = {
    {"itemXmlId", &Award::set_itemxmlid},
    {"num", &Award::set_num},
    {"awardType", &Award::mutable_awardtype},  // empty text when absent
};

template <class Award>
const Field<Award> kSoldierAwardFields[] = {
    {"itemXmlId", &Award::set_itemxmlid},
    {"num", &Award::set_num},
    {"awardType", &Award::mutable_awardtype},      // empty text when absent
    {"soldierType", &Award::mutable_soldiertype},  // empty text when absent
};

// Appends to the lists without clearing them, so the caller must hand in an empty record; here the
// Clear of the enclosing record sees to that.
template <class Event>
void readEvent(Event* event, const json_object* object) {
  using ItemAward = typename Event::AwardItems;
  using SoldierAward = typename Event::AwardSoldiers;
  json::readFields(*event, object, kEventFields<Event>);
  json::appendRecords(event->mutable_equiplist(), json::arrayMember(object, "awardEquips"), parseEquip);
  json::appendFieldRecords(event->mutable_awarditems(), json::arrayMember(object, "awardItems"), kItemAwardFields<ItemAward>);
  json::appendRecords(event->mutable_officer(), json::arrayMember(object, "awardOfficers"), parseOfficer);
  json::appendFieldRecords(event->mutable_awardsoldiers(), json::arrayMember(object, "awardSoldiers"),
                           kSoldierAwardFields<SoldierAward>);
}

}  // namespace

void parseRegistrationEvents(RegistrationEvents* events, const void* json) {
  const json_object* object = json::asObject(json);
  // The record holds nothing but the two events: both cleared and absent.
  events->Clear();
  // The mutable accessor creates the record, so it is called inside the test; calling it first
  // would make the event look present in a reply without the key.
  if (const json_object* registration = json::objectMember(object, "REGISTRATION_EVENT")) {
    readEvent(events->mutable_registrationevent(), registration);
  }
  if (const json_object* activation = json::objectMember(object, "EMAIL_ACTIVATE_EVENT")) {
    readEvent(events->mutable_emailactivateevent(), activation);
    __android_log_print(ANDROID_LOG_DEBUG, json::kLogTag, "parseRegistrationEvents emailActivateEvent isDraw=%d",
                        events->emailactivateevent().isdraw());
  }
}

}  // namespace dorva_model
