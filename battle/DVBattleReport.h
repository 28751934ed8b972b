// The battle report that the shell hands over for a replay, read once and
// checked whole before anything is shown. The field and the display read this
// result; nothing keeps a pointer into the report's JSON, which is released
// before read() returns.
//
// A report that the replay could not play (a unit name outside the list, a
// group that is absent from the field, an officer attack without effects ...)
// is refused with a fixed reason, logged as "battle report refused: <reason>"
// under "battlereport"; the report text itself is never logged.
//
// Thread: the rendering thread reads and uses a report; a report is not shared.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/dorvamodel.pb.h"

class DVBattleReport {
 public:
  // The ten units of the field: the eight soldier group slots in the field's
  // order, then the two officers. kNoUnit is a name outside the list.
  enum Unit : int8_t {
    kNoUnit = -1,
    kAttackerArchers = 0,
    kAttackerFootmen,
    kAttackerRiders,
    kAttackerSpecials,
    kDefenderArchers,
    kDefenderFootmen,
    kDefenderRiders,
    kDefenderSpecials,
    kAttackerOfficer,
    kDefenderOfficer,
  };
  static constexpr int kGroupSlots = 8;

  enum class ActionType { Attack, Move, Other };

  struct Effect {
    Unit target = kNoUnit;
    int32_t deltaHp = 0;
    int32_t reaction = 0;  // "targetUsedSkillXmlId"
    bool targetDies = false;
  };
  // A buff entry that the replay reads: 1235 after a soldier attack, every
  // entry after an officer's skill 1240. Always names a present group.
  struct Buff {
    Unit target = kNoUnit;
    int32_t skill = 0;
    int32_t repeatCount = 0;
  };
  // Effects and buffs are kept for attacks only (nothing else reads them).
  struct Action {
    ActionType type = ActionType::Other;
    Unit actor = kNoUnit;
    int32_t skill = 0;  // "skillXmlId"
    std::vector<Effect> effects;
    std::vector<Buff> buffs;
  };
  // An entry of "actionResultList" followed through "next", in order.
  using Chain = std::vector<Action>;
  struct Round {
    int32_t number = 0;  // 0 opening, -8 closing
    std::vector<Chain> chains;
  };
  struct User {
    int32_t id = 0;
    std::string name;
    std::string image;
    int32_t country = 0;
  };
  struct Side {
    dorva_model::Officer officer;  // "starLevel" outside 0 to 3 reads 0
    User user;
    double friendsCount = 0;  // as sent; the display reads negatives as 0
    bool heroFlag = false;
  };

  // Limits of what a report may hold.
  static constexpr size_t kMaxTextBytes = 16u * 1024u * 1024u;  // the network's reply cap
  static constexpr int kMaxDepth = 300;
  static constexpr size_t kMaxActionsPerRound = 256;
  static constexpr size_t kMaxEntriesPerAction = 32;

  // Reads the whole report from text (length bytes). On refusal it returns
  // false, logs the reason, keeps it in refusal() and holds no battle.
  bool read(const char* text, size_t length);
  const std::string& refusal() const { return m_refusal; }

  const std::string& battleType() const { return m_battleType; }
  // The background picture number, 1 to 3: (|"backGround"| mod 3) + 1.
  int backgroundPicture() const { return m_backgroundPicture; }
  bool isAttackerBattleWin() const { return m_attackerWon; }
  // Side 0 is the attacker, 1 the defender.
  const Side& side(int index) const { return m_sides[index == 0 ? 0 : 1]; }
  const std::vector<Round>& rounds() const { return m_rounds; }
  // Whether the slot's group exists: its head count is above 0.
  bool hasGroup(Unit slot) const;

  // The unit a name denotes, or kNoUnit. A name is an officer's when it is
  // longer than six characters and contains "officer": exactly "att_officer"
  // is the attacker's, any other the defender's.
  static Unit unitByName(const std::string& name);
  static bool isOfficer(Unit unit) { return unit == kAttackerOfficer || unit == kDefenderOfficer; }
  // The side of a unit: 0 for the attacker's groups and officer, else 1.
  static int sideOf(Unit unit);

 private:
  class Reader;

  void clear();

  std::string m_refusal;
  std::string m_battleType;
  int m_backgroundPicture = 1;
  bool m_attackerWon = false;
  Side m_sides[2];
  std::vector<Round> m_rounds;
};
