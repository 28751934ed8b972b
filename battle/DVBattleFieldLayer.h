// The battlefield of the replay: the two officer figures and up to eight
// soldier groups, placed from the checked report (DVBattleReport), and each
// round of the report laid out at once on one-shot timers. playRound gives
// the round's length, which the battle scene arms its next round with.
//
// The field keeps no pointer into JSON: it reads the report's records, whose
// units come resolved by name. It keeps one reference to each figure and
// each group. clearBattleField, at the end of the replay, drops the battle's
// sheets, hides the field and stops every pending timer and action of the
// field and its sprites, so nothing lands on the hidden field afterwards.
//
// Rendering thread only: all timing is done with engine timers.
#pragma once

#include <array>
#include <map>

#include "battle/DVBattleReport.h"
#include "host/engine/Layer.h"
#include "host/engine/Selector.h"

namespace engine {
class Sprite;
}

class DVOfficerSprite;
class DVSoldierSprite;

class DVBattleFieldLayer : public engine::Layer {
 public:
  // The report stays the battle scene's and must outlive the field.
  explicit DVBattleFieldLayer(const DVBattleReport* report);
  ~DVBattleFieldLayer() override;
  // Places the figures and the groups.
  bool init() override;

  // Lays the round out from now on; gives its length in seconds.
  float playRound(const DVBattleReport::Round& round);
  // Winners walk on, losers turn away, then victory or defeat.
  void battleEnd();
  // Drops the battle's sheets and hides the field; pending timers and actions stop.
  void clearBattleField();

  // The group of a slot or of its name; null for an officer or an empty slot.
  DVSoldierSprite* getSoldierByName(DVBattleReport::Unit unit) const;

  // The parts of a round, each laid out from `start` seconds; each gives its length.
  float playAttackAct(float start, const DVBattleReport::Action& action);
  float playSoldierMoveAct(float start, const DVBattleReport::Action& action, int chain);
  float playSoldierAttackSoldierAct(float start, const DVBattleReport::Action& action);
  float playOfficerAttackOfficerAct(float start, int side, int* skill);
  float playOfficerAttackByOfficerAct(float start, int side, int skill, const DVBattleReport::Effect& effect);
  float playSoldierAttackByOfficerAct(float start, const DVBattleReport::Effect& effect);
  float playOfficerXuShuAct(float start);
  float playOfficerForwardAct(float start);
  float playOfficerBackAct(float start);
  // Each group's attackers list emptied and its buffs counted down one round.
  void removeAllSoldiers(float dt = 0);
  // Moves the groups that attacked a group next to it (while the move counter is 4).
  void layoutSoldiers();
  // Calls the selector of the target with the object after the delay (next
  // frame for 0 or less); the object is retained until the call.
  void scheduleAction(engine::Object* target, engine::ObjectSelector selector, float delay, engine::Object* object);

  // Timer calls carrying the figure that acts.
  void figureMoves(engine::Object* officer);
  void figureMovesBack(engine::Object* officer);
  void figureYiJi(engine::Object* officer);
  void figureZhiJiZhiBiAttack(engine::Object* officer);
  void figureZhiJiZhiBiBeAttacked(engine::Object* officer);

  // --- State, read by the scene and the tests ---
  DVOfficerSprite* figure(int side) const { return m_figures[side == 0 ? 0 : 1]; }
  DVSoldierSprite* group(int slot) const { return m_groups[static_cast<size_t>(slot)]; }
  bool attackerWon() const { return m_attackerWon; }
  bool viewerWon() const { return m_viewerWon; }
  int moveCounter() const { return m_moveCounter; }
  int reflectMarker() const { return m_reflectMarker; }
  engine::Sprite* resultSprite() const { return m_resultSprite; }

 private:
  void placeFigures();
  void placeGroups();
  void runSkillAt(int side, float at, const char* skillText);
  // A skill's attack length, read from its pose list once per replay.
  float skillDuration(int skill);
  // The whole subtree's timers and actions stopped.
  static void stopNode(engine::Node* node);

  const DVBattleReport* m_report;
  std::array<DVSoldierSprite*, DVBattleReport::kGroupSlots> m_groups{};  // retained
  std::array<DVOfficerSprite*, 2> m_figures{};                          // retained
  int m_reflectMarker = 0;
  bool m_attackerWon = false;
  bool m_viewerWon = false;
  int m_moveCounter = 0;
  engine::Sprite* m_resultSprite = nullptr;  // a child once the battle ended
  std::map<int, float> m_skillDurations;
};
