// The byte form of a large own account, out and back, against the runtime's
// own SerializeToString / ParseFromString of the same record.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "model/ByteForm.h"

using namespace dorva_model;

namespace {

// Every record below has all its required fields, so the runtime's checked
// SerializeToString accepts it.

void fillUser(User* user, int id, const char* name) {
  // A field set to 0 or -1 in these helpers still counts as present and is written out, which is
  // why they name such values instead of leaving them at their defaults.
  user->set_id(id);
  user->set_activedays(120);
  user->set_country(2);
  user->set_name(name);
  user->set_image("http://img/avatar.png");
  user->set_singlesfaction(1);
  // The mutable_ call creates the nested message on first use and marks it present; the pointer
  // stays owned by the user and must not be deleted.
  User_UserProperty* property = user->mutable_userproperty();
  property->set_diamond(300);
  property->set_fame(45000);
  property->set_gold(250000);
  property->set_honor(800);
  property->set_rank(12);
  property->set_credits(20);
}

// The caller picks the ids. The three skills are appended (700, 701, 702), so a second call on the
// same record would leave six while the count set beside them stayed 3.
void fillEquip(Equip* equip, int id, int xmlId) {
  equip->set_durability(80);
  equip->set_xmlid(xmlId);
  equip->set_equipid(id);
  equip->set_level(12);
  equip->set_xposition(3);
  equip->set_durabilityrevertat(1356998400.0);
  equip->set_inbag(false);
  for (int k = 0; k < 3; ++k) equip->add_enchantingskills(700 + k);
  equip->set_enchantingcount(3);
}

// Called with ids 500 to 599. The kind cycles through 100 to 139: id 500 gives 500 % 40 = 20, so
// 120.
void fillOfficer(Officer* officer, int id) {
  officer->set_archernum(100);
  officer->set_attack(300);
  officer->set_captainship(90);
  officer->set_defence(250);
  officer->set_energy(10);
  officer->set_energyrecoverat(1356998400.0 + id);
  officer->set_experience(123456);
  officer->set_footmannum(500);
  officer->set_id(id);
  officer->set_hp(1200);
  officer->set_isdead(0);
  officer->set_lastuseproptime(0);
  officer->set_level(40);
  officer->set_nameposition(1);
  officer->set_nextbehavedat(1356998400.0);
  officer->set_recoverlefttime(0);
  officer->set_ridernum(200);
  officer->set_showbehavior(0);
  officer->set_skillnum(4);
  officer->set_specialnum(50);
  officer->set_startbusytime(0);
  officer->set_station(1);
  officer->set_tofreelefttime(0);
  officer->set_userid(1001);
  officer->set_withdrawtype(0);
  officer->set_xmlid(100 + id % 40);
  officer->set_cityid(7);
  officer->set_name("关羽");
  for (int s = 0; s < 4; ++s) officer->add_skills(2000 + s);
  // Ten ids are reserved per officer and six used, so pieces never share one: officer 500 gets
  // 5000 to 5005, officer 501 starts at 5010.
  for (int e = 0; e < 6; ++e) fillEquip(officer->add_equiplist(), id * 10 + e, 4000 + e);
  Officer_SkillEnhance* enhance = officer->mutable_skillenhance();
  // A braced list of member pointers needs one common type, so every setter named here must take
  // the same parameter type. A field of another type has to be set by a line of its own, or the
  // loop no longer compiles.
  for (auto set : {&Officer_SkillEnhance::set_attackenhancerate, &Officer_SkillEnhance::set_behurtenhancerate,
                   &Officer_SkillEnhance::set_captainshipenhancerate, &Officer_SkillEnhance::set_defenceenhancerate,
                   &Officer_SkillEnhance::set_equipattackenhancerate, &Officer_SkillEnhance::set_equipdefenceenhancerate,
                   &Officer_SkillEnhance::set_expenhancerate, &Officer_SkillEnhance::set_hpenhancerate,
                   &Officer_SkillEnhance::set_hurtenhancerate, &Officer_SkillEnhance::set_otherattackenhancerate,
                   &Officer_SkillEnhance::set_otherdefenceenhancerate,
                   &Officer_SkillEnhance::set_recoverenergyenhancerate,
                   &Officer_SkillEnhance::set_targetattibutereducerate,
                   &Officer_SkillEnhance::set_traingtimeenhancerate}) {
    (enhance->*set)(0.1f);
  }
  officer->set_timestamp(1356998400.25);
  officer->set_battleroomid(0);
  officer->set_battleroomlevel(0);
  officer->set_battleroomstrongholdid(0);
  Officer_OfficerStar* star = officer->mutable_officerstar();
  star->set_starbaseattackadd(5.0f);
  star->set_starbasedefenceadd(5.0f);
  star->set_starbasehpadd(50.0f);
  star->set_starattr("attack");
  star->set_starlevel(3);
  star->add_starskills(9001);
  star->set_starhpadd(20.0f);
  star->set_starattackadd(2.0f);
  star->set_stardefenceadd(2.0f);
}

// Ids 0 to 199 fill a grid 20 wide and 10 deep without two on one spot: id 199 lands on posx 19,
// posy 9. The kind runs from 801 to 829; id 199 gives 199 % 29 = 25, so 826.
void fillBuilding(Building* building, int id) {
  building->set_id(id);
  building->set_xmlid(801 + id % 29);
  building->set_posx(id % 20);
  building->set_posy(id / 20);
  building->set_lefttime(3600);
  building->set_unharvestoutput(12);
  building->set_timestamp(1356998400.5);
  building->mutable_output()->set_outputnum(50);
  building->mutable_output()->set_outputxmlid(2001);
}

void fillMainCity(MainCity* city) {
  city->set_defendat(1356998400.0);
  city->set_generateincomelefttime(21600);
  city->set_hasdefendedtime(120.0);
  city->set_hasgeneratedincome(500);
  city->set_level(10);
  city->set_lordid(-1);
  city->set_lordcityid(-1);
  city->set_nextgenerateincometime(1356998400.0);
  city->set_officerid(-1);
  city->set_posx(8);
  city->set_posy(16);
  city->set_propid(-1);
  city->set_proplefttime(0);
  city->set_userid(1001);
}

void fillAuxiliaryCity(AuxiliaryCity* city, int id) {
  city->set_defendat(1356998400.0);
  city->set_finishupgradetime(0);
  city->set_generateincomelefttime(21600);
  city->set_hasdefendedtime(0);
  city->set_id(id);
  city->set_leftupgradetime(0);
  city->set_level(3);
  // Each auxiliary city carries a complete nested user with its own property message. The id here
  // must match the lordid set below.
  fillUser(city->mutable_lord(), -200, "山贼");
  city->set_lordcityid(-1);
  city->set_lordid(-200);
  city->set_nextgenerateincometime(1356998400.0);
  city->set_officerid(-1);
  city->set_posx(id % 20);
  city->set_posy(id / 20);
  city->set_propid(-1);
  city->set_proplefttime(0);
  city->set_propstartedat(0);
  city->set_userid(1001);
  city->set_timestamp(1356998400.5);
}

// The fifteen fields of the list all receive the id itself, so they are filler: even the userid
// becomes 100 to 149, while the robbing item names user 1001.
void fillSubCity(SubCity* city, int id) {
  for (auto set : {&SubCity::set_id, &SubCity::set_posx, &SubCity::set_posy, &SubCity::set_hasgeneratedincome,
                   &SubCity::set_hasgeneratedincometime, &SubCity::set_lastcollecttime,
                   &SubCity::set_lastgeneratedtime, &SubCity::set_lastlordleftincome, &SubCity::set_level,
                   &SubCity::set_nextcollectlefttime, &SubCity::set_occupiedat, &SubCity::set_officerid,
                   &SubCity::set_ownerid, &SubCity::set_ownercityid, &SubCity::set_userid}) {
    (city->*set)(id);
  }
  city->set_timestamp(1356998400.5);
  RobbingItem* robbing = city->mutable_robbingitem();
  robbing->set_id(id);
  robbing->set_begintime(0);
  robbing->set_lefttime(600000);
  robbing->set_robbeduserid(1001);
  robbing->set_status("Robbing");
}

// 200 buildings, 100 officers with six pieces of equipment each, 50 auxiliary
// and 50 sub cities.
UserInfo largeUserInfo() {
  UserInfo info;
  info.set_addedfightingcount(0);
  info.set_continuousloginawardcount(3);
  info.set_dayfightcount(2);
  info.set_hasloginaward(true);
  info.set_innoviceprotectionstatus(false);
  info.set_incomeaddscale(0.15);
  fillMainCity(info.mutable_maincity());
  info.set_noviceprotectionlefttime(0);
  info.set_secretkey("0123456789abcdef");
  info.set_speeduptrainingcount(1);
  fillUser(info.mutable_user(), 1001, "张飞");
  // The add_ calls append an empty element and return a pointer to it, which the helper fills in
  // place, so no record is built apart and copied in. The ranges of ids may overlap between lists,
  // as buildings and auxiliary cities both start at 0.
  for (int i = 0; i < 200; ++i) fillBuilding(info.add_buildinglist(), i);
  for (int i = 0; i < 100; ++i) fillOfficer(info.add_officerlist(), 500 + i);
  for (int i = 0; i < 50; ++i) fillAuxiliaryCity(info.add_auxiliarycitylist(), i);
  for (int i = 0; i < 50; ++i) fillSubCity(info.add_subcitylist(), 100 + i);
  for (int i = 0; i < 30; ++i) info.add_friendids(20000 + i);
  return info;
}

// The account is built once, at the first call. The check walks the nested records on every call,
// and both writing benchmarks call this inside their timed loops, so its cost is part of both
// times; moving the call out of just one would skew the comparison.
const UserInfo& sample() {
  static const UserInfo info = largeUserInfo();
  if (!info.IsInitialized()) std::abort();  // a required field was left out above
  return info;
}

void BM_RecordToBytes(benchmark::State& state) {
  size_t size = 0;
  for (auto _ : state) {
    // The vector is new in each iteration, so its allocation and release are timed too.
    std::vector<uint8_t> bytes = recordToBytes(sample(), "userinfo");
    // The vector dies with the iteration, so its length is saved for the counters below. Every
    // pass writes the same record, so the last length stands for all.
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
  state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_RecordToBytes);

void BM_SerializeToString(benchmark::State& state) {
  // Declared outside the loop, the string keeps its capacity after the first pass. Each call
  // replaces the content, so the final size is that of one record.
  std::string bytes;
  for (auto _ : state) {
    sample().SerializeToString(&bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_SerializeToString);

// Both readers fill one reused record, as the exchange refills the global one.
void BM_BytesToRecord(benchmark::State& state) {
  // Serialized before the loop, so only the reading is timed.
  const std::string bytes = sample().SerializeAsString();
  UserInfo record;
  for (auto _ : state) {
    bytesToRecord(record, bytes.data(), bytes.size());
    benchmark::DoNotOptimize(record);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_BytesToRecord);

void BM_ParseFromString(benchmark::State& state) {
  const std::string bytes = sample().SerializeAsString();
  UserInfo record;
  for (auto _ : state) {
    // Parsing clears the record first, so the lists don't grow from pass to pass, and clearing
    // keeps the nested objects for reuse: the first pass allocates far more than later ones.
    benchmark::DoNotOptimize(record.ParseFromString(bytes));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseFromString);

}  // namespace

// Expands to main, which a program may define only once. The BENCHMARK lines register their
// functions during static initialization, before it runs.
BENCHMARK_MAIN();
