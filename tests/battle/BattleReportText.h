// Battle report texts for the tests: a small valid battle whose parts a test
// replaces, and the pieces (actions, effects, chains) written as JSON text.
#pragma once

#include <string>
#include <vector>

namespace battle_test {

// An effect on a unit: {"targetName": ..., "deltaHp": ..., ...}.
std::string effect(const std::string& target, int deltaHp = 10, int reaction = 0, bool dies = false);
// An action; effects and buffs are JSON arrays (empty text leaves the key out).
std::string action(const std::string& type, const std::string& actor, int skill = 0,
                   const std::string& effects = "", const std::string& buffs = "");
// The actions linked through "next", the first one outermost.
std::string chain(const std::vector<std::string>& actions);
// [a, b, ...]
std::string list(const std::vector<std::string>& items);
// A round object with the given "actionResultList" array text ("" leaves it out).
std::string round(int number, const std::string& actions);

// The parts of a report; the defaults are a valid battle in which every
// group of both sides has 10 soldiers and both players are of country 1.
struct Report {
  std::string battleType = "\"CITY\"";
  std::string backGround = "1";
  std::string rounds = "[]";
  std::string attackOfficer = officer(207, 10);
  std::string defenceOfficer = officer(503, 10);
  std::string attackUser = user(1001, "\"alice\"", 1);
  std::string defenceUser = user(2002, "\"bob\"", 2);
  std::string extra;  // more keys of the battle object, each ending with ","

  static std::string officer(int xmlId, int eachGroup, int starLevel = 2);
  static std::string user(int id, const std::string& name, int country);
  std::string text() const;
};

}  // namespace battle_test
