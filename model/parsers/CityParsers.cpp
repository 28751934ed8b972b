/*
 * Turns the replies about a player's territory into city and building records. Flat fields come
 * from key tables, and the ids read that way then decide whether the nested officer, lord or owner
 * is parsed at all. Buildings work in two stages: the base table supplies the kind, and the kind
 * selects a second table or none. Each table must therefore be read before the checks that look at
 * its ids.
 */
#include "model/parsers/CityParsers.h"

#include <android/log.h>

#include "model/parsers/JsonFields.h"
#include "model/parsers/OfficerParsers.h"
#include "model/parsers/UserParsers.h"

namespace dorva_model {
namespace {

using json::Field;
using json::When;

// The main city's officer and lord exist for ids of 1 or more and for -100.
bool mainCityIdHolds(int32_t id) { return id >= 1 || id == -100; }

// parseMainCity() reads officerId and lordId back from the record, so both must stay in this
// table. Without its entry an id would remain 0 and the nested record would be skipped.
const Field<MainCity> kMainCityFields[] = {
    {"defendAt", &MainCity::set_defendat},
    {"generateIncomeLeftTime", &MainCity::set_generateincomelefttime},
    {"hasDefendedTime", &MainCity::set_hasdefendedtime},
    {"hasGeneratedIncome", &MainCity::set_hasgeneratedincome},
    {"id", &MainCity::set_id},
    {"level", &MainCity::set_level},
    {"lordId", &MainCity::set_lordid},
    {"lordCityId", &MainCity::set_lordcityid},
    {"nextGenerateIncomeTime", &MainCity::set_nextgenerateincometime},
    {"posX", &MainCity::set_posx},
    {"posY", &MainCity::set_posy},
    {"propId", &MainCity::set_propid},
    {"propLeftTime", &MainCity::set_proplefttime},
    {"propStartedAt", &MainCity::set_propstartedat},
    {"userId", &MainCity::set_userid},
    {"officerId", &MainCity::set_officerid},
};

const Field<AuxiliaryCity> kAuxiliaryCityFields[] = {
    {"defendAt", &AuxiliaryCity::set_defendat},
    {"finishUpgradeTime", &AuxiliaryCity::set_finishupgradetime},
    {"generateIncomeLeftTime", &AuxiliaryCity::set_generateincomelefttime},
    {"hasDefendedTime", &AuxiliaryCity::set_hasdefendedtime},
    {"hasGeneratedIncome", &AuxiliaryCity::set_hasgeneratedincome},
    {"id", &AuxiliaryCity::set_id},
    {"leftUpgradeTime", &AuxiliaryCity::set_leftupgradetime},
    {"level", &AuxiliaryCity::set_level},
    {"lordId", &AuxiliaryCity::set_lordid},
    {"lordCityId", &AuxiliaryCity::set_lordcityid},
    {"nextGenerateIncomeTime", &AuxiliaryCity::set_nextgenerateincometime},
    {"officerId", &AuxiliaryCity::set_officerid},
    {"posX", &AuxiliaryCity::set_posx},
    {"posY", &AuxiliaryCity::set_posy},
    {"propId", &AuxiliaryCity::set_propid},
    {"propLeftTime", &AuxiliaryCity::set_proplefttime},
    {"propStartedAt", &AuxiliaryCity::set_propstartedat},
    {"userId", &AuxiliaryCity::set_userid},
};

const Field<SubCity> kSubCityFields[] = {
    {"hasGeneratedIncome", &SubCity::set_hasgeneratedincome},
    {"hasGeneratedIncomeTime", &SubCity::set_hasgeneratedincometime},
    {"id", &SubCity::set_id},
    {"lastCollectTime", &SubCity::set_lastcollecttime},
    {"lastGeneratedTime", &SubCity::set_lastgeneratedtime},
    {"lastLordLeftIncome", &SubCity::set_lastlordleftincome},
    {"level", &SubCity::set_level},
    {"nextCollectLeftTime", &SubCity::set_nextcollectlefttime},
    {"occupiedAt", &SubCity::set_occupiedat},
    {"officerId", &SubCity::set_officerid},
    {"ownerId", &SubCity::set_ownerid},
    {"ownerCityId", &SubCity::set_ownercityid},
    {"posX", &SubCity::set_posx},
    {"posY", &SubCity::set_posy},
    {"userId", &SubCity::set_userid},
};

const Field<RobbingItem> kRobbingItemFields[] = {
    {"id", &RobbingItem::set_id},
    {"beginTime", &RobbingItem::set_begintime},
    {"leftTime", &RobbingItem::set_lefttime},
    {"robbedUserId", &RobbingItem::set_robbeduserid},
    {"status", &RobbingItem::mutable_status},  // empty text when absent
};

// parseBuilding() reads this table for every building; itemXmlId must be in it, since the kind
// decides what else is read.
const Field<Building> kBuildingBaseFields[] = {
    {"posX", &Building::set_posx},
    {"posY", &Building::set_posy},
    {"itemXmlId", &Building::set_xmlid},
    {"itemId", &Building::set_id},
};

// The building that trains an officer.
const Field<Building> kTrainingBuildingFields[] = {
    {"exp", &Building::set_exp},
    {"finished", &Building::set_finished},
    {"learnedSkill", &Building::set_learnedskill},
    {"leftTime", &Building::set_lefttime},
    {"trainingType", &Building::set_trainingtype},
    {"userId", &Building::set_userid},
    {"officerId", &Building::set_officerid},
};

const Field<Building> kProducingBuildingFields[] = {
    {"leftTime", &Building::set_lefttime},
    {"ungeneratedOutput", &Building::set_ungeneratedoutput},
    {"unharvestOutput", &Building::set_unharvestoutput},
};

// The two numbers are stored as 0 when missing, while soldierType stays absent, so its presence
// shows whether the reply named one.
const Field<Building_Output> kOutputFields[] = {
    {"outputNum", &Building_Output::set_outputnum},
    {"outputXmlId", &Building_Output::set_outputxmlid},
    {"soldierType", &Building_Output::mutable_soldiertype, When::IfPresent},
};

// This kind lies inside the producing range below, so parseBuilding() has to test for it before
// the range.
constexpr int32_t kOfficerTrainingKind = 803;
constexpr int32_t kFirstProducingKind = 801;
constexpr int32_t kLastProducingKind = 829;

}  // namespace

void parseMainCity(MainCity* city, const void* json) {
  const json_object* object = json::asObject(json);
  city->Clear();
  json::readFields(*city, object, kMainCityFields);
  // A missing officerId reads 0 and gives no officer; -100 passes, -1 does not. When the id holds
  // but the reply has no officer object, parseOfficer() gets null and still leaves a record with
  // its numbers at 0.
  if (mainCityIdHolds(city->officerid())) parseOfficer(city->mutable_officer(), json::objectMember(object, "officer"));
  if (mainCityIdHolds(city->lordid())) parseUser(city->mutable_lord(), json::objectMember(object, "lord"));
  city->set_timestamp(json::localTimestamp());
}

void parseAuxiliaryCity(AuxiliaryCity* city, const void* json) {
  const json_object* object = json::asObject(json);
  city->Clear();
  json::readFields(*city, object, kAuxiliaryCityFields);
  // Only positive ids count here, unlike in the main city: a lordId of -100 gives no lord.
  if (city->lordid() >= 1) parseUser(city->mutable_lord(), json::objectMember(object, "lord"));
  if (city->officerid() >= 1) parseOfficer(city->mutable_officer(), json::objectMember(object, "officer"));
  city->set_timestamp(json::localTimestamp());
}

void parseSubCity(SubCity* city, const void* json) {
  const json_object* object = json::asObject(json);
  city->Clear();
  json::readFields(*city, object, kSubCityFields);
  // Calling the accessor marks the robbing record present before the reply is checked, so
  // has_robbingitem() does not tell whether a robbery was sent. The fields inside do, as the table
  // stores each of them once the object exists.
  RobbingItem* robbing = city->mutable_robbingitem();
  if (const json_object* robbingObject = json::objectMember(object, "robbingItem")) {
    json::readFields(*robbing, robbingObject, kRobbingItemFields);
  }
  // The status text is marked present whenever the robbing object was read, even if its own key
  // was missing, so has_status() logs 1 exactly when the reply had the object.
  __android_log_print(ANDROID_LOG_DEBUG, json::kLogTag, "parseSubCity id=%d officerId=%d robbing=%d", city->id(),
                      city->officerid(), robbing->has_status());
  if (city->officerid() >= 1) parseOfficer(city->mutable_officer(), json::objectMember(object, "officer"));
  if (city->ownerid() >= 1) parseUser(city->mutable_owner(), json::objectMember(object, "owner"));
  city->set_timestamp(json::localTimestamp());
}

void parseBuilding(Building* building, const void* json) {
  const json_object* object = json::asObject(json);
  building->Clear();
  json::readFields(*building, object, kBuildingBaseFields);
  // A missing itemXmlId gives kind 0, which matches neither branch below and leaves just the base
  // fields.
  const int32_t kind = building->xmlid();
  // Kind 803 ends here and never reaches the producing branch, although 801 to 829 includes it.
  // Kind 805 takes the second branch, and kind 900 takes neither, so it gets no timestamp.
  if (kind == kOfficerTrainingKind) {
    json::readFields(*building, object, kTrainingBuildingFields);
    building->set_timestamp(json::localTimestamp());
    __android_log_print(ANDROID_LOG_DEBUG, json::kLogTag, "parseBuilding training officerId=%d",
                        building->officerid());
    if (building->officerid() >= 1) parseOfficer(building->mutable_officer(), json::objectMember(object, "officer"));
  } else if (kind >= kFirstProducingKind && kind <= kLastProducingKind) {
    json::readFields(*building, object, kProducingBuildingFields);
    building->set_timestamp(json::localTimestamp());
    // Every producing building gets an output record, but it stays empty when the reply has no
    // output object. Code that needs real values must check the fields, not just the record.
    Building_Output* output = building->mutable_output();
    if (const json_object* outputObject = json::objectMember(object, "output")) parseOutput(output, outputObject);
  }
}

void parseOutput(Building_Output* output, const void* json) {
  output->Clear();
  json::readFields(*output, json::asObject(json), kOutputFields);
}

void appendBuildingsOfKnownKind(google::protobuf::RepeatedPtrField<Building>* list, const json_object* array) {
  size_t count = json::arrayLength(array);
  for (size_t i = 0; i < count; ++i) {
    const json_object* element = json::asObject(json::arrayElement(array, i));
    // The kind is read before Add(), because a record once added would stay in the list. The
    // integer read converts first: the text "805" counts as 805, while 0.9 truncates to 0 and is
    // skipped. An element that is not an object also reads 0.
    int32_t kind = json::readInteger(json::member(element, "itemXmlId"));
    if (kind < 1) continue;
    __android_log_print(ANDROID_LOG_DEBUG, json::kLogTag, "building itemXmlId=%d", kind);
    // Skipped elements leave no gap, so positions in the list can differ from those in the array:
    // kinds 801, 0, 803 give two buildings, with 803 at index 1.
    parseBuilding(list->Add(), element);
  }
}

}  // namespace dorva_model
