// The officer (a general on horseback) that the city sprites, the world maps
// and the battle replay show: a cut-out puppet of 29 part sprites built from
// one Officer record. The officer's equipment picks the helmet, armour,
// weapon and horse pictures, the officer's kind the head and the gender, and
// "equip4animation.plist" gives the parts' pictures and anchors. A pose
// (DVOfficerPose.h) places every part around the figure's origin.
//
// Built for the battle replay the figure also carries two effect layers, the
// lower one (DVEffectSprite) behind every part and the upper one in front.
//
// Missing data never stops the build: an equipment without an entry is not
// worn, a part whose list or entry is missing is left out (one log line
// naming it), a part whose picture is missing is an empty sprite. The figure
// owns its children and its two retained poses; it keeps no reference to
// the record, only its looks: the kind and the equipment (xml id and level,
// in list order) it was built from, the officer table it read the kind in,
// and whether it was built for battle.
//
// Rendering thread only.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "host/engine/Sprite.h"
#include "officers/DVOfficerPose.h"

namespace dorva_model {
class Officer;
}
namespace engine {
class Dictionary;
class Object;
}  // namespace engine

class DVCCSpriteExtend;
class DVEffectSprite;

class DVOfficerSprite : public engine::Sprite {
 public:
  // Constructed and built with initWithOfficerModel (autoreleased).
  static DVOfficerSprite* create(const dorva_model::Officer& officer, bool battle);

  DVOfficerSprite();
  ~DVOfficerSprite() override;
  // Faces left (true) or right (false): every child is flipped and mirrored,
  // the effect layers' anchors mirrored, and the current pose laid out again.
  void setFlipX(bool flip) override;

  // Builds the figure; the battle flag adds the effect layers. False only
  // when the sprite's own initialisation fails. Shows the rest pose.
  bool initWithOfficerModel(const dorva_model::Officer& officer, bool battle);
  // Whether a figure built now from the record with the flag would be this
  // one: the same kind in the same officer table, the same equipment list,
  // for the same use.
  bool isBuiltFrom(const dorva_model::Officer& officer, bool battle) const;

  // A rider part from "equips/80/<name>_80<level suffix>.png", anchored by
  // the anchor text (authoring pixels at full size, y down) and added.
  void createComponent(OfficerPart slot, const std::string& name, const std::string& anchor, int level);
  // A horse part from the frame "<name><level suffix>.png" of the horse's
  // sheet, anchored at point (frame pixels, y down); "NUL" leaves it absent.
  void createHorseComponent(OfficerPart slot, const std::string& name, const engine::Point& point, int level);
  // The pivot of a horse part in its frame: ((2 - a.x - p.x) 0.8, (2 - a.y - p.y) 0.8)
  // of the anchor text a and the position text p (absent: (0, 0)).
  static engine::Point anchorPointWithContainer(const std::string& anchor, const std::string& position);
  // The picture files' level suffix: "" for levels 0 to 2, "_1" for 3 and 4, "_2" for 5 and 6...
  static std::string getLevelStr(int level);

  // Places one part by its pose entry; nothing for an absent part or a
  // malformed entry.
  void layoutSpriteWithDictoinary(DVCCSpriteExtend* part, engine::Object* entry);
  // Keeps a copy of the pose as the current one, then places every part.
  void layoutWithDictoinary(engine::Dictionary* pose);
  // The weapon shown again and the rest pose laid out.
  void restoreOriginalFrame();

  // --- Actions, for battle figures; each first stops the figure's own ---
  // Removes every action of the figure itself (its children's keep running).
  void stopActions();
  // The stand poses, repeated for ever: the idle state every action returns to.
  void runStandAction();
  // The order poses once, then stand.
  void runOrderAction();
  // The attack poses once, at 17 a second with their effect frames, then stand.
  void runAttackAction();
  // 220 design units forward in 2.0 s with the move poses, then stand.
  void runMoveAction();
  // Turns, moves 220 units the new way in 2.0 s, turns back, gives an order, stands.
  void runMoveBackAction();
  // The end callbacks of the actions.
  void orderEnded();
  void attackEnded();
  void moveEnded();
  void moveBackEnded();

  // --- Skills (DVOfficerSkills.cpp); each first stops the figure's own actions ---
  // Rows of the skill and reaction tables, defined beside the tables.
  struct SkillRow;
  struct ReactionRow;
  // Plays the skill whose id the text object holds; an unknown id does nothing.
  void runSkill(engine::Object* skillId);
  // Seconds the battle field allows a skill: its pose count over 12, plus 0.1
  // (-1: the attack's over 17); 0.5 for an id without a pose list.
  static float actionDuration(int skillId);
  // The skills the battle field also starts by name.
  void runYiJiAction();
  void runZhiJiZhiBiAttackAction();
  // The endless aura of 1022, the lower frame family when lower is set.
  void runXijinfengmangAction(bool lower);
  // The endless struck-by-moon effect on the target of 1020.
  void runBiyuejizhongAction();
  // The skills' end callbacks: weapon shown, flash number reset, stand, frames dropped.
  void biyuezhanEnded();
  void feidaoshanjiEnded();
  void xieciEnded();
  void huntianzhanEnded();
  void zhonggongEnded();
  void manxianEnded();
  void liuxingjianEnded();
  void baguazhenEnded();
  void lieyuzhanEnded();
  void yiJiEnded();
  void zhiJiZhiBiAttackEnded();
  void guHuoJunXinEnded();
  void caoMuJieBingEnded();
  void zhuShiZhiJianEnded();
  void huJiaChangGeEnded();
  void jianFengSuoXiangEnded();

  // --- Reactions (DVOfficerReactions.cpp); the text object is the damage text "%d,%1d" ---
  void runHurtAction(engine::Object* damage);
  void runDeadAction(engine::Object* damage);
  void runFanghudunAction(engine::Object* damage);
  void runYingqigongAction(engine::Object* damage);
  void runYiHuaJieMuAction(engine::Object* damage);
  void runZhiJiZhiBiBeAttackedAction();
  void hurtEnded();
  void deadEnded();
  void fanghudunEnded();
  void yingqigongEnded();
  void yiHuaJieMuEnded();
  void zhiJiZhiBiBeAttackedEnded();
  // Reports "-<damage>,<flag>" to the battle display and cuts the text at the comma;
  // a text without a comma before its last character is left as it is.
  static void changeDeltaHpDate(char* text);
  // A label that rises and fades, then leaves the figure.
  void showRisingLabel(const std::string& text, const engine::Size& box, const engine::Point& at,
                       const engine::Point& rise);

  // --- Effective attack and defence of a record (DVOfficerStats.cpp) ---
  static int realAttack(dorva_model::Officer officer);
  static int realDefence(dorva_model::Officer officer);

  // --- State ---
  // The part in that slot; null when the figure has none.
  DVCCSpriteExtend* part(OfficerPart slot) const { return m_parts[static_cast<int>(slot)]; }
  DVEffectSprite* lowerEffectLayer() const { return m_lowerEffectLayer; }
  engine::Sprite* upperEffectLayer() const { return m_upperEffectLayer; }
  const std::string& horseImagePrefix() const { return m_horseImagePrefix; }
  int horseLevel() const { return m_horseLevel; }
  bool isBattle() const { return m_battle; }
  engine::Dictionary* restPose() const { return m_restPose; }
  engine::Dictionary* currentPose() const { return m_currentPose; }
  // Written and read by the battle field only.
  bool isDead() const { return m_dead; }
  void setDead(bool dead) { m_dead = dead; }
  // The effect sprite of the skills 1020, 1127 and 1128; null when none is shown.
  engine::Sprite* skillEffectSprite() const { return m_skillEffectSprite; }

 private:
  struct Outfit;
  void runMove(float dx, void (DVOfficerSprite::*ended)());
  void createEffectLayers();
  void createParts(const Outfit& outfit, bool female, const std::string* headImage);
  void playSkill(const SkillRow& row);
  void skillEnded(int skillId);
  void playReaction(const ReactionRow& row, engine::Object* damage);
  void reactionEnded(const ReactionRow& row);
  void removeLabel(engine::Node* label);

  // The looks it was built from: the kind, the officer table (not owned,
  // compared only), and each equipment's xml id and level.
  int m_kind = 0;
  const engine::Dictionary* m_kindTable = nullptr;
  std::vector<std::pair<int, int>> m_equipment;
  std::array<DVCCSpriteExtend*, kOfficerPartCount> m_parts{};  // children of the figure
  DVEffectSprite* m_lowerEffectLayer = nullptr;                 // battle only; a child
  engine::Sprite* m_upperEffectLayer = nullptr;                 // battle only; a child
  std::string m_horseImagePrefix;
  int m_horseLevel = 0;
  bool m_battle = false;
  engine::Dictionary* m_restPose = nullptr;  // retained
  bool m_dead = false;
  engine::Dictionary* m_currentPose = nullptr;  // retained copy
  engine::Sprite* m_skillEffectSprite = nullptr;  // a child while shown
};
