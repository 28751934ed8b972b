// Filling the own account from a large user-information reply, against
// tokenizing the same reply alone. The "ratio" counter of TokenizeThenFill is
// (tokenize + fill) / tokenize over the same iterations; the goal is 2.0 or less.
#include <benchmark/benchmark.h>
#include <json-c/json.h>

#include <chrono>
#include <string>

#include "host/android/LogCapture.h"
#include "model/parsers/UserInfoParser.h"

using namespace dorva_model;

namespace {

// Gives one member without a comma on either side, so the caller places the separators:
// number("id", 7) yields "id": 7 with the key in quotes. The key is not escaped and must be plain
// text.
std::string number(const char* key, long value) { return "\"" + std::string(key) + "\": " + std::to_string(value); }

// The id picks the varying members: id 90007 gets xmlId 2107 (90007 % 50 is 7) and xPosition 1
// (90007 % 6). The rest is the same in each piece.
std::string equipJson(int id) {
  return "{" + number("durability", 80) + ", " + number("xmlId", 2100 + id % 50) + ", " + number("equipId", id) +
         ", " + number("level", 12) + ", " + number("xPosition", id % 6) +
         ", \"durabilityRevertAt\": 1356998400.5, \"inBag\": false, \"enchantingSkills\": [701, 702, 703], " +
         number("enchantingCount", 3) + "}";
}

// The id is repeated in id, platformId, name and vip.userId, so users with different ids also
// differ in their texts, not just in one number.
std::string userJson(int id) {
  return "{" + number("activeDays", 120) + ", " + number("country", 2) + ", " + number("id", id) +
         ", \"platformId\": \"player-" + std::to_string(id) + "\", \"image\": \"head/head_12.png\", \"name\": \"张飞" +
         std::to_string(id) + "\", \"userProperty\": {\"diamond\": 300, \"fame\": 45000, \"gold\": 250000, " +
         "\"honor\": 800, \"rank\": 12, \"credits\": 20}, \"hasSecurityPassword\": false, \"singlesFaction\": 1, " +
         "\"vip\": {\"vipLevel\": 3, \"expireTime\": 1893456000, \"userId\": " + std::to_string(id) +
         ", \"expiry\": false, \"isYearVip\": false, \"isVip\": true, \"factorNum\": 2}}";
}

// One officer is a long record: the numbers listed here, a star block, an enhancement block and
// six pieces of equipment. The id must stay small enough for id * 10 + 5 and id * 7 + 22 to fit an
// int.
std::string officerJson(int id) {
  static const char* const kNumbers[] = {
      "archerNum", "attack",        "captainShip",  "defence",        "energy",   "experience",    "footmanNum",
      "hp",        "isDead",        "lastUsePropTime", "level",       "namePosition", "recoverLeftTime",
      "riderNum",  "showBehavior",  "skillNum",     "specialNum",     "startBusyTime", "station",
      "toFreeLeftTime", "userId",   "withdrawType", "cityId"};
  std::string text = "{" + number("xmlId", 100 + id % 60) + ", " + number("id", id);
  int k = 0;
  // Each key gets its own value, id * 7 plus its place in the list: officer 7000 has archerNum
  // 49000, attack 49001 and isDead 49008. They are numbers to be read, not plausible game values.
  for (const char* key : kNumbers) text += ", " + number(key, id * 7 + k++);
  text += ", \"energyRecoverAt\": 1356998400.5, \"nextBehavedAt\": 1356999000.25, \"name\": \"关羽" +
          std::to_string(id) + "\", \"skills\": [1101, 1122, 1201, 1305]";
  text += ", \"officerStar\": {\"starBaseAttackAdd\": 0.05, \"starBaseDefenceAdd\": 0.03, \"starBaseHpAdd\": 0.04, "
          "\"starAttr\": \"attack\", \"starLevel\": 2, \"starSkills\": [1201, 1202], \"starHpAdd\": 10, "
          "\"starAttackAdd\": 6, \"starDefenceAdd\": 4}";
  text += ", \"skillEnhance\": {\"attackEnhanceRate\": 0.1, \"beHurtEnhanceRate\": 0.02, "
          "\"captainShipEnhanceRate\": 0.05, \"defenceEnhanceRate\": 0.05, \"equipAttackEnhanceRate\": 0.01, "
          "\"equipDefenceEnhanceRate\": 0.01, \"expEnhanceRate\": 0.2, \"hpEnhanceRate\": 0.1, "
          "\"hurtEnhanceRate\": 0.03, \"otherAttackEnhanceRate\": 0, \"otherDefenceEnhanceRate\": 0, "
          "\"recoverEnergyEnhanceRate\": 0.15, \"targetAttibuteReduceRate\": 0.05, \"traingTimeEnhanceRate\": 0.1}";
  text += ", \"equipList\": [";
  // Multiplying by 10 leaves room for the six indices, so no two officers share an equipId:
  // officer 7101 wears 71010 to 71015.
  for (int e = 0; e < 6; ++e) text += (e ? ", " : "") + equipJson(id * 10 + e);
  return text + "]}";
}

// The index decides both shape and place. Among 200 buildings, 50 train an officer (i % 4 is 0),
// 100 carry an output (1 or 2) and 50 are plain (3). Places fill rows of 40, so none is used
// twice: building 85 stands at (5, 2).
std::string buildingJson(int i) {
  std::string base = "{" + number("itemId", 8000 + i) + ", " + number("posX", i % 40) + ", " + number("posY", i / 40);
  if (i % 4 == 0) {
    return base + ", \"itemXmlId\": 803, \"exp\": 150, \"finished\": false, \"learnedSkill\": 0, \"leftTime\": 5400, " +
           "\"trainingType\": 1, \"userId\": 1001, " + number("officerId", 20000 + i) +
           ", \"officer\": " + officerJson(20000 + i) + "}";
  }
  if (i % 4 != 3) {
    // The added comparison steps over 803, the kind the training branch above uses: i = 1 gives
    // 802, while i = 2 gives 804.
    return base + ", " + number("itemXmlId", 801 + i % 28 + (i % 28 >= 2)) +
           ", \"leftTime\": 600, \"ungeneratedOutput\": 0, \"unharvestOutput\": 1, " +
           "\"output\": {\"outputNum\": 120, \"outputXmlId\": 1, \"soldierType\": \"rider\"}}";
  }
  return base + ", " + number("itemXmlId", 870 + i % 9) + "}";
}

// Each sub city embeds a whole user and a whole officer, so most of its text comes from those two
// helpers. Owners count from 2000 and officers from 30000.
std::string subCityJson(int i) {
  return "{\"hasGeneratedIncome\": 1, \"hasGeneratedIncomeTime\": 0, " + number("id", 6100 + i) +
         ", \"lastCollectTime\": 0, \"lastGeneratedTime\": 0, \"lastLordLeftIncome\": 0, \"level\": 2, " +
         "\"nextCollectLeftTime\": 3600, \"occupiedAt\": 0, " + number("officerId", 30000 + i) + ", " +
         number("ownerId", 2000 + i) + ", \"ownerCityId\": 5002, \"posX\": 9, \"posY\": 7, \"userId\": 1001, " +
         "\"owner\": " + userJson(2000 + i) + ", \"officer\": " + officerJson(30000 + i) +
         ", \"robbingItem\": {\"id\": 0, \"beginTime\": 0, \"leftTime\": 0, \"robbedUserId\": 0, \"status\": \"NONE\"}}";
}

// Lords count from 3000 and officers from 40000, apart from the ranges subCityJson uses, so the
// two city lists share no embedded person.
std::string auxiliaryCityJson(int i) {
  return "{\"defendAt\": 0, \"finishUpgradeTime\": 0, \"generateIncomeLeftTime\": 2400, \"hasDefendedTime\": 0, "
         "\"hasGeneratedIncome\": 0, " + number("id", 5100 + i) + ", \"leftUpgradeTime\": 0, \"level\": 3, " +
         number("lordId", 3000 + i) + ", \"lordCityId\": 0, \"nextGenerateIncomeTime\": 2400, " +
         number("officerId", 40000 + i) + ", \"posX\": 11, \"posY\": 9, \"propId\": 0, \"propLeftTime\": 0, " +
         "\"propStartedAt\": 0, \"userId\": 1001, \"lord\": " + userJson(3000 + i) +
         ", \"officer\": " + officerJson(40000 + i) + "}";
}

// Calls make with 0 to count - 1 and joins the results with commas; a count of 0 gives "[]". make
// must return a std::string, because the separator in front of it is a plain character pointer and
// two pointers cannot be added.
template <class Make>
std::string array(int count, Make make) {
  std::string text = "[";
  for (int i = 0; i < count; ++i) text += (i ? ", " : "") + make(i);
  return text + "]";
}

// 200 buildings, 100 officers, 50 cities with their officers, lords and owners,
// and the account's goods and equipment: about 1 MB.
std::string largeReply() {
  std::string text = "{\"status\": 2, \"events\": {\"NEW_SERVER_OPENING_GIFT\": {\"current\": 3, \"isBetweenDate\": true, "
                     "\"isDraw\": false}, \"CHECKIN\": {\"isBetweenDate\": true}}, \"addedFightingCount\": 2, "
                     "\"openPayment\": true, \"hasEmail\": true, \"isValidateEmail\": false, \"isFirstPay\": true, "
                     "\"incomeAddScale\": 0.1, \"secretKey\": \"bench\"";
  text += ", \"user\": " + userJson(1001);
  text += ", \"mainCity\": {\"defendAt\": 0, \"generateIncomeLeftTime\": 1200, \"id\": 5001, \"level\": 6, "
          "\"lordId\": 0, \"officerId\": 7101, \"officer\": " + officerJson(7101) + "}";
  text += ", \"subCityList\": " + array(25, subCityJson);
  text += ", \"auxiliaryCityList\": " + array(25, auxiliaryCityJson);
  text += ", \"building\": " + array(200, buildingJson);
  text += ", \"itemList\": " + array(1000, [](int i) {
            return "{" + number("itemXmlId", 1 + i) + ", " + number("num", i * 3) + "}";
          });
  text += ", \"equipList\": " + array(1800, [](int i) { return equipJson(90000 + i); });
  // These ids run from 7000 to 7099, so the main city's officer 7101 is not among them and appears
  // in the reply just once.
  text += ", \"officerList\": " + array(100, [](int i) { return officerJson(7000 + i); });
  text += ", \"barrack\": {\"archerNum\": 200, \"footmanNum\": 450, \"randomSoldierType\": \"footman\", "
          "\"riderNum\": 100, \"specialNum\": 0, \"userId\": 1001, \"trainingStateMap\": {\"rider\": "
          "{\"finished\": 0, \"leftTrainingTime\": 1800, \"needTrainingTime\": 3600, \"startTrainingTime\": 0, "
          "\"soldierType\": \"rider\", \"trainingNum\": 50}}, \"finishedTrainingStateMap\": {}}";
  // Ids 2000 to 2499; the first 25 are also the owners of the sub cities.
  text += ", \"friendIds\": " + array(500, [](int i) { return std::to_string(2000 + i); });
  text += ", \"hotIds\": [31, 32], \"dailyMissionLeftTimes\": 3}";
  return text;
}

const std::string& reply() {
  // Built once, on the first call, and then shared by the benchmarks, so they all measure the same
  // text. Each of them calls reply() before its loop, which keeps the building out of the timing
  // and turns the log echo off before the first parse.
  static const std::string text = [] {
    android_host::setLogEcho(false);  // the parsers' debug lines are not what is measured
    return largeReply();
  }();
  return text;
}

// The baseline: tokenizing plus freeing the tree, since the release below is inside the timed loop
// too.
void TokenizeOnly(benchmark::State& state) {
  const std::string& text = reply();
  for (auto _ : state) {
    json_object* json = json_tokener_parse(text.c_str());
    benchmark::DoNotOptimize(json);
    // Drops the only reference and so frees the whole tree; without it each iteration would leave
    // another parsed reply in memory.
    json_object_put(json);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["reply_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(TokenizeOnly)->Unit(benchmark::kMillisecond);

void TokenizeAndFill(benchmark::State& state) {
  const std::string& text = reply();
  // One message serves all iterations, so from the second one on the fill meets a message that
  // already holds the previous result, not an empty one.
  UserInfo info;
  for (auto _ : state) {
    json_object* json = json_tokener_parse(text.c_str());
    parseUserInfo(&info, json);
    json_object_put(json);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  // Taken from the message after the last iteration: a fill that stored nothing would show 0 here
  // instead of passing for a fast one.
  state.counters["officers"] = info.officerlist_size();
  state.counters["buildings"] = info.buildinglist_size();
}
BENCHMARK(TokenizeAndFill)->Unit(benchmark::kMillisecond);

// Both steps timed apart in the same iterations, so the ratio does not depend
// on two separate runs.
void TokenizeThenFill(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const std::string& text = reply();
  UserInfo info;
  Clock::duration tokenizing{};
  Clock::duration filling{};
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    json_object* json = json_tokener_parse(text.c_str());
    Clock::time_point tokenized = Clock::now();
    parseUserInfo(&info, json);
    Clock::time_point filled = Clock::now();
    // Released after the third clock reading, so freeing the tree counts in neither sum, though it
    // is part of the time the benchmark itself reports.
    json_object_put(json);
    tokenizing += tokenized - start;
    filling += filled - tokenized;
  }
  double tokenize = std::chrono::duration<double>(tokenizing).count();
  double fill = std::chrono::duration<double>(filling).count();
  // The sums cover the same iterations, so their number cancels out: 4 ms of tokenizing and 3 ms
  // of filling give (4 + 3) / 4 = 1.75. The test avoids dividing by zero when no time was
  // measured.
  state.counters["ratio"] = tokenize > 0 ? (tokenize + fill) / tokenize : 0;
}
BENCHMARK(TokenizeThenFill)->Unit(benchmark::kMillisecond);

}  // namespace
