// The campaign through the real JVM, the stand-in shell and the fake game
// server: the shell's entrance, whose enemies request is answered to the main
// city, which opens the campaign scene; the stratagem dialog's officer; the
// campaign view's back command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/DVMainCitySprite.h"
#include "host/android/LogCapture.h"
#include "host/engine/Array.h"
#include "host/engine/Director.h"
#include "host/engine/Scene.h"
#include "host/shell/JvmHost.h"
#include "model/ModelGlobals.h"
#include "officers/DVOfficerSprite.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/JniCalls.h"
#include "tests/worldmaps/WorldMapsTestSupport.h"
#include "worldmaps/CityInfo.h"
#include "worldmaps/DVZhengZhanLayer.h"
#include "worldmaps/DVZhengZhanRootLayer.h"
#include "worldmaps/DVZhengZhanScene.h"

namespace {

class CampaignEntranceTest : public worldmaps_test::WorldMapTest {
 protected:
  void TearDown() override {
    for (int i = 0; i < 4 && isZhengZhanInStack; ++i) {
      DVZhengZhanScene::back();
      frame(0);
      frame(0);
    }
    WorldMapTest::TearDown();
  }

  static void showZhengZhanLayer() {
    jni_test::callStatic(env(), "com/talmek/dorva/view/MyMilitaryPlanView", "showZhengZhanLayerNative", "()V", {});
  }
  static void loadOfficer(const char* json) {
    jni_test::callStatic(env(), "com/talmek/dorva/panel/TreasureDialog", "loadOfficerNative", "(Ljava/lang/String;)V",
                         {jni_test::objectArg(env()->NewStringUTF(json))});
  }
  static void crusadeBack() { jni_test::callStatic(env(), "com/talmek/dorva/view/CrusadeView", "back", "()V", {}); }

  // The entrance, until the campaign scene runs with its map.
  void openCampaign() {
    showZhengZhanLayer();
    ASSERT_TRUE(net_test::pumpFramesUntil([] { return zhengzhan && isZhengZhanInStack; }));
    frame(0);
    frame(0);
  }
  static engine::Scene* running() { return engine::Director::sharedDirector()->getRunningScene(); }
  static unsigned figuresOnMap() {
    unsigned n = 0;
    for (engine::Node* child : zhengzhan->getChildren()) n += dynamic_cast<DVOfficerSprite*>(child) != nullptr;
    return n;
  }
  // A tap of the renderer's touch natives on a city's town.
  static void tapCity(int id) {
    const CityInfo* city = zhengzhan->cityWithId(id);
    ASSERT_NE(city, nullptr);
    const engine::Point at = zhengzhan->convertToWorldSpace(city->town->getPosition());
    touch("Begin", at.x, at.y);
    touch("End", at.x, at.y);
    frame(0);
  }
};

TEST_F(CampaignEntranceTest, EntranceAsksForTheEnemiesAndTheMainCityOpensTheCampaign) {
  ASSERT_NE(g_DVMainCityTarget, nullptr);
  engine::Scene* city = running();
  showZhengZhanLayer();
  pumpUntilRequests(1);
  EXPECT_EQ(requestLines().at(0).substr(0, requestLines()[0].find(' ')), "/dorva/suppressService/loadEnemies");
  ASSERT_TRUE(net_test::pumpFramesUntil([] { return zhengzhan && isZhengZhanInStack; }));
  frame(0);
  EXPECT_NE(running(), city);
  EXPECT_EQ(worldCampaign.maxfightedrebelcityid(), 2);
  EXPECT_EQ(zhengzhan->getChater(), 1);
  // Cities 1-3 guarded; city 12 lies in chapter 2.
  for (int id : {1, 2, 3}) EXPECT_NE(zhengzhan->cityWithId(id)->figure, nullptr) << id;
  EXPECT_EQ(zhengzhan->cityWithId(12), nullptr);
  EXPECT_EQ(figuresOnMap(), 3u);
  EXPECT_EQ(net_test::shellCallsWithArgs({"editCrusadeTitle", "setChapter"}),
            (std::vector<std::string>{"editCrusadeTitle(\"张角篇\")", "setChapter(1)"}));
  EXPECT_EQ(net_test::shellCallsOf({"showCrusade"}).size(), 1u);
}

// A second entrance while the campaign is open (a second tap before the
// reply, or after it) opens no second campaign: one back returns to the city.
TEST_F(CampaignEntranceTest, SecondEntranceOpensNoSecondCampaign) {
  engine::Scene* city = running();
  openCampaign();
  engine::Scene* campaign = running();
  showZhengZhanLayer();
  pumpUntilRequests(2);
  EXPECT_EQ(running(), campaign);
  crusadeBack();
  net_test::pumpFramesFor(10);
  EXPECT_EQ(running(), city);
  EXPECT_FALSE(isZhengZhanInStack);
}

TEST_F(CampaignEntranceTest, EntranceWithoutMainCitySendsNothing) {
  // The shown map has no main city (the sprite stays, unnamed).
  DVMainCitySprite* mainCity = g_DVMainCityTarget;
  ASSERT_NE(mainCity, nullptr);
  g_DVMainCityTarget = nullptr;
  android_host::startLogCapture();
  showZhengZhanLayer();
  net_test::pumpFramesFor(100);
  g_DVMainCityTarget = mainCity;
  EXPECT_TRUE(server.requests().empty());
  EXPECT_FALSE(isZhengZhanInStack);
  EXPECT_TRUE(android_host::logContains("worldmaps", "showZhengZhanLayerNative without a main city"));
  android_host::stopLogCapture();
}

TEST_F(CampaignEntranceTest, OfficerOfTheDialogStandsOnTheSelectedCity) {
  openCampaign();
  tapCity(2);
  ASSERT_EQ(zhengzhan->selectedCity(), 2);
  loadOfficer(R"({"enemy": {"rebelCityId": 2, "officer": {"xmlId": 105, "level": 3, "id": 7700}}})");
  frame(0);
  const CityInfo* city = zhengzhan->cityWithId(2);
  EXPECT_EQ(city->officer.id(), 7700);
  ASSERT_NE(city->figure, nullptr);
  EXPECT_EQ(city->figure->getParent(), zhengzhan);
  EXPECT_EQ(figuresOnMap(), 3u);  // the city's old figure went
  EXPECT_EQ(zhengzhan->cityWithId(1)->officer.id(), 9101);
}

TEST_F(CampaignEntranceTest, GarbageFromTheDialogChangesNothing) {
  openCampaign();
  tapCity(2);
  const DVOfficerSprite* figure = zhengzhan->cityWithId(2)->figure;
  for (const char* text : {"", "no json", "[1, 2]", "{}", R"({"enemy": 3})", R"({"enemy": )"}) {
    loadOfficer(text);
    frame(0);
    EXPECT_EQ(zhengzhan->cityWithId(2)->figure, figure) << text;
    EXPECT_EQ(zhengzhan->cityWithId(2)->officer.id(), 9102) << text;
  }
  EXPECT_EQ(figuresOnMap(), 3u);
}

TEST_F(CampaignEntranceTest, OfficerWithoutCampaignDoesNothing) {
  ASSERT_EQ(zhengzhan, nullptr);
  android_host::startLogCapture();
  loadOfficer(R"({"enemy": {"rebelCityId": 1, "officer": {"id": 1}}})");
  frame(0);
  EXPECT_TRUE(android_host::logContains("loadOfficerNative", "...loadOfficerNative..."));
  EXPECT_TRUE(android_host::logContains("worldmaps", "loadOfficerNative without a campaign map"));
  android_host::stopLogCapture();
  // After leaving, too: the map is gone and so is the global.
  openCampaign();
  crusadeBack();
  net_test::pumpFramesFor(10);
  EXPECT_EQ(zhengzhan, nullptr);
  loadOfficer(R"({"enemy": {"rebelCityId": 1, "officer": {"id": 1}}})");
  frame(0);
}

TEST_F(CampaignEntranceTest, BackLeavesTheCampaignAndOverNothingDoesNothing) {
  engine::Scene* city = running();
  openCampaign();
  shell_host::clearRecordedCalls();
  crusadeBack();
  net_test::pumpFramesFor(10);
  EXPECT_EQ(running(), city);
  EXPECT_FALSE(isZhengZhanInStack);
  EXPECT_EQ(net_test::shellCallsWithArgs({"showCollectDrawerStatic"}),
            std::vector<std::string>{"showCollectDrawerStatic(0)"});
  // Again, with nothing open: the city scene stays.
  android_host::startLogCapture();
  crusadeBack();
  net_test::pumpFramesFor(10);
  EXPECT_EQ(running(), city);
  EXPECT_TRUE(android_host::logContains("worldmaps", "CrusadeView.back without a running campaign"));
  android_host::stopLogCapture();
  EXPECT_TRUE(server.requests().size() == 1u);  // the entrance only; leaving reloads no city
}

}  // namespace
