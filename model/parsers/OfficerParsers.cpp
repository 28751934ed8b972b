/*
 * Reads an officer and the records that hang from it: star rank, skill enhancement, skills and
 * equipment. Key tables cover the flat fields, while nested objects are created only after they
 * are found in the reply, so their presence carries meaning. Lists are appended to, which makes
 * the clearing at the start of the officer and equipment parsers necessary when a record is
 * reused.
 */
#include "model/parsers/OfficerParsers.h"

#include <android/log.h>

#include "model/parsers/JsonFields.h"

namespace dorva_model {
namespace {

using json::Field;
using json::When;

const Field<Officer> kOfficerNumbers[] = {
    {"xmlId", &Officer::set_xmlid},
    {"archerNum", &Officer::set_archernum},
    {"attack", &Officer::set_attack},
    {"captainShip", &Officer::set_captainship},
    {"defence", &Officer::set_defence},
    {"energy", &Officer::set_energy},
    {"energyRecoverAt", &Officer::set_energyrecoverat},
    {"experience", &Officer::set_experience},
    {"footmanNum", &Officer::set_footmannum},
    {"id", &Officer::set_id},
    {"hp", &Officer::set_hp},
    {"isDead", &Officer::set_isdead},
    {"lastUsePropTime", &Officer::set_lastuseproptime},
    {"level", &Officer::set_level},
    {"namePosition", &Officer::set_nameposition},
    {"nextBehavedAt", &Officer::set_nextbehavedat},
    {"recoverLeftTime", &Officer::set_recoverlefttime},
    {"riderNum", &Officer::set_ridernum},
    {"showBehavior", &Officer::set_showbehavior},
    {"skillNum", &Officer::set_skillnum},
    {"specialNum", &Officer::set_specialnum},
    {"startBusyTime", &Officer::set_startbusytime},
    {"station", &Officer::set_station},
    {"toFreeLeftTime", &Officer::set_tofreelefttime},
    {"userId", &Officer::set_userid},
    {"withdrawType", &Officer::set_withdrawtype},
    {"cityId", &Officer::set_cityid},
};

// These fields stay absent when the reply lacks them, so a battle room id of 0 that was sent can
// be told from none at all.
const Field<Officer> kOfficerOptionalFields[] = {
    {"battleRoomId", &Officer::set_battleroomid, When::IfPresent},
    {"battleRoomStrongholdId", &Officer::set_battleroomstrongholdid, When::IfPresent},
    {"battleRoomLevel", &Officer::set_battleroomlevel, When::IfPresent},
    {"name", &Officer::mutable_name, When::IfPresent},
};

using Star = Officer_OfficerStar;
const Field<Star> kStarBaseFields[] = {
    {"starBaseAttackAdd", &Star::set_starbaseattackadd},
    {"starBaseDefenceAdd", &Star::set_starbasedefenceadd},
    {"starBaseHpAdd", &Star::set_starbasehpadd},
    {"starAttr", &Star::mutable_starattr},  // empty text when absent
    {"starLevel", &Star::set_starlevel},
};
const Field<Star> kStarAddFields[] = {
    {"starHpAdd", &Star::set_starhpadd},
    {"starAttackAdd", &Star::set_starattackadd},
    {"starDefenceAdd", &Star::set_stardefenceadd},
};

using Enhance = Officer_SkillEnhance;
// Keys are matched by their exact text, unusual spellings included. A key that differs from the
// one in the reply reads as absent and silently stores a rate of 0.
const Field<Enhance> kSkillEnhanceFields[] = {
    {"attackEnhanceRate", &Enhance::set_attackenhancerate},
    {"beHurtEnhanceRate", &Enhance::set_behurtenhancerate},
    {"captainShipEnhanceRate", &Enhance::set_captainshipenhancerate},
    {"defenceEnhanceRate", &Enhance::set_defenceenhancerate},
    {"equipAttackEnhanceRate", &Enhance::set_equipattackenhancerate},
    {"equipDefenceEnhanceRate", &Enhance::set_equipdefenceenhancerate},
    {"expEnhanceRate", &Enhance::set_expenhancerate},
    {"hpEnhanceRate", &Enhance::set_hpenhancerate},
    {"hurtEnhanceRate", &Enhance::set_hurtenhancerate},
    {"otherAttackEnhanceRate", &Enhance::set_otherattackenhancerate},
    {"otherDefenceEnhanceRate", &Enhance::set_otherdefenceenhancerate},
    {"recoverEnergyEnhanceRate", &Enhance::set_recoverenergyenhancerate},
    {"targetAttibuteReduceRate", &Enhance::set_targetattibutereducerate},
    {"traingTimeEnhanceRate", &Enhance::set_traingtimeenhancerate},
};

const Field<Equip> kEquipFields[] = {
    {"durability", &Equip::set_durability},
    {"xmlId", &Equip::set_xmlid},
    {"equipId", &Equip::set_equipid},
    {"level", &Equip::set_level},
    {"xPosition", &Equip::set_xposition},
    {"durabilityRevertAt", &Equip::set_durabilityrevertat},
    {"inBag", &Equip::set_inbag},
    {"enchantingCount", &Equip::set_enchantingcount, When::IfPresent},
};

const Field<Item> kItemFields[] = {
    {"itemXmlId", &Item::set_xmlid},
    {"num", &Item::set_num},
};

// Does not clear the star first. It relies on parseOfficer() having cleared the whole officer,
// since the star skills are appended and a second read into the same star would double them.
void readOfficerStar(Star* star, const json_object* object) {
  json::readFields(*star, object, kStarBaseFields);
  json::appendNumbers(star->mutable_starskills(), json::arrayMember(object, "starSkills"), json::readInteger);
  json::readFields(*star, object, kStarAddFields);
}

}  // namespace

void parseOfficer(Officer* officer, const void* json) {
  const json_object* object = json::asObject(json);
  officer->Clear();
  // Every entry is stored even when object is null, so an officer parsed from nothing has id 0 and
  // all these numbers marked present.
  json::readFields(*officer, object, kOfficerNumbers);
  // The star's accessor must stay behind this check, as calling it would mark a star rank present
  // on an officer that has none.
  if (const json_object* star = json::objectMember(object, "officerStar")) {
    readOfficerStar(officer->mutable_officerstar(), star);
  }
  json::readFields(*officer, object, kOfficerOptionalFields);
  // A null element is kept as 0 so that positions hold: [5, null, 7] becomes 5, 0, 7.
  json::appendNumbers(officer->mutable_skills(), json::arrayMember(object, "skills"), json::readInteger);
  // Elements that are not objects leave an empty equipment record in their place, so the list is
  // as long as the array and its indexes match. Such a record never went through parseEquip(), so
  // even its numbers are absent.
  json::appendRecords(officer->mutable_equiplist(), json::arrayMember(object, "equipList"), parseEquip);
  // As with the star rank, the record exists only if the reply has the object; an empty object
  // still creates it, with every rate present as 0.
  if (const json_object* enhance = json::objectMember(object, "skillEnhance")) {
    parseSkillEnhance(officer->mutable_skillenhance(), enhance);
  }
  officer->set_timestamp(json::localTimestamp());
  __android_log_print(ANDROID_LOG_DEBUG, json::kLogTag, "parseOfficer=end= id=%d star=%d", officer->id(),
                      officer->has_officerstar());
}

void parseSkillEnhance(Officer_SkillEnhance* enhance, const void* json) {
  enhance->Clear();
  json::readFields(*enhance, json::asObject(json), kSkillEnhanceFields);
  __android_log_print(ANDROID_LOG_DEBUG, json::kLogTag, "captainShipEnhanceRate %f",
                      static_cast<double>(enhance->captainshipenhancerate()));
}

void parseEquip(Equip* equip, const void* json) {
  const json_object* object = json::asObject(json);
  // The enchanting skills below are appended, so without this a reused record would keep its old
  // ones in front.
  equip->Clear();
  json::readFields(*equip, object, kEquipFields);
  json::appendNumbers(equip->mutable_enchantingskills(), json::arrayMember(object, "enchantingSkills"),
                      json::readInteger);
}

// Both table entries are always stored, so old values of the two are overwritten even without a
// clear: a null json sets the kind and the count to 0. Other content of the item is left as it
// was.
void parseItem(Item* item, const void* json) { json::readFields(*item, json::asObject(json), kItemFields); }

}  // namespace dorva_model
