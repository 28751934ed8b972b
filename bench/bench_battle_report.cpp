// Reading and checking a battle report, against json-c tokenizing the same
// text alone. The "ratio" counter of ReadAgainstTokenize is read / tokenize
// over the same iterations; the goal is 2.0 or less for the largest report the
// caps admit. A typical report (30 rounds of 10 actions) should read in under
// 4 ms, a quarter of the frame that starts the replay.
#include <benchmark/benchmark.h>
#include <json-c/json.h>

#include <chrono>
#include <string>

#include "battle/DVBattleReport.h"
#include "host/android/LogCapture.h"

namespace {

// Attackers stand at 0 to 3 and defenders at 4 to 7 in the same troop order, so an offset of 4 in
// actionJson leads to the other side's matching group.
const char* const kGroups[] = {"att_archer", "att_footman", "att_rider", "att_special_wei",
                               "def_archer", "def_footman", "def_rider", "def_special_wu"};

// The object stays open until the return: each appended member brings its own leading comma, and
// the final "]}" closes the equipment list and the officer.
std::string officerJson(int xmlId) {
  std::string text = "{\"xmlId\":" + std::to_string(xmlId) +
                     ",\"id\":7101,\"namePosition\":2,\"level\":45,\"hp\":3200,\"attack\":410,\"defence\":380,"
                     "\"isDead\":false,\"archerNum\":300,\"footmanNum\":300,\"riderNum\":300,\"specialNum\":300,"
                     "\"skills\":[1101,1122,1201,1305]";
  text += ",\"officerStar\":{\"starLevel\":3,\"starSkills\":[1201,1202,1203],\"starHpAdd\":10}";
  text += ",\"skillEnhance\":{\"attackEnhanceRate\":0.1,\"defenceEnhanceRate\":0.05,\"hpEnhanceRate\":0.1}";
  text += ",\"equipList\":[";
  for (int e = 0; e < 6; ++e) {
    text += std::string(e ? "," : "") + "{\"xmlId\":" + std::to_string(2100 + e) +
            ",\"level\":12,\"durability\":80,\"enchantingSkills\":[701,702,703]}";
  }
  return text + "]}";
}

// The index only varies the damage, 100 for the first effect, 101 for the next.
std::string effectJson(const char* target, int i) {
  return std::string("{\"targetName\":\"") + target + "\",\"deltaHp\":" + std::to_string(100 + i) +
         ",\"targetUsedSkillXmlId\":0,\"isTargetDie\":false}";
}

// An officer attack on the other officer or a soldier attack on a group,
// each with `effects` effects.
std::string actionJson(int i, int effects) {
  // Actions repeat in fours: 0 is the attacking officer on the defending one, 2 the reverse, 1 and
  // 3 are soldier groups. Action 1 with two effects has att_footman hit def_footman (5) and
  // def_rider (6).
  bool officer = i % 2 == 0;
  std::string text = std::string("{\"actionType\":\"ATTACK\",\"actorName\":\"") +
                     (officer ? (i % 4 ? "def_officer" : "att_officer") : kGroups[i % 8]) +
                     "\",\"skillXmlId\":" + (officer ? "1020" : "0") + ",\"effectList\":[";
  for (int e = 0; e < effects; ++e) {
    // An officer's effects share one target, while a group's effects move on to the next group
    // each time, wrapping after index 7.
    const char* target = officer ? (i % 4 ? "att_officer" : "def_officer") : kGroups[(i + 4 + e) % 8];
    text += (e ? "," : "") + effectJson(target, e);
  }
  return text + "]}";
}

std::string roundJson(int number, int actions, int effects) {
  std::string text = "{\"roundNum\":" + std::to_string(number) + ",\"actionResultList\":[";
  for (int i = 0; i < actions; ++i) text += (i ? "," : "") + actionJson(i, effects);
  return text + "]}";
}

// Rounds of `actions` actions are added while the text stays within `limit`.
std::string reportJson(int rounds, int actions, int effects, size_t limit) {
  // The head ends inside the open round list. It is written even when no round fits, so the limit
  // governs the rounds, not the head.
  std::string head = "{\"battleResult\":{\"battleType\":\"CITY\",\"backGround\":7,\"isAttackerBattleWin\":true,"
                     "\"attackerFriendsCount\":20,\"defenderFriendsCount\":35,\"attackHasHeroFlag\":true,"
                     "\"defenceHasHeroFlag\":false,\"attackOfficer\":" + officerJson(207) +
                     ",\"defenceOfficer\":" + officerJson(503) +
                     ",\"attackUser\":{\"id\":1001,\"name\":\"alice\",\"image\":\"http://127.0.0.1/a.png\","
                     "\"country\":1},\"defenceUser\":{\"id\":2002,\"name\":\"bob\",\"image\":\"http://127.0.0.1/b.png\","
                     "\"country\":3},\"roundResultList\":[";
  std::string text = head;
  const std::string tail = "]}}";
  for (int r = 0; r < rounds; ++r) {
    std::string round = (r ? "," : "") + roundJson(r + 1, actions, effects);
    // The tail is counted before the round is added, so an added round leaves room for the closing
    // brackets. A round goes in whole or not at all, which keeps the JSON well formed.
    if (text.size() + round.size() + tail.size() > limit) break;
    text += round;
  }
  return text + tail;
}

// Built on the first call and kept, so the benchmarks share one text and the building stays
// outside their timed loops. The rounds stop at 1000 or at the byte limit, whichever comes first.
const std::string& largest() {
  static const std::string text = [] {
    android_host::setLogEcho(false);
    return reportJson(1000, DVBattleReport::kMaxActionsPerRound, DVBattleReport::kMaxEntriesPerAction,
                      DVBattleReport::kMaxTextBytes);
  }();
  return text;
}

const std::string& typical() {
  static const std::string text = [] {
    // Repeated here because a filtered run may never call largest().
    android_host::setLogEcho(false);
    return reportJson(30, 10, 2, DVBattleReport::kMaxTextBytes);
  }();
  return text;
}

// Times the parse together with the release of the tree, unlike ReadAgainstTokenize, which leaves
// the release out. The two tokenizing figures therefore differ slightly.
void Tokenize(benchmark::State& state, const std::string& (*report)()) {
  const std::string& text = report();
  for (auto _ : state) {
    json_object* json = json_tokener_parse(text.c_str());
    benchmark::DoNotOptimize(json);
    json_object_put(json);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["report_bytes"] = static_cast<double>(text.size());
}

void Read(benchmark::State& state, const std::string& (*report)()) {
  const std::string& text = report();
  // One report object serves all iterations, so each read after the first starts from an object
  // that was already filled.
  DVBattleReport battle;
  for (auto _ : state) {
    bool accepted = battle.read(text.data(), text.size());
    // A refusal is reported as an error with the reader's reason, so a rejected text cannot pass
    // for a fast read.
    if (!accepted) state.SkipWithError(battle.refusal().c_str());
    benchmark::DoNotOptimize(accepted);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  // Taken from the last read; it shows how many rounds fitted into the text.
  state.counters["rounds"] = static_cast<double>(battle.rounds().size());
}

// Both timed apart in the same iterations, so the ratio does not depend on two runs.
void ReadAgainstTokenize(benchmark::State& state, const std::string& (*report)()) {
  const std::string& text = report();
  using Clock = std::chrono::steady_clock;
  DVBattleReport battle;
  Clock::duration tokenizing{};
  Clock::duration reading{};
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    json_object* json = json_tokener_parse(text.c_str());
    Clock::time_point tokenized = Clock::now();
    // The release falls between the two timed spans, so it counts for neither the tokenizer nor
    // the reader.
    json_object_put(json);
    Clock::time_point put = Clock::now();
    if (!battle.read(text.data(), text.size())) state.SkipWithError(battle.refusal().c_str());
    Clock::time_point done = Clock::now();
    tokenizing += tokenized - start;
    reading += done - put;
  }
  double tokenize = std::chrono::duration<double>(tokenizing).count();
  double readAll = std::chrono::duration<double>(reading).count();
  // Reading for 30 ms against 20 ms of tokenizing gives 1.5. The zero check avoids a division by
  // zero when no time was measured.
  state.counters["ratio"] = tokenize > 0 ? readAll / tokenize : 0;
  // Total bytes over all iterations divided by the tokenizing seconds alone, in units of 1,000,000
  // bytes.
  state.counters["tokenize_MBps"] =
      tokenize > 0 ? static_cast<double>(text.size()) * static_cast<double>(state.iterations()) / tokenize / 1e6 : 0;
}

// The function is passed, not its text, so registering builds no report; the text is made when a
// benchmark first asks for it.
BENCHMARK_CAPTURE(Tokenize, largest, &largest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, largest, &largest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadAgainstTokenize, largest, &largest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Tokenize, typical, &typical)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, typical, &typical)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadAgainstTokenize, typical, &typical)->Unit(benchmark::kMillisecond);

}  // namespace
