/*
 * Builds the record of a person from one reply by combining the city, user and building parsers
 * with two key tables of its own. The person is cleared once at the start, and the lists are then
 * appended to in array order.
 */
#include "model/parsers/PersonParser.h"

#include <android/log.h>

#include "model/parsers/CityParsers.h"
#include "model/parsers/JsonFields.h"
#include "model/parsers/UserParsers.h"

namespace dorva_model {
namespace {

using json::Field;
using json::When;

const Field<Person> kPersonFlags[] = {
    {"attention", &Person::set_attention},
    {"inNoviceProtectionStatus", &Person::set_innoviceprotectionstatus},
    {"incomeAddScale", &Person::set_incomeaddscale},
};

const Field<Person> kPersonCounters[] = {
    {"soldierType", &Person::mutable_soldiertype},  // empty text when absent
    {"soldierNum", &Person::set_soldiernum, When::IfPresent},
    {"receivedRedRoseNum", &Person::set_receivedredrosenum, When::IfPresent},
    {"receivedBlueRoseNum", &Person::set_receivedbluerosenum, When::IfPresent},
};

}  // namespace

void parsePerson(Person* person, const void* json) {
  const json_object* object = json::asObject(json);
  person->Clear();
  json::readFields(*person, object, kPersonFlags);
  // The main city and the user are present after every parse, even when the reply lacks them;
  // their parsers then receive null.
  parseMainCity(person->mutable_maincity(), json::objectMember(object, "mainCity"));
  parseUser(person->mutable_user(), json::objectMember(object, "user"));
  json::appendRecords(person->mutable_subcitylist(), json::arrayMember(object, "subCityList"), parseSubCity);
  json::appendRecords(person->mutable_auxiliarycitylist(), json::arrayMember(object, "auxiliaryCityList"),
                      parseAuxiliaryCity);
  // Unlike the two city lists above, which keep an empty record for a null element, this list
  // drops elements without a kind of 1 or more.
  appendBuildingsOfKnownKind(person->mutable_buildinglist(), json::arrayMember(object, "building"));
  json::readFields(*person, object, kPersonCounters);
  // The text is cut to 32 bytes for the log only. Counters the reply did not send print their
  // default value, so the line does not show whether they were present.
  __android_log_print(ANDROID_LOG_DEBUG, json::kLogTag,
                      "parsePerson soldierType=%.32s soldierNum=%d receivedRedRoseNum=%d receivedBlueRoseNum=%d",
                      person->soldiertype().c_str(), person->soldiernum(), person->receivedredrosenum(),
                      person->receivedbluerosenum());
}

}  // namespace dorva_model
