// The control panel's user display on records set by the test: the fame bar,
// the counters, the hearts, the flag, the photo, bad records, and which
// refreshes have the shell draw text. The shell is the stand-in in a real JVM.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "cities/DVRemoteImageSprite.h"
#include "host/engine/Image.h"
#include "host/engine/LabelAtlas.h"
#include "host/engine/LabelTTF.h"
#include "host/engine/Sprite.h"
#include "host/engine/SpriteFrame.h"
#include "tests/citymap/PanelTestSupport.h"

namespace {

using panel_test::callsOf;
using panel_test::textDrawings;

// Serves both as the player's own id and as currentUser. While the two agree the panel shows the
// own city; the tests switch to a visit by setting currentUser to 2002.
constexpr int kOwnId = 1001;

// The mutable_ accessors create the user and its property record when they are absent, so a call
// to this helper already makes has_user() true.
dorva_model::User_UserProperty* ownProperties() { return userInfo.mutable_user()->mutable_userproperty(); }

// Changes only the record. The panel shows the new values after the next loadUserInfo() or
// property notification.
void setOwn(int rank, int fame) {
  ownProperties()->set_rank(rank);
  ownProperties()->set_fame(fame);
}

// The ids must be in the record before launch(), because the launch already fills the panel from
// it. Each test then alters the records and refreshes this one panel by hand.
class PanelDisplayTest : public panel_test::PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    userInfo.mutable_user()->set_id(kOwnId);
    currentUser = kOwnId;
    panel = launch(48, 960, 540);
    ASSERT_NE(panel, nullptr);
    // The launch itself makes the shell draw and fetch, so the recorded calls are dropped here and
    // the tests count their own refreshes from zero.
    shell_host::clearRecordedCalls();
  }

  DVPanelLayer* panel = nullptr;
};

TEST_F(PanelDisplayTest, FameBarHoldsItsShareOfTheRankWithinTheFrame) {
  struct Case {
    int rank;
    int fame;
    float width;  // of 196
    const char* label;
  };
  // The label reads fame minus the rank's floor, over the rank's span. Rank 6 starts at 3350: 4700
  // gives 1350 of 2730, and 1350 / 2730 * 196 + 1 is about 97.9. The extra 1 is why an empty bar
  // is still one wide, and 196 is the upper limit. Only the bar is limited; the label keeps the
  // raw numbers, even negative ones.
  const std::vector<Case> cases = {
      {6, 4700, 1350.0f / 2730 * 196 + 1, "1350/2730"},  // half full
      {1, 0, 1, "0/100"},
      {6, 100, 1, "-3250/2730"},        // below the rank's floor: empty, not negative
      {6, 9000, 196, "5650/2730"},      // past the threshold: full, not wider
      {0, 50, 196, "50/0"},             // no span: full
      {30, 2000000, 196, "27850/0"},    // beyond the table: full
  };
  // The same panel goes through all cases, so a bar cut down to width 1 must also grow back to
  // 196.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rank) + "/" + std::to_string(c.fame));
    setOwn(c.rank, c.fame);
    panel->loadUserInfo();
    const engine::Rect& rect = panel->fameBar()->getTextureRect();
    EXPECT_NEAR(rect.size.width, c.width, 0.01);
    EXPECT_EQ(rect.size.height, 14);
    EXPECT_EQ(panel->fameLabel()->getString(), c.label);
  }
}

// Of the two entries only the one with an owner id counts; owner -1 marks a city that is not
// occupied. Rank 3 allows 2 * 3 + 1 = 7, hence "1/7".
TEST_F(PanelDisplayTest, SubCityCounterCountsOccupiedCitiesAgainstTwiceTheRankPlusOne) {
  setOwn(3, 700);
  userInfo.add_subcitylist()->set_ownerid(2002);
  userInfo.add_subcitylist()->set_ownerid(-1);
  panel->loadUserInfo();
  EXPECT_EQ(panel->subCityLabel()->getString(), "1/7");

  // the largest rank: the allowed number does not overflow
  setOwn(INT_MAX, 0);
  // 2 * 2147483647 + 1 is 4294967295, which no longer fits a signed 32-bit int, so the sum has to
  // be made in a wider or unsigned type.
  panel->loadUserInfo();
  EXPECT_EQ(panel->subCityLabel()->getString(), "1/4294967295");
  EXPECT_EQ(panel->levelLabel()->getString(), "2147483647");
}

TEST_F(PanelDisplayTest, NegativeCountersKeepTheirDigitsWithoutAMinusGlyph) {
  ownProperties()->set_honor(-5);
  panel->loadUserInfo();
  // the atlas has no '-': its place stays blank
  EXPECT_EQ(panel->honorLabel()->getString(), "-5");
  // The string keeps both characters, but only the 5 gets a quad to draw.
  EXPECT_EQ(panel->honorLabel()->getQuads().size(), 1u);
}

TEST_F(PanelDisplayTest, AbsentRecordsGiveZerosAnEmptyNameAndNoBadge) {
  userInfo.Clear();
  // With the record cleared the own id reads as 0, so a currentUser of 0 still means the own city
  // and not a visit.
  currentUser = 0;
  panel->loadUserInfo();
  EXPECT_EQ(panel->nameLabel()->getString(), "");
  EXPECT_EQ(panel->idLabel()->getString(), "ID:0");
  EXPECT_EQ(panel->levelLabel()->getString(), "0");
  EXPECT_EQ(panel->goldLabel()->getString(), "0");
  EXPECT_EQ(panel->diamondLabel()->getString(), "0");
  EXPECT_EQ(panel->subCityLabel()->getString(), "0/1");
  EXPECT_EQ(panel->getChildByTag(DVPanelLayer::kVipBadgeTag), nullptr);
  // The refresh has to read through the const accessors. A single mutable_user() on the way would
  // create the record and make this fail.
  EXPECT_FALSE(userInfo.has_user());
}

// Compares the serialized records before and after a refresh, which also reveals a submessage that
// was created but left empty. This is checked first for the own city and then for a visit.
TEST_F(PanelDisplayTest, DisplayingWritesNothingIntoTheRecords) {
  userInfo.mutable_user()->set_name("Zhao Yun");
  // The partial form is used because the test fills in only a few fields, and it does not insist
  // on required ones being set.
  std::string ownBefore = userInfo.SerializePartialAsString();
  panel->loadUserInfo();
  panel->onNotification("USER_PROPERTY_CHANGE_NOTIFY");
  EXPECT_EQ(userInfo.SerializePartialAsString(), ownBefore);

  // From here on the panel reads the visited player from person, which has a soldier number but no
  // user record.
  currentUser = 2002;
  person.set_soldiernum(3);
  const std::string visitedBefore = person.SerializePartialAsString();
  ownBefore = userInfo.SerializePartialAsString();
  panel->loadUserInfo();
  EXPECT_EQ(person.SerializePartialAsString(), visitedBefore);
  EXPECT_EQ(userInfo.SerializePartialAsString(), ownBefore);
  EXPECT_FALSE(person.has_user());
}

TEST_F(PanelDisplayTest, VipBadgeComesOnceAndGoes) {
  userInfo.mutable_user()->mutable_vip()->set_isvip(true);
  panel->loadUserInfo();
  engine::Node* badge = panel->getChildByTag(DVPanelLayer::kVipBadgeTag);
  ASSERT_NE(badge, nullptr);
  // The sum gives (23, 520), measured from the user box's corner at (-2, 540).
  EXPECT_EQ(badge->getPosition(), engine::Point(-2 + 25, 540 - 20));
  panel->loadUserInfo();
  // The same pointer shows that a second refresh keeps the badge instead of adding another under
  // the same tag.
  EXPECT_EQ(panel->getChildByTag(DVPanelLayer::kVipBadgeTag), badge);
  userInfo.mutable_user()->mutable_vip()->set_isvip(false);
  panel->loadUserInfo();
  EXPECT_EQ(panel->getChildByTag(DVPanelLayer::kVipBadgeTag), nullptr);
}

// Both hearts exist from the launch on, and a faction only switches their visibility. Faction 1
// shows the red one, 2 the blue one, and other values hide both.
TEST_F(PanelDisplayTest, HeartsByFactionAreMadeOnce) {
  engine::Sprite* red = panel->redHeart();
  engine::Sprite* blue = panel->blueHeart();
  ASSERT_NE(red, nullptr);
  ASSERT_NE(blue, nullptr);
  // on the lower edge of the user box: frame (-2, 540) of 96, hearts of 22 x 20
  EXPECT_EQ(red->getPosition(), engine::Point(-2 + (96 - 22) / 2.0f, 540 - 96 + 20 - 6));
  struct Case {
    int faction;
    bool red;
    bool blue;
  };
  for (const Case& c : std::vector<Case>{{1, true, false}, {2, false, true}, {0, false, false}, {3, false, false}}) {
    SCOPED_TRACE(c.faction);
    panel->setSinglesDayFaction(c.faction);
    EXPECT_EQ(panel->redHeart(), red);
    EXPECT_EQ(panel->blueHeart(), blue);
    EXPECT_EQ(red->isVisible(), c.red);
    EXPECT_EQ(blue->isVisible(), c.blue);
  }
  EXPECT_EQ(panel->getChildByTag(DVPanelLayer::kRedHeartTag), red);
  // The hearts are already among the seven, so the four faction changes above must not append them
  // again.
  EXPECT_EQ(panel->touchSprites()->count(), 8u);  // seven of the layout and the ready gift
}

TEST_F(PanelDisplayTest, CountryFlagOfCountriesOneToThree) {
  engine::SpriteFrame* shu = panel->countryFrame(2);
  userInfo.mutable_user()->set_country(2);
  panel->loadUserInfo();
  EXPECT_EQ(panel->countryFlag()->displayedFrame(), shu);
  // Countries outside 1 to 3 have no frame. The flag then keeps the last one shown, here still
  // that of country 2, so the number has to be checked before a frame is looked up.
  for (int country : {0, 4, -1}) {
    userInfo.mutable_user()->set_country(country);
    panel->loadUserInfo();
    EXPECT_EQ(panel->countryFlag()->displayedFrame(), shu) << country;
  }
  userInfo.mutable_user()->set_country(3);
  panel->loadUserInfo();
  EXPECT_EQ(panel->countryFlag()->getDisplayFrameName(), "WuGuo.png");
}

TEST_F(PanelDisplayTest, FlagFramesOutliveTheirSheetInTheCache) {
  engine::SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile("ui_main.plist");
  engine::SpriteFrameCache::purgeSharedSpriteFrameCache();
  // Draining the pool releases references that are still pending. Without it an autoreleased
  // reference could keep a frame alive and hide that the panel holds none of its own.
  engine::AutoreleasePool::sharedPool()->drain();
  // the frames the panel holds are still there (under AddressSanitizer too)
  userInfo.mutable_user()->set_country(2);
  panel->loadUserInfo();
  ASSERT_NE(panel->countryFlag()->displayedFrame(), nullptr);
  EXPECT_EQ(panel->countryFlag()->displayedFrame()->getName(), "ShuGuo.png");
  EXPECT_EQ(panel->countryFlag()->getContentSize(), engine::Size(28, 28));
}

TEST_F(PanelDisplayTest, APhotoIsFetchedAnewOnEveryRefresh) {
  userInfo.mutable_user()->set_image("head/head_12.png");
  panel->loadUserInfo();
  DVRemoteImageSprite* first = panel->photo();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(panel->getChildByTag(DVPanelLayer::kPhotoTag), first);
  EXPECT_FLOAT_EQ(first->getScale(), 0.8f);
  EXPECT_EQ(first->getPosition(), engine::Point(-2 + 48 + 1, 540 - 48 + 2));
  panel->loadUserInfo();
  // The second refresh replaces the sprite, so from here first serves only as an address to
  // compare and is not followed.
  EXPECT_NE(panel->photo(), first);
  EXPECT_EQ(callsOf("getRemoteImage").size(), 2u);
  // rfind with start 0 matches only at the beginning, which makes it a prefix test; the arguments
  // after the two sizes are left open.
  EXPECT_EQ(callsOf("getRemoteImage")[0].rfind("\"head/head_12.png\", 56, 56, ", 0), 0u);
  // the old one left the panel
  size_t photos = 0;
  for (engine::Node* child : panel->getChildren()) photos += child->getTag() == DVPanelLayer::kPhotoTag;
  EXPECT_EQ(photos, 1u);
}

// Goes through the root layer's refresh instead of loadUserInfo() alone, and pins both the number
// of calls and their argument.
TEST_F(PanelDisplayTest, TheRoseIndicatorIsAskedTwicePerRefresh) {
  DVRootLayer::refreshGame();
  EXPECT_EQ(callsOf("showMeiGui"), (std::vector<std::string>{"1", "1"}));
}

TEST_F(PanelDisplayTest, ARefreshThatChangesNothingDrawsNoText) {
  userInfo.mutable_user()->set_name("Zhao Yun");
  setOwn(6, 4700);
  panel->loadUserInfo();
  // The launch already showed "ID:1001" with an empty name and no fame, so only the other two
  // strings differ now.
  EXPECT_EQ(textDrawings(), 2u);  // fame and name; the ID stays
  shell_host::clearRecordedCalls();
  panel->loadUserInfo();
  panel->onNotification("USER_PROPERTY_CHANGE_NOTIFY");
  EXPECT_EQ(textDrawings(), 0u);
  // digits change without the shell
  ownProperties()->set_gold(99);
  panel->onNotification("USER_PROPERTY_CHANGE_NOTIFY");
  EXPECT_EQ(panel->goldLabel()->getString(), "99");
  EXPECT_EQ(textDrawings(), 0u);
}

TEST_F(PanelDisplayTest, ANameThatIsNotUtf8ReachesTheShellWithReplacementCharacters) {
  // The bytes FF and FE cannot occur in UTF-8. Each becomes its own U+FFFD, encoded as EF BF BD,
  // and the valid characters around them stay.
  userInfo.mutable_user()->set_name("Ma\xff\xfe Chao");
  panel->loadUserInfo();
  const std::vector<std::string> texts = callsOf("createTextBitmap");
  ASSERT_FALSE(texts.empty());
  const std::string replaced = "\"Ma\xEF\xBF\xBD\xEF\xBF\xBD Chao\", \"ArialRoundedMTBold\", 24";
  EXPECT_EQ(texts.back().rfind(replaced, 0), 0u) << texts.back();
}

TEST_F(PanelDisplayTest, OtherNotificationsAndVisitsChangeNothing) {
  setOwn(6, 4700);
  panel->loadUserInfo();
  // The record now holds rank 7 while the panel shows 6, so a refresh that should not happen would
  // be visible in the level label.
  setOwn(7, 7000);
  panel->onNotification("M_CHANGED_NOTIFY");
  EXPECT_EQ(panel->levelLabel()->getString(), "6");
  currentUser = 2002;
  // This notification does refresh the own city, but during a visit it must leave the panel alone.
  panel->onNotification("USER_PROPERTY_CHANGE_NOTIFY");
  EXPECT_EQ(panel->levelLabel()->getString(), "6");
}

TEST(PanelSoldierNoticeTest, TextByTypeAndNumber) {
  struct Case {
    int number;
    const char* type;
    const char* text;
  };
  // The type selects the noun and the number goes in front. An unknown or empty type falls back to
  // the general word for soldiers.
  const std::vector<Case> cases = {
      {250, "rider", "250个骑兵对您一脸崇拜,特地前来投靠"},
      {3, "archer", "3个弓箭兵对您一脸崇拜,特地前来投靠"},
      {1, "footman", "1个步兵对您一脸崇拜,特地前来投靠"},
      {12, "special", "12个特种兵对您一脸崇拜,特地前来投靠"},
      {7, "dragon", "7个士兵对您一脸崇拜,特地前来投靠"},
      {7, "", "7个士兵对您一脸崇拜,特地前来投靠"},
  };
  for (const Case& c : cases) EXPECT_EQ(DVPanelLayer::soldierNoticeText(c.number, c.type), c.text);
}

// The shell's fonts: the panel's name font is missing, and java.awt's fallback
// still finds Chinese glyphs (a missing glyph draws the same box for each).
TEST(PanelFontTest, ChineseCharactersDrawDistinctInk) {
  // This test has no fixture, and the characters are drawn by Java, so it starts the JVM itself.
  ASSERT_NE(shell_host::startJvm(), nullptr);
  std::vector<std::vector<uint8_t>> pictures;
  for (const char* character : {"可", "收", "取"}) {
    engine::Image image;
    ASSERT_TRUE(image.initWithString(character, 0, 0, engine::ImageAlign::Center, "ArialRoundedMTBold", 24, false, 0))
        << character;
    size_t inked = 0;
    // Starts at the fourth byte and steps by four, so it looks at the alpha of each pixel and
    // counts those more than half opaque.
    for (size_t i = 3; i < image.getData().size(); i += 4) inked += image.getData()[i] > 128;
    EXPECT_GT(inked, 20u) << character;
    pictures.push_back(image.getData());
  }
  EXPECT_NE(pictures[0], pictures[1]);
  EXPECT_NE(pictures[1], pictures[2]);
  EXPECT_NE(pictures[0], pictures[2]);
}

}  // namespace
