// The crusade target tip: its nine children and the numbers of the level.
#include <gtest/gtest.h>

#include <string>

#include "cities/DVTaofaTipSprite.h"
#include "host/engine/Engine.h"
#include "host/engine/LabelTTF.h"
#include "host/shell/JvmHost.h"
#include "tests/cities/CitiesTestSupport.h"

namespace {

// Each test builds its tip with initWithTaofaTip and reads the children back by tag, so the tags
// are the contract between the sprite and these checks.
class TaofaTipTest : public cities_test::CityTest {
 protected:
  // The JVM comes up before the base fixture. If startJvm returns null, ASSERT_NE leaves SetUp at
  // once, the base set-up is not reached and gtest skips the test body.
  void SetUp() override {
    ASSERT_NE(shell_host::startJvm(), nullptr);
    CityTest::SetUp();
  }

  static std::string textOf(DVTaofaTipSprite* tip, int tag) {
    auto* label = dynamic_cast<engine::LabelTTF*>(tip->getChildByTag(tag));
    return label ? label->getString() : "<none>";
  }
};

TEST_F(TaofaTipTest, NumbersOfTheLevel) {
  struct Case {
    int level;
    const char* provisions;
    const char* first;
    const char* second;
    const char* firstReward;
    const char* secondReward;
  };
  // The rows follow the level: provisions are level + 4, the two numbers 3 * level - 2 and 3 *
  // level, the second reward 2 * level + 4. Level 5 gives 9, 13, 15 and 14. Both rewards end in a
  // space, which the comparison includes.
  const Case cases[] = {
      {1, "攻击黄巾 需要粮饷 5", "1", "3", "500 ", "6 "},
      {5, "攻击黄巾 需要粮饷 9", "13", "15", "3000 ", "14 "},
      {7, "攻击黄巾 需要粮饷 11", "19", "21", "4900 ", "18 "},
  };
  for (const Case& c : cases) {
    DVTaofaTipSprite* tip = DVTaofaTipSprite::initWithTaofaTip("黄巾", c.level);
    ASSERT_NE(tip, nullptr);
    // Eight of the nine children are the labels read below; the ninth is the picture under
    // kPictureTag.
    EXPECT_EQ(tip->getChildrenCount(), 9u);
    EXPECT_EQ(textOf(tip, DVTaofaTipSprite::kNameTag), "黄巾");
    EXPECT_EQ(textOf(tip, DVTaofaTipSprite::kLevelTag), std::to_string(c.level) + " 级");
    EXPECT_EQ(textOf(tip, DVTaofaTipSprite::kProvisionsTag), c.provisions);
    EXPECT_EQ(textOf(tip, DVTaofaTipSprite::kFirstNumberTag), c.first);
    EXPECT_EQ(textOf(tip, DVTaofaTipSprite::kSecondNumberTag), c.second);
    EXPECT_EQ(textOf(tip, DVTaofaTipSprite::kRewardCaptionTag), "获胜奖励");
    EXPECT_EQ(textOf(tip, DVTaofaTipSprite::kFirstRewardTag), c.firstReward);
    EXPECT_EQ(textOf(tip, DVTaofaTipSprite::kSecondRewardTag), c.secondReward);
  }
  // The rounding of the first reward: 504 and 4872 to the nearest hundred, 3000 unchanged.
  EXPECT_EQ(DVTaofaTipSprite::firstReward(1), 500);
  EXPECT_EQ(DVTaofaTipSprite::firstReward(5), 3000);
  // 4872 goes up while 504 goes down, so both directions are covered; cutting off the remainder
  // would give 4800 here.
  EXPECT_EQ(DVTaofaTipSprite::firstReward(7), 4900);
}

TEST_F(TaofaTipTest, PlacesAndLayers) {
  DVTaofaTipSprite* tip = DVTaofaTipSprite::initWithTaofaTip("X", 2);
  engine::Node* picture = tip->getChildByTag(DVTaofaTipSprite::kPictureTag);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->getZOrder(), 1000);
  EXPECT_EQ(static_cast<engine::Sprite*>(picture)->getTextureFileName(), "HuangJinJunXinXiTip.png");
  EXPECT_EQ(tip->getChildByTag(DVTaofaTipSprite::kNameTag)->getPosition(), engine::Point(-60, 78));
  EXPECT_EQ(tip->getChildByTag(DVTaofaTipSprite::kSecondRewardTag)->getPosition(), engine::Point(140, -68));
  // This is the largest int, far above the picture's 1000, so the caption is drawn over the
  // picture.
  EXPECT_EQ(tip->getChildByTag(DVTaofaTipSprite::kRewardCaptionTag)->getZOrder(), 2147483647);
  EXPECT_FLOAT_EQ(static_cast<engine::LabelTTF*>(tip->getChildByTag(DVTaofaTipSprite::kRewardCaptionTag))
                      ->getFontSize(), 20);
}

TEST_F(TaofaTipTest, ALongNameIsShownWhole) {
  // 300 characters exceed a 256-byte buffer, so a name cut to such a size would fail both
  // comparisons.
  const std::string name(300, 'n');
  DVTaofaTipSprite* tip = DVTaofaTipSprite::initWithTaofaTip(name.c_str(), 3);
  EXPECT_EQ(textOf(tip, DVTaofaTipSprite::kNameTag), name);
  EXPECT_EQ(textOf(tip, DVTaofaTipSprite::kProvisionsTag), "攻击" + name + " 需要粮饷 7");
  EXPECT_EQ(textOf(DVTaofaTipSprite::initWithTaofaTip(nullptr, 3), DVTaofaTipSprite::kNameTag), "");
}

}  // namespace
