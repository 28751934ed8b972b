// The figure's skills in battle: one table of the skills, read by runSkill,
// playSkill and skillEnded; the durations the battle field allows; the effect
// sprites of 1020, 1127 and 1128, the aura of 1022 and the struck-by-moon
// effect.
//
// Large screens load a skill's effect sheet and show its effect frames; small
// screens load none and show the skill's name as a rising label instead.
#include <android/log.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "citymap/DVRootLayer.h"
#include "host/engine/Animate.h"
#include "host/engine/Animation.h"
#include "host/engine/Array.h"
#include "host/engine/CallFunc.h"
#include "host/engine/FileUtils.h"
#include "host/engine/RepeatForever.h"
#include "host/engine/Sequence.h"
#include "host/engine/SpriteFrameCache.h"
#include "host/engine/String.h"
#include "officers/DVCCSpriteExtend.h"
#include "officers/DVEffectSprite.h"
#include "officers/DVOfficerPose.h"
#include "officers/DVOfficerSprite.h"
#include "officers/OfficerAnimate.h"
#include "platform/services/DVPlistFileCache.h"

using engine::Point;

namespace {

const char* const kTag = "officersprite";
constexpr float kPosesPerSecond = 12;
constexpr float kAttackPosesPerSecond = 17;
// Arrives as the text "-1" in runSkill and as a number in actionDuration; it has no row in the
// tables below.
constexpr int kPlainAttack = -1;
constexpr int kEffectSpriteZ = 10001;
constexpr int kEffectSpriteTag = 150;

// An effect sprite: its first frame, its frame numbers and family, how it plays.
struct EffectRow {
  int skill;
  const char* firstFrame;
  const char* family;  // "TeXiaoShang" or "TeXiaoXia"
  int from, to;
  float seconds;    // one cycle
  bool forever;
  bool restore;     // back to its first frame at the end of a cycle
  float scale;
  bool raised;      // at (0, 80 m) instead of the origin
};
// Every kSkills row with effectSprite set needs a row here, because the callers of effectRow
// dereference its result unchecked. The seconds follow from the frames at 12 a second: 1035 to
// 1055 is 21 frames, so 1.75.
const EffectRow kEffectSprites[] = {
    {1020, "TeXiaoShang1022.png", "TeXiaoShang", 1035, 1055, 1.75f, false, true, 4.0f, false},
    {1127, "TeXiaoShang1066.png", "TeXiaoShang", 1066, 1095, 2.5f, false, true, 4.0f, false},
    {1128, "TeXiaoShang1104.png", "TeXiaoShang", 1104, 1109, 0.5f, false, true, 4.0f, false},
};
// The two aura rows differ in the frame family alone; runXijinfengmangAction picks one. Both loop
// until their sprite is removed.
const EffectRow kAuraUpper{1022, "TeXiaoShang1096.png", "TeXiaoShang", 1096, 1103, 0.6666667f, true, false, 1, true};
const EffectRow kAuraLower{1022, "TeXiaoXia1096.png", "TeXiaoXia", 1096, 1103, 0.6666667f, true, false, 1, true};
const EffectRow kStruckByMoon{1020, "TeXiaoShang1022.png", "TeXiaoShang", 1022, 1034, 1.0f, true, true, 1, true};

const char* const kAuraSheet = "battle/effect/xijinfengmang.plist";
const char* const kStruckByMoonSheet = "battle/effect/biyuejizhong.plist";
const char* const kAttackPoses = "officeranim/attack.plist";

// The effect sprite of a row, added to the figure; null (logged) when the first frame is missing.
engine::Sprite* addEffectSprite(DVOfficerSprite* figure, const EffectRow& row) {
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
  // Checked before the sprite is made, so the sheet must already be loaded when this is called.
  if (!frames->hasSpriteFrame(row.firstFrame)) {
    __android_log_print(ANDROID_LOG_WARN, kTag, "no frame %s: skill %d shows no effect", row.firstFrame, row.skill);
    return nullptr;
  }
  engine::Sprite* sprite = engine::Sprite::spriteWithSpriteFrameName(row.firstFrame);
  engine::Animation* animation = engine::Animation::animation();
  char name[48];
  for (int number = row.from; number <= row.to; ++number) {
    std::snprintf(name, sizeof name, "%s%d.png", row.family, number);
    // A number without a frame is skipped; the cycle is still asked to last row.seconds, with
    // fewer frames in it.
    if (engine::SpriteFrame* frame = frames->spriteFrameByName(name)) animation->addFrame(frame);
  }
  engine::Animate* play = engine::Animate::create(row.seconds, animation, row.restore);
  // The cast gives both branches one type: RepeatForever and Animate pointers do not convert to
  // each other.
  sprite->runAction(row.forever ? static_cast<engine::Action*>(engine::RepeatForever::create(play)) : play);
  sprite->setScale(row.scale);
  sprite->setPosition(row.raised ? Point(0, 80 * mulResolution) : Point(0, 0));
  figure->addChild(sprite, kEffectSpriteZ, kEffectSpriteTag);
  return sprite;
}

// Null for a skill without an effect sprite of its own; the callers ask only for rows that have
// one.
const EffectRow* effectRow(int skill) {
  for (const EffectRow& row : kEffectSprites) {
    if (row.skill == skill) return &row;
  }
  return nullptr;
}

// Reads through FileUtils, not through DVPlistFileCache as the plain attack's list in
// actionDuration does. A null result is fine for poseCount, which counts it as 0.
engine::Array* readPoses(const std::string& file) {
  return engine::FileUtils::arrayWithContentsOfFile(engine::FileUtils::fullPathFromRelativePath(file));
}

}  // namespace

// One skill: its id, name label, effect sheet and pose list (under
// "battle/effect/" and "officeranim/"), first effect frame, what it changes
// and its end callback. Rows without a pose list are not played from here.
struct DVOfficerSprite::SkillRow {
  int id;
  const char* name;
  const char* sheet;
  // Null for 1022 and 1128, which runSkill handles before it comes to playSkill.
  const char* poses;
  int firstFrame;
  bool hidesWeapon;
  bool resetsFlash;
  // Also decides the clean-up in skillEnded: with it the sprite is removed and the sheet stays
  // loaded, without it the sheet is unloaded.
  bool effectSprite;
  // Must be set wherever poses is, since playSkill builds its callback from it, and must pass this
  // row's id to skillEnded.
  void (DVOfficerSprite::*ended)();
};

namespace {
using Row = DVOfficerSprite::SkillRow;
}  // namespace

// A new skill with poses needs a row here, an end method with the same id, and a row in
// kDurations, or actionDuration answers with its 0.5 s default.
static const DVOfficerSprite::SkillRow kSkills[] = {
    {1020, "闭月斩", "biyuezhan.plist", "biyuezhan.plist", 1035, true, false, true, &DVOfficerSprite::biyuezhanEnded},
    {1021, "飞刀扇击", "feidaoshanji.plist", "feidaoshanji.plist", 1056, false, false, false,
     &DVOfficerSprite::feidaoshanjiEnded},
    {1022, "洗尽锋芒", "xijinfengmang.plist", nullptr, 0, false, false, false, nullptr},
    {1107, "斜刺", "Effect_Xieci.plist", "xieci.plist", 136, false, false, false, &DVOfficerSprite::xieciEnded},
    {1108, "浑天斩", "Effect_Huntianzhan.plist", "huntianzhan.plist", 157, false, true, false,
     &DVOfficerSprite::huntianzhanEnded},
    {1109, "重弓", "Effect_Zhonggong.plist", "zhonggong.plist", 190, true, true, false,
     &DVOfficerSprite::zhonggongEnded},
    {1110, "满弦", "Effect_Manxian.plist", "manxian.plist", 214, true, false, false, &DVOfficerSprite::manxianEnded},
    {1111, "流星剑", "Effect_Liuxingjian.plist", "liuxingjian.plist", 238, true, false, false,
     &DVOfficerSprite::liuxingjianEnded},
    {1126, "八卦奇阵", "baguazhen.plist", "baguazhen.plist", 1001, false, false, false,
     &DVOfficerSprite::baguazhenEnded},
    {1127, "裂玉斩", "lieyuzhan.plist", "lieyuzhan.plist", 1066, false, false, true, &DVOfficerSprite::lieyuzhanEnded},
    {1128, "迅捷连击", "xunjielianji.plist", nullptr, 0, false, false, true, nullptr},
    {1236, "遗计", "Effect_YiJi.plist", "yiji.plist", 1152, false, false, false, &DVOfficerSprite::yiJiEnded},
    {1237, "知己知彼", "Effect_ZhiJiZhiBiAttack.plist", "zhijizhibiattack.plist", 1175, false, false, false,
     &DVOfficerSprite::zhiJiZhiBiAttackEnded},
    {1238, "蛊惑军心", "Effect_GuHuoJunXin.plist", "guhuojunxin.plist", 1109, false, false, false,
     &DVOfficerSprite::guHuoJunXinEnded},
    {1239, "草木皆兵", "Effect_CaoMuJieBing.plist", "caomujiebing.plist", 1091, false, false, false,
     &DVOfficerSprite::caoMuJieBingEnded},
    {1240, "柱石之堅", "Effect_ZhuShiZhiJian.plist", "zhushizhijian.plist", 1, false, false, false,
     &DVOfficerSprite::zhuShiZhiJianEnded},
    {1241, "胡笳長歌", "Effect_HuJiaChangGe.plist", "hujiachangge.plist", 1, false, false, false,
     &DVOfficerSprite::huJiaChangGeEnded},
    {1242, "劍鋒所向", "Effect_JianFengSuoXiang.plist", "jianfengsuoxiang.plist", 1, false, false, false,
     &DVOfficerSprite::jianFengSuoXiangEnded},
};

// The durations of the ids whose pose list is only timed (1023 has no animation;
// 1022 and 1128 play none of theirs).
struct DurationRow {
  int id;
  const char* poses;
};
// Kept apart from kSkills because it answers for more: 1023 has no row there, and 1022 and 1128
// have no pose list there, yet all three are timed here.
static const DurationRow kDurations[] = {
    {1020, "biyuezhan.plist"},       {1021, "feidaoshanji.plist"},   {1022, "xijinfengmang.plist"},
    {1023, "yihuajiemu.plist"},      {1107, "xieci.plist"},          {1108, "huntianzhan.plist"},
    {1109, "zhonggong.plist"},       {1110, "manxian.plist"},        {1111, "liuxingjian.plist"},
    {1126, "baguazhen.plist"},       {1127, "lieyuzhan.plist"},      {1128, "xunjielianji.plist"},
    {1236, "yiji.plist"},            {1237, "zhijizhibiattack.plist"}, {1238, "guhuojunxin.plist"},
    {1239, "caomujiebing.plist"},    {1240, "zhushizhijian.plist"},  {1241, "hujiachangge.plist"},
    {1242, "jianfengsuoxiang.plist"},
};

namespace {

// Null for an unknown id. runSkill checks for that; skillEnded, runYiJiAction and the others that
// pass a fixed id do not, so their ids must stay in kSkills.
const Row* skillRow(int id) {
  for (const Row& row : kSkills) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

// Builds the path for loading and for unloading alike, so that skillEnded names the same sheet
// that playSkill added.
std::string effectSheet(const Row& row) { return std::string("battle/effect/") + row.sheet; }

}  // namespace

// Takes the id as decimal text and ignores an object that is no String. Text without a number
// reads as 0, which has no row, so nothing happens and the running action goes on.
void DVOfficerSprite::runSkill(engine::Object* skillId) {
  const auto* text = dynamic_cast<const engine::String*>(skillId);
  if (!text) return;
  long id = std::strtol(text->getCString(), nullptr, 10);
  if (id == kPlainAttack) {
    runAttackAction();
    return;
  }
  // The range is checked before narrowing, as long may have 64 bits: 4294968316 would otherwise
  // shrink to 1020 and start that skill.
  const Row* row = id >= INT_MIN && id <= INT_MAX ? skillRow(static_cast<int>(id)) : nullptr;
  if (!row) return;
  // Has to come before the test for a missing pose list, which 1022 would also meet.
  if (row->id == 1022) {
    // Through the skill the aura takes the upper frame family.
    runXijinfengmangAction(false);
    return;
  }
  if (!row->poses) {
    // 1128: the effect sprite only, the figure keeping its pose.
    stopActions();
    if (!isHighScreen) {
      showRisingLabel(row->name, engine::Size(150, 30), Point(-50, 10), Point(0, 80));
      return;
    }
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(effectSheet(*row));
    // Null when the first frame is missing; skillEnded allows for that.
    m_skillEffectSprite = addEffectSprite(this, *effectRow(row->id));
    return;
  }
  playSkill(*row);
}

void DVOfficerSprite::runYiJiAction() { playSkill(*skillRow(1236)); }
void DVOfficerSprite::runZhiJiZhiBiAttackAction() { playSkill(*skillRow(1237)); }

// A skill with a pose list: the sheet or the name, the effect sprite, the poses, the end callback.
void DVOfficerSprite::playSkill(const SkillRow& row) {
  stopActions();
  if (isHighScreen) {
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(effectSheet(row));
  } else {
    showRisingLabel(row.name, engine::Size(150, 30), Point(-50, 10), Point(0, 80));
  }
  // Comes after the sheet is loaded, because addEffectSprite looks its frames up in the shared
  // cache.
  if (isHighScreen && row.effectSprite) m_skillEffectSprite = addEffectSprite(this, *effectRow(row.id));
  engine::Array* poses = readPoses(std::string("officeranim/") + row.poses);
  unsigned count = poseCount(poses);
  // Hidden until skillEnded shows it again; a figure whose weapon was left out has no part here.
  if (row.hidesWeapon && part(OfficerPart::Weapon)) part(OfficerPart::Weapon)->setIsVisible(false);
  engine::CallFunc* ended = engine::CallFunc::create(this, engine::selector(row.ended));
  if (count == 0) {
    // No poses: the end comes next frame, so the figure stands again.
    __android_log_print(ANDROID_LOG_WARN, kTag, "no poses in officeranim/%s: skill %d ends at once", row.poses, row.id);
    // Even without poses the end goes through the callback, so that the weapon, the flash number
    // and the sheet are put back as after a full run.
    runAction(ended);
    return;
  }
  // At 12 poses a second, a list of 18 plays for 1.5 s.
  OfficerAnimate* animate =
      OfficerAnimate::create(static_cast<float>(count) / kPosesPerSecond, row.firstFrame, true, poses, true);
  runAction(engine::Sequence::createWithTwoActions(animate, ended));
}

// Undoes what playSkill set up, reading the same row, and returns the figure to its stand. The id
// must be one of kSkills.
void DVOfficerSprite::skillEnded(int skillId) {
  const Row& row = *skillRow(skillId);
  if (row.hidesWeapon && part(OfficerPart::Weapon)) part(OfficerPart::Weapon)->setIsVisible(true);
  if (row.resetsFlash && lowerEffectLayer()) lowerEffectLayer()->setFlashNumber(0);
  runStandAction();
  // Small screens loaded no sheet and made no effect sprite, so there is nothing more to undo.
  if (!isHighScreen) return;
  if (row.effectSprite) {
    // The effect sprite goes; its frames stay cached.
    if (m_skillEffectSprite) m_skillEffectSprite->removeFromParentAndCleanup(true);
    // Cleared because the removed sprite may be gone; a later skillEnded would otherwise use a
    // dead pointer.
    m_skillEffectSprite = nullptr;
  } else {
    engine::SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile(effectSheet(row));
  }
}

// The end methods exist one per skill because the callback carries no argument: each supplies the
// id that tells skillEnded which row to undo.
void DVOfficerSprite::biyuezhanEnded() { skillEnded(1020); }
void DVOfficerSprite::feidaoshanjiEnded() { skillEnded(1021); }
void DVOfficerSprite::xieciEnded() { skillEnded(1107); }
void DVOfficerSprite::huntianzhanEnded() { skillEnded(1108); }
void DVOfficerSprite::zhonggongEnded() { skillEnded(1109); }
void DVOfficerSprite::manxianEnded() { skillEnded(1110); }
void DVOfficerSprite::liuxingjianEnded() { skillEnded(1111); }
void DVOfficerSprite::baguazhenEnded() { skillEnded(1126); }
void DVOfficerSprite::lieyuzhanEnded() { skillEnded(1127); }
void DVOfficerSprite::yiJiEnded() { skillEnded(1236); }
void DVOfficerSprite::zhiJiZhiBiAttackEnded() { skillEnded(1237); }
void DVOfficerSprite::guHuoJunXinEnded() { skillEnded(1238); }
void DVOfficerSprite::caoMuJieBingEnded() { skillEnded(1239); }
void DVOfficerSprite::zhuShiZhiJianEnded() { skillEnded(1240); }
void DVOfficerSprite::huJiaChangGeEnded() { skillEnded(1241); }
void DVOfficerSprite::jianFengSuoXiangEnded() { skillEnded(1242); }

// Starts the aura without touching the pose. Its sprite is not kept in m_skillEffectSprite, so
// skillEnded leaves it alone.
void DVOfficerSprite::runXijinfengmangAction(bool lower) {
  stopActions();
  if (!isHighScreen) {
    showRisingLabel(skillRow(1022)->name, engine::Size(150, 30), Point(-50, 10), Point(0, 80));
    return;
  }
  engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(kAuraSheet);
  addEffectSprite(this, lower ? kAuraLower : kAuraUpper);
}

// The effect on the figure that was hit, not on the one using 1020. It is no skill with a row in
// kSkills, so the label's text stands here.
void DVOfficerSprite::runBiyuejizhongAction() {
  stopActions();
  if (!isHighScreen) {
    showRisingLabel("闭月击中", engine::Size(150, 30), Point(-50, 10), Point(0, 80));
    return;
  }
  engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(kStruckByMoonSheet);
  addEffectSprite(this, kStruckByMoon);
}

// The time to allow for a skill: its poses at their rate plus 0.1 s. A plain attack of 34 poses
// gives 34 / 17 + 0.1 = 2.1 s; a skill of 18 gives 18 / 12 + 0.1 = 1.6 s, a little longer than
// playSkill's 1.5 s. An empty or missing list leaves the 0.1 s.
float DVOfficerSprite::actionDuration(int skillId) {
  if (skillId == kPlainAttack) {
    unsigned count = poseCount(DVPlistFileCache::sharedPlistFileCache()->arrayFromPlistFile(kAttackPoses));
    return static_cast<float>(count / static_cast<double>(kAttackPosesPerSecond) + 0.1);
  }
  for (const DurationRow& row : kDurations) {
    if (row.id != skillId) continue;
    unsigned count = poseCount(readPoses(std::string("officeranim/") + row.poses));
    return static_cast<float>(count / static_cast<double>(kPosesPerSecond) + 0.1);
  }
  // For ids in neither table.
  return 0.5f;
}
