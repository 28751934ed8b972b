// The battle display through the real JVM and the stand-in shell, on the
// generated assets: its elements, hit points, friend bonus, morale, long
// press and tip, skip, and the effective hit points.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "battle/DVBattleInfoLayer.h"
#include "battle/DVBattleInfoTip.h"
#include "battle/DVBattleReport.h"
#include "citymap/DVDataDictionaries.h"
#include "citymap/DVRootLayer.h"
#include "host/android/LogCapture.h"
#include "host/engine/Engine.h"
#include "host/shell/JvmHost.h"
#include "platform/bridge/DVRenderThread.h"
#include "platform/services/DVPlistFileCache.h"
#include "tests/battle/BattleReportText.h"

namespace {

using battle_test::Report;

// Builds a table in the shape a parsed plist has, entries under their ids. The ids are text, so
// kind 501 is found under "501".
engine::Dictionary* table(std::initializer_list<std::pair<std::string, engine::Dictionary*>> entries) {
  engine::Dictionary* dictionary = engine::Dictionary::create();
  for (const auto& [key, entry] : entries) dictionary->setObject(entry, key);
  return dictionary;
}

// The values are strings even where they hold numbers, so the code under test has to parse them as
// it would those of a real table.
engine::Dictionary* entry(std::initializer_list<std::pair<const char*, std::string>> values) {
  engine::Dictionary* dictionary = engine::Dictionary::create();
  for (const auto& [key, value] : values) dictionary->setObject(engine::String::create(value), key);
  return dictionary;
}

// An officer object of the report: kind, hit points, star level, equipment and its enchantments.
std::string officerJson(int xmlId, int hp, int star, const std::string& equips = "[]", int level = 12) {
  // Skill 77 and star skill 99 have no entry in the generated tables, so each officer made here
  // also exercises an id that must be passed over.
  return "{\"xmlId\":" + std::to_string(xmlId) + ",\"namePosition\":2,\"level\":" + std::to_string(level) +
         ",\"hp\":" + std::to_string(hp) + ",\"archerNum\":5,\"skills\":[4001,9,77],\"equipList\":" + equips +
         ",\"officerStar\":{\"starLevel\":" + std::to_string(star) + ",\"starSkills\":[11,12,99]}}";
}

// The display draws on state shared by the whole process: caches, the two dictionaries, shell
// answers, recorded calls and the log capture. SetUp and TearDown reset it between them, so that
// tests can run in any order.
class BattleInfoLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(shell_host::startJvm(), nullptr);
    DVRenderThread::setCurrentThread();
    engine::FileUtils::setResourcePath(DORVA_ASSETS_DIR "/");
    // One test points the resource path at a directory that does not exist. Purging after the path
    // is set makes each test load its art from its own path.
    resetCaches();
    shell_host::clearAnswers();
    intVersion = 48;
    mulResolution = 1.0f;
    isHighScreen = true;
    director()->setWinSize(engine::Size(960, 540));
    director()->end();
    director()->step(0);
    scene = engine::Scene::node();
    director()->runWithScene(scene);
    director()->step(0);
    // Cleared after the scene has started, so that a test finds only the calls its own display
    // makes.
    shell_host::clearRecordedCalls();
    android_host::startLogCapture();
  }
  void TearDown() override {
    android_host::stopLogCapture();
    director()->end();
    director()->step(0);
    // Without this a table set by one test would still serve names or icons to the next.
    setItemDictionary(nullptr);
    setOfficerDictionary(nullptr);
    resetCaches();
  }
  static void resetCaches() {
    DVPlistFileCache::purgeSharedPlistFileCache();
    engine::SpriteFrameCache::purgeSharedSpriteFrameCache();
    engine::TextureCache::purgeSharedTextureCache();
    // Drained last, once the caches have let go, so that autoreleased objects end here and not in
    // the middle of the next test.
    engine::AutoreleasePool::sharedPool()->drain();
  }
  static engine::Director* director() { return engine::Director::sharedDirector(); }
  static void steps(int count, float dt) {
    for (int i = 0; i < count; ++i) director()->step(dt);
  }

  // The display of a report, added to the running scene.
  DVBattleInfoLayer* show(const Report& parts) {
    // The layer keeps a pointer to the fixture's report, and a second call reads new data into
    // that same object. A test that shows several displays should remove the earlier one first.
    std::string text = parts.text();
    // A refused report is recorded as a failure but does not stop the test.
    if (!report.read(text.data(), text.size())) ADD_FAILURE() << report.refusal();
    auto* layer = new DVBattleInfoLayer(&report);
    EXPECT_TRUE(layer->init());
    layer->autorelease();
    scene->addChild(layer);
    director()->step(0);
    return layer;
  }
  DVBattleInfoLayer* showOfficers(const std::string& attacker, const std::string& defender) {
    Report parts;
    parts.attackOfficer = attacker;
    parts.defenceOfficer = defender;
    return show(parts);
  }

  // A touch at a point of the display (GL coordinates), as the battle scene forwards it.
  static engine::Touch* touchAt(const engine::Point& point) {
    // Touches count y from the top and nodes from the bottom, so y is flipped against the height
    // of 540: a node at y 200 is touched at 340.
    return engine::Touch::create(1, engine::Point(point.x, director()->getWinSize().height - point.y));
  }
  static void move(engine::Touch* touch, const engine::Point& point) {
    // Uses the same touch id and flip as touchAt, so the layer sees one finger moving and not a
    // second one.
    touch->setTouchInfo(1, engine::Point(point.x, director()->getWinSize().height - point.y));
  }

  // Looks at direct children only and keeps their order. The tests rely on that: officer name,
  // user name and hit points of the attacker at 0 to 2, the defender's at 3 to 5.
  static std::vector<std::string> labelTexts(engine::Node* node) {
    std::vector<std::string> texts;
    for (engine::Node* child : node->getChildren()) {
      if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) texts.push_back(label->getString());
    }
    return texts;
  }
  static std::vector<std::string> atlasTexts(engine::Node* node) {
    std::vector<std::string> texts;
    for (engine::Node* child : node->getChildren()) {
      if (auto* label = dynamic_cast<engine::LabelAtlas*>(child)) texts.push_back(label->getString());
    }
    return texts;
  }

  DVBattleReport report;
  engine::Scene* scene = nullptr;
};

TEST_F(BattleInfoLayerTest, BuildsBothSidesWithNamesLevelsAndHitPoints) {
  // The answer serves kind 7, whose name the shell supplies; kind 501 gets its name from the
  // officer table.
  shell_host::setAnswer("getOfficerName", "关羽");
  setOfficerDictionary(table({{"501", entry({{"name", "Lu Bu"}})}}));
  Report parts;
  parts.attackOfficer = officerJson(7, 300, 2);
  parts.defenceOfficer = officerJson(501, 200, 0, "[]", 9);
  parts.defenceUser = "{\"id\":2002,\"name\":\"bob\",\"image\":\"\",\"country\":2}";
  DVBattleInfoLayer* layer = show(parts);

  EXPECT_EQ(labelTexts(layer), (std::vector<std::string>{"关羽", "alice", "300/300", "Lu Bu", "bob", "200/200"}));
  // "2:63/" is what friendBonusText gives for 20. The defender's user object carries no friend
  // value here and gets the text for 0.
  EXPECT_EQ(atlasTexts(layer), (std::vector<std::string>{"12", "2:63/", "9", "0:00/"}));
  // The kind 7 is the shell's, with its name position.
  bool asked = false;
  for (const shell_host::ShellCall& call : shell_host::recordedCalls()) {
    asked = asked || (call.method == "getOfficerName" && call.args == "7, 2");
  }
  EXPECT_TRUE(asked);
  // One avatar: the defender gave no address.
  std::vector<std::string> avatars;
  for (const shell_host::ShellCall& call : shell_host::recordedCalls()) {
    if (call.method == "getRemoteImage") avatars.push_back(call.args);
  }
  ASSERT_EQ(avatars.size(), 1u);
  // rfind with position 0 tests for a prefix; the arguments after the two sizes are left
  // unchecked.
  EXPECT_EQ(avatars[0].rfind("\"http://127.0.0.1/a.png\", 56, 56, ", 0), 0u);
  // The badge of the attacker's level 2; the morale signs hidden; the bar rectangle from the attacker's fill.
  EXPECT_NE(layer->getChildByTag(DVBattleInfoLayer::kStarTags[0]), nullptr);
  EXPECT_EQ(layer->getChildByTag(DVBattleInfoLayer::kStarTags[1]), nullptr);
  ASSERT_NE(layer->moraleSign(0), nullptr);
  EXPECT_FALSE(layer->moraleSign(0)->isVisible());
  EXPECT_FALSE(layer->moraleSign(1)->isVisible());
  // At full hit points the fill has its whole width of 220, the base for the widths in the other
  // tests.
  EXPECT_FLOAT_EQ(layer->barRect().size.width, 220);
  EXPECT_TRUE(layer->barFill(1)->isFlipX());
  // The hero banner of the attacker only, mirrored and waving.
  int banners = 0;
  for (engine::Node* child : layer->getChildren()) {
    auto* sprite = dynamic_cast<engine::Sprite*>(child);
    if (sprite && sprite->getDisplayFrameName() == "qizi001.png") ++banners;
  }
  EXPECT_EQ(banners, 1);
}

TEST_F(BattleInfoLayerTest, MissingNamesGiveEmptyLabels) {
  // No officer table entry for 88, and the user has no name.
  setOfficerDictionary(table({{"501", entry({{"name", "Lu Bu"}})}}));
  Report parts;
  parts.attackOfficer = officerJson(88, 100, 0);
  parts.attackUser = "{\"id\":1,\"country\":1}";
  parts.defenceOfficer = officerJson(3, 100, 0);
  DVBattleInfoLayer* layer = show(parts);
  std::vector<std::string> texts = labelTexts(layer);
  // Labels without text are still created, so the positions of the others do not shift.
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[0], "");
  EXPECT_EQ(texts[1], "");
  EXPECT_EQ(texts[3], "");  // the shell answers no name for kind 3
}

// A shell without getOfficerName: the common officer's name is empty. The
// shell class loses the method only before it is first used, so this needs a
// process of its own (ctest runs each test in one).
class WithoutOfficerNameTest : public BattleInfoLayerTest {
 protected:
  void SetUp() override {
    // The skip returns before the base setup, but gtest still calls TearDown, which must therefore
    // cope with a test that started neither JVM nor scene.
    if (shell_host::jvm() != nullptr) GTEST_SKIP() << "needs a process of its own (ctest runs it in one)";
    // Has to come before the base SetUp, which starts the JVM.
    ASSERT_TRUE(shell_host::removeMethods("com/talmek/dorva/dorva", {"getOfficerName"}));
    BattleInfoLayerTest::SetUp();
  }
};

TEST_F(WithoutOfficerNameTest, CommonOfficerNameIsEmpty) {
  DVBattleInfoLayer* layer = showOfficers(officerJson(7, 100, 0), officerJson(1, 100, 0));
  std::vector<std::string> texts = labelTexts(layer);
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[0], "");
  EXPECT_EQ(texts[3], "");
}

TEST_F(BattleInfoLayerTest, MissingArtLeavesItsElementsOut) {
  // Changed after SetUp has emptied the caches, so no frame loaded earlier can stand in for the
  // missing art.
  engine::FileUtils::setResourcePath("/nonexistent-dorva-assets/");
  DVBattleInfoLayer* layer = showOfficers(officerJson(9, 100, 2), officerJson(9, 100, 1));
  EXPECT_EQ(layer->barFill(0), nullptr);
  EXPECT_EQ(layer->moraleSign(1), nullptr);
  EXPECT_EQ(layer->getChildByTag(DVBattleInfoLayer::kStarTags[0]), nullptr);
  EXPECT_TRUE(android_host::logContains("battleinfo", "no frame hptiao2.png: left out"));
  EXPECT_TRUE(android_host::logContains("battleinfo", "no skip frames in battle/battleinfo.plist: no skip button"));
  // The hit points still count and the texts still show them.
  layer->setDeltaHp(30, 0);
  layer->updateHp();
  // The side named here has no sign, as checked above; the call must pass over the null pointer.
  layer->tiShengShiQi(engine::String::create("1"));
  EXPECT_EQ(layer->hitPointText(0)->getString(), "70/100");
}

TEST_F(BattleInfoLayerTest, HitPointsAndBars) {
  DVBattleInfoLayer* layer = showOfficers(officerJson(9, 400, 0), officerJson(9, 400, 0));
  // The steps build on each other, each starting from the points the last one left. Widths are 220
  // x points / 400: 300 give 165 and 50 give 27.5. Healing side 1 by INT_MIN from 50 would
  // overflow an int and stops at INT_MAX, and damage of INT_MAX then brings it exactly to 0.
  struct Step {
    int damage;
    int side;
    int hp0, hp1;
    float width0, width1;
  } steps[] = {
      {100, 0, 300, 400, 165, 220},          // a quarter gone
      {1000, 1, 300, 0, 165, 0},             // overkill leaves 0 and an empty bar
      {-50, 1, 300, 50, 165, 27.5f},         // a heal of 50
      {-500, 0, 800, 50, 220, 27.5f},        // above the maximum: no cap, the bar held full
      {5, 2, 800, 50, 220, 27.5f},           // no such side
      {INT_MIN, 1, 800, INT_MAX, 220, 220},  // saturates
      {INT_MAX, 1, 800, 0, 220, 0},
  };
  for (const Step& s : steps) {
    layer->setDeltaHp(s.damage, s.side);
    layer->updateHp();
    EXPECT_EQ(layer->hitPoints(0), s.hp0) << s.damage;
    EXPECT_EQ(layer->hitPoints(1), s.hp1) << s.damage;
    EXPECT_FLOAT_EQ(layer->barFill(0)->getTextureRect().size.width, s.width0) << s.damage;
    EXPECT_FLOAT_EQ(layer->barFill(1)->getTextureRect().size.width, s.width1) << s.damage;
  }
  // Only the bar is held at full width; the text shows the real points even above the maximum.
  EXPECT_EQ(layer->hitPointText(0)->getString(), "800/400");
  EXPECT_EQ(layer->hitPointText(1)->getString(), "0/400");
}

TEST_F(BattleInfoLayerTest, MaximumOfZeroShowsAnEmptyBar) {
  DVBattleInfoLayer* layer = showOfficers(officerJson(9, 0, 0), officerJson(9, 10, 0));
  EXPECT_EQ(layer->hitPointText(0)->getString(), "0/0");
  EXPECT_FLOAT_EQ(layer->barFill(0)->getTextureRect().size.width, 0);
  layer->setDeltaHp(-20, 0);
  // With a maximum of 0 there is no ratio to take, so the bar stays empty although the points rise
  // to 20.
  layer->updateHp();
  EXPECT_EQ(layer->hitPointText(0)->getString(), "20/0");
  EXPECT_FLOAT_EQ(layer->barFill(0)->getTextureRect().size.width, 0);
}

TEST_F(BattleInfoLayerTest, FriendBonusText) {
  // The texts keep to '/', the digits and ':', which are consecutive in ASCII, as an atlas label
  // maps a run of characters to its glyphs. Negative values and NAN must fall back to the text for
  // 0.
  struct Case {
    double friends;
    const char* text;
  } cases[] = {{0, "0:00/"}, {20, "2:63/"}, {30, "3:63/"}, {-40, "0:00/"}, {-30, "0:00/"}, {NAN, "0:00/"}};
  for (const Case& c : cases) EXPECT_EQ(DVBattleInfoLayer::friendBonusText(c.friends), c.text) << c.friends;
}

TEST_F(BattleInfoLayerTest, MoraleSignsBySideText) {
  DVBattleInfoLayer* layer = showOfficers(officerJson(9, 10, 0), officerJson(9, 10, 0));
  // The whole text has to name a side: "10" begins with a valid digit and is still ignored, as are
  // an empty text and null.
  for (const char* ignored : {"2", "-1", "", "x", "10"}) layer->tiShengShiQi(engine::String::create(ignored));
  layer->tiShengShiQi(nullptr);
  EXPECT_FALSE(layer->moraleSign(0)->isVisible());
  EXPECT_FALSE(layer->moraleSign(1)->isVisible());
  layer->tiShengShiQi(engine::String::create("1"));
  // "1" raises only the second side's sign; the first stays hidden.
  EXPECT_FALSE(layer->moraleSign(0)->isVisible());
  EXPECT_TRUE(layer->moraleSign(1)->isVisible());
}

TEST_F(BattleInfoLayerTest, SkipEndsTheReplayOnce) {
  DVBattleInfoLayer* layer = showOfficers(officerJson(9, 10, 0), officerJson(9, 10, 0));
  EXPECT_FALSE(layer->getIsReplayEnded());
  layer->skip(nullptr);
  EXPECT_TRUE(layer->getIsReplayEnded());
  // A second press must neither fail nor turn the state back.
  layer->skip(nullptr);
  EXPECT_TRUE(layer->getIsReplayEnded());
}

TEST_F(BattleInfoLayerTest, StarLevelOneShowsItsBadgeAndNoTip) {
  DVBattleInfoLayer* layer = showOfficers(officerJson(9, 10, 1), officerJson(9, 10, 0));
  auto* badge = dynamic_cast<engine::Sprite*>(layer->getChildByTag(DVBattleInfoLayer::kStarTags[0]));
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->getTextureFileName(), "battle/star1.png");
  engine::Touch* touch = touchAt(badge->getPosition());
  ASSERT_TRUE(layer->ccTouchBegan(touch));
  // 40 frames are 0.67 s, long enough for the long press to fire. The box is created, but without
  // lines to show it stays hidden.
  steps(40, 1.0f / 60);
  ASSERT_NE(layer->tipBox(), nullptr);
  EXPECT_FALSE(layer->tipBox()->isVisible());
  EXPECT_EQ(layer->tipBox()->textLabel()->getString(), "");
}

TEST_F(BattleInfoLayerTest, LongPressOpensTheStarTipUnlessTheTouchMovesTooFar) {
  struct Case {
    // The distance in units the finger strays during the press: 9 is still tolerated, 11 cancels
    // it.
    float moved;
    bool opens;
  } cases[] = {{11, false}, {9, true}};
  for (const Case& c : cases) {
    DVBattleInfoLayer* layer = showOfficers(officerJson(9, 10, 3), officerJson(9, 10, 0));
    auto* badge = dynamic_cast<engine::Sprite*>(layer->getChildByTag(DVBattleInfoLayer::kStarTags[0]));
    ASSERT_NE(badge, nullptr);
    engine::Touch* touch = touchAt(badge->getPosition());
    touch->retain();  // held across frames, as the dispatcher holds it
    ASSERT_TRUE(layer->ccTouchBegan(touch));
    // The move comes after 0.17 s, while the press is still pending; the 30 frames that follow
    // bring the total to 0.67 s, past the hold time.
    steps(10, 1.0f / 60);
    move(touch, badge->getPosition() + engine::Point(c.moved, 0));
    layer->ccTouchMoved(touch);
    steps(30, 1.0f / 60);
    bool open = layer->tipBox() && layer->tipBox()->isVisible();
    EXPECT_EQ(open, c.opens) << c.moved;
    if (open) {
      // Star skill 99 has no text and adds no line, not even an empty one.
      EXPECT_EQ(layer->tipBox()->textLabel()->getString(), "Star 11: attack +5%\nStar 12: defence +5%\n");
      EXPECT_EQ(layer->tipBox()->getTag(), DVBattleInfoLayer::kTipTag);
      const engine::Point at = badge->getPosition();
      // The attacker's tip is placed relative to its badge, 400 to the left and 200 down.
      EXPECT_EQ(layer->tipBox()->getPosition(), engine::Point(at.x - 400, at.y - 200));
    }
    touch->release();
    // Takes the display out before the next case reads its report into the shared object.
    scene->removeChild(layer, true);
  }
}

TEST_F(BattleInfoLayerTest, TipClosesAfterThreeSecondsOrAtTheNextTouch) {
  DVBattleInfoLayer* layer = showOfficers(officerJson(9, 10, 2), officerJson(9, 10, 2));
  auto* badge = dynamic_cast<engine::Sprite*>(layer->getChildByTag(DVBattleInfoLayer::kStarTags[1]));
  ASSERT_NE(badge, nullptr);
  // Opened, then closed by itself 3.0 s later.
  ASSERT_TRUE(layer->ccTouchBegan(touchAt(badge->getPosition())));
  // 31 frames are 0.52 s, just enough to open the tip.
  steps(31, 1.0f / 60);
  ASSERT_TRUE(layer->tipBox()->isVisible());
  layer->ccTouchEnded(touchAt(badge->getPosition()));
  // 170 frames are 2.83 s, so the tip is still open, and lifting the finger has not closed it. The
  // 12 frames below bring the total to 3.03 s.
  steps(170, 1.0f / 60);
  EXPECT_TRUE(layer->tipBox()->isVisible());
  steps(12, 1.0f / 60);
  EXPECT_FALSE(layer->tipBox()->isVisible());
  // Opened again, then hidden at once by a touch anywhere.
  ASSERT_TRUE(layer->ccTouchBegan(touchAt(badge->getPosition())));
  steps(31, 1.0f / 60);
  ASSERT_TRUE(layer->tipBox()->isVisible());
  // The touch misses the badges and is not claimed, yet it still closes the open tip, so hiding
  // must not depend on what was hit.
  EXPECT_FALSE(layer->ccTouchBegan(touchAt(engine::Point(480, 270))));
  EXPECT_FALSE(layer->tipBox()->isVisible());
}

TEST_F(BattleInfoLayerTest, EnchantmentTipListsTheItemTableLinesCutAtACharacter) {
  std::string longName;
  for (int i = 0; i < 60; ++i) longName += "火";  // three bytes each
  setItemDictionary(table({{"4001", entry({{"name", "Fire Rune"}, {"description", "burns"}, {"icon", "x.png"}})},
                           {"4002", entry({{"name", longName}, {"description", longName}})},
                           {"4003", entry({{"name", "no description"}})}}));
  // 4003 lacks a description and 4005 is not in the table, so neither gives a line. 4002 appears
  // twice and is listed twice, and the lines of both pieces of equipment run on in one text.
  std::string equips = "[{\"xmlId\":2101,\"level\":1,\"durability\":1,\"enchantingSkills\":[4001,4003,4005]},"
                       "{\"xmlId\":5,\"enchantingSkills\":[4002,4002,4001]}]";
  DVBattleInfoLayer* layer = showOfficers(officerJson(9, 10, 0, equips), officerJson(9, 10, 0));
  ASSERT_NE(layer->getChildByTag(DVBattleInfoLayer::kEnchantmentTags[0]), nullptr);
  EXPECT_EQ(layer->getChildByTag(DVBattleInfoLayer::kEnchantmentTags[1]), nullptr);
  // 17 + 363 + 363 + 17 bytes of lines; the cut falls 131 bytes into the third line's name, whose
  // characters are three bytes each, so 129 of them remain: 509 bytes.
  std::string line = longName + ": " + longName + "\n";
  std::string full = "Fire Rune: burns\n" + line + line + "Fire Rune: burns\n";
  // The lines before the cut take 17 + 363 = 380 bytes, and 43 whole characters add 129. Cutting
  // at byte 511 would leave a broken character at the end.
  EXPECT_EQ(layer->tipText(DVBattleInfoLayer::kEnchantmentTags[0]), full.substr(0, 509));
}

TEST_F(BattleInfoLayerTest, ItemIconsOfKnownIdsOnly) {
  setItemDictionary(DVPlistFileCache::sharedPlistFileCache()->dictionaryFromPlistFile("Itemdata.plist"));
  DVBattleInfoLayer* layer = showOfficers(officerJson(9, 10, 0), officerJson(9, 10, 0));
  // Ids 4001 and 9 are known; 77 leaves its place empty. Icons live under itemicon/.
  int icons = 0;
  for (engine::Node* child : layer->getChildren()) {
    auto* sprite = dynamic_cast<engine::Sprite*>(child);
    if (sprite && sprite->getTextureFileName().rfind("itemicon/", 0) == 0) {
      ++icons;
      EXPECT_FLOAT_EQ(sprite->getScale(), 0.28f);
    }
  }
  // Two known skills on each of the two sides.
  EXPECT_EQ(icons, 4);
}

TEST_F(BattleInfoLayerTest, WithoutTheItemTableNoIconsAndNoEnchantmentLines) {
  std::string equips = "[{\"xmlId\":2101,\"enchantingSkills\":[4001]}]";
  DVBattleInfoLayer* layer = showOfficers(officerJson(9, 10, 0, equips), officerJson(9, 10, 0));
  for (engine::Node* child : layer->getChildren()) {
    auto* sprite = dynamic_cast<engine::Sprite*>(child);
    EXPECT_FALSE(sprite && sprite->getTextureFileName().rfind("itemicon/", 0) == 0);
  }
  // The mark depends on the report alone, so it is there without the item table; only its text
  // comes out empty.
  ASSERT_NE(layer->getChildByTag(DVBattleInfoLayer::kEnchantmentTags[0]), nullptr);
  EXPECT_EQ(layer->tipText(DVBattleInfoLayer::kEnchantmentTags[0]), "");
}

TEST(RealHp, ReadsTheValueAsAnInteger) {
  engine::FileUtils::setResourcePath(DORVA_ASSETS_DIR "/");
  DVPlistFileCache::purgeSharedPlistFileCache();
  engine::Dictionary* items = DVPlistFileCache::sharedPlistFileCache()->dictionaryFromPlistFile("Itemdata.plist");
  ASSERT_NE(items, nullptr);
  // Adds the row to the cached dictionary itself, which is how realHp comes to see it. The purge
  // at the end of the test drops the row again.
  items->setObject(entry({{"backSubType", "hp"}, {"value", "2.9"}}), "9100");
  dorva_model::Officer officer;
  officer.set_hp(100);
  dorva_model::Equip* equip = officer.add_equiplist();
  equip->set_xmlid(9100);
  equip->set_level(1);
  equip->set_durability(1);
  // The sum of 103.14 is cut to 103. Reading the value as 2.9 would give 100 + 1 + 3.10 and so
  // 104.
  EXPECT_EQ(realHp(officer), 103);  // 100 + 1 + 2 x 1.07: the value reads 2
  DVPlistFileCache::purgeSharedPlistFileCache();
}

TEST(RealHp, EnhancementAndTheFirstHitPointEquipment) {
  engine::FileUtils::setResourcePath(DORVA_ASSETS_DIR "/");
  DVPlistFileCache::purgeSharedPlistFileCache();
  auto officer = [](int hp, double rate, std::initializer_list<std::tuple<int, int, int>> equips) {
    dorva_model::Officer o;
    o.set_hp(hp);
    // A rate of 0 leaves the message out altogether, which covers officers without any
    // enhancement.
    if (rate != 0) o.mutable_skillenhance()->set_hpenhancerate(static_cast<float>(rate));
    for (const auto& [xmlId, level, durability] : equips) {
      dorva_model::Equip* e = o.add_equiplist();
      e->set_xmlid(xmlId);
      e->set_level(level);
      e->set_durability(durability);
    }
    return o;
  };
  // 2101: value 40; 2102: value 100; 9 has no hit points; 123456 is not in the table.
  EXPECT_EQ(realHp(officer(300, 0.5, {})), 450);
  // The enhancement applies to the officer's own points, 300 x 1.5 = 450. The equipment then adds
  // its level of 2 and 47.2, and 499.2 is cut to 499.
  EXPECT_EQ(realHp(officer(300, 0.5, {{2101, 2, 5}})), 499);          // 450 + 2 + 40 x 1.18
  // At durability 0 the whole bonus of 49.2, level included, is divided by four.
  EXPECT_EQ(realHp(officer(300, 0.5, {{2101, 2, 0}})), 462);          // the bonus quartered: 12.3
  // Equipment without hit points and unknown ids are passed over. 2102 is the first that counts,
  // and 2101 after it adds nothing: 300 + 108.
  EXPECT_EQ(realHp(officer(300, 0, {{9, 2, 5}, {123456, 1, 1}, {2102, 1, 1}, {2101, 2, 5}})), 408);  // 1 + 100 x 1.07
  // Results outside the range of int stop at its ends, and NAN gives 0; a plain conversion of such
  // values would be undefined.
  EXPECT_EQ(realHp(officer(300, 1e30, {})), INT_MAX);
  EXPECT_EQ(realHp(officer(-300, 1e30, {})), INT_MIN);
  EXPECT_EQ(realHp(officer(300, NAN, {})), 0);
}

}  // namespace
