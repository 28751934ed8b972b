// The battle replay's head-up display over the field: for each side the
// user's box (avatar, name), the officer's box (name, level, hit-point bar and
// text, star badge, enchantment icon, item icons), the friend bonus, the
// morale sign and the hero banner, and one skip button. It keeps both
// officers' current hit points, which the figures lower through setDeltaHp and
// updateHp as their hurt actions play, shows a tip (DVBattleInfoTip) while a
// finger rests on a star badge or an enchantment icon, and carries the flag
// that ends the replay once.
//
// It reads the checked report (DVBattleReport), which the battle scene owns
// and keeps for the display's lifetime. Touches come only from the battle
// scene's layer, which forwards them; the display registers none itself.
// A missing picture leaves its element out (logged under "battleinfo").
//
// Rendering thread only.
#pragma once

#include <string>

#include "host/engine/Geometry.h"
#include "host/engine/Layer.h"
#include "model/dorvamodel.pb.h"

namespace engine {
class Array;
class Dictionary;
class LabelTTF;
class Object;
class Sprite;
class Touch;
}  // namespace engine

class DVBattleInfoTip;
class DVBattleReport;

// An officer's effective hit points: hp x (1 + hpEnhanceRate) plus the bonus
// of its first equipment whose "Itemdata.plist" entry has "backSubType" "hp"
// (quartered when worn out); clamped to the int range, NaN gives 0.
int realHp(dorva_model::Officer officer);

class DVBattleInfoLayer : public engine::Layer {
 public:
  // Tags of the display's children.
  static constexpr int kMoraleTags[2] = {111, 112};
  static constexpr int kTipTag = 164;
  static constexpr int kEnchantmentTags[2] = {165, 166};
  static constexpr int kStarTags[2] = {167, 168};

  explicit DVBattleInfoLayer(const DVBattleReport* report);
  ~DVBattleInfoLayer() override;

  // Builds every element in order; false only when the layer's own init fails.
  bool init() override;

  // Hit points of the side (0 attacker, 1 defender) -= damage, not below 0;
  // a negative damage raises them without a cap. Saturates; another side is ignored.
  void setDeltaHp(int damage, int side);
  // Texts "%d/%d" and bar widths from the hit points (an empty bar for a maximum of 0).
  void updateHp();
  // Shows the morale sign of the side named by the text object ("0" or "1").
  void tiShengShiQi(engine::Object* side);

  bool getIsReplayEnded() const { return m_replayEnded; }
  void setIsReplayEnded(bool ended) { m_replayEnded = ended; }
  // The skip button: ends the replay once.
  void skip(engine::Object* button);

  // The long press, as forwarded by the battle scene's layer.
  bool ccTouchBegan(engine::Touch* touch) override;
  void ccTouchMoved(engine::Touch* touch) override;
  void ccTouchEnded(engine::Touch* touch) override;
  void ccTouchCancelled(engine::Touch* touch) override;
  // The first visible touchable whose enlarged box holds the point (world coordinates).
  virtual engine::Sprite* getSpriteOnPoint(const engine::Point& point);
  // One-shot, 0.5 s after a touch began on a touchable: opens the tip.
  void timerLongClick(float dt);
  // Hides the tip box if it exists (armed for 3.0 s when it opens).
  void closeTipBox(float dt = 0);
  // The touches are the battle scene's; nothing is registered here.
  void registerWithTouchDispatcher() override {}

  // --- State, for the battle scene and tests ---
  int hitPoints(int side) const { return m_hp[side == 0 ? 0 : 1]; }
  int maximumHitPoints(int side) const { return m_maxHp[side == 0 ? 0 : 1]; }
  engine::Sprite* barFill(int side) const { return m_barFills[side == 0 ? 0 : 1]; }
  engine::LabelTTF* hitPointText(int side) const { return m_hpTexts[side == 0 ? 0 : 1]; }
  engine::Sprite* moraleSign(int side) const { return m_moraleSigns[side == 0 ? 0 : 1]; }
  const engine::Rect& barRect() const { return m_barRect; }
  engine::Array* touchables() const { return m_touchables; }
  DVBattleInfoTip* tipBox() const { return m_tipBox; }
  const dorva_model::Officer& record(int side) const { return m_records[side == 0 ? 0 : 1]; }

  // The friend bonus text of a friend count, "%.2f/" with ':' for the point.
  static std::string friendBonusText(double friends);
  // The tip text of the touched sprite's tag, at most 511 bytes, cut at a character boundary.
  std::string tipText(int tag) const;

 private:
  void buildSide(int side, engine::Node* batch);
  void addTouchable(engine::Sprite* sprite);

  const DVBattleReport* m_report;                  // borrowed from the battle scene
  engine::Sprite* m_barFills[2] = {};              // children of the batch
  engine::LabelTTF* m_hpTexts[2] = {};             // children
  engine::Rect m_barRect;
  int m_hp[2] = {};
  int m_maxHp[2] = {};
  bool m_replayEnded = false;
  engine::Sprite* m_moraleSigns[2] = {};           // children of the batch
  engine::Array* m_touchables = nullptr;           // retained
  engine::Sprite* m_touchedSprite = nullptr;       // one of the touchables
  bool m_longPressDone = false;
  engine::Point m_tipPosition;
  engine::Point m_touchStart;
  DVBattleInfoTip* m_tipBox = nullptr;             // retained, and a child once made
  dorva_model::Officer m_records[2];
  engine::Dictionary* m_starSkillTexts = nullptr;  // the property-list cache's
};
