// The auxiliary city and the sub-city lots through the real JVM, the stand-in
// shell and the fake game server: dialogs answered as the shell answers them,
// the requests sent and the canned replies handled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/DVAuxiliaryCitySprite.h"
#include "cities/DVCityReplies.h"
#include "cities/DVSubCitySprite.h"
#include "host/engine/Engine.h"
#include "host/shell/JvmHost.h"
#include "model/ModelGlobals.h"
#include "tests/cities/CitiesTestSupport.h"
#include "tests/net/NetTestSupport.h"
#include "tests/requests/RequestCenterFixture.h"
#include "tests/support/JniCalls.h"

namespace {

// Builds auxiliary city and lot sprites on records of userInfo or person, triggers their menu
// handlers or taps, and checks the request, the record and the player's gold or fame afterwards.
// The sprites get pointers to the records, and the tests read the effect of a reply back from the
// same records. A record is set up before its sprite is made, and after a later change the sprite
// is refreshed by hand. Handlers that ask first send nothing until the dialog is confirmed with
// the sprite's handle and the matching tag.
constexpr const char* kDialogTool = "com/talmek/util/ShowDialogTool";

class CitySpriteServerTest : public request_test::RequestCenterTest {
 protected:
  void SetUp() override {
    engine::FileUtils::setResourcePath(DORVA_ASSETS_DIR "/");
    RequestCenterTest::SetUp();
    loginWithCannedAccount();
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("building.plist");
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("animation/LiuKou.plist");
    layer = engine::Layer::node();
    engine::Director::sharedDirector()->getRunningScene()->addChild(layer);
    server.clearRequests();
    shell_host::clearRecordedCalls();
  }

  void TearDown() override {
    layer->removeFromParentAndCleanup();
    engine::Director::sharedDirector()->step(0);
    RequestCenterTest::TearDown();
  }

  // The city is initialised, given its record and added to the layer before touches are enabled.
  // The layer then keeps it alive, so removing it and stepping a frame destroys it.
  DVAuxiliaryCitySprite* cityOf(dorva_model::AuxiliaryCity* record) {
    auto* city = new DVAuxiliaryCitySprite();
    city->autorelease();
    city->init();
    city->refreshWithAuxiliaryCity(record);
    layer->addChild(city);
    city->setIsTouchEnabled(true);
    engine::Director::sharedDirector()->step(0);
    return city;
  }

  // Unlike cityOf this leaves the touch setting as init made it; the lot tests call
  // isTouchInSprite and handleTapEvent themselves.
  DVSubCitySprite* lotOf(dorva_model::SubCity* record) {
    auto* lot = new DVSubCitySprite();
    lot->autorelease();
    lot->init();
    lot->refreshWithSubCity(record);
    layer->addChild(lot);
    engine::Director::sharedDirector()->step(0);
    return lot;
  }

  // count is the total since the last clearRequests, not the number of new requests: a test
  // waiting for its second one passes 2.
  void pumpUntilRequests(size_t count) {
    ASSERT_TRUE(net_test::pumpFramesUntil([&] { return server.requests().size() >= count; }));
    net_test::pumpFramesFor(100);
  }

  // Presses the confirm button of a dialog through the JVM. type is the tag of the action, such as
  // kLevyTag, and must belong to the sprite behind the handle.
  static void confirm(int handle, int type) {
    jni_test::callStatic(shell_host::startJvm(), kDialogTool, "onConfirmNative", "(II)V",
                         {jni_test::intArg(handle), jni_test::intArg(type)});
  }

  // These three read userInfo afresh at each call, so a test stores the value before the action
  // and compares the difference.
  int ownId() const { return static_cast<int>(userInfo.user().id()); }
  int fame() const { return userInfo.user().userproperty().fame(); }
  int gold() const { return userInfo.user().userproperty().gold(); }

  engine::Layer* layer = nullptr;
};

TEST_F(CitySpriteServerTest, WithdrawWithTheOfficerMissingFromTheList) {
  dorva_model::AuxiliaryCity* record = userInfo.mutable_auxiliarycitylist(0);
  // No lord and an officer with no time left to wait: the city is the player's own and the officer
  // can be withdrawn.
  record->set_lordid(-1);
  record->set_officerid(7999);  // in no officer list
  record->mutable_officer()->set_tofreelefttime(0);
  DVAuxiliaryCitySprite* city = cityOf(record);
  // The handler is called as the menu would call it, with no sender. It only opens the dialog; the
  // request follows the confirmation.
  city->callCheFang(nullptr);
  ASSERT_EQ(net_test::shellCallsWithArgs({"showAlertDialog"}).size(), 1u);
  confirm(city->dialogHandle(), DVAuxiliaryCitySprite::kWithdrawTag);
  pumpUntilRequests(1);
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0].path, "/dorva/cityService/withdraw");
  // The city is emptied although no officer with id 7999 could be found to send home.
  EXPECT_EQ(record->officerid(), -1);
  EXPECT_EQ(record->lordid(), -1);
  EXPECT_EQ(net_test::shellCallsWithArgs({"showDialogByCode"}), std::vector<std::string>{"showDialogByCode(60001)"});
}

// The canned friend's city holds an auxiliary city of the viewer, garrisoned by
// his officer: it is drawn occupied, with the viewer as its lord.
TEST_F(CitySpriteServerTest, TheCannedFriendsCityHoldsAnAuxiliaryCityOfTheViewer) {
  center()->visit(2002);
  // currentUser changes when the visit's reply has been handled, and person then describes the
  // friend's city. Looking at person earlier would miss it.
  ASSERT_TRUE(net_test::pumpFramesUntil([] { return currentUser == 2002; }));
  net_test::pumpFramesFor(100);
  ASSERT_EQ(person.auxiliarycitylist_size(), 1);
  dorva_model::AuxiliaryCity* record = person.mutable_auxiliarycitylist(0);
  EXPECT_EQ(record->lordid(), ownId());
  EXPECT_EQ(record->officer().name(), "Huang Zhong");
  DVAuxiliaryCitySprite* city = cityOf(record);
  EXPECT_TRUE(city->isOccupied());
  // An officer stands in the city, yet it does not count as garrisoned: with a lord set it is
  // occupied instead.
  EXPECT_FALSE(city->isGarrisoned());
}

TEST_F(CitySpriteServerTest, LevyInAFriendsCityCreditsTheGoldOnce) {
  // The viewer's occupation of a city of the friend 2002.
  center()->visit(2002);
  ASSERT_TRUE(net_test::pumpFramesUntil([] { return currentUser == 2002; }));
  net_test::pumpFramesFor(100);
  // The record is added after the visit has been handled, so the friend's data is already in place
  // around it.
  dorva_model::AuxiliaryCity* record = person.add_auxiliarycitylist();
  record->set_id(5201);
  record->set_level(3);
  record->set_lordid(ownId());
  record->set_officerid(7102);
  record->set_hasgeneratedincome(250);
  record->set_timestamp(nowSeconds());
  DVAuxiliaryCitySprite* city = cityOf(record);
  // The visit sent requests of its own; they are dropped so that the levy is requests()[0].
  server.clearRequests();
  shell_host::clearRecordedCalls();
  const int before = gold();
  city->callZhengShui(nullptr);
  confirm(city->dialogHandle(), DVAuxiliaryCitySprite::kLevyTag);
  pumpUntilRequests(1);
  EXPECT_EQ(server.requests()[0].path, "/dorva/cityService/doLevyToFriendCity");
  // The long run gives a second credit time to show: 1300 instead of 650 would fail the check.
  net_test::pumpFramesFor(3000);
  EXPECT_EQ(gold(), before + 650);
}

// Kept as it is: the conscripted soldiers reach the records only with the next user information.
TEST_F(CitySpriteServerTest, ConscriptionAbroadCreditsNoSoldiers) {
  center()->visit(2002);
  ASSERT_TRUE(net_test::pumpFramesUntil([] { return currentUser == 2002; }));
  net_test::pumpFramesFor(100);
  dorva_model::AuxiliaryCity* record = person.add_auxiliarycitylist();
  record->set_id(5201);
  record->set_level(3);
  record->set_lordid(ownId());
  record->set_officerid(7102);
  record->set_timestamp(nowSeconds());
  DVAuxiliaryCitySprite* city = cityOf(record);
  server.clearRequests();
  // The barracks are kept as bytes, so a change to any soldier count would show after the reply
  // and the long wait.
  const std::string barrack = userInfo.barrack().SerializeAsString();
  city->callZhengBing(nullptr);
  confirm(city->dialogHandle(), DVAuxiliaryCitySprite::kConscriptTag);
  pumpUntilRequests(1);
  EXPECT_EQ(server.requests()[0].path, "/dorva/cityService/doConscriptToFriendCity");
  net_test::pumpFramesFor(3000);
  EXPECT_EQ(userInfo.barrack().SerializeAsString(), barrack);
}

// Kept as it is: the bubble goes at the tap, so a refused claim shows none until the next refresh.
TEST_F(CitySpriteServerTest, RefusedClaimLeavesNoBubbleUntilTheRefresh) {
  dorva_model::SubCity* record = userInfo.mutable_subcitylist(0);
  record->set_ownerid(ownId());
  record->set_officerid(-1);
  // An item with no time left makes the bubble ripe, and a tap on it then claims the item.
  record->mutable_robbingitem()->set_id(11);
  record->mutable_robbingitem()->set_lefttime(0);
  server.setReply("collectService", "claimItem", R"({"status":3})");
  DVSubCitySprite* lot = lotOf(record);
  // The point lies 5 to the right of and 5 below the frame's position, which must hit the bubble.
  ASSERT_TRUE(lot->isTouchInSprite(lot->convertToWorldSpace(
      lot->getChildByTag(DVSubCitySprite::kBubbleFrameTag)->getPosition() + engine::Point(5, -5))));
  lot->handleTapEvent();
  pumpUntilRequests(1);
  EXPECT_EQ(lot->getChildByTag(DVSubCitySprite::kBubbleFrameTag), nullptr);
  // The refused claim left the item in the record, so drawing the lot from it again brings the
  // bubble back.
  lot->refreshWithSubCity(record);
  EXPECT_NE(lot->getChildByTag(DVSubCitySprite::kBubbleFrameTag), nullptr);
}

TEST_F(CitySpriteServerTest, CollectTheAuxiliaryIncome) {
  dorva_model::AuxiliaryCity* record = userInfo.mutable_auxiliarycitylist(0);
  // No time left means the income is ready, and the city shows the ingot to tap.
  record->set_generateincomelefttime(0);
  DVAuxiliaryCitySprite* city = cityOf(record);
  ASSERT_NE(city->ingot(), nullptr);
  const int before = gold();
  const int fameBefore = fame();
  // The result is dropped on purpose: handleTapEvent takes no point, so the sprite must learn from
  // this call that the ingot was hit.
  city->isTouchInSprite(city->convertToWorldSpace(city->ingot()->getPosition()));
  city->handleTapEvent();
  pumpUntilRequests(1);
  EXPECT_EQ(server.requests()[0].path, "/dorva/cityService/collectAuxiliaryCityGold");
  EXPECT_EQ(city->ingot(), nullptr);
  EXPECT_EQ(gold(), before + 900);
  EXPECT_EQ(fame(), fameBefore + 4);
  // Six hours are 21600 seconds. The wait is counted from the record's timestamp, so a second
  // spent pumping leaves 21599, within the tolerance of 2.
  EXPECT_NEAR(timeLeft(record->generateincomelefttime(), record->timestamp()), 21600, 2);
}

TEST_F(CitySpriteServerTest, GiveUpThenCleanBanditsAndRuins) {
  dorva_model::SubCity* record = userInfo.mutable_subcitylist(0);
  record->set_ownerid(ownId());
  record->set_officerid(7102);
  record->set_timestamp(nowSeconds());
  DVSubCitySprite* lot = lotOf(record);
  // First the lot is given up: its owner becomes -1 and officer 7102 is back at station 1.
  lot->callQiCheng(nullptr);
  confirm(lot->dialogHandle(), DVSubCitySprite::kGiveUpTag);
  pumpUntilRequests(1);
  EXPECT_EQ(server.requests()[0].path, "/dorva/cityService/giveUp");
  EXPECT_EQ(record->ownerid(), -1);
  EXPECT_EQ(net_test::shellCallsWithArgs({"showDialogByCode"}), std::vector<std::string>{"showDialogByCode(60003)"});
  for (dorva_model::Officer& officer : *userInfo.mutable_officerlist()) {
    if (officer.id() == 7102) {
      EXPECT_EQ(officer.station(), 1);
    }
  }

  // Taken after giving up, so the difference at the end comes from the two cleanings alone.
  const int fameBefore = fame();
  // ownerid also carries special values: kBandits and kRuins stand where a player's id would be,
  // and a tap on such a lot cleans it without a dialog.
  record->set_ownerid(DVSubCitySprite::kBandits);
  // The sprite has to be refreshed after the record is changed by hand, or the tap would act on
  // the earlier state.
  lot->refreshWithSubCity(record);
  lot->handleTapEvent();
  pumpUntilRequests(2);
  record->set_ownerid(DVSubCitySprite::kRuins);
  lot->refreshWithSubCity(record);
  lot->handleTapEvent();
  pumpUntilRequests(3);
  EXPECT_EQ(server.requests()[1].path, "/dorva/cityService/cleanNegativeState");
  EXPECT_EQ(server.requests()[2].path, "/dorva/cityService/cleanNegativeState");
  EXPECT_EQ(record->ownerid(), -1);
  // The fame of both cleanings together, bandits and ruins.
  EXPECT_EQ(fame(), fameBefore + 10);
}

TEST_F(CitySpriteServerTest, ClaimByStatusAndTheChapterRequest) {
  dorva_model::SubCity* record = userInfo.mutable_subcitylist(0);
  record->set_ownerid(ownId());
  record->set_officerid(-1);
  record->mutable_robbingitem()->set_id(11);
  record->mutable_robbingitem()->set_robbeduserid(2002);
  record->mutable_robbingitem()->set_lefttime(0);
  struct Case {
    const char* reply;
    std::vector<std::string> items;
    size_t requests;
  };
  // The item's status decides the result dialog: "Fake" gives 0, "Collected" gives 1 and "Robbed"
  // opens none. A reply with "collectAward" leads to a second request, hence the 2 in the last
  // case.
  const Case cases[] = {
      {R"({"status":2,"collectItem":{"status":"Fake"}})", {"collectResultDialog(\"11\", 0)"}, 1},
      {R"({"status":2,"collectItem":{"status":"Robbed"}})", {}, 1},
      {R"({"status":2,"collectAward":{"chapter":3},"collectItem":{"status":"Collected"}})",
       {"collectResultDialog(\"11\", 1)"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    server.clearRequests();
    shell_host::clearRecordedCalls();
    // Replaces the reply for this round; it has to be set before the tap sends the claim.
    server.setReply("collectService", "claimItem", c.reply);
    // A new lot in each round, because the tap removes the bubble of the old one while the record
    // still holds the item.
    DVSubCitySprite* lot = lotOf(record);
    ASSERT_TRUE(lot->isBubbleRipe());
    ASSERT_TRUE(lot->isTouchInSprite(lot->convertToWorldSpace(
        lot->getChildByTag(DVSubCitySprite::kBubbleFrameTag)->getPosition() + engine::Point(5, -5))));
    lot->handleTapEvent();
    EXPECT_EQ(lot->getChildByTag(DVSubCitySprite::kBubbleFrameTag), nullptr);
    // Already known at the tap, before the reply, and the same in all three cases, though only the
    // last reply names a chapter.
    EXPECT_EQ(lot->collectChapter(), 3);
    pumpUntilRequests(c.requests);
    net_test::pumpFramesFor(100);
    ASSERT_EQ(server.requests().size(), c.requests);
    EXPECT_EQ(server.requests()[0].path, "/dorva/collectService/claimItem");
    if (c.requests > 1) {
      EXPECT_EQ(server.requests()[1].path, "/dorva/collectService/getCategorys");
    }
    EXPECT_EQ(net_test::shellCallsWithArgs({"collectResultDialog"}), c.items);
    // The award is shown once per chapter request: 1 - 1 = 0 for the first two cases, 2 - 1 = 1
    // for the last.
    EXPECT_EQ(net_test::shellCallsOf({"showCollectAward"}).size(), c.requests - 1);
    lot->removeFromParentAndCleanup(true);
  }
}

TEST_F(CitySpriteServerTest, StaleDialogHandlesAndUnknownTypesSendNothing) {
  dorva_model::SubCity* record = userInfo.mutable_subcitylist(0);
  record->set_ownerid(ownId());
  record->set_officerid(7102);
  DVSubCitySprite* lot = lotOf(record);
  // Both handles are kept as plain numbers, so they can still be sent when the sprites are gone.
  const int lotHandle = lot->dialogHandle();
  DVAuxiliaryCitySprite* city = cityOf(userInfo.mutable_auxiliarycitylist(0));
  const int cityHandle = city->dialogHandle();
  // Live handles with types the sprites do not know come first; after the removal the types are
  // right but the handles are stale.
  confirm(lotHandle, 21);
  confirm(cityHandle, 22);
  lot->removeFromParentAndCleanup(true);
  city->removeFromParentAndCleanup(true);
  engine::Director::sharedDirector()->step(0);
  confirm(lotHandle, DVSubCitySprite::kGiveUpTag);
  confirm(cityHandle, DVAuxiliaryCitySprite::kWithdrawTag);
  // One wait serves all four answers: a request from any of them would end up in the list.
  net_test::pumpFramesFor(300);
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(CitySpriteServerTest, CollectTheLotsIncomeAndWaitTwoHours) {
  dorva_model::SubCity* record = userInfo.mutable_subcitylist(0);
  record->set_ownerid(ownId());
  record->set_officerid(7102);
  // A lot keeps its waiting time in a field of its own, apart from the auxiliary city's; 0 makes
  // its ingot appear.
  record->set_nextcollectlefttime(0);
  DVSubCitySprite* lot = lotOf(record);
  ASSERT_NE(lot->ingot(), nullptr);
  const int before = gold();
  lot->isTouchInSprite(lot->convertToWorldSpace(lot->ingot()->getPosition()));
  lot->handleTapEvent();
  pumpUntilRequests(1);
  EXPECT_EQ(server.requests()[0].path, "/dorva/cityService/collectSubCityGold");
  EXPECT_EQ(lot->ingot(), nullptr);
  EXPECT_EQ(gold(), before + 320);
  // Two hours are 7200 seconds, again counted from the timestamp and with 2 seconds allowed for
  // the pumping.
  EXPECT_NEAR(timeLeft(record->nextcollectlefttime(), record->timestamp()), 7200, 2);
}

}  // namespace
