// The soldier groups: figures for a count, their placement and the count
// label's for every type, the hurt, death and heal numbers on the replay's
// timeline, mirroring, buffs, the skill icon.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "battle/DVSoldierSprite.h"
#include "host/engine/Engine.h"
#include "tests/officers/FigureTestSupport.h"

namespace {

using engine::Point;

class SoldierSpriteTest : public figure_test::FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    frames()->addSpriteFramesWithFile("battle/SoldierAnim.plist");
  }
  DVSoldierSprite* add(DVSoldierType type, int count) {
    DVSoldierSprite* group = DVSoldierSprite::create(type, count);
    EXPECT_NE(group, nullptr);
    if (!group) return nullptr;
    group->setPosition(Point(400, 200));
    scene->addChild(group);
    return group;
  }
  static engine::Sprite* figure(DVSoldierSprite* group, unsigned i) {
    return static_cast<engine::Sprite*>(group->getFigures()->objectAtIndex(i));
  }
  static std::vector<Point> figurePositions(DVSoldierSprite* group) {
    std::vector<Point> positions;
    for (engine::Object* object : *group->getFigures()) positions.push_back(static_cast<engine::Node*>(object)->getPosition());
    return positions;
  }
  static engine::LabelTTF* number(DVSoldierSprite* group) {
    return dynamic_cast<engine::LabelTTF*>(group->getChildByTag(1000));
  }
  static void seconds(float s) { steps(static_cast<int>(std::lround(s * 60)), 1 / 60.0f); }
};

TEST_F(SoldierSpriteTest, FiguresForACount) {
  const std::vector<std::pair<int, int>> cases = {
      {1, 1},     {99, 1},     {100, 2},    {299, 2},     {300, 3},     {599, 3},      {600, 4},
      {999, 4},   {1000, 5},   {4999, 5},   {5000, 6},    {9999, 6},    {10000, 7},    {49999, 7},
      {50000, 8}, {99999, 8},  {100000, 9}, {INT_MAX, 9}, {0, 1}};
  for (const auto& [count, figures] : cases) EXPECT_EQ(DVSoldierSprite::getSpriteNum(count), figures) << count;
  for (int count : {99, 100, 99999, 100000}) {
    DVSoldierSprite* group = add(kSoldierFootman, count);
    EXPECT_EQ(group->getFigures()->count(), static_cast<unsigned>(DVSoldierSprite::getSpriteNum(count)));
    EXPECT_EQ(group->getCountLabel()->getString(), std::to_string(count));
  }
}

TEST_F(SoldierSpriteTest, InvalidTypesAndCountsMakeNoGroup) {
  for (int type : {-1, 6, 100, INT_MIN}) EXPECT_EQ(DVSoldierSprite::create(static_cast<DVSoldierType>(type), 50), nullptr) << type;
  for (int count : {0, -1, INT_MIN}) EXPECT_EQ(DVSoldierSprite::create(kSoldierRider, count), nullptr) << count;
  EXPECT_TRUE(android_host::logContains("soldiersprite", "no group of type 6"));
  for (int type = 0; type < 6; ++type) EXPECT_NE(DVSoldierSprite::create(static_cast<DVSoldierType>(type), 1), nullptr);
}

TEST_F(SoldierSpriteTest, TypesNameTheirFramesAndDurations) {
  struct Case {
    const char* frame7;
    float attack, hurt, dead;
  };
  const Case cases[6] = {
      {"BuBing0007.png", 0.3f, 4 / 17.0f, 13 / 17.0f + 0.5f},
      {"QiBing0007.png", 0.67f, 10 / 17.0f, 8 / 17.0f + 0.5f},
      {"GongJianBing0007.png", 1.2f, 4 / 17.0f, 8 / 17.0f + 0.5f},
      {"HuBenYong0007.png", 0.58f, 10 / 17.0f, 10 / 17.0f + 0.5f},
      {"QingLongBing0007.png", 0.75f, 6 / 17.0f, 9 / 17.0f + 0.5f},
      {"DanYangBing0007.png", 0.75f, 6 / 17.0f, 11 / 17.0f + 0.5f},
  };
  for (int type = 0; type < 6; ++type) {
    DVSoldierSprite* group = add(static_cast<DVSoldierType>(type), 10);
    EXPECT_EQ(group->getFrameName(7), cases[type].frame7);
    EXPECT_FLOAT_EQ(group->attackDuration(), cases[type].attack) << type;
    EXPECT_FLOAT_EQ(group->hurtDuration(), cases[type].hurt) << type;
    EXPECT_FLOAT_EQ(group->deadDuration(), cases[type].dead) << type;
    EXPECT_EQ(figure(group, 0)->getDisplayFrameName(), group->getFrameName(1));
  }
}

// Nine figures of each type at both layout scales: columns of three, each further one 26 m back.
TEST_F(SoldierSpriteTest, FiguresStandByTheTable) {
  struct Row {
    float scale;
    int type;
    std::vector<std::pair<int, int>> positions;
  };
  const Row rows[] = {
      {1, 0, {{0, 48}, {0, 30}, {0, 12}, {-26, 48}, {-26, 30}, {-26, 12}, {-52, 48}, {-52, 30}, {-52, 12}}},
      {1, 1, {{20, 38}, {20, 20}, {20, 2}, {-6, 38}, {-6, 20}, {-6, 2}, {-32, 38}, {-32, 20}, {-32, 2}}},
      {1, 2, {{14, 32}, {14, 14}, {14, -4}, {-12, 32}, {-12, 14}, {-12, -4}, {-38, 32}, {-38, 14}, {-38, -4}}},
      {1, 3, {{10, 44}, {10, 26}, {10, 8}, {-16, 44}, {-16, 26}, {-16, 8}, {-42, 44}, {-42, 26}, {-42, 8}}},
      {1, 4, {{0, 48}, {0, 30}, {0, 12}, {-26, 48}, {-26, 30}, {-26, 12}, {-52, 48}, {-52, 30}, {-52, 12}}},
      {1, 5, {{12, 36}, {12, 18}, {12, 0}, {-14, 36}, {-14, 18}, {-14, 0}, {-40, 36}, {-40, 18}, {-40, 0}}},
      {0.6f, 0, {{0, 28}, {0, 18}, {0, 7}, {-15, 28}, {-15, 18}, {-15, 7}, {-31, 28}, {-31, 18}, {-31, 7}}},
      {0.6f, 1, {{12, 22}, {12, 12}, {12, 1}, {-3, 22}, {-3, 12}, {-3, 1}, {-19, 22}, {-19, 12}, {-19, 1}}},
      {0.6f, 2, {{8, 19}, {8, 8}, {8, -2}, {-7, 19}, {-7, 8}, {-7, -2}, {-22, 19}, {-22, 8}, {-22, -2}}},
      {0.6f, 3, {{6, 26}, {6, 15}, {6, 4}, {-9, 26}, {-9, 15}, {-9, 4}, {-25, 26}, {-25, 15}, {-25, 4}}},
      {0.6f, 4, {{0, 28}, {0, 18}, {0, 7}, {-15, 28}, {-15, 18}, {-15, 7}, {-31, 28}, {-31, 18}, {-31, 7}}},
      {0.6f, 5, {{7, 21}, {7, 10}, {7, 0}, {-8, 21}, {-8, 10}, {-8, 0}, {-24, 21}, {-24, 10}, {-24, 0}}},
  };
  for (const Row& row : rows) {
    mulResolution = row.scale;
    DVSoldierSprite* group = add(static_cast<DVSoldierType>(row.type), 100000);
    for (bool flipped : {false, true}) {
      group->setFlipX(flipped);
      for (unsigned i = 0; i < 9; ++i) {
        const int sign = flipped ? -1 : 1;
        EXPECT_EQ(figure(group, i)->getPosition(),
                  Point(static_cast<float>(sign * row.positions[i].first), static_cast<float>(row.positions[i].second)))
            << "type " << row.type << " at " << row.scale << " figure " << i << (flipped ? " flipped" : "");
        EXPECT_EQ(figure(group, i)->getZOrder(), static_cast<int>(i % 3));
        EXPECT_EQ(figure(group, i)->isFlipX(), flipped);
      }
    }
  }
}

// The count label for 1, 4 and 9 figures of each type, not flipped and flipped, at both scales.
// The footman's label multiplies by m twice and keeps an unscaled 5: at 0.6 its sides differ.
TEST_F(SoldierSpriteTest, CountLabelStandsByTheTable) {
  struct Row {
    float scale;
    int type;
    int x[3][2];  // for 1, 4 and 9 figures: not flipped, flipped
    int y;
  };
  const Row rows[] = {
      {1, 0, {{-10, 10}, {-36, 36}, {-62, 62}}, 35},     {1, 1, {{-20, 20}, {-46, 46}, {-72, 72}}, 35},
      {1, 2, {{-10, 10}, {-36, 36}, {-62, 62}}, 25},     {1, 3, {{-20, 20}, {-46, 46}, {-72, 72}}, 35},
      {1, 4, {{-10, 10}, {-36, 36}, {-62, 62}}, 35},     {1, 5, {{-10, 10}, {-36, 36}, {-62, 62}}, 35},
      {0.6f, 0, {{-6, 3}, {-15, 12}, {-24, 22}}, 21},    {0.6f, 1, {{-12, 12}, {-27, 27}, {-43, 43}}, 21},
      {0.6f, 2, {{-10, 10}, {-36, 36}, {-62, 62}}, 25},  {0.6f, 3, {{-20, 20}, {-46, 46}, {-72, 72}}, 35},
      {0.6f, 4, {{-10, 10}, {-36, 36}, {-62, 62}}, 35},  {0.6f, 5, {{-10, 10}, {-36, 36}, {-62, 62}}, 35},
  };
  const int counts[3] = {1, 600, 100000};
  for (const Row& row : rows) {
    mulResolution = row.scale;
    for (int c = 0; c < 3; ++c) {
      DVSoldierSprite* group = add(static_cast<DVSoldierType>(row.type), counts[c]);
      EXPECT_EQ(group->getCountLabel()->getPosition(), Point(static_cast<float>(row.x[c][0]), static_cast<float>(row.y)))
          << "type " << row.type << " at " << row.scale << " count " << counts[c];
      // flipped: the label is placed again by the flipped column when the count next changes
      group->setFlipX(true);
      group->hurt(0, 0);
      steps(2, 1 / 60.0f);
      EXPECT_EQ(group->getCountLabel()->getPosition(), Point(static_cast<float>(row.x[c][1]), static_cast<float>(row.y)))
          << "type " << row.type << " at " << row.scale << " count " << counts[c] << " flipped";
    }
  }
}

TEST_F(SoldierSpriteTest, CountLabelLooksAsTheBattleShowsCounts) {
  DVSoldierSprite* group = add(kSoldierArcher, 350);
  engine::LabelTTF* label = group->getCountLabel();
  EXPECT_EQ(label->getDimensions(), engine::Size(150, 22));
  EXPECT_EQ(label->getAlignment(), engine::TextAlignment::Right);
  EXPECT_EQ(label->getFontName(), "Arial");
  EXPECT_FLOAT_EQ(label->getFontSize(), 20);
  EXPECT_TRUE(label->getRenderFlag());
  EXPECT_EQ(label->getRenderValue(), 0x00FF00);
  EXPECT_EQ(label->getAnchorPoint(), Point(1, 0.5f));
  EXPECT_EQ(label->getZOrder(), 1);
  EXPECT_FLOAT_EQ(label->getScale(), 1);
  intVersion = 32;
  EXPECT_FLOAT_EQ(add(kSoldierArcher, 350)->getCountLabel()->getScale(), 0.7f);
}

TEST_F(SoldierSpriteTest, MirroredAndBackReturnsToTheFirstLayout) {
  DVSoldierSprite* group = add(kSoldierRider, 5000);
  const std::vector<Point> figures = figurePositions(group);
  const Point label = group->getCountLabel()->getPosition();
  engine::LabelTTF* first = group->getCountLabel();
  group->setFlipX(false);
  EXPECT_EQ(group->getCountLabel(), first);

  group->setFlipX(true);
  engine::LabelTTF* flipped = group->getCountLabel();
  EXPECT_NE(flipped, first);
  EXPECT_EQ(flipped->getString(), "5000");
  EXPECT_EQ(flipped->getAlignment(), engine::TextAlignment::Left);
  EXPECT_EQ(flipped->getAnchorPoint(), Point(0, 0.5f));
  EXPECT_EQ(flipped->getPosition(), Point(-label.x, label.y));
  EXPECT_TRUE(flipped->getRenderFlag());
  EXPECT_EQ(flipped->getRenderValue(), 0x00FF00);
  EXPECT_EQ(group->getChildrenCount(), 7u);

  group->setFlipX(false);
  EXPECT_EQ(figurePositions(group), figures);
  EXPECT_EQ(group->getCountLabel()->getPosition(), label);
  EXPECT_EQ(group->getCountLabel()->getAlignment(), engine::TextAlignment::Right);
  EXPECT_FALSE(figure(group, 0)->isFlipX());
}

// A hit of 250 on 600 with a delay of 1.6 s: the hurt frames start after 1 s (the delay cut to whole
// seconds), the number and the new count at 1.6 s, the figures stand again at 1 + h + 0.2 s.
TEST_F(SoldierSpriteTest, HurtFollowsTheReplaysTimeline) {
  DVSoldierSprite* group = add(kSoldierFootman, 600);
  group->hurt(250, 1.6f);
  ASSERT_NE(number(group), nullptr);
  EXPECT_EQ(number(group)->getString(), "-250");
  EXPECT_EQ(number(group)->getRenderValue(), 0xFF0000);
  EXPECT_EQ(number(group)->getOpacity(), 0);
  EXPECT_EQ(number(group)->getPosition(), Point(-50, 20));
  seconds(0.95f);
  EXPECT_EQ(figure(group, 0)->getDisplayFrameName(), "BuBing0001.png");
  seconds(0.1f);
  EXPECT_EQ(figure(group, 0)->getDisplayFrameName(), "BuBing0031.png");
  EXPECT_EQ(group->getSoldierCount(), 600);
  seconds(0.5f);  // 1.55 s
  EXPECT_EQ(number(group)->getOpacity(), 0);
  EXPECT_EQ(group->getFigures()->count(), 4u);
  seconds(0.1f);  // 1.65 s: the number shows, the count falls
  EXPECT_GT(number(group)->getOpacity(), 200);
  EXPECT_EQ(group->getSoldierCount(), 350);
  EXPECT_EQ(group->getCountLabel()->getString(), "350");
  EXPECT_EQ(group->getFigures()->count(), 3u);
  EXPECT_EQ(figure(group, 0)->getDisplayFrameName(), "BuBing0001.png");  // 1 + 4/17 + 0.2 = 1.44 s
  // the number floats up and goes when its fade ends
  seconds(1.9f);
  ASSERT_NE(number(group), nullptr);
  EXPECT_GT(number(group)->getPosition().y, 60);
  seconds(0.2f);
  EXPECT_EQ(number(group), nullptr);
}

TEST_F(SoldierSpriteTest, StandAgainAfterTheHurtFrames) {
  DVSoldierSprite* group = add(kSoldierRider, 50);
  group->hurt(10, 1.6f);
  seconds(1.0f + 10 / 17.0f + 0.15f);
  EXPECT_NE(figure(group, 0)->getDisplayFrameName(), "QiBing0001.png");
  seconds(0.1f);
  EXPECT_EQ(figure(group, 0)->getDisplayFrameName(), "QiBing0001.png");
}

TEST_F(SoldierSpriteTest, AKillingHitLaysTheGroupDown) {
  DVSoldierSprite* group = add(kSoldierArcher, 500);
  group->hurt(500, 0.5f);
  EXPECT_EQ(number(group)->getString(), "-500");
  seconds(0.6f);
  EXPECT_TRUE(group->isDead());
  EXPECT_EQ(group->getCountLabel()->getString(), "0");
  EXPECT_EQ(group->getFigures()->count(), 3u);  // the figures stay
  seconds(1.0f);
  for (unsigned i = 0; i < 3; ++i) EXPECT_EQ(figure(group, i)->getDisplayFrameName(), "GongJianBing0050.png");

  // more than the count is the count
  DVSoldierSprite* other = add(kSoldierRider, 30);
  other->hurt(1000, 0);
  EXPECT_EQ(number(other)->getString(), "-30");
  steps(2, 1 / 60.0f);
  EXPECT_EQ(other->getSoldierCount(), 0);

  // hit again, a dead group plays its death again with "-0"; it no longer walks or takes a skill icon
  seconds(2.5f);
  group->hurt(40, 0);
  EXPECT_EQ(number(group)->getString(), "-0");
  steps(2, 1 / 60.0f);
  EXPECT_EQ(figure(group, 0)->getDisplayFrameName(), "GongJianBing0043.png");
  group->runMoveAction();
  EXPECT_EQ(group->numberOfRunningActions(), 0u);
  const unsigned children = group->getChildrenCount();
  group->setSkillPic(1240);
  EXPECT_EQ(group->getChildrenCount(), children);
}

TEST_F(SoldierSpriteTest, HealsRaiseTheCountWithoutFigures) {
  DVSoldierSprite* group = add(kSoldierFootman, 90);
  group->hurt(-120, 0);
  EXPECT_EQ(number(group)->getString(), "+120");
  EXPECT_EQ(number(group)->getRenderValue(), 0x00FF00);
  EXPECT_EQ(group->numberOfRunningActions(), 0u);
  steps(2, 1 / 60.0f);
  EXPECT_EQ(group->getSoldierCount(), 210);
  EXPECT_EQ(group->getCountLabel()->getString(), "210");
  EXPECT_EQ(group->getFigures()->count(), 1u);
  EXPECT_EQ(figure(group, 0)->numberOfRunningActions(), 0u);
}

TEST_F(SoldierSpriteTest, CountsSaturate) {
  DVSoldierSprite* group = add(kSoldierFootman, 10);
  group->hurt(INT_MIN, 0);
  EXPECT_EQ(number(group)->getString(), "+2147483648");
  steps(2, 1 / 60.0f);
  EXPECT_EQ(group->getSoldierCount(), INT_MAX);
  group->hurt(-5, 0);
  steps(2, 1 / 60.0f);
  EXPECT_EQ(group->getSoldierCount(), INT_MAX);
  EXPECT_EQ(group->getCountLabel()->getString(), "2147483647");
  group->hurt(INT_MAX, 0);
  steps(2, 1 / 60.0f);
  EXPECT_TRUE(group->isDead());
}

TEST_F(SoldierSpriteTest, MoveWalksAndStands) {
  for (bool flipped : {false, true}) {
    DVSoldierSprite* group = add(kSoldierFootman, 1000);
    group->setFlipX(flipped);
    group->runMoveAction();
    seconds(0.5f);
    const std::string walking = figure(group, 0)->getDisplayFrameName();
    EXPECT_GE(walking, "BuBing0012.png");
    EXPECT_LE(walking, "BuBing0020.png");
    seconds(1.55f);
    EXPECT_FLOAT_EQ(group->getPosition().x, flipped ? 265 : 535);
    for (unsigned i = 0; i < 5; ++i) {
      EXPECT_EQ(figure(group, i)->getDisplayFrameName(), "BuBing0001.png");
      EXPECT_EQ(figure(group, i)->numberOfRunningActions(), 0u);
    }
  }
}

TEST_F(SoldierSpriteTest, AttackKeepsItsLastFrame) {
  DVSoldierSprite* group = add(kSoldierThirdSpecial, 300);
  group->runAttackAction();
  director()->step(1 / 60.0f);
  EXPECT_EQ(figure(group, 0)->getDisplayFrameName(), "DanYangBing0024.png");
  seconds(17 / 17.0f + 0.1f);
  for (unsigned i = 0; i < 3; ++i) EXPECT_EQ(figure(group, i)->getDisplayFrameName(), "DanYangBing0040.png");
}

TEST_F(SoldierSpriteTest, MissingFramesAreLeftOut) {
  frames()->removeSpriteFrameByName("BuBing0032.png");
  frames()->removeSpriteFrameByName("BuBing0033.png");
  DVSoldierSprite* group = add(kSoldierFootman, 10);
  group->hurt(1, 0);
  std::vector<std::string> shown;
  for (int i = 0; i < 14; ++i) {
    director()->step(1 / 60.0f);
    const std::string name = figure(group, 0)->getDisplayFrameName();
    if (shown.empty() || shown.back() != name) shown.push_back(name);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"BuBing0031.png", "BuBing0034.png"}));

  frames()->removeSpriteFrameByName("HuBenYong0001.png");
  DVSoldierSprite* empty = add(kSoldierFirstSpecial, 10);
  EXPECT_EQ(empty->getStandFrame(), nullptr);
  EXPECT_EQ(empty->getFigures()->count(), 1u);
  EXPECT_TRUE(android_host::logContains("soldiersprite", "no frame HuBenYong0001.png"));
  empty->hurt(3, 0);
  seconds(1.0f);
  EXPECT_EQ(empty->getSoldierCount(), 7);
}

// The animations take the frames the cache holds when they start: none while
// the sheet is out, its frames again once it is back.
TEST_F(SoldierSpriteTest, AnimationsTakeTheFramesTheCacheHoldsNow) {
  DVSoldierSprite* first = add(kSoldierFootman, 50);
  DVSoldierSprite* second = add(kSoldierFootman, 50);
  first->runAttackAction();
  steps(3, 1 / 60.0f);
  EXPECT_NE(figure(first, 0)->getDisplayFrameName(), "BuBing0001.png");

  frames()->removeSpriteFramesFromFile("battle/SoldierAnim.plist");
  second->runAttackAction();
  steps(3, 1 / 60.0f);
  EXPECT_EQ(figure(second, 0)->getDisplayFrameName(), "BuBing0001.png");

  seconds(1);
  frames()->addSpriteFramesWithFile("battle/SoldierAnim.plist");
  second->runAttackAction();
  steps(3, 1 / 60.0f);
  EXPECT_NE(figure(second, 0)->getDisplayFrameName(), "BuBing0001.png");
}

TEST_F(SoldierSpriteTest, BuffsShowTheirIconForTheirRounds) {
  DVSoldierSprite* group = add(kSoldierFootman, 100);
  group->setBuff(1, 3);
  EXPECT_EQ(group->buffCount(), 0u);
  group->setBuff(2, 1);
  group->setBuff(2, 3);
  group->setBuff(2, 0);
  group->setBuff(2, -4);
  ASSERT_EQ(group->buffCount(), 4u);
  engine::Sprite* icon = group->buffIcon(0);
  EXPECT_EQ(icon->getDisplayFrameName(), "nijingzhirong0001.png");
  EXPECT_EQ(icon->getZOrder(), INT_MAX);
  EXPECT_EQ(icon->numberOfRunningActions(), 1u);
  // not flipped: from 13 ((1 - k) / 3) - 25, each next one 15 further left
  for (unsigned i = 0; i < 4; ++i) EXPECT_EQ(group->buffIcon(i)->getPosition(), Point(-38.0f - 15 * i, 0));
  seconds(0.45f);
  EXPECT_EQ(icon->getDisplayFrameName(), "nijingzhirong0005.png");

  // the spent ones go: 1 round, and those with 0 or fewer
  group->countBuffRepeate();
  ASSERT_EQ(group->buffCount(), 1u);
  EXPECT_EQ(group->buffRepeatCount(0), 2);
  EXPECT_EQ(group->buffIcon(0)->getPosition(), Point(-25, 0));
  EXPECT_EQ(icon->getParent(), nullptr);
  group->countBuffRepeate();
  EXPECT_EQ(group->buffCount(), 1u);
  group->countBuffRepeate();
  EXPECT_EQ(group->buffCount(), 0u);

  // flipped: from 13 ((k - 1) / 3) + 10, each next one 15 to the right
  group->setFlipX(true);
  for (int i = 0; i < 4; ++i) group->setBuff(2, 5);
  for (unsigned i = 0; i < 4; ++i) EXPECT_EQ(group->buffIcon(i)->getPosition(), Point(23.0f + 15 * i, 0));
}

TEST_F(SoldierSpriteTest, SkillIconOnlyForItsSkillOnALivingGroup) {
  DVSoldierSprite* group = add(kSoldierFootman, 100);
  const unsigned children = group->getChildrenCount();
  group->setSkillPic(1239);
  EXPECT_EQ(group->getChildrenCount(), children);
  group->setSkillPic(1240);
  group->setSkillPic(1240);
  ASSERT_EQ(group->getChildrenCount(), children + 2);
  std::vector<engine::Sprite*> icons;
  for (engine::Node* child : group->getChildren()) {
    auto* sprite = static_cast<engine::Sprite*>(child);
    if (sprite->getTextureFileName() == "itemicon/ZhuShiZhiJian.png") icons.push_back(sprite);
  }
  ASSERT_EQ(icons.size(), 2u);
  engine::Sprite* icon = icons[1];
  EXPECT_EQ(icon->getAnchorPoint(), Point(0, 0));
  EXPECT_FLOAT_EQ(icon->getScale(), 0.25f);
  EXPECT_EQ(icon->getPosition(), Point(0, 0));
}

TEST_F(SoldierSpriteTest, AttackersListStartsEmpty) {
  DVSoldierSprite* group = add(kSoldierFootman, 100);
  EXPECT_TRUE(group->getAttackSoldiers().empty());
}

}  // namespace
