// One soldier group of the battle replay: a unit of one troop type with a
// head count, shown as one to nine small animated figures, a count label,
// floating damage and heal numbers, buff icons and a skill icon.
//
// The battle field creates the groups (type and count checked here again: a
// type outside 0 to 5 or a count below 1 makes no group), places and flips
// them and starts their animations at the times it schedules. The count
// changes only when a floating number's wait ends, so the count and the label
// follow the replay's timeline. Counts saturate at 0 and at the int range.
//
// The group has no picture of its own; it owns its figures, labels and icons
// as children. Rendering thread only.
#pragma once

#include <vector>

#include "battle/DVSoldierTypes.h"
#include "host/engine/Sprite.h"

namespace engine {
class Action;
class Animate;
class Array;
class LabelTTF;
class SpriteFrame;
}  // namespace engine

class DVSoldierSprite : public engine::Sprite {
 public:
  // Constructed and initialised; null when the type or the count is refused.
  static DVSoldierSprite* create(DVSoldierType type, int count);

  DVSoldierSprite(DVSoldierType type, int count);
  ~DVSoldierSprite() override;
  // Builds the group (figures, count label); false for an invalid type or count.
  bool init() override;
  // Mirrors the group: the label anew on the other side, every figure flipped and mirrored.
  void setFlipX(bool flip) override;

  // The group walks 135 design units forward in 2.0 s (nothing when dead).
  void runMoveAction();
  // The figures play their attack frames once.
  void runAttackAction();
  float attackDuration() const;
  float hurtDuration() const;
  float deadDuration() const;
  // After the delay the number floats up and the count changes; the hurt or
  // the death animation starts after the delay cut to whole seconds. A
  // negative deltaHp heals.
  void hurt(int deltaHp, float delay);
  // A buff icon (type 2 only) for repeatCount rounds.
  void setBuff(DVSoldierBuffType type, int repeatCount);
  // One round off every buff; the spent ones (0 rounds or fewer left) go.
  void countBuffRepeate();
  // The icon of skill 1240, once per call, while the group lives.
  void setSkillPic(int skillId);
  bool isDead() const { return m_soldierCount == 0; }
  // The groups that attacked this one in the current round (the field fills
  // and empties it). Held without a reference: a group in its own list, or
  // two groups in each other's, must not keep each other alive.
  const std::vector<DVSoldierSprite*>& getAttackSoldiers() const { return m_attackers; }
  void addAttackSoldier(DVSoldierSprite* attacker) { m_attackers.push_back(attacker); }
  void clearAttackSoldiers() { m_attackers.clear(); }

  // The figures for a count: 1 below 100 ... 9 from 100000 on.
  static int getSpriteNum(int count);
  // The type's frame name of a frame number.
  std::string getFrameName(int number) const;

  // --- State, read by the field and the tests ---
  int getSoldierCount() const { return m_soldierCount; }
  DVSoldierType getSoldierType() const { return m_soldierType; }
  engine::Array* getFigures() const { return m_figures; }
  engine::LabelTTF* getCountLabel() const { return m_countLabel; }
  engine::SpriteFrame* getStandFrame() const { return m_standFrame; }
  unsigned buffCount() const { return static_cast<unsigned>(m_buffs.size()); }
  engine::Sprite* buffIcon(unsigned i) const { return m_buffs[i].icon; }
  int buffRepeatCount(unsigned i) const { return m_buffs[i].repeatCount; }

 private:
  struct Buff {
    int repeatCount;
    engine::Sprite* icon;  // a child of the group
    DVSoldierBuffType type;
  };

  // The callback of a floating number's wait: applies the count change carried as data.
  void updateSoldier(engine::Node* sender, void* change);
  void applyCountChange(int change);
  void createFigures();
  engine::LabelTTF* createCountLabel(const std::string& text) const;
  void placeCountLabel(int figures);
  void layoutBuffs();
  void moveEnded();
  void runHurtAction(int delay);
  void runDeadAction(int delay);
  void removeNumber(engine::Node* number);
  // The animation's frames found in the cache over (frame count) / rate seconds.
  engine::Animate* animationOf(SoldierAnimation animation, float rate) const;
  const std::vector<engine::SpriteFrame*>& framesOf(SoldierAnimation animation) const;
  void runOnFigures(engine::Action* action);

  int m_soldierCount;
  std::vector<Buff> m_buffs;
  DVSoldierType m_soldierType;
  engine::Array* m_figures = nullptr;          // retained
  engine::SpriteFrame* m_standFrame = nullptr;  // retained
  engine::LabelTTF* m_countLabel = nullptr;     // a child
  std::vector<DVSoldierSprite*> m_attackers;     // not retained
};
