// The output buildings and the training platform through the real JVM, the
// stand-in shell and the fake game server: the requests they send, the
// replies they handle, the dialogs and natives they answer to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/DVALLGainSprite.h"
#include "cities/DVBuildingSprite.h"
#include "cities/DVStarSprite.h"
#include "cities/DVTipBoxSprite.h"
#include "citymap/DVMapLayer.h"
#include "citymap/DVMenu.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Engine.h"
#include "host/engine/LabelTTF.h"
#include "host/shell/JvmHost.h"
#include "model/ModelGlobals.h"
#include "tests/cities/CitiesTestSupport.h"
#include "tests/net/NetTestSupport.h"
#include "tests/requests/RequestCenterFixture.h"
#include "tests/support/JniCalls.h"

namespace {

using request_test::kCannedId;

// Puts building sprites on a layer of the running scene, taps them or answers their dialogs, and
// compares what reached the fake server and the shell with the expected paths, bodies and calls.
// Sprites are made from the buildings in the global userInfo, so a test that needs another state
// edits the record before it asks for the sprite. Requests and replies need running frames: a test
// pumps frames after an action and then looks at the server's list, the records and the sprite.
// SetUp logs in and empties both recordings; TearDown takes the sprites down before the data they
// were built from.
constexpr const char* kDialogTool = "com/talmek/util/ShowDialogTool";

class CityServerTest : public request_test::RequestCenterTest {
 protected:
  void SetUp() override {
    engine::FileUtils::setResourcePath(DORVA_ASSETS_DIR "/");
    RequestCenterTest::SetUp();
    loginWithCannedAccount();
    // setBuildingTable retains the table, so it outlives the frames a test runs; TearDown passes
    // null to release it again.
    cities_test::setBuildingTable(cities_test::buildingTable({
        {801, "{0,10}", "{2,2}", "building_801.png", "300", "5"},
        {803, "{0,25}", "{4,4}", "building_803.png", "1000", "20"},
        {806, "{0,10}", "{2,2}", "building_806.png", "200", "0"},
        {810, "{0,10}", "{2,2}", "building_810.png", "100", "0"},
    }));
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("building.plist");
    layer = engine::Layer::node();
    engine::Director::sharedDirector()->getRunningScene()->addChild(layer);
    // Anything recorded during login is dropped here, so requests()[0] and the exact counts in the
    // tests refer to the test's own actions.
    server.clearRequests();
    shell_host::clearRecordedCalls();
  }

  // The order matters: the layer leaves the scene and one frame drains the autorelease pool while
  // the building table and the base fixture still exist.
  void TearDown() override {
    layer->removeFromParentAndCleanup();
    engine::Director::sharedDirector()->step(0);
    cities_test::setBuildingTable(nullptr);
    RequestCenterTest::TearDown();
  }

  // The sprite of one of the canned account's buildings, on a layer of the running scene.
  DVBuildingSprite* spriteOf(int id) {
    // The building is looked up in the player's own list, whichever city currentUser names, so a
    // test of a foreign city uses the same ids.
    for (const dorva_model::Building& building : userInfo.buildinglist()) {
      if (building.id() != id) continue;
      auto* sprite = new DVBuildingSprite();
      // The creation reference goes to the autorelease pool and the layer keeps the sprite alive.
      // Taking it off the layer and stepping a frame therefore destroys it, which the tests of
      // late answers and replies need.
      sprite->autorelease();
      sprite->initWithModel(&building);
      sprite->setModelPosition(engine::Point(building.posx(), building.posy()));
      layer->addChild(sprite);
      sprite->setIsTouchEnabled(true);
      engine::Director::sharedDirector()->step(0);
      return sprite;
    }
    // ADD_FAILURE and not an ASSERT, because a fatal assertion can stand only in a function that
    // returns void.
    ADD_FAILURE() << "no building " << id;
    return nullptr;
  }

  // Frames until the server saw `count` requests and their replies were handled.
  void pumpUntilRequests(size_t count) {
    // A timeout fails the test but leaves only this helper, so a test that goes on to index
    // requests() checks the size first.
    ASSERT_TRUE(net_test::pumpFramesUntil([&] { return server.requests().size() >= count; }));
    // The server sees a request before its reply is back, so more frames are needed for the reply
    // to be handled. They also give a surplus request time to arrive, which the exact counts would
    // then show.
    net_test::pumpFramesFor(100);
  }

  // The expected signature is read from the request center at the time of the check, since the key
  // belongs to the session and not to the test.
  std::string secKey() const { return center()->getSecKey(); }

  // Answers a dialog the way the shell does, through the JVM: native names the confirm or the
  // cancel entry, handle picks the sprite that opened the dialog, and type must match the dialog
  // it opened. "(II)V" is the JNI signature for two ints and no result.
  static void answer(const char* native, int handle, int type) {
    jni_test::callStatic(shell_host::startJvm(), kDialogTool, native, "(II)V",
                         {jni_test::intArg(handle), jni_test::intArg(type)});
  }

  // A plain pointer: the scene holds the layer until TearDown removes it.
  engine::Layer* layer = nullptr;
};

TEST_F(CityServerTest, BreakDialogAnsweredSendsBreakTraining) {
  DVBuildingSprite* platform = spriteOf(8003);
  // Shows that an officer stands on the platform at the start, so that his absence after the reply
  // is a real change.
  EXPECT_NE(platform->getChildByTag(DVBuildingSprite::kOfficerTag), nullptr);
  platform->handleTapEvent();
  EXPECT_EQ(net_test::shellCallsWithArgs({"showAlertDialog"}),
            std::vector<std::string>{"showAlertDialog(" + std::to_string(platform->dialogHandle()) +
                                     ", 30, 60006, 60007)"});
  // An answer of another type does nothing.
  answer("onConfirmNative", platform->dialogHandle(), 31);
  // Cancel carries the right type and must still send nothing. One wait covers this answer and the
  // one before it.
  answer("onCancelNative", platform->dialogHandle(), 30);
  // Without these frames the list would be empty even if an answer had sent a request, because
  // nothing would have had time to reach the server.
  net_test::pumpFramesFor(100);
  EXPECT_TRUE(server.requests().empty());

  answer("onConfirmNative", platform->dialogHandle(), 30);
  pumpUntilRequests(1);
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].path, "/dorva/officerService/breakTraining");
  // p0 is the logged-in player and p1 the platform's building id.
  EXPECT_EQ(requests[0].body, "p0=1001&p1=8003");

  // The reply: the officer's record, the empty platform, the shell's result dialog.
  const dorva_model::Officer* officer = nullptr;
  for (const dorva_model::Officer& o : userInfo.officerlist()) {
    if (o.id() == 7103) officer = &o;
  }
  ASSERT_NE(officer, nullptr);
  EXPECT_EQ(officer->experience(), 960);
  EXPECT_EQ(officer->station(), 0);
  EXPECT_EQ(platform->getModel()->officerid(), -1);
  EXPECT_EQ(platform->getChildByTag(DVBuildingSprite::kOfficerTag), nullptr);
  // The record in userInfo is checked besides the sprite's model, because a sprite made later is
  // built from this list and must come up empty too.
  for (const dorva_model::Building& b : userInfo.buildinglist()) {
    if (b.id() == 8003) {
      EXPECT_EQ(b.officerid(), -1);
    }
  }
  const auto results = net_test::shellCallsOf({"showOfficerTrainingStopOrOverDialog"});
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(CityServerTest, TrainingOverSendsFinishAtOnce) {
  // With no time left the tap goes straight to finishTraining, without the dialog of the test
  // above. The record is changed first because the sprite is initialised from it.
  for (dorva_model::Building& b : *userInfo.mutable_buildinglist()) {
    if (b.id() == 8003) b.mutable_officer()->set_tofreelefttime(0);
  }
  DVBuildingSprite* platform = spriteOf(8003);
  platform->handleTapEvent();
  pumpUntilRequests(1);
  EXPECT_TRUE(net_test::shellCallsOf({"showAlertDialog"}).empty());
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0].path, "/dorva/officerService/finishTraining");
  EXPECT_EQ(platform->getModel()->officerid(), -1);
  for (const dorva_model::Officer& o : userInfo.officerlist()) {
    if (o.id() == 7103) {
      EXPECT_EQ(o.level(), 10);
    }
  }
}

TEST_F(CityServerTest, TrainingReplyWithoutItsOfficerStillEmptiesThePlatform) {
  // The status is the one of a success, but "officer" is a string where a record belongs, so there
  // is no officer to update.
  server.setReply("officerService", "breakTraining", R"({"status":2,"officer":"none"})");
  // The bytes of the whole list are joined, so a change in any field, or an officer added or lost,
  // makes the comparison fail.
  const std::string officersBefore = [] {
    std::string bytes;
    for (const dorva_model::Officer& o : userInfo.officerlist()) bytes += o.SerializePartialAsString();
    return bytes;
  }();
  DVBuildingSprite* platform = spriteOf(8003);
  // Calls the confirm handler directly, without a dialog or the JVM; 30 is the type the dialog of
  // a running training is opened with.
  platform->onConFirmOK(30);
  pumpUntilRequests(1);
  std::string officersAfter;
  for (const dorva_model::Officer& o : userInfo.officerlist()) officersAfter += o.SerializePartialAsString();
  EXPECT_EQ(officersAfter, officersBefore);
  EXPECT_EQ(platform->getModel()->officerid(), -1);
  EXPECT_EQ(net_test::shellCallsOf({"showOfficerTrainingStopOrOverDialog"}).size(), 1u);
  // The platform is idle and usable: a tap gives the button sound and sends nothing.
  platform->handleTapEvent();
  EXPECT_EQ(net_test::shellCallsOf({"showEffect"}).size(), 1u);
  net_test::pumpFramesFor(100);
  // Still the one breakTraining request from before: the tap added none.
  EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(CityServerTest, AnswerForADestroyedPlatformReachesNothing) {
  DVBuildingSprite* platform = spriteOf(8003);
  platform->handleTapEvent();
  // The handle is copied while the sprite lives, since the pointer must not be used after the
  // removal.
  const int handle = platform->dialogHandle();
  platform->removeFromParentAndCleanup();
  // This frame drains the autorelease pool, so the sprite is gone when the answer with its old
  // handle comes in.
  engine::Director::sharedDirector()->step(0);
  answer("onConfirmNative", handle, 30);
  net_test::pumpFramesFor(150);
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(CityServerTest, IdlePlatformOpensItsMenuOnTheMap) {
  ASSERT_NE(mapLayer, nullptr);
  // An officer id of -1 marks the platform as empty, and the tap then opens the menu instead of
  // the training dialog.
  for (dorva_model::Building& b : *userInfo.mutable_buildinglist()) {
    if (b.id() == 8003) b.set_officerid(-1);
  }
  DVBuildingSprite* platform = spriteOf(8003);
  platform->handleTapEvent();
  EXPECT_EQ(net_test::shellCallsOf({"showEffect"}).size(), 1u);
  DVMenu* menu = mapLayer->menu();
  ASSERT_NE(menu, nullptr);
  const engine::Point& at = platform->getPosition();
  // The menu stands at the middle of the sprite's upper edge, half the scaled height above its
  // position: a picture 100 high at scale 0.5 puts it 25 higher.
  EXPECT_EQ(menu->getPosition(),
            engine::Point(at.x, at.y + platform->getContentSize().height * platform->getScale() * 0.5f));
  std::vector<engine::MenuItemImage*> items;
  // The cast picks out the image items, so other children of the menu do not disturb the count.
  for (engine::Node* child : menu->getChildren()) {
    if (auto* item = dynamic_cast<engine::MenuItemImage*>(child)) items.push_back(item);
  }
  ASSERT_EQ(items.size(), 3u);
  for (engine::MenuItemImage* item : items) item->activate();
  // The items are activated in child order and pass 2, 1 and 0 first, so this checks their order
  // as well as the building id.
  EXPECT_EQ(net_test::shellCallsWithArgs({"GeneralSelect"}),
            (std::vector<std::string>{"GeneralSelect(2, 8003)", "GeneralSelect(1, 8003)", "GeneralSelect(0, 8003)"}));
  EXPECT_TRUE(server.requests().empty());
  // The menu belongs to mapLayer and not to the test's layer, so removing that layer in TearDown
  // would not close it.
  mapLayer->closeMenu();
}

TEST_F(CityServerTest, PlatformChangeNotificationRefreshesTheSprite) {
  // The sprite is made first here, while the officer is still in the record; then the record
  // changes and the notification is posted.
  DVBuildingSprite* platform = spriteOf(8003);
  for (dorva_model::Building& b : *userInfo.mutable_buildinglist()) {
    if (b.id() == 8003) b.set_officerid(-1);
  }
  jni_test::callStatic(shell_host::startJvm(), "com/talmek/util/DVNotificationCenter", "postNotificationNative",
                       "(Ljava/lang/String;)V",
                       {jni_test::objectArg(shell_host::startJvm()->NewStringUTF("DIANJIANGTAI_CHANGED_NOTIFY"))});
  net_test::pumpFramesFor(50);
  EXPECT_EQ(platform->getModel()->officerid(), -1);
}

TEST_F(CityServerTest, GenerateCarriesTheShownCityTheBuildingAndTheSignature) {
  DVBuildingSprite* building = spriteOf(8004);
  // The tap takes one of the two outputs at once, so 1 is expected below before the request has
  // been answered.
  ASSERT_EQ(building->getUngeneratedoutput(), 2);
  building->handleTapEvent();
  // Touches stay off from the tap until the product has flown in, which keeps a second tap from
  // starting another request meanwhile.
  EXPECT_FALSE(building->isTouchEnabled());
  EXPECT_EQ(building->getStarSprite()->getStyle(), DVStarSprite::kNotHarvestable);
  EXPECT_EQ(building->getUngeneratedoutput(), 1);
  pumpUntilRequests(1);
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].path, "/dorva/itemService/generateOutput");
  // p0 is the player and p1 the city shown. They are equal here because the player is in his own
  // city.
  EXPECT_EQ(requests[0].body, "p0=1001&p1=1001&p2=8004&p3=" + secKey());

  // The product flies in; then the building takes touches again and holds output.
  ASSERT_TRUE(net_test::pumpFramesUntil([&] { return building->isTouchEnabled(); }));
  DVALLGainSprite* gain = building->getGainSprite();
  ASSERT_NE(gain, nullptr);
  EXPECT_EQ(gain->getOutputKind(), 903);
  EXPECT_EQ(gain->getAmount(), 30);
  EXPECT_TRUE(gain->getIsHasOutPut());
  EXPECT_NE(gain->getChildByTag(DVALLGainSprite::kPictureTag), nullptr);
}

TEST_F(CityServerTest, HarvestCreditsTheOwnItemsAndFreesTheBuilding) {
  DVBuildingSprite* building = spriteOf(8001);
  net_test::pumpFramesFor(1100);  // the waiting product has played
  // Stays 0 if the player holds none of item 901, so the difference at the end is right in that
  // case too.
  int before = 0;
  for (const dorva_model::Item& item : userInfo.itemlist()) {
    if (item.xmlid() == 901) before = item.num();
  }
  building->handleTapEvent();
  EXPECT_FALSE(building->isTouchEnabled());
  pumpUntilRequests(1);
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0].path, "/dorva/itemService/harvest");
  EXPECT_EQ(server.requests()[0].body, "p0=1001&p1=1001&p2=8001&p3=" + secKey());
  // The gain sprite disappears when the harvest is finished, so its absence is the signal to wait
  // for.
  ASSERT_TRUE(net_test::pumpFramesUntil([&] { return building->getGainSprite() == nullptr; }));
  EXPECT_TRUE(building->isTouchEnabled());
  int after = 0;
  for (const dorva_model::Item& item : userInfo.itemlist()) {
    if (item.xmlid() == 901) after = item.num();
  }
  EXPECT_EQ(after, before + 120);
}

TEST_F(CityServerTest, FriendHarvestsAndTheOccupierExplores) {
  struct Case {
    const char* what;
    int shown;
    bool isFriend;
    int lordId;
    int building;
    const char* path;
  };
  const Case cases[] = {
      {"friend harvests", 2002, true, 0, 8001, "/dorva/itemService/harvest"},
      {"occupier explores", 3005, false, kCannedId, 8004, "/dorva/itemService/generateOutput"},
  };
  for (const Case& c : cases) {
    server.clearRequests();
    currentUser = c.shown;
    // Cleared in each round, so the occupier of the second case is not also a friend left over
    // from the first.
    userInfo.clear_friendids();
    if (c.isFriend) userInfo.add_friendids(c.shown);
    person.mutable_maincity()->set_lordid(c.lordId);
    DVBuildingSprite* building = spriteOf(c.building);
    building->handleTapEvent();
    pumpUntilRequests(1);
    ASSERT_EQ(server.requests().size(), 1u) << c.what;
    EXPECT_EQ(server.requests()[0].path, c.path) << c.what;
    // rfind from position 0 can match only at the start, so this tests a prefix. The signature
    // after "p3=" is left out of the comparison.
    EXPECT_EQ(server.requests()[0].body.rfind("p0=1001&p1=" + std::to_string(c.shown) + "&p2=" +
                                                  std::to_string(c.building) + "&p3=",
                                              0),
              0u)
        << c.what;
    building->removeFromParentAndCleanup();
  }
}

TEST_F(CityServerTest, RefusedGenerateGivesTouchesBackAndKeepsTheOutputMark) {
  server.setReply("itemService", "generateOutput", R"({"status":7,"errorcode":12})");
  DVBuildingSprite* building = spriteOf(8004);
  building->handleTapEvent();
  pumpUntilRequests(1);
  // No flight to wait for as after a granted request: touches are back once the refusal has been
  // handled.
  EXPECT_TRUE(building->isTouchEnabled());
  ASSERT_NE(building->getGainSprite(), nullptr);
  EXPECT_TRUE(building->getGainSprite()->getIsHasOutPut());
}

TEST_F(CityServerTest, KindWithoutWorkSendsNothing) {
  dorva_model::Building hall;
  hall.set_id(8100);
  hall.set_xmlid(810);
  // Output is waiting, as with building 8004, so it is the kind that keeps the tap from sending a
  // request.
  hall.set_ungeneratedoutput(2);
  // spriteOf searches userInfo, so the new building has to be in that list before the sprite can
  // be made.
  userInfo.add_buildinglist()->CopyFrom(hall);
  DVBuildingSprite* building = spriteOf(8100);
  building->handleTapEvent();
  net_test::pumpFramesFor(1300);
  EXPECT_TRUE(server.requests().empty());
  EXPECT_TRUE(building->isTouchEnabled());
}

TEST_F(CityServerTest, ReplyForADestroyedBuildingReachesNothing) {
  server.setFailure("itemService", "harvest", server_host::Failure{400, 0, false});
  DVBuildingSprite* building = spriteOf(8001);
  net_test::pumpFramesFor(1100);
  const std::string before = userInfo.SerializePartialAsString();
  building->handleTapEvent();
  // Waits for the server without the extra frames of pumpUntilRequests, which could handle the
  // reply while the building still exists.
  ASSERT_TRUE(server.waitForRequests(1, 2000));
  building->removeFromParentAndCleanup();
  engine::Director::sharedDirector()->step(0);
  net_test::pumpFramesFor(600);
  // The whole of userInfo is compared, so a late credit of any kind would show.
  EXPECT_EQ(userInfo.SerializePartialAsString(), before);
}

TEST_F(CityServerTest, FamePopUpTellsThePanelOnlyInTheOwnCity) {
  currentUser = kCannedId;
  layer->addChild(DVALLGainSprite::gainExperience(3));
  EXPECT_EQ(net_test::shellCallsWithArgs({"postNotification"}),
            std::vector<std::string>{"postNotification(\"USER_PROPERTY_CHANGE_NOTIFY\")"});
  shell_host::clearRecordedCalls();
  // With another player's city shown, neither the experience nor the ingot pop-up below may notify
  // the panel.
  currentUser = 2002;
  layer->addChild(DVALLGainSprite::gainExperience(3));
  layer->addChild(DVALLGainSprite::gainYuanBao(3));
  EXPECT_TRUE(net_test::shellCallsWithArgs({"postNotification"}).empty());
}

TEST_F(CityServerTest, CommonOfficerNameComesFromTheShell) {
  DVBuildingSprite* platform = spriteOf(8003);
  // A copy, so that the changed officer stays out of the account's own record.
  dorva_model::Building record(*platform->getModel());
  record.mutable_officer()->set_xmlid(7);
  record.mutable_officer()->set_nameposition(2);
  DVTipBoxSprite* tip = DVTipBoxSprite::create(DVTipBoxSprite::kTrainingPlatformMode);
  tip->setDianjiangModel(&record);
  shell_host::setAnswer("getOfficerName", "Diao Chan");
  tip->setCityData();
  EXPECT_EQ(tip->officerNameLabel()->getString(), "Diao Chan");
  EXPECT_EQ(net_test::shellCallsWithArgs({"getOfficerName"}), std::vector<std::string>{"getOfficerName(7, 2)"});
  // An empty answer falls back to the officer table.
  shell_host::setAnswer("getOfficerName", "");
  // The label is filled when setCityData runs, so the new answer takes effect only with this
  // second call.
  tip->setCityData();
  EXPECT_NE(tip->officerNameLabel()->getString(), "");
}

}  // namespace
