/*
 * Stages a recorded battle: it places two officer figures and their soldier groups, then turns a
 * round's actions into timed animations. init fills m_figures and m_groups, which the play methods
 * reach through figure() and getSoldierByName, so it has to succeed before playRound is called.
 * Those methods pass a running start time along and return the seconds they take, which playRound
 * adds up. Group hits fill attackers lists that layoutSoldiers reads when it regroups. battleEnd
 * shows the outcome, and clearBattleField comes last.
 */
#include "battle/DVBattleFieldLayer.h"

#include <algorithm>
#include <cstdio>

#include "battle/DVBattleGlobals.h"
#include "battle/DVBattleInfoLayer.h"
#include "battle/DVSoldierSprite.h"
#include "citymap/DVRootLayer.h"
#include <android/log.h>
#include "host/engine/Engine.h"
#include "model/ModelGlobals.h"
#include "officers/DVOfficerSprite.h"
#include "platform/services/DVPlistFileCache.h"

namespace {

using Unit = DVBattleReport::Unit;

// A figure's scale by its star level 1, 2, 3 (anything else: the last entry).
constexpr float kStarScales[] = {0.792f, 0.864f, 0.936f, 0.72f};
// Same order as kStarScales, so starScale can index either table; the entries are 0.625 times as
// large, for example 0.792 * 0.625 = 0.495.
constexpr float kSmallStarScales[] = {0.495f, 0.54f, 0.585f, 0.45f};

// One row per group kind: the slot offset within a side, the field of the
// officer record that holds its head count, z, and the rows of d above the centre.
struct GroupRow {
  int slot;  // 0 archers, 1 footmen, 2 riders, 3 specials
  int z;
  // Negative rows stand below the centre: with mulResolution 1, d is 74, so riders (-1) stand at
  // cy - 94 and archers (1) at cy + 54.
  int dRows;  // the group stands at cy + dRows * d - 20m
  float scale;
};
// Created in this order, the attacker's first.
constexpr GroupRow kGroupRows[] = {
    {0, 0, 1, 1.1f},   // archers
    {2, 2, -1, 1.2f},  // riders
    {1, 0, 0, 1.1f},   // footmen
    {3, 2, -2, 1.2f},  // specials
};

// A slot other than 0, 1 or 2 reads the specials' count; kGroupRows passes 0 to 3.
int headCount(const dorva_model::Officer& officer, int slot) {
  switch (slot) {
    case 0: return officer.archernum();
    case 1: return officer.footmannum();
    case 2: return officer.ridernum();
    default: return officer.specialnum();
  }
}

// The specials' type depends on the side's country: country 1 gives the enumerator of value 3,
// country 2 that of value 4. The cast checks no range, so the enum's order matters here.
DVSoldierType groupType(int slot, int country) {
  switch (slot) {
    case 0: return kSoldierArcher;
    case 1: return kSoldierFootman;
    case 2: return kSoldierRider;
    default: return static_cast<DVSoldierType>(country + 2);
  }
}

// Level 2 reads index 1, which is 0.864 in the normal table; level 0 or 4 falls to the last entry,
// 0.72.
float starScale(int starLevel) {
  const float* scales = intVersion == kSmallAssetClass ? kSmallStarScales : kStarScales;
  return starLevel >= 1 && starLevel <= 3 ? scales[starLevel - 1] : scales[3];
}

// The aura's flag: realDefence / realAttack below 0.6, in floating point; an
// attack of 0 or less gives false.
bool lowerAura(const dorva_model::Officer& officer) {
  const int attack = DVOfficerSprite::realAttack(officer);
  if (attack <= 0) return false;
  // The cast comes before the division, so the ratio keeps its fraction: 50 / 100 gives 0.5 and
  // true, while 60 / 100 gives 0.6 and false because the comparison is strict.
  return static_cast<double>(DVOfficerSprite::realDefence(officer)) / attack < 0.6;
}

// A timer call carries one object, so the hit points and the side whose figure shows them travel
// in one string: 120 on the defender becomes "120,1".
engine::String* damageText(int deltaHp, int side) { return engine::String::createWithFormat("%d,%1d", deltaHp, side); }

// Accepts a method taking one engine::Object*; if a class overloads the name, this parameter type
// is what picks the right overload.
template <class T>
engine::ObjectSelector objectSelector(void (T::*method)(engine::Object*)) {
  return engine::selector(method);
}

}  // namespace

DVBattleFieldLayer::DVBattleFieldLayer(const DVBattleReport* report) : m_report(report) {}

// Gives back the field's own references. Entries can be null: a slot without soldiers, or the
// whole array when init stopped early.
DVBattleFieldLayer::~DVBattleFieldLayer() {
  for (DVSoldierSprite* group : m_groups)
    if (group) group->release();
  for (DVOfficerSprite* figure : m_figures)
    if (figure) figure->release();
}

bool DVBattleFieldLayer::init() {
  // The base class is initialised first, and a missing report ends init before anything reads
  // through m_report.
  if (!engine::Layer::init() || !m_report) return false;
  m_moveCounter = 0;
  // Has to run before the loop below, which positions the figures through m_figures without a null
  // check.
  placeFigures();
  m_attackerWon = m_report->isAttackerBattleWin();
  // Kept as it was: when the own account is neither side, the viewer "won"
  // exactly when the attacker lost.
  const bool ownAttack = m_report->side(0).user.id == userInfo.user().id();
  m_viewerWon = ownAttack ? m_attackerWon : !m_attackerWon;
  engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("battle/SoldierAnim.plist");
  placeGroups();
  const engine::Size win = engine::Director::sharedDirector()->getWinSize();
  const float m = mulResolution;
  const float cx = win.width / 2, cy = win.height / 2;
  for (int side = 0; side < 2; ++side) {
    DVOfficerSprite* figure = m_figures[static_cast<size_t>(side)];
    // The attacker stands left of the centre and the defender right, 250 design units away;
    // flipping the defender turns the two figures opposite ways.
    figure->setPosition(engine::Point(side == 0 ? cx - 250 * m : cx + 250 * m, cy - 20 * m));
    if (side == 1) figure->setFlipX(true);
    figure->runStandAction();
    addChild(figure, 1);
  }
  return true;
}

void DVBattleFieldLayer::placeFigures() {
  for (int side = 0; side < 2; ++side) {
    const dorva_model::Officer& record = m_report->side(side).officer;
    // The reference from new is the one m_figures keeps and the destructor releases; addChild in
    // init does not replace it.
    DVOfficerSprite* figure = new DVOfficerSprite();
    figure->initWithOfficerModel(record, true);
    figure->setScale(starScale(record.officerstar().starlevel()));
    // Kept as it was: an officer dead before the battle still stands and attacks.
    figure->setDead(record.isdead() != 0);
    m_figures[static_cast<size_t>(side)] = figure;
  }
  const dorva_model::Officer& attacker = m_report->side(0).officer;
  const dorva_model::Officer& defender = m_report->side(1).officer;
  // The effect of an officer with id 503 runs on the opposing figure, and its flag comes from that
  // opponent's own record. Both figures must exist by now, which is why this follows the loop.
  if (attacker.xmlid() == 503) m_figures[1]->runXijinfengmangAction(lowerAura(defender));
  if (defender.xmlid() == 503) m_figures[0]->runXijinfengmangAction(lowerAura(attacker));
}

void DVBattleFieldLayer::placeGroups() {
  const engine::Size win = engine::Director::sharedDirector()->getWinSize();
  const float m = mulResolution;
  const float cx = win.width / 2, cy = win.height / 2;
  // The row distance is cut to a whole number before it is multiplied: at mulResolution 1.5, 74 *
  // 1.5 gives 111, and at 0.7 the 51.8 becomes 51.
  const float d = static_cast<float>(static_cast<int>(74 * m));
  for (int side = 0; side < 2; ++side) {
    const DVBattleReport::Side& record = m_report->side(side);
    for (const GroupRow& row : kGroupRows) {
      const int count = headCount(record.officer, row.slot);
      // A kind without soldiers leaves its slot null, so code that walks m_groups has to test each
      // entry.
      if (count <= 0) continue;
      DVSoldierSprite* group = DVSoldierSprite::create(groupType(row.slot, record.user.country), count);
      if (!group) continue;
      // Keeps the group alive for m_groups independently of the child list; the destructor holds
      // the matching release.
      group->retain();
      // Attacker groups fill slots 0 to 3 and defender groups 4 to 7: the defender's riders, slot
      // 2, land at 1 * 4 + 2 = 6. battleEnd relies on this split to tell the losing side.
      m_groups[static_cast<size_t>(side * 4 + row.slot)] = group;
      addChild(group, row.z);
      if (side == 1) group->setFlipX(true);
      group->setPosition(engine::Point(side == 0 ? cx - 300 * m : cx + 300 * m, cy + row.dRows * d - 20 * m));
      group->setScale(row.scale);
    }
  }
}

DVSoldierSprite* DVBattleFieldLayer::getSoldierByName(Unit unit) const {
  // Units outside the group slots, such as officers, give null, and callers use that to pass over
  // targets that are not groups.
  if (unit < 0 || unit >= DVBattleReport::kGroupSlots) return nullptr;
  return m_groups[static_cast<size_t>(unit)];
}

void DVBattleFieldLayer::scheduleAction(engine::Object* target, engine::ObjectSelector selector, float delay,
                                        engine::Object* object) {
  // Delays can be negative because officer hits are timed back from the end of the attack; these
  // are raised to 0.
  engine::Scheduler::sharedScheduler()->scheduleSelector(selector, target, object, std::max(delay, 0.0f), false);
}

void DVBattleFieldLayer::runSkillAt(int side, float at, const char* skillText) {
  scheduleAction(figure(side), objectSelector(&DVOfficerSprite::runSkill), at, engine::String::create(skillText));
}

float DVBattleFieldLayer::skillDuration(int skill) {
  // The figure reads the pose list from its file each time; a replay asks
  // for the same few skills hundreds of times.
  auto found = m_skillDurations.find(skill);
  // The pose list is read on a miss only; later requests for the same skill return the stored
  // length.
  if (found == m_skillDurations.end()) found = m_skillDurations.emplace(skill, DVOfficerSprite::actionDuration(skill)).first;
  return found->second;
}

// --- Rounds ---

float DVBattleFieldLayer::playRound(const DVBattleReport::Round& round) {
  // Round number -8 is the closing one: it plays the officers' way back and looks at no chains.
  if (round.number == -8) return playOfficerBackAct(0);
  float r = 0;
  if (round.number == 0) {
    // Round 0 opens the battle. When an officer has a prelude, the walk forward starts after it,
    // and this path returns before the chains: a prelude of 3.0 gives 3.0 + 2.5 = 5.5.
    const float x = playOfficerXuShuAct(0);
    if (x > 0) {
      playOfficerForwardAct(x);
      return x + 2.5f;
    }
    playOfficerForwardAct(0);
    // Without a prelude the walk starts at once, and the round's attacks are laid out from 2.5
    // seconds on.
    r = 2.5f;
  }
  // Empties the attackers lists before the new actions fill them, so layoutSoldiers sees this
  // round's attackers alone.
  removeAllSoldiers();
  float m = 0;
  for (size_t i = 0; i < round.chains.size(); ++i) {
    for (const DVBattleReport::Action& action : round.chains[i]) {
      // An action adds time in one of these two calls, as the other returns 0 for its type.
      // Attacks follow one another, so their lengths add up in r; moves run side by side, so m
      // keeps the longest. Attacks of 1.2 and 1.0 with two moves of 2.5 give 2.2 + 2.5 = 4.7.
      r += playAttackAct(r, action);
      m = std::max(m, playSoldierMoveAct(r, action, static_cast<int>(i)));
      // Kept as it was: the counter never resets, so regrouping follows
      // every action while it stays at 4.
      if (m_moveCounter == 4) layoutSoldiers();
    }
  }
  return r + m;
}

void DVBattleFieldLayer::removeAllSoldiers(float) {
  for (DVSoldierSprite* group : m_groups) {
    if (!group) continue;
    group->clearAttackSoldiers();
    group->countBuffRepeate();
  }
}

float DVBattleFieldLayer::playSoldierMoveAct(float, const DVBattleReport::Action& action, int chain) {
  if (action.type != DVBattleReport::ActionType::Move) return 0;
  DVSoldierSprite* actor = getSoldierByName(action.actor);
  if (!actor) return 0;
  // Counts moves from the first chain, and just those whose group exists.
  if (chain == 0) ++m_moveCounter;
  actor->runMoveAction();
  return 2.5f;
}

float DVBattleFieldLayer::playAttackAct(float start, const DVBattleReport::Action& action) {
  if (action.type != DVBattleReport::ActionType::Attack) return 0;
  if (!DVBattleReport::isOfficer(action.actor)) return playSoldierAttackSoldierAct(start, action);
  // A local copy, because playOfficerAttackOfficerAct changes skill 0 to -1 and the hits below
  // must see the changed value.
  int skill = action.skill;
  const int side = action.actor == DVBattleReport::kAttackerOfficer ? 0 : 1;
  float r = playOfficerAttackOfficerAct(start, side, &skill);
  // Cleared for this attack, so a marker left by an earlier one cannot send its first hit back to
  // the attacker.
  m_reflectMarker = 0;
  const std::vector<DVBattleReport::Effect>& effects = action.effects;
  size_t i = 0;
  // Plays the officer targets at the head of the list and stops at the first group. For a list of
  // officer then archers, the officer is hit here; the second loop gets null for it, adds 0, and
  // hits the archers.
  for (; i < effects.size() && DVBattleReport::isOfficer(effects[i].target); ++i)
    r += playOfficerAttackByOfficerAct(start + r, side, skill, effects[i]);
  if (i < effects.size()) {
    // A group among the targets: the whole list is played as group hits.
    for (const DVBattleReport::Effect& effect : effects) r += playSoldierAttackByOfficerAct(start + r, effect);
    // A half-second pause after group hits, before whatever the round lays out next.
    r += 0.5f;
  }
  if (skill == 1240)
    for (const DVBattleReport::Buff& buff : action.buffs)
      if (DVSoldierSprite* group = getSoldierByName(buff.target)) group->setSkillPic(1240);
  return r;
}

float DVBattleFieldLayer::playSoldierAttackSoldierAct(float start, const DVBattleReport::Action& action) {
  DVSoldierSprite* actor = getSoldierByName(action.actor);
  if (!actor) return 0;
  actor->runAttackAction();
  float r = actor->attackDuration();
  for (const DVBattleReport::Effect& effect : action.effects) {
    DVSoldierSprite* target = getSoldierByName(effect.target);
    if (!target) continue;
    // Targets are hit one after another: the first when the attack length has passed, the next
    // after the previous target's hurt length as well.
    target->hurt(effect.deltaHp, start + r);
    r += target->hurtDuration();
    // Enters the actor in the target's list; this is what layoutSoldiers later uses to line the
    // two up.
    target->addAttackSoldier(actor);
  }
  for (const DVBattleReport::Buff& buff : action.buffs)
    if (buff.skill == 1235)
      if (DVSoldierSprite* group = getSoldierByName(buff.target)) group->setBuff(kBuffNiJingZhiYong, buff.repeatCount);
  return r;
}

float DVBattleFieldLayer::playOfficerAttackOfficerAct(float start, int side, int* skill) {
  // Skill 0 is replaced by -1 through the pointer, so the pose, its length and the caller's later
  // steps agree on one id.
  if (*skill == 0) *skill = -1;
  char text[16];
  std::snprintf(text, sizeof text, "%d", *skill);
  runSkillAt(side, start, text);
  const float r = skillDuration(*skill);
  DVOfficerSprite* other = figure(1 - side);
  // These two reactions run on the opposing figure at the call itself and add nothing to the
  // returned length.
  if (*skill == 1020) other->runBiyuejizhongAction();
  if (*skill == 1237) other->runZhiJiZhiBiBeAttackedAction();
  return r;
}

float DVBattleFieldLayer::playOfficerAttackByOfficerAct(float start, int side, int skill,
                                                       const DVBattleReport::Effect& effect) {
  const int other = 1 - side;
  // `start` is the end of the attack, and the hit lands this long before it. For an end at 4.0, a
  // usual hit comes at 2.4, and one of skill 1108 at 3.0. Skill 1127 adds f for the reaction 0
  // cases, giving 3.4.
  const float lead = skill == 1108 ? 1.0f : 1.6f;
  const float f = skill == 1127 ? 1.0f : 0.0f;
  const float at = start - lead;
  DVOfficerSprite* target = figure(other);
  engine::String* damage = damageText(effect.deltaHp, other);
  switch (effect.reaction) {
    case 0:
      if (effect.targetDies) {
        scheduleAction(target, objectSelector(&DVOfficerSprite::runDeadAction), at + f, damage);
        // Set while the round is laid out, not when the animation runs, so later layout steps
        // already treat the officer as dead.
        target->setDead(true);
        if (battleInfoLayer)
          scheduleAction(battleInfoLayer, objectSelector(&DVBattleInfoLayer::tiShengShiQi), at + 1.0f,
                         engine::String::create(side == 1 ? "1" : "0"));
      } else if (m_reflectMarker == 1023) {
        // Reaction 1023 on the previous effect turned this hit around: the attacker's own figure
        // is hurt and the text names its side. Clearing the marker limits this to one hit.
        m_reflectMarker = 0;
        scheduleAction(figure(side), objectSelector(&DVOfficerSprite::runHurtAction), at + f,
                       damageText(effect.deltaHp, side));
      } else {
        scheduleAction(target, objectSelector(&DVOfficerSprite::runHurtAction), at + f, damage);
      }
      break;
    case 1112:
      scheduleAction(target, objectSelector(&DVOfficerSprite::runYingqigongAction), at, damage);
      break;
    case 1023:
      // The next effect reads this marker, and the 1.1 returned below delays that effect until
      // this reaction has had its time.
      m_reflectMarker = 1023;
      scheduleAction(target, objectSelector(&DVOfficerSprite::runYiHuaJieMuAction), at, damage);
      break;
    default:
      scheduleAction(target, objectSelector(&DVOfficerSprite::runFanghudunAction), at, damage);
      break;
  }
  return m_reflectMarker == 1023 ? 1.1f : 0.0f;
}

float DVBattleFieldLayer::playSoldierAttackByOfficerAct(float start, const DVBattleReport::Effect& effect) {
  DVSoldierSprite* target = getSoldierByName(effect.target);
  if (!target) return 0;
  target->hurt(effect.deltaHp, start);
  target->addAttackSoldier(target);
  return target->hurtDuration();
}

// --- The opening and closing rounds ---

float DVBattleFieldLayer::playOfficerXuShuAct(float start) {
  const int a = m_report->side(0).officer.xmlid();
  const int b = m_report->side(1).officer.xmlid();
  float r = 0;
  for (int side = 0; side < 2; ++side) {
    // Officers with id 207 have a prelude: the figure acts at `start` and its opponent reacts a
    // second later. One such officer gives a length of 3.0 and two give 6.0; 0 tells playRound
    // there is none.
    if ((side == 0 ? a : b) != 207) continue;
    scheduleAction(this, objectSelector(&DVBattleFieldLayer::figureZhiJiZhiBiAttack), start, figure(side));
    scheduleAction(this, objectSelector(&DVBattleFieldLayer::figureZhiJiZhiBiBeAttacked), start + 1.0f,
                   figure(1 - side));
    r += 3.0f;
  }
  return r;
}

float DVBattleFieldLayer::playOfficerForwardAct(float start) {
  for (DVOfficerSprite* officer : m_figures)
    scheduleAction(this, objectSelector(&DVBattleFieldLayer::figureMoves), start, officer);
  return 2.5f;
}

float DVBattleFieldLayer::playOfficerBackAct(float start) {
  for (DVOfficerSprite* officer : m_figures)
    if (!officer->isDead()) scheduleAction(this, objectSelector(&DVBattleFieldLayer::figureMovesBack), start, officer);
  float r = 3.8f;
  if (m_report->side(0).officer.xmlid() == 107 && !m_figures[0]->isDead()) {
    scheduleAction(this, objectSelector(&DVBattleFieldLayer::figureYiJi), start + 3.8f, m_figures[0]);
    r = 5.3f;
  }
  // The defender's extra action waits for the attacker's. If both officers have id 107 and live,
  // the first starts at 3.8 and the second at 5.3, and the length is 6.8.
  if (m_report->side(1).officer.xmlid() == 107 && !m_figures[1]->isDead()) {
    scheduleAction(this, objectSelector(&DVBattleFieldLayer::figureYiJi), start + r, m_figures[1]);
    r += 1.5f;
  }
  return r;
}

// The figure's method takes no object, so the timer targets the field and passes the figure along.
// The cast is unchecked: these wrappers must be scheduled with officer figures and nothing else.
void DVBattleFieldLayer::figureMoves(engine::Object* officer) { static_cast<DVOfficerSprite*>(officer)->runMoveAction(); }
void DVBattleFieldLayer::figureMovesBack(engine::Object* officer) {
  static_cast<DVOfficerSprite*>(officer)->runMoveBackAction();
}
void DVBattleFieldLayer::figureYiJi(engine::Object* officer) { static_cast<DVOfficerSprite*>(officer)->runYiJiAction(); }
void DVBattleFieldLayer::figureZhiJiZhiBiAttack(engine::Object* officer) {
  static_cast<DVOfficerSprite*>(officer)->runZhiJiZhiBiAttackAction();
}
void DVBattleFieldLayer::figureZhiJiZhiBiBeAttacked(engine::Object* officer) {
  static_cast<DVOfficerSprite*>(officer)->runZhiJiZhiBiBeAttackedAction();
}

// --- Regrouping ---

void DVBattleFieldLayer::layoutSoldiers() {
  for (DVSoldierSprite* group : m_groups) {
    if (!group) continue;
    // One attacker is set level with its target and two are spread around it; with none, or more
    // than two, nothing moves. Horizontal positions stay as they are.
    const std::vector<DVSoldierSprite*>& attackers = group->getAttackSoldiers();
    const float y = group->getPosition().y;
    if (attackers.size() == 1) {
      // Stops running actions first, so that none goes on moving the group away from its new
      // place.
      attackers[0]->stopAllActions();
      attackers[0]->setPosition(engine::Point(attackers[0]->getPosition().x, y));
    } else if (attackers.size() == 2) {
      const float offsets[] = {-27.5f, 27.5f};
      for (size_t i = 0; i < 2; ++i) {
        DVSoldierSprite* attacker = attackers[i];
        attacker->stopAllActions();
        const float own = attacker->getPosition().y;
        // Two attackers are spread if they or the target stand strictly between 150 and 250. A
        // target at 200 puts them at 172.5 and 227.5.
        if ((own > 150 && own < 250) || (y > 150 && y < 250))
          attacker->setPosition(engine::Point(attacker->getPosition().x, y + offsets[i]));
      }
    }
  }
}

// --- The end ---

void DVBattleFieldLayer::battleEnd() {
  const bool attackerWon = m_attackerWon;
  DVOfficerSprite* winner = m_figures[attackerWon ? 0 : 1];
  DVOfficerSprite* loser = m_figures[attackerWon ? 1 : 0];
  if (!winner->isDead()) winner->runMoveAction();
  if (!loser->isDead()) {
    // A beaten defender loses its flip and a beaten attacker gains one, so the loser turns from
    // the enemy before it walks.
    loser->setFlipX(!attackerWon);
    loser->runMoveAction();
  }
  for (int slot = 0; slot < DVBattleReport::kGroupSlots; ++slot) {
    DVSoldierSprite* group = m_groups[static_cast<size_t>(slot)];
    if (!group) continue;
    if (group->isDead()) {
      // The living groups have z 0 or more, so -1 draws the fallen behind them.
      reorderChild(group, -1);
      continue;
    }
    const bool losing = attackerWon ? slot >= 4 : slot < 4;
    if (losing) {
      group->setFlipX(!attackerWon);
      const engine::Point at = group->getPosition();
      // Beaten groups also start 20 units further out: to the right for the defender, to the left
      // for the attacker.
      group->setPosition(engine::Point(at.x + (attackerWon ? 20 : -20), at.y));
    }
    group->runMoveAction();
  }
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
  frames->addSpriteFramesWithFile("battle/ResultAnim.plist");
  const char* format = m_viewerWon ? "ShengLi%04d.png" : "ShiBai%04d.png";
  char name[32];
  std::snprintf(name, sizeof name, format, 1);
  // Tests the first frame before a sprite is built from it. Without it the battle ends with no
  // result picture, and m_resultSprite keeps its value.
  if (!frames->hasSpriteFrame(name)) {
    __android_log_print(ANDROID_LOG_ERROR, "battlefield", "no result frame %s", name);
    return;
  }
  m_resultSprite = engine::Sprite::spriteWithSpriteFrameName(name);
  const engine::Size win = engine::Director::sharedDirector()->getWinSize();
  m_resultSprite->setPosition(engine::Point(win.width / 2, win.height / 2));
  // Figures and groups use z values up to 2, so 3 puts the result on top.
  addChild(m_resultSprite, 3);
  engine::Array* animation = engine::Array::create();
  for (int i = 1; i <= 6; ++i) {
    std::snprintf(name, sizeof name, format, i);
    if (engine::SpriteFrame* frame = frames->spriteFrameByName(name)) animation->addObject(frame);
  }
  // The count cannot be 0, since frame 1 was found above. Six frames take about 0.133 seconds
  // each, and if just four exist they take 0.2, so the length stays 0.8.
  const float delay = 0.8f / static_cast<float>(animation->count());
  m_resultSprite->runAction(
      engine::Animate::create(engine::Animation::animationWithFrames(animation, delay), false));
}

void DVBattleFieldLayer::clearBattleField() {
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
  if (intVersion != kSmallAssetClass) {
    frames->removeSpriteFramesFromFile("battle/effect/Effect_Hurt.plist");
    frames->removeSpriteFramesFromFile("battle/effect/Effect_Attack.plist");
  }
  frames->removeSpriteFramesFromFile("battle/ResultAnim.plist");
  DVPlistFileCache::sharedPlistFileCache()->removeArrayFromPlistFile("officeranim/attack.plist");
  setIsVisible(false);
  // Nothing of the battle goes on under the result screen.
  stopNode(this);
  for (DVSoldierSprite* group : m_groups)
    if (group) group->clearAttackSoldiers();
  // Comes after the sheets are dropped, so textures that nothing else holds can go as well.
  engine::TextureCache::sharedTextureCache()->removeUnusedTextures();
}

// Goes down through the children, because timers and actions belong to the single node they were
// started on; stopping the field alone would leave the figures and groups running.
void DVBattleFieldLayer::stopNode(engine::Node* node) {
  engine::Scheduler::sharedScheduler()->unscheduleAllSelectorsForTarget(node);
  node->stopAllActions();
  for (engine::Node* child : node->getChildren()) stopNode(child);
}
