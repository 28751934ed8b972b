// The main city through the real JVM, the stand-in shell and the fake game
// server: the taps' requests, the menus' checks and dialogs, the dialog
// answers and the replies.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "cities/DVMainCitySprite.h"
#include "host/engine/Engine.h"
#include "host/shell/JvmHost.h"
#include "model/ModelGlobals.h"
#include "platform/requests/DVRequestCenter.h"
#include "tests/cities/CitiesTestSupport.h"
#include "tests/net/NetTestSupport.h"
#include "tests/requests/RequestCenterFixture.h"
#include "tests/support/JniCalls.h"

namespace {

// Plays the main city from a tap or menu call to the credited reply. A menu call either shows a
// notice code at once or asks a question through the shell; only the confirming answer, sent back
// through Java with the sprite's dialog handle and the question's type, makes the request. The
// reply then changes the global records and the sprite. Tests pump frames between these steps,
// because requests and replies need running frames, and read the results from the server's request
// list, the recorded shell calls and the records.
constexpr const char* kDialogTool = "com/talmek/util/ShowDialogTool";

// The login sends requests and makes shell calls of its own, so both lists are emptied at the end
// of SetUp and a test sees only what it caused. TearDown removes the layers and runs one frame,
// which lets the removed city be freed before the base fixture is taken down.
class MainCityServerTest : public request_test::RequestCenterTest {
 protected:
  void SetUp() override {
    engine::FileUtils::setResourcePath(DORVA_ASSETS_DIR "/");
    RequestCenterTest::SetUp();
    loginWithCannedAccount();
    auto* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
    frames->addSpriteFramesWithFile("animation/LiuKou.plist");
    root = engine::Layer::node();
    map = engine::Layer::node();
    engine::Director::sharedDirector()->getRunningScene()->addChild(root);
    root->addChild(map);
    server.clearRequests();
    shell_host::clearRecordedCalls();
  }

  void TearDown() override {
    root->removeFromParentAndCleanup();
    engine::Director::sharedDirector()->step(0);
    RequestCenterTest::TearDown();
  }

  // The city must have a parent before the frame runs: after autorelease, the map's reference is
  // what keeps it alive when the frame empties its pool. The returned pointer is therefore good
  // only while the city stays on the map. The record is applied before the city is added, so a
  // test has to prepare it first.
  DVMainCitySprite* make(dorva_model::MainCity* record) {
    auto* city = new DVMainCitySprite();
    EXPECT_TRUE(city->init());
    city->autorelease();
    city->refreshWithMainCity(record);
    map->addChild(city);
    city->setIsTouchEnabled(true);
    engine::Director::sharedDirector()->step(0);
    return city;
  }

  // A tap on a child: the touch begins and ends on it.
  void tap(DVMainCitySprite* city, engine::Node* child) {
    // A child's position is in the city's space with y upwards, while a touch counts y from the
    // top of a screen 540 high. A world y of 100 becomes a touch y of 440.
    const engine::Point gl = city->convertToWorldSpace(child->getPosition());
    engine::Touch* touch = engine::Touch::create(1, engine::Point(gl.x, 540 - gl.y));
    touch->retain();
    ASSERT_TRUE(city->ccTouchBegan(touch));
    city->ccTouchEnded(touch);
    touch->release();
  }

  // Waits for at least this many requests, then pumps a little longer so that the replies are
  // handled too. Tests can check credited values directly after it, and a surplus request has time
  // to appear.
  void pumpUntilRequests(size_t count) {
    ASSERT_TRUE(net_test::pumpFramesUntil([&] { return server.requests().size() >= count; }));
    net_test::pumpFramesFor(100);
  }

  // Enters through the Java class's static native method, as a real dialog button would. The
  // handle names the sprite that asked, and the type says which of its questions is answered.
  static void answer(const char* native, int handle, int type) {
    jni_test::callStatic(shell_host::startJvm(), kDialogTool, native, "(II)V",
                         {jni_test::intArg(handle), jni_test::intArg(type)});
  }

  // A visited player's main city, occupied by the own player.
  dorva_model::MainCity* heldCity(int level, int income) {
    person.mutable_user()->set_id(2002);
    currentUser = 2002;
    dorva_model::MainCity* record = person.mutable_maincity();
    record->set_level(level);
    record->set_lordid(userInfo.user().id());
    record->set_hasgeneratedincome(income);
    record->set_officerid(-1);
    record->set_timestamp(static_cast<double>(std::time(nullptr)));
    return record;
  }

  engine::Layer* root = nullptr;
  engine::Layer* map = nullptr;
};

TEST_F(MainCityServerTest, CannedCityShowsGarrisonFireSoldiersAndPlate) {
  DVMainCitySprite* city = make(userInfo.mutable_maincity());
  EXPECT_TRUE(city->hasGarrison());
  EXPECT_NE(city->figure(), nullptr);
  EXPECT_NE(city->fire(DVMainCitySprite::kInnFire), nullptr);
  EXPECT_EQ(city->fire(DVMainCitySprite::kBarracksFire), nullptr);
  EXPECT_NE(city->soldiers(), nullptr);
  EXPECT_NE(city->plate(), nullptr);
  // A second refresh keeps one soldiers sprite.
  city->refreshWithMainCity(userInfo.mutable_maincity());
  int soldiers = 0;
  // Each comparison counts as 0 or 1, so the sum is the number of children with the soldiers' tag.
  // It must stay 1, which shows that a refresh replaces or keeps the sprite and does not add
  // another.
  for (engine::Node* child : city->getChildren()) soldiers += child->getTag() == 140;
  EXPECT_EQ(soldiers, 1);
}

TEST_F(MainCityServerTest, BurningInnSendsItsFireRequestAndStaysOut) {
  DVMainCitySprite* city = make(userInfo.mutable_maincity());
  tap(city, city->part(DVMainCitySprite::kInn));
  pumpUntilRequests(1);
  // The helper returns at one request or more, so the exact count is checked here. While the inn
  // burns, a tap puts the fire out and must not open the inn panel.
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0].path, "/dorva/buildingService/cleanBuildingFire");
  EXPECT_EQ(server.requests()[0].body, "p0=1001&p1=1001&p2=2");
  EXPECT_TRUE(net_test::shellCallsOf({"showInnPanel"}).empty());
  // "addFame" 0 counts 2.
  EXPECT_EQ(city->fireFame(), 2);
  // The fire counts as out as soon as the reply is in, although the bucket may still be playing
  // over it.
  EXPECT_EQ(city->fireState(DVMainCitySprite::kInnFire), 0);
  // A refresh during the bucket's second takes the fire; the bucket's end is safe.
  city->refreshWithMainCity(userInfo.mutable_maincity());
  net_test::pumpFramesFor(120);
  EXPECT_EQ(city->fire(DVMainCitySprite::kInnFire), nullptr);
  EXPECT_EQ(city->bucket(DVMainCitySprite::kInnFire), nullptr);
  // Put out, it stays out until newer user events arrive.
  city->refreshWithMainCity(userInfo.mutable_maincity());
  EXPECT_EQ(city->fire(DVMainCitySprite::kInnFire), nullptr);
}

TEST_F(MainCityServerTest, IngotCollectionCreditsAndWaitsAPeriod) {
  dorva_model::MainCity* record = userInfo.mutable_maincity();
  // With no time left the city shows its ingot. This has to be set before make(), which reads the
  // record.
  record->set_generateincomelefttime(0);
  const int gold = userInfo.user().userproperty().gold();
  DVMainCitySprite* city = make(record);
  ASSERT_NE(city->ingot(), nullptr);
  tap(city, city->ingot());
  pumpUntilRequests(1);
  EXPECT_EQ(server.requests()[0].path, "/dorva/cityService/collectMainCityGold");
  EXPECT_EQ(server.requests()[0].body, "p0=1001");
  EXPECT_EQ(city->ingot(), nullptr);
  // Collecting starts a new wait: the time left goes from 0 to at least 21600, and the ingot
  // disappears until it has run down.
  EXPECT_GE(record->generateincomelefttime(), 21600);
  EXPECT_EQ(userInfo.user().userproperty().gold(), gold + 1350);
}

TEST_F(MainCityServerTest, WithdrawEmptiesTheGarrison) {
  DVMainCitySprite* city = make(userInfo.mutable_maincity());
  // Only asks the question; the request goes out after the confirming answer with type 21. The
  // dialog handle is read from the sprite because the shell was given that same number.
  city->callCheFang(nullptr);
  EXPECT_EQ(net_test::shellCallsWithArgs({"showAlertDialog"}),
            std::vector<std::string>{"showAlertDialog(" + std::to_string(city->dialogHandle()) + ", 21, 60004, 60005)"});
  answer("onConfirmNative", city->dialogHandle(), 21);
  pumpUntilRequests(1);
  EXPECT_EQ(server.requests()[0].path, "/dorva/cityService/withdraw");
  EXPECT_EQ(server.requests()[0].body, "p0=1001&p1=m&p2=-100");
  // Officer 7101 is the one who held the city. The reply must send him back to station 1 without
  // soldiers and clear the city's lord and officer to -1, so that both sides of the garrison
  // agree.
  for (const dorva_model::Officer& officer : userInfo.officerlist()) {
    if (officer.id() != 7101) continue;
    EXPECT_EQ(officer.station(), 1);
    EXPECT_EQ(officer.footmannum() + officer.archernum() + officer.ridernum() + officer.specialnum(), 0);
  }
  EXPECT_EQ(userInfo.maincity().lordid(), -1);
  EXPECT_EQ(userInfo.maincity().officerid(), -1);
  EXPECT_FALSE(city->hasGarrison());
  EXPECT_EQ(city->figure(), nullptr);
  EXPECT_EQ(net_test::shellCallsWithArgs({"showDialogByCode"}), std::vector<std::string>{"showDialogByCode(60001)"});
}

TEST_F(MainCityServerTest, LevyInAHeldCityAddsToTheOwnGold) {
  userInfo.mutable_user()->mutable_userproperty()->set_gold(5000);
  DVMainCitySprite* city = make(heldCity(10, 250));
  // Three questions share one handle and differ by type: 26 for the levy, 27 for the conscription
  // and 25 for the help. The last number is the promised amount, and the conscription is a tenth
  // of the levy, 135 from 1350.
  city->callZhengShui(nullptr);
  city->callZhengBing(nullptr);
  city->callYuanZhu(nullptr);
  const std::string handle = std::to_string(city->dialogHandle());
  EXPECT_EQ(net_test::shellCallsWithArgs({"showAlertDialog"}),
            (std::vector<std::string>{"showAlertDialog(" + handle + ", 26, 60014, 60017, 1350)",
                                      "showAlertDialog(" + handle + ", 27, 60015, 60018, 135)",
                                      "showAlertDialog(" + handle + ", 25, 60013, 60016, 6)"}));
  // Asks the levy again so that it is the latest question when type 26 is confirmed. The gold goes
  // to the own player, not to the person visited: 5000 + 1350 = 6350.
  city->callZhengShui(nullptr);
  answer("onConfirmNative", city->dialogHandle(), 26);
  pumpUntilRequests(1);
  EXPECT_EQ(server.requests()[0].path, "/dorva/cityService/doLevyToFriendCity");
  EXPECT_EQ(server.requests()[0].body, "p0=1001&p1=2002&p2=m&p3=-100");
  EXPECT_EQ(userInfo.user().userproperty().gold(), 6350);
}

// The levy and the conscription of a city whose level and income are at the
// ends of int, credited to gold at the same ends: every sum is held.
TEST_F(MainCityServerTest, LevyAtTheEndsOfIntIsHeld) {
  struct Case {
    int value;
    int levy, soldiers, gold;
  };
  // The same value serves as level, income and starting gold. For -1 the levy is 199, the soldiers
  // 19 with the fraction dropped, and the gold -1 + 199 = 198. At the ends the soldiers stand at
  // the limit too, not at a tenth of it, so the tenth must not be taken from a levy that has
  // already been held.
  for (const Case& c : {Case{INT_MIN, INT_MIN, INT_MIN, INT_MIN}, Case{-1, 199, 19, 198}, Case{0, 300, 30, 300},
                        Case{INT_MAX, INT_MAX, INT_MAX, INT_MAX}}) {
    userInfo.mutable_user()->mutable_userproperty()->set_gold(c.value);
    DVMainCitySprite* city = make(heldCity(c.value, c.value));
    shell_host::clearRecordedCalls();
    // The conscription comes first here so that the levy is the last question open when it is
    // answered.
    city->callZhengBing(nullptr);
    city->callZhengShui(nullptr);
    const std::string handle = std::to_string(city->dialogHandle());
    EXPECT_EQ(net_test::shellCallsWithArgs({"showAlertDialog"}),
              (std::vector<std::string>{
                  "showAlertDialog(" + handle + ", 27, 60015, 60018, " + std::to_string(c.soldiers) + ")",
                  "showAlertDialog(" + handle + ", 26, 60014, 60017, " + std::to_string(c.levy) + ")"}))
        << c.value;
    server.clearRequests();
    answer("onConfirmNative", city->dialogHandle(), 26);
    pumpUntilRequests(1);
    EXPECT_EQ(userInfo.user().userproperty().gold(), c.gold) << c.value;
    city->removeFromParentAndCleanup();
  }
}

TEST_F(MainCityServerTest, MenuChecksShowTheirCodes) {
  dorva_model::MainCity* record = heldCity(10, 0);
  DVMainCitySprite* city = make(record);
  struct Case {
    int lord;
    int prop;
    const char* call;
  };
  // The lord and the city's prop decide the notice: lord -100 gives 60030, and under lord 3003 the
  // props 2 and 7 give different codes. The city is not refreshed between rows, so the check has
  // to read the record as it stands at the call.
  const Case cases[] = {{-100, -1, "showDialogByCode(60030)"},
                        {3003, 2, "showDialogByCode(60026)"},
                        {3003, 7, "showDialogByCode(90003)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    shell_host::clearRecordedCalls();
    record->set_lordid(c.lord);
    record->set_propid(c.prop);
    city->callZhanLing(nullptr);
    // The general panel is in the filter as well, so a check that shows its code and still opens
    // the panel fails the comparison.
    EXPECT_EQ(net_test::shellCallsWithArgs({"showDialogByCode", "showGeneralPanel"}),
              std::vector<std::string>{c.call});
  }
  // A busy officer refuses the help (10101) and the withdrawal (10065).
  record->set_lordid(userInfo.user().id());
  record->mutable_officer()->set_tofreelefttime(600);
  shell_host::clearRecordedCalls();
  city->callYuanZhu(nullptr);
  city->callCheFang(nullptr);
  EXPECT_EQ(net_test::shellCallsWithArgs({"showDialogByCode", "showAlertDialog"}),
            (std::vector<std::string>{"showDialogByCode(10101)", "showDialogByCode(10065)"}));
  // Gives a request sent by mistake the time to reach the server; without the pause the empty list
  // would prove little.
  net_test::pumpFramesFor(50);
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(MainCityServerTest, InnOfAStrangerHeldByAThirdShowsTheNotice) {
  dorva_model::MainCity* record = heldCity(5, 0);
  record->set_lordid(3003);
  // Player 4004 is a stranger and the lord is 3003, so the own player has no tie to this city.
  person.mutable_user()->set_id(4004);
  currentUser = 4004;
  DVMainCitySprite* city = make(record);
  // No fire in a stranger's city, and the friendship notice instead of the inn.
  EXPECT_EQ(city->fire(DVMainCitySprite::kInnFire), nullptr);
  tap(city, city->part(DVMainCitySprite::kInn));
  EXPECT_TRUE(net_test::shellCallsOf({"showInnPanel"}).empty());
  // The two children are the map and the notice that the tap has added beside it.
  EXPECT_EQ(root->getChildrenCount(), 2u);
  // The friend's burning inn sends its fire request instead.
  person.mutable_user()->set_id(2002);
  // Only the viewed player changes, from 4004 to 2002, and the lord stays 3003. The refresh is
  // needed because the fire is shown or left out when the record is applied.
  currentUser = 2002;
  city->refreshWithMainCity(record);
  tap(city, city->part(DVMainCitySprite::kInn));
  pumpUntilRequests(1);
  EXPECT_EQ(server.requests()[0].path, "/dorva/buildingService/cleanBuildingFire");
}

TEST_F(MainCityServerTest, SoldiersAreIncorporated) {
  DVMainCitySprite* city = make(userInfo.mutable_maincity());
  ASSERT_NE(city->soldiers(), nullptr);
  tap(city, city->soldiers());
  pumpUntilRequests(1);
  EXPECT_EQ(server.requests()[0].path, "/dorva/userService/incorporateSoldier");
  // Both ways to the sprite are checked: the city's own pointer must be cleared and the child must
  // have left the node tree.
  EXPECT_EQ(city->soldiers(), nullptr);
  EXPECT_EQ(city->getChildByTag(140), nullptr);
}

TEST_F(MainCityServerTest, EnemiesReplyFillsTheCampaign) {
  DVMainCitySprite* city = make(userInfo.mutable_maincity());
  // Emptied first so that the values below can only come from the reply. The city has to exist
  // before the request is sent, since making it sets the global target that is passed along.
  worldCampaign.Clear();
  DVRequestCenter::sharedRequestCenter()->sendLoadEnemiesRequest(g_DVMainCityTarget, 999);
  pumpUntilRequests(1);
  EXPECT_EQ(city, g_DVMainCityTarget);
  EXPECT_EQ(worldCampaign.maxfightedrebelcityid(), 2);
  EXPECT_EQ(worldCampaign.enemieslist_size(), 4);
  EXPECT_EQ(worldCampaign.provision().provision(), 30);
}

TEST_F(MainCityServerTest, ReplyAfterDestructionReachesNothing) {
  dorva_model::MainCity* record = userInfo.mutable_maincity();
  record->set_generateincomelefttime(0);
  DVMainCitySprite* city = make(record);
  // The answer waits until the frame that frees the removed city has run (in
  // that frame's hand-offs, before its autorelease pool, it would still find
  // the city alive).
  server_host::Failure stall;
  // Holds the reply back for 300 ms, which leaves time to remove the city and run the frame that
  // frees it. The failure must be set before the tap that sends the request.
  stall.stallMs = 300;
  server.setFailure("cityService", "collectMainCityGold", stall);
  tap(city, city->ingot());
  city->removeFromParentAndCleanup();
  engine::Director::sharedDirector()->step(0);
  EXPECT_EQ(g_DVMainCityTarget, nullptr);
  // the answer has come when the busy indicator closes
  ASSERT_TRUE(net_test::pumpFramesUntil([] { return !net_test::shellCallsOf({"stopBroadsword"}).empty(); }));
  // Still 0, whereas a handled reply would have started a new wait as in the ingot test. This says
  // something only because the reply has already arrived by now.
  EXPECT_EQ(record->generateincomelefttime(), 0);
}

TEST_F(MainCityServerTest, ChangeNotificationFromTheShellRedraws) {
  DVMainCitySprite* city = make(userInfo.mutable_maincity());
  ASSERT_TRUE(city->hasGarrison());
  // The record is changed behind the sprite's back and refreshWithMainCity is not called, so the
  // new level 15 and the missing garrison can only show through the posted notification.
  userInfo.mutable_maincity()->set_officerid(-1);
  userInfo.mutable_maincity()->set_level(15);
  jni_test::callStatic(shell_host::startJvm(), "com/talmek/util/DVNotificationCenter", "postNotificationNative",
                       "(Ljava/lang/String;)V",
                       {jni_test::objectArg(shell_host::startJvm()->NewStringUTF("M_CHANGED_NOTIFY"))});
  net_test::pumpFramesFor(50);
  EXPECT_EQ(city->getLevel(), 15);
  EXPECT_FALSE(city->hasGarrison());
  EXPECT_EQ(city->figure(), nullptr);
}

// The reward for a level 10 city is the 6 that the help question promises. A second credit, for
// example one at the answer and one at the reply, would make it 12.
TEST_F(MainCityServerTest, HelpCreditsItsFameOnce) {
  DVMainCitySprite* city = make(heldCity(10, 0));
  const int fame = userInfo.user().userproperty().fame();
  city->callYuanZhu(nullptr);
  answer("onConfirmNative", city->dialogHandle(), 25);
  pumpUntilRequests(1);
  EXPECT_EQ(server.requests()[0].path, "/dorva/cityService/doHelpToFriendCity");
  EXPECT_EQ(userInfo.user().userproperty().fame(), fame + 6);
}

}  // namespace
