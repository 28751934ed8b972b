// The campaign scene over a plain city scene, headless, on the generated
// campaign table: chapter buttons, chapter steps, leaving.
#include <gtest/gtest.h>
#include <json-c/json.h>

#include "citymap/DVRootLayer.h"
#include "host/engine/Engine.h"
#include "host/engine/FileUtils.h"
#include "host/engine/LabelTTF.h"
#include "host/engine/Menu.h"
#include "model/ModelGlobals.h"
#include "tests/worldmaps/CampaignTestScreen.h"
#include "worldmaps/DVZhengZhanLayer.h"
#include "worldmaps/DVZhengZhanRootLayer.h"
#include "worldmaps/DVZhengZhanScene.h"

namespace {

// The city scene lies at the bottom of the stack in each test, which lets a test see whether
// leaving the campaign popped too little or too much.
class ZhengZhanSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    city = campaign_test::runFreshScene();
    screenSize = engine::Size(960, 540);
    worldCampaign.Clear();
    isZhengZhanInStack = false;
  }
  void TearDown() override {
    director()->end();
    director()->step(0);
    worldCampaign.Clear();
  }
  static engine::Director* director() { return engine::Director::sharedDirector(); }

  // Opens the campaign as a server reply would. The reply carries only a status, so the progress
  // set here is what the map shows. It is released right after scene() returns, so nothing may
  // rely on it later.
  engine::Scene* push(int progress) {
    worldCampaign.set_maxfightedrebelcityid(progress);
    json_object* reply = json_tokener_parse(R"({"status": 2})");
    engine::Scene* scene = DVZhengZhanScene::scene(reply);
    json_object_put(reply);
    director()->pushScene(scene);
    director()->step(0);
    return scene;
  }
  DVZhengZhanRootLayer* root() { return DVZhengZhanRootLayer::live(); }

  engine::Scene* city = nullptr;
};

TEST_F(ZhengZhanSceneTest, ButtonsOfChapters) {
  struct Case {
    int progress, chapter;
    bool up, next, sign;
    const char* upTitle;
    const char* nextTitle;
  };
  // Chapters: 1 holds cities 1-9, 2 holds 10-19, 12 holds 155-169, 13 holds 170-180.
  const Case cases[] = {
      {0, 1, false, false, true, nullptr, "董卓篇"},
      {9, 2, true, false, true, "张角篇", "袁绍上篇"},
      {160, 12, true, false, true, "魏国上篇", "魏国下篇"},
      {180, 13, true, false, false, "魏国中篇", nullptr},
  };
  for (const Case& c : cases) {
    push(c.progress);
    ASSERT_NE(zhengzhan, nullptr);
    EXPECT_EQ(zhengzhan->getChater(), c.chapter);
    EXPECT_EQ(root()->upMenu() != nullptr, c.up) << c.chapter;
    EXPECT_EQ(root()->nextMenu() != nullptr, c.next) << c.chapter;
    EXPECT_EQ(root()->nextSign() != nullptr, c.sign) << c.chapter;
    if (c.upTitle) {
      EXPECT_EQ(root()->upTitle()->getString(), c.upTitle);
    }
    if (c.nextTitle) {
      EXPECT_EQ(root()->nextTitle()->getString(), c.nextTitle);
    }
    EXPECT_TRUE(isZhengZhanInStack);
    // Leaving must restore the stack and the flag each time, since the next case pushes a new
    // campaign over the same city.
    DVZhengZhanScene::back();
    director()->step(0);
    EXPECT_FALSE(isZhengZhanInStack);
    EXPECT_EQ(director()->getRunningScene(), city);
  }
}

TEST_F(ZhengZhanSceneTest, FinishedChapterOffersTheNextAndGoesThere) {
  // Progress 12 points at city 13. Going up shows chapter 1, whose cities are all beaten, so its
  // next button is there.
  push(12);  // chapter 2 ... cities 1-9 beaten; start in chapter 2
  root()->goUpCampaigns(nullptr);
  EXPECT_EQ(zhengzhan->getChater(), 1);
  ASSERT_NE(root()->nextMenu(), nullptr);
  // Row 9 is city 10, the first city of chapter 2, which is where the next button leads.
  EXPECT_EQ(root()->cityIndex(), 9);
  root()->goNextCampaigns(nullptr);
  EXPECT_EQ(zhengzhan->getChater(), 2);
  EXPECT_EQ(root()->upTitle()->getString(), "张角篇");
  ASSERT_NE(root()->nextSign(), nullptr);
  EXPECT_EQ(root()->nextTitle()->getString(), "袁绍上篇");
}

TEST_F(ZhengZhanSceneTest, UpFromChapterThreeEntersWithIndexEighteen) {
  push(25);
  ASSERT_EQ(zhengzhan->getChater(), 3);
  EXPECT_EQ(zhengzhan->getFirstCityId(), 20);
  root()->goUpCampaigns(nullptr);
  // Chapter 3 starts at id 20, which is row 19; the row before it, 18, is city 19, the last of
  // chapter 2.
  EXPECT_EQ(zhengzhan->cityIndex(), 18);
  EXPECT_EQ(zhengzhan->getChater(), 2);
}

// A fresh reply updates the progress, but 26 lies beyond chapter 2 and must not pull the map away
// from the chapter the player went back to.
TEST_F(ZhengZhanSceneTest, ReloadKeepsTheNavigatedChapter) {
  push(25);
  root()->goUpCampaigns(nullptr);
  json_object* reply = json_tokener_parse(R"({"status": 2, "maxFightedRebelCityId": 26, "enemiesList": []})");
  root()->onHttpRequestResponse(nullptr, reply);
  json_object_put(reply);
  EXPECT_EQ(zhengzhan->getChater(), 2);
}

TEST_F(ZhengZhanSceneTest, FailedReplyLeavesOnceAndPopsOnlyItself) {
  engine::Scene* campaign = push(0);
  engine::Scene* above = engine::Scene::node();
  director()->pushScene(above);  // a battle replay over the campaign
  director()->step(0);
  json_object* failed = json_tokener_parse(R"({"status": 5})");
  // The campaign is not on top now, so a pop at this moment would remove the scene above it.
  // Leaving has to wait, and the second failure must not ask for another pop.
  root()->onHttpRequestResponse(nullptr, failed);
  root()->onHttpRequestResponse(nullptr, failed);
  json_object_put(failed);
  // Leaving, it takes no later reply.
  json_object* later = json_tokener_parse(R"({"status": 2, "maxFightedRebelCityId": 26, "enemiesList": []})");
  root()->onHttpRequestResponse(nullptr, later);
  json_object_put(later);
  // Still the 0 given to push(), not the 26 of the late reply.
  EXPECT_EQ(worldCampaign.maxfightedrebelcityid(), 0);
  director()->step(0);
  EXPECT_EQ(director()->getRunningScene(), above);  // the replay stays
  // Once the upper scene is popped, one step brings the campaign back and the next lets it carry
  // out its delayed leave.
  director()->popScene();
  director()->step(0);
  // The campaign runs again and leaves now; the city stays.
  director()->step(0);
  EXPECT_EQ(director()->getRunningScene(), city);
  EXPECT_FALSE(isZhengZhanInStack);
  (void)campaign;
}

// No campaign was pushed, so a pop here would take away the city itself.
TEST_F(ZhengZhanSceneTest, BackWithoutCampaignDoesNothing) {
  DVZhengZhanScene::back();
  director()->step(0);
  EXPECT_EQ(director()->getRunningScene(), city);
}

}  // namespace
