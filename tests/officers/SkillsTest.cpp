// The figure's skills and reactions on the generated pose lists and effect
// sheets, stepped frame by frame; the battle display as the reactions' real
// receiver; the shell's shock call through the real JVM.
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/DVBattleGlobals.h"
#include "battle/DVBattleInfoLayer.h"
#include "battle/DVBattleReport.h"
#include "host/engine/Engine.h"
#include "host/shell/JvmHost.h"
#include "officers/DVCCSpriteExtend.h"
#include "officers/DVEffectSprite.h"
#include "officers/DVOfficerSprite.h"
#include "platform/bridge/DVRenderThread.h"
#include "tests/battle/BattleReportText.h"
#include "tests/officers/FigureTestSupport.h"

namespace {

using engine::Point;
using figure_test::officerWith;

// Poses run at 12 a second, so one pose lasts five of these frames; the frame counts below build
// on that.
constexpr float kFrame = 1.0f / 60;

engine::String* text(const std::string& value) { return engine::String::create(value); }

// Most tests follow one path: build() gives a standing figure, a skill or reaction is started on
// it, and steps() moves time on by whole frames. The helpers then read the outcome from the
// figure's children, its running actions and the weapon part. Tests that check hit points also
// call display(), before the reaction starts.
class SkillsTest : public figure_test::FigureTest {
 protected:
  void SetUp() override {
    ASSERT_NE(shell_host::startJvm(), nullptr);
    DVRenderThread::setCurrentThread();
    FigureTest::SetUp();
    // Cleared last, so that calls recorded by earlier tests or during the set-up do not enter a
    // test's count.
    shell_host::clearRecordedCalls();
  }
  void TearDown() override {
    // The global points at a layer held by the scene, so it is cleared before the scene is torn
    // down.
    battleInfoLayer = nullptr;
    FigureTest::TearDown();
  }

  DVOfficerSprite* build() {
    DVOfficerSprite* figure = DVOfficerSprite::create(officerWith(101), true);
    figure->setPosition(Point(480, 200));
    scene->addChild(figure);
    figure->runStandAction();
    // A step of no duration lets the stand action begin without using up time, so frame counts in
    // the tests start from zero.
    director()->step(0);
    return figure;
  }
  // The rising labels on the figure, in the order added.
  static std::vector<engine::LabelTTF*> labels(DVOfficerSprite* figure) {
    std::vector<engine::LabelTTF*> found;
    for (engine::Node* child : figure->getChildren()) {
      // Both type and tag must match, so other children of the figure, such as parts and effect
      // sprites, are left out.
      if (auto* label = dynamic_cast<engine::LabelTTF*>(child); label && label->getTag() == 1000) found.push_back(label);
    }
    return found;
  }
  // Standing means exactly one running action, and that one endless. A figure playing a skill
  // fails the test, and so does a dead or stopped one, which runs no action at all.
  static bool isStanding(DVOfficerSprite* figure) {
    if (figure->numberOfRunningActions() != 1) return false;
    return dynamic_cast<engine::RepeatForever*>(figure->getRunningActions()[0]) != nullptr;
  }
  static bool weaponVisible(DVOfficerSprite* figure) { return figure->part(OfficerPart::Weapon)->isVisible(); }

  // A battle display of two officers of 300 hit points, made the display the figures report to.
  DVBattleInfoLayer* display() {
    battle_test::Report parts;
    parts.attackOfficer = "{\"xmlId\":9,\"hp\":300}";
    parts.defenceOfficer = "{\"xmlId\":9,\"hp\":300}";
    std::string report = parts.text();
    EXPECT_TRUE(m_report.read(report.data(), report.size()));
    // The layer gets the report's address, and a further call reads new text into the same report.
    // A test that calls this again removes the earlier layer first.
    auto* layer = new DVBattleInfoLayer(&m_report);
    EXPECT_TRUE(layer->init());
    layer->autorelease();
    scene->addChild(layer);
    battleInfoLayer = layer;
    return layer;
  }

  // A member and not a local of display(), because the layer in the scene goes on using it until
  // the tear-down.
  DVBattleReport m_report;
};

// Every skill of the table on large and small screens.
struct SkillCase {
  int id;
  const char* name;
  const char* sheet;
  // Goes into the frame name as four digits: 136 becomes TeXiaoShang0136.png.
  int firstFrame;
  int poses;
  bool hidesWeapon;
  // Only rows with true are checked for the reset; false makes no statement about the flash
  // number.
  bool resetsFlash;
  // The skill adds a child under tag 150 on large screens, and its sheet's frames stay loaded
  // after the end.
  bool effectSprite;
};
const SkillCase kSkillCases[] = {
    {1020, "闭月斩", "biyuezhan", 1035, 12, true, false, true},
    {1021, "飞刀扇击", "feidaoshanji", 1056, 12, false, false, false},
    {1107, "斜刺", "Effect_Xieci", 136, 12, false, false, false},
    {1108, "浑天斩", "Effect_Huntianzhan", 157, 36, false, true, false},
    {1109, "重弓", "Effect_Zhonggong", 190, 12, true, true, false},
    {1110, "满弦", "Effect_Manxian", 214, 12, true, false, false},
    {1111, "流星剑", "Effect_Liuxingjian", 238, 12, true, false, false},
    {1126, "八卦奇阵", "baguazhen", 1001, 12, false, false, false},
    {1127, "裂玉斩", "lieyuzhan", 1066, 12, false, false, true},
    {1236, "遗计", "Effect_YiJi", 1152, 12, false, false, false},
    {1237, "知己知彼", "Effect_ZhiJiZhiBiAttack", 1175, 12, false, false, false},
    {1238, "蛊惑军心", "Effect_GuHuoJunXin", 1109, 12, false, false, false},
    {1239, "草木皆兵", "Effect_CaoMuJieBing", 1091, 12, false, false, false},
    {1240, "柱石之堅", "Effect_ZhuShiZhiJian", 1, 12, false, false, false},
    {1241, "胡笳長歌", "Effect_HuJiaChangGe", 1, 12, false, false, false},
    {1242, "劍鋒所向", "Effect_JianFengSuoXiang", 1, 12, false, false, false},
};

TEST_F(SkillsTest, EverySkillOnLargeAndSmallScreens) {
  char firstFrame[48];
  for (bool large : {true, false}) {
    for (const SkillCase& c : kSkillCases) {
      SCOPED_TRACE(std::to_string(c.id) + (large ? " large" : " small"));
      isHighScreen = large;
      // Skills with an effect sprite leave their frames in the cache. Without this, the
      // small-screen run of 1020 would still find TeXiaoShang1035.png from the large-screen run.
      frames()->removeSpriteFrames();
      DVOfficerSprite* figure = build();
      // Any number but 0 would do: it makes the reset at the end visible.
      figure->lowerEffectLayer()->setFlashNumber(7);
      figure->runSkill(text(std::to_string(c.id)));
      steps(1, kFrame);
      std::snprintf(firstFrame, sizeof firstFrame, "TeXiaoShang%04d.png", c.firstFrame);

      // The sheet or the name, the first effect frame, the weapon, the effect sprite.
      EXPECT_EQ(frames()->hasSpriteFrame(firstFrame), large);
      // A large screen shows the effect sheet and no label; a small one loads no sheet and shows
      // the skill's name instead.
      EXPECT_EQ(labels(figure).size(), large ? 0u : 1u);
      if (large) {
        EXPECT_EQ(figure->upperEffectLayer()->getDisplayFrameName(), firstFrame);
      } else {
        EXPECT_EQ(labels(figure)[0]->getString(), c.name);
      }
      EXPECT_EQ(weaponVisible(figure), !c.hidesWeapon);
      EXPECT_EQ(figure->getChildByTag(150) != nullptr, large && c.effectSprite);
      EXPECT_FALSE(isStanding(figure));
      // The pose time plus a tenth of a second: 12 poses give 1.1, the 36 poses of 1108 give 3.1.
      EXPECT_FLOAT_EQ(DVOfficerSprite::actionDuration(c.id), c.poses / 12.0f + 0.1f);

      // The end: weapon back, flash reset where the skill does it, standing, frames dropped or kept.
      steps(static_cast<int>(c.poses * 5) + 2, kFrame);
      EXPECT_TRUE(isStanding(figure));
      EXPECT_TRUE(weaponVisible(figure));
      if (c.resetsFlash) {
        EXPECT_EQ(figure->lowerEffectLayer()->getFlashNumber(), 0);
      }
      EXPECT_EQ(figure->getChildByTag(150), nullptr);
      // The sprite is gone by now in every row, but only the skills that made one keep their
      // frames.
      EXPECT_EQ(frames()->hasSpriteFrame(firstFrame), large && c.effectSprite);
      scene->removeChild(figure, true);
    }
  }
}

TEST_F(SkillsTest, Huntianzhan1108DrawsTheDiscShakesAt182AndResetsTheFlash) {
  DVOfficerSprite* figure = build();
  figure->runSkill(text("1108"));
  bool disc = false;
  // Stops at frame 175 of 180, inside the last pose, because the end of the skill sets the flash
  // number back to 0. The ten steps further down then cross that end.
  for (int i = 0; i < 36 * 5 - 5; ++i) {
    director()->step(kFrame);
    // Collected over all frames, since the flash number may change from pose to pose.
    disc = disc || DVEffectSprite::isDiscNumber(figure->lowerEffectLayer()->getFlashNumber());
  }
  EXPECT_TRUE(disc);
  int shocks = 0;
  // The count is a lower bound, but each recorded showShock call has to carry 182.
  for (const shell_host::ShellCall& call : shell_host::recordedCalls()) {
    if (call.method == "showShock") {
      EXPECT_EQ(call.args, "182");
      ++shocks;
    }
  }
  EXPECT_GE(shocks, 1);
  steps(10, kFrame);
  EXPECT_EQ(figure->lowerEffectLayer()->getFlashNumber(), 0);
  EXPECT_FALSE(frames()->hasSpriteFrame("TeXiaoShang0157.png"));
  EXPECT_TRUE(isStanding(figure));
}

TEST_F(SkillsTest, AnInterruptedHuntianzhanKeepsItsFlashNumber) {
  DVOfficerSprite* figure = build();
  figure->runSkill(text("1108"));
  steps(40, kFrame);  // pose 8: effect frame 165, which has no lower picture
  const int flash = figure->lowerEffectLayer()->getFlashNumber();
  EXPECT_TRUE(DVEffectSprite::isDiscNumber(flash));
  // The reset belongs to the end of the skill's own action, which the hurt reaction cuts off.
  // After 60 frames the reaction's 40 are over too, and the number is still there.
  figure->runHurtAction(text("1,0"));
  steps(60, kFrame);
  EXPECT_EQ(figure->lowerEffectLayer()->getFlashNumber(), flash);
}

TEST_F(SkillsTest, Manxian1110OnASmallScreenRisesItsNameAndRemovesIt) {
  isHighScreen = false;
  DVOfficerSprite* figure = build();
  figure->runSkill(text("1110"));
  steps(1, kFrame);
  ASSERT_EQ(labels(figure).size(), 1u);
  engine::LabelTTF* label = labels(figure)[0];
  EXPECT_EQ(label->getString(), "满弦");
  EXPECT_EQ(label->getDimensions(), engine::Size(150, 30));
  EXPECT_EQ(label->getRenderValue(), 0xFF0000);
  EXPECT_FALSE(weaponVisible(figure));
  // With the first step this makes 60 frames, one second: the label has risen 40 units from y =
  // 10, while x stays at -50.
  steps(59, kFrame);
  EXPECT_NEAR(label->getPosition().y, 10 + 40, 1.5);
  EXPECT_NEAR(label->getPosition().x, -50, 0.01);
  // At 122 frames, a little over two seconds, the label is gone, so from here on the pointer must
  // not be used; the checks ask the figure again.
  steps(62, kFrame);
  EXPECT_TRUE(weaponVisible(figure));  // 12 poses: the figure stood again after 1.0 s
  EXPECT_TRUE(labels(figure).empty());  // removed when its fade ended
  EXPECT_TRUE(isStanding(figure));
}

TEST_F(SkillsTest, UnknownIdsDoNothingAndDurations) {
  DVOfficerSprite* figure = build();
  // An id not in the table, zero, text without a number and a number too large for an int: each
  // leaves the stand action running and adds no label.
  for (const char* id : {"1023", "0", "abc", "99999999999"}) {
    figure->runSkill(text(id));
    steps(1, kFrame);
    EXPECT_TRUE(isStanding(figure)) << id;
    EXPECT_TRUE(labels(figure).empty()) << id;
  }
  figure->runSkill(nullptr);
  EXPECT_FLOAT_EQ(DVOfficerSprite::actionDuration(0), 0.5f);
  // Ids without a pose list of their own get 1.1, the length of a 12-pose skill; 0 is the
  // exception with 0.5.
  EXPECT_FLOAT_EQ(DVOfficerSprite::actionDuration(-1), 1.1f);
  EXPECT_FLOAT_EQ(DVOfficerSprite::actionDuration(1023), 1.1f);
  EXPECT_FLOAT_EQ(DVOfficerSprite::actionDuration(1022), 8 / 12.0f + 0.1f);
}

TEST_F(SkillsTest, EffectOnlySkillsAuraAndMoon) {
  DVOfficerSprite* figure = build();
  // 1128: the effect sprite only, never removed; the figure keeps its pose.
  figure->runSkill(text("1128"));
  steps(60, kFrame);
  ASSERT_NE(figure->skillEffectSprite(), nullptr);
  EXPECT_EQ(figure->getChildByTag(150), figure->skillEffectSprite());
  EXPECT_FLOAT_EQ(figure->skillEffectSprite()->getScale(), 4.0f);
  // The skill stops the stand action and starts none in its place, so isStanding would be false
  // here as well.
  EXPECT_EQ(figure->numberOfRunningActions(), 0u);
  // The aura through the skill takes the upper family, raised 80 units.
  DVOfficerSprite* aura = build();
  aura->runSkill(text("1022"));
  steps(1, kFrame);
  auto* effect = dynamic_cast<engine::Sprite*>(aura->getChildByTag(150));
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->getPosition(), Point(0, 80));
  // rfind with start 0 can match only at the beginning, which makes it a prefix test.
  EXPECT_EQ(effect->getDisplayFrameName().rfind("TeXiaoShang", 0), 0u);
  DVOfficerSprite* lower = build();
  // Called directly with true, the same aura takes its frames from the TeXiaoXia family.
  lower->runXijinfengmangAction(true);
  steps(1, kFrame);
  auto* lowerEffect = dynamic_cast<engine::Sprite*>(lower->getChildByTag(150));
  ASSERT_NE(lowerEffect, nullptr);
  EXPECT_EQ(lowerEffect->getDisplayFrameName().rfind("TeXiaoXia", 0), 0u);
  // The struck-by-moon effect runs for ever.
  DVOfficerSprite* struck = build();
  struck->runBiyuejizhongAction();
  // 200 frames are over three seconds, longer than the 36 poses of the longest skill in the table.
  steps(200, kFrame);
  EXPECT_NE(struck->getChildByTag(150), nullptr);
}

TEST_F(SkillsTest, ReactionsReportTheirDamageAndShowIt) {
  // The text is the damage, a comma and the officer's index, 0 or 1. A sign is ignored for the
  // amount but kept in the label, so "-30,0" takes 30 and shows "--30". An index of 10 is not
  // accepted: nobody loses points and the text stays uncut. 400 damage on 300 points stops at 0.
  // On a small screen the shield and qigong rows show only their name and report nothing, while
  // 移花接木 shows its name and the damage. A flipped figure has the label at x = 50.
  struct Case {
    void (DVOfficerSprite::*run)(engine::Object*);
    const char* damage;
    bool large;
    bool flipped;
    int hp0, hp1;  // the display's hit points afterwards
    std::vector<std::string> labels;
    Point at;
  } cases[] = {
      {&DVOfficerSprite::runHurtAction, "120,1", true, false, 300, 180, {"-120"}, Point(-50, 10)},
      {&DVOfficerSprite::runHurtAction, "-30,0", true, false, 270, 300, {"--30"}, Point(-50, 10)},
      {&DVOfficerSprite::runHurtAction, "120,10", true, false, 300, 300, {"-120,10"}, Point(-50, 10)},
      {&DVOfficerSprite::runDeadAction, "400,0", false, false, 0, 300, {"-400"}, Point(-50, 10)},
      {&DVOfficerSprite::runFanghudunAction, "80,0", false, false, 300, 300, {"防护盾"}, Point(-50, 10)},
      {&DVOfficerSprite::runFanghudunAction, "80,0", true, false, 220, 300, {"-80"}, Point(-50, 10)},
      {&DVOfficerSprite::runYingqigongAction, "15,1", false, false, 300, 300, {"硬气功"}, Point(-50, 10)},
      {&DVOfficerSprite::runYiHuaJieMuAction, "50,1", true, true, 300, 250, {"-50"}, Point(50, 10)},
      {&DVOfficerSprite::runYiHuaJieMuAction, "50,1", false, false, 300, 250, {"移花接木", "-50"}, Point(-50, 10)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.damage) + (c.large ? " large" : " small"));
    isHighScreen = c.large;
    // Made before the reaction runs, since the reaction reports to whatever display the global
    // names at that moment.
    DVBattleInfoLayer* info = display();
    DVOfficerSprite* figure = build();
    figure->setFlipX(c.flipped);
    (figure->*c.run)(text(c.damage));
    // No frame is stepped in between: the report and the labels are made inside the call itself.
    EXPECT_EQ(info->hitPoints(0), c.hp0);
    EXPECT_EQ(info->hitPoints(1), c.hp1);
    // The display's texts were redrawn from the hit points.
    EXPECT_EQ(info->hitPointText(0)->getString(), std::to_string(c.hp0) + "/300");
    std::vector<std::string> shown;
    for (engine::LabelTTF* label : labels(figure)) shown.push_back(label->getString());
    EXPECT_EQ(shown, c.labels);
    // With two labels the damage is the last one, so that is the one whose place is checked.
    EXPECT_EQ(labels(figure).back()->getPosition(), c.at);
    scene->removeChild(figure, true);
    scene->removeChild(info, true);
  }
}

TEST_F(SkillsTest, ReactionsPlayTheirPosesAndEnd) {
  DVOfficerSprite* hurt = build();
  hurt->runHurtAction(text("10,0"));
  steps(1, kFrame);
  EXPECT_TRUE(frames()->hasSpriteFrame("TeXiaoShang0101.png"));
  EXPECT_EQ(hurt->upperEffectLayer()->getDisplayFrameName(), "TeXiaoShang0101.png");
  // Eight poses of five frames and two to spare; the hurt frames are dropped when the reaction
  // ends.
  steps(8 * 5 + 2, kFrame);
  EXPECT_TRUE(isStanding(hurt));
  EXPECT_FALSE(frames()->hasSpriteFrame("TeXiaoShang0101.png"));
  // The dead figure stays down.
  DVOfficerSprite* dead = build();
  dead->runDeadAction(text("10,0"));
  steps(10 * 5 + 2, kFrame);
  EXPECT_EQ(dead->numberOfRunningActions(), 0u);
  // The struck reaction on a small screen only stops the figure.
  isHighScreen = false;
  DVOfficerSprite* struck = build();
  struck->runZhiJiZhiBiBeAttackedAction();
  // Checked without a step, as the figure stops within the call; unlike the skills, this reaction
  // shows no name on a small screen.
  EXPECT_EQ(struck->numberOfRunningActions(), 0u);
  EXPECT_TRUE(labels(struck).empty());
}

TEST_F(SkillsTest, ChangeDeltaHpDate) {
  // Without a display: nothing is reported and nothing breaks; the text is still cut.
  char alone[] = "-120,1";
  DVOfficerSprite::changeDeltaHpDate(alone);
  EXPECT_STREQ(alone, "-120");
  DVBattleInfoLayer* info = display();
  // All rows share one display, so the hit points carry over. "-12a3,1" takes 123 from officer 1,
  // 300 - 123 = 177, and the last row takes 30 more, leaving 147.
  struct Case {
    const char* text;
    const char* after;
    int hp0, hp1;
  } cases[] = {
      {"-12a3,1", "-12a3", 300, 177},     // other characters skipped
      {"-5", "-5", 300, 177},             // no comma: left alone
      {",", ",", 300, 177},
      {"", "", 300, 177},
      {"-99999999999999,0", "-99999999999999", 0, 177},  // held at the int maximum
      {"--30,1", "--30", 0, 147},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    DVOfficerSprite::changeDeltaHpDate(text.data());
    // Compared as C strings: the cut puts a zero inside the std::string, whose own length stays
    // the same.
    EXPECT_STREQ(text.c_str(), c.after) << c.text;
    EXPECT_EQ(info->hitPoints(0), c.hp0) << c.text;
    EXPECT_EQ(info->hitPoints(1), c.hp1) << c.text;
  }
}

TEST_F(SkillsTest, MissingPoseListsAndFrames) {
  // The assets with two pose lists taken away and an effect sheet without frames.
  namespace fs = std::filesystem;
  const fs::path assets = DORVA_ASSETS_DIR;
  // The process id keeps test processes running side by side out of each other's directory.
  const fs::path root = fs::temp_directory_path() / ("dorva-skills-" + std::to_string(::getpid()));
  fs::remove_all(root);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(assets)) {
    const fs::path to = root / fs::relative(entry.path(), assets);
    if (entry.is_directory()) {
      fs::create_directories(to);
    } else {
      fs::create_directories(to.parent_path());
      // Files are linked, not copied, so removing one below takes away the link and leaves the
      // real asset.
      fs::create_symlink(entry.path(), to);
    }
  }
  fs::remove(root / "officeranim/zhonggong.plist");
  fs::remove(root / "officeranim/hurt.plist");
  // The link has to go before the file is opened for writing; writing through it would overwrite
  // the real sheet.
  fs::remove(root / "battle/effect/xunjielianji.plist");
  std::FILE* sheet = std::fopen((root / "battle/effect/xunjielianji.plist").c_str(), "w");
  ASSERT_NE(sheet, nullptr);
  // A well-formed sheet with an empty frame list, so the file is found but the effect's first
  // frame is not.
  std::fputs("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict/></dict></plist>", sheet);
  std::fclose(sheet);
  const std::string resources = root.string() + "/";
  engine::FileUtils::setResourcePath(resources.c_str());
  DVOfficerSprite* figure = build();
  figure->lowerEffectLayer()->setFlashNumber(5);
  figure->runSkill(text("1109"));
  // The weapon is hidden as soon as the skill starts, even without poses; two frames later the
  // skill's end has brought it back and reset the flash.
  EXPECT_FALSE(weaponVisible(figure));
  steps(2, kFrame);
  EXPECT_TRUE(weaponVisible(figure));
  EXPECT_EQ(figure->lowerEffectLayer()->getFlashNumber(), 0);
  EXPECT_TRUE(isStanding(figure));
  // No poses leave only the fixed part of the duration.
  EXPECT_FLOAT_EQ(DVOfficerSprite::actionDuration(1109), 0.1f);
  figure->runHurtAction(text("5,0"));
  steps(2, kFrame);
  EXPECT_TRUE(isStanding(figure));
  // An effect sprite whose first frame is missing is not made.
  figure->runSkill(text("1128"));
  EXPECT_EQ(figure->getChildByTag(150), nullptr);
  EXPECT_EQ(figure->skillEffectSprite(), nullptr);
  // Set back before the directory is deleted, so that later tests read the real assets.
  engine::FileUtils::setResourcePath(DORVA_ASSETS_DIR "/");
  fs::remove_all(root);
}

TEST(OfficerStats, RealAttackAndDefence) {
  engine::FileUtils::setResourcePath(DORVA_ASSETS_DIR "/");
  // The test adds entries to the cache's shared dictionary. It starts from a fresh load, and the
  // purge at the end discards the entries so that no other test meets them.
  DVPlistFileCache::purgeSharedPlistFileCache();
  engine::Dictionary* equips = DVPlistFileCache::sharedPlistFileCache()->dictionaryFromPlistFile("equips.plist");
  ASSERT_NE(equips, nullptr);
  // Two entries of our own: an attack piece of value 10 and a defence piece of value 2.5.
  auto piece = [](const char* type, const char* value) {
    engine::Dictionary* entry = engine::Dictionary::create();
    entry->setObject(engine::String::create(type), "backSubType");
    entry->setObject(engine::String::create(value), "value");
    return entry;
  };
  equips->setObject(piece("attack", "10"), "9001");
  equips->setObject(piece("defense", "2.5"), "9002");
  equips->setObject(engine::Dictionary::create(), "9003");  // no type, no value: passed over
  auto officer = [](int durability) {
    dorva_model::Officer o;
    o.set_attack(100);
    o.set_defence(100);
    o.mutable_skillenhance()->set_attackenhancerate(0.1f);
    // The piece without type and value comes first, so passing it over must go on with the list
    // and not end it.
    for (int id : {9003, 9002, 9001}) {
      dorva_model::Equip* e = o.add_equiplist();
      e->set_xmlid(id);
      e->set_level(2);
      e->set_durability(durability);
    }
    return o;
  };
  // 2 + 11.8 = 13.8, times 1.1 is 15.18, so 125.18 becomes 125. The defence piece adds nothing to
  // the attack.
  EXPECT_EQ(DVOfficerSprite::realAttack(officer(5)), 125);  // 110 + 1.1 x (2 + 10 x 1.18)
  // With no durability left the piece counts a quarter, 15.18 / 4 = 3.795. The sum 113.795 gives
  // 113: fractions are cut, not rounded.
  EXPECT_EQ(DVOfficerSprite::realAttack(officer(0)), 113);  // a quarter: 110 + 3.795
  // The exact sum is 104.95, cut to 104; the attack rate has no effect on the defence.
  EXPECT_EQ(DVOfficerSprite::realDefence(officer(5)), 104);  // 100 + 2 + 2.5 x 1.18
  dorva_model::Officer huge;
  huge.set_attack(INT_MAX);
  huge.mutable_skillenhance()->set_attackenhancerate(1e30f);
  // The product is far beyond the int range, where converting a float to int is undefined, so the
  // value has to be limited before the conversion.
  EXPECT_EQ(DVOfficerSprite::realAttack(huge), INT_MAX);
  DVPlistFileCache::purgeSharedPlistFileCache();
}

}  // namespace
