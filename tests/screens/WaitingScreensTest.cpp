// Every screen that turns something off (or shuts its own request gate) while
// it waits for a reply, over the logged-in home screen with the real JVM, the
// stand-in shell and the fake game server: a 200 reply that is no JSON object
// leaves the screen as a transport failure does, with what it turned off on
// again, and the next action sends its request again.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "cities/DVALLGainSprite.h"
#include "cities/DVAuxiliaryCitySprite.h"
#include "cities/DVMainCitySprite.h"
#include "cities/DVSubCitySprite.h"
#include "citymap/DVPanelLayer.h"
#include "host/android/RendererQueue.h"
#include "host/android/WallClock.h"
#include "host/engine/Array.h"
#include "host/engine/Director.h"
#include "host/engine/Scene.h"
#include "host/engine/Touch.h"
#include "host/shell/JvmHost.h"
#include "model/ModelGlobals.h"
#include "platform/net/TKNetwork.h"
#include "platform/services/DVNotificationCenter.h"
#include "tests/citymap/BuildModeSupport.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/JniCalls.h"
#include "worldmaps/DVArenaMapLayer.h"
#include "worldmaps/DVArenaScene.h"
#include "worldmaps/DVTaofaMapLayer.h"
#include "worldmaps/DVTaofaScene.h"
#include "worldmaps/DVWarMapLayer.h"
#include "worldmaps/DVWarScene.h"
#include "worldmaps/DVZhengZhanLayer.h"
#include "worldmaps/DVZhengZhanScene.h"

namespace {

// The kinds of text that are no JSON object.
const char* const kNonObjects[] = {"[1,2]", "\"text\"", "not json", "{\"status\":", ""};

struct Route {
  const char* service;
  const char* method;
  std::string path() const { return std::string("/dorva/") + service + "/" + method; }
};

class WaitingScreensTest;

// One screen that waits for its reply.
struct WaitingScreen {
  const char* id;      // the test's name
  Route route;         // what its action asks the server
  Route again;         // what the same action asks next (the route unless it differs)
  bool turnsOff;       // whether the screen reads otherwise while it waits
  std::function<void(WaitingScreensTest&)> open;  // up to where the action can be taken
  std::function<void(WaitingScreensTest&)> act;   // the action that sends the request
  std::function<std::string()> reading;           // what it turns off, as the screen shows it
  std::function<void(WaitingScreensTest&)> close;
};

// Failures name the screen, not its bytes.
void PrintTo(const WaitingScreen& screen, std::ostream* out) { *out << screen.id; }

class WaitingScreensTest : public build_test::BuildModeTest, public ::testing::WithParamInterface<WaitingScreen> {
 public:
  static std::vector<WaitingScreen> screens();

  static JNIEnv* env() { return shell_host::startJvm(); }
  static void native(const char* className, const char* method, const char* signature,
                     const std::vector<jvalue>& args = {}) {
    jni_test::callStatic(env(), className, method, signature, args);
    android_host::RendererQueue::runQueuedEvents();
  }
  static void notify(const char* name) { DVNotificationCenter::defaultCenter()->postNotificationNative(name); }
  static void frames(int count) {
    for (int i = 0; i < count; ++i) engine::Director::sharedDirector()->step(0);
  }
  // Whether the layer is part of the running scene.
  static bool running(const engine::Node* layer) {
    const engine::Node* scene = engine::Director::sharedDirector()->getRunningScene();
    for (const engine::Node* node = layer; node; node = node->getParent()) {
      if (node == scene) return true;
    }
    return false;
  }
  static std::string flag(const char* name, bool value) { return std::string(name) + (value ? " on " : " off "); }

  size_t requestsTo(const Route& route) const {
    size_t count = 0;
    for (const server_host::RecordedRequest& request : server.requests()) count += request.path == route.path();
    return count;
  }

  // Runs frames until every request queued so far has had its outcome
  // handled: one queued behind them answers after them.
  void awaitQueuedAnswers() {
    net_test::RecordingDelegate last;
    TKNetwork::sharedNetwork()->addRequest(net_test::makeRequest(server.baseUrl() + "test/last", 0, &last, false));
    ASSERT_TRUE(net_test::pumpFramesUntil([&] { return !last.heard.empty(); }));
  }
  // Runs frames until the server saw one more request to the route than
  // `before` and its outcome reached the screen.
  void awaitAnswer(const Route& route, size_t before) {
    ASSERT_TRUE(net_test::pumpFramesUntil([&] { return requestsTo(route) > before; }));
    awaitQueuedAnswers();
  }

  // Leaves build mode and waits for the city it reloads.
  void leaveBuildMode() {
    if (map()->isMoveMode()) map()->exitMoveMode();
    if (map()->selectedBuilding()) map()->buildingCanceled();
    if (!map()->isBuildMode()) return;
    const size_t closes = request_test::indicatorCloses();
    map()->exitBuildMode();
    pumpUntilIndicatorCloses(closes);
  }

  // The own city's sprite of that id and kind.
  static DVBuildingSprite* spriteOf(int itemId, int kind) {
    for (engine::Object* object : *map()->buildingSprites()) {
      auto* sprite = static_cast<DVBuildingSprite*>(object);
      if (sprite->getItemId() == itemId && sprite->getItemXmlId() == kind) return sprite;
    }
    ADD_FAILURE() << "no sprite " << itemId << " of kind " << kind;
    return nullptr;
  }

  // A finger down and up at a window point, straight to the sprite that takes it.
  template <typename Taker>
  static void tapAt(Taker* taker, const engine::Point& world) {
    const float height = engine::Director::sharedDirector()->getWinSize().height;
    engine::Touch* finger = engine::Touch::create(0, engine::Point(world.x, height - world.y));
    finger->retain();
    if (taker->ccTouchBegan(finger)) taker->ccTouchEnded(finger);
    finger->release();
  }
  // A tap in the middle of a building's picture.
  static void tapBuilding(DVBuildingSprite* sprite) {
    const engine::Size& size = sprite->getContentSize();
    tapAt(sprite, sprite->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2)));
  }

  // The canned lot 6102, owned by a friend, holding an item to claim; its bubble is ripe.
  static DVSubCitySprite* lotWithRipeBubble() {
    dorva_model::SubCity* record = userInfo.mutable_subcitylist(1);
    record->mutable_robbingitem()->set_id(11);
    record->mutable_robbingitem()->set_robbeduserid(2002);
    record->mutable_robbingitem()->set_lefttime(0);
    auto* lot = dynamic_cast<DVSubCitySprite*>(spriteOf(record->id(), -25));
    if (lot) lot->refreshWithSubCity(record);
    return lot;
  }

  // The canned account's ready newcomer gift, on the panel.
  static void readyGift() {
    dorva_model::NewcomerGiftState* state = userInfo.mutable_newcomergiftstate();
    state->set_pickedgifttimes(2);
    state->set_nextpickgiftlefttime(0);
    state->set_timestamp(static_cast<double>(android_host::wallClockSeconds()));
    panelLayer->loadUserInfo();
  }
};

std::vector<WaitingScreen> WaitingScreensTest::screens() {
  using T = WaitingScreensTest;
  const auto nothing = [](T&) {};
  const Route decorate{"itemService", "singleDecorate"};
  const Route enemies{"suppressService", "loadEnemies"};
  // The map: whether a build request is under way, and what is selected.
  const auto buildReading = [] {
    return flag("under way", map()->isBuildRequestUnderWay()) + flag("selected", map()->selectedBuilding());
  };
  // An output building's touches.
  const auto touches = [](int itemId, int kind) {
    return [itemId, kind] { return flag("touches", spriteOf(itemId, kind)->isTouchEnabled()); };
  };
  const auto tapOutput = [](int itemId, int kind) {
    return [itemId, kind](T&) { tapBuilding(spriteOf(itemId, kind)); };
  };
  // A city sprite's children and the account: nothing of them is turned off.
  const auto cityReading = [](int kind) {
    return [kind] {
      const DVBuildingSprite* city = spriteOfKind(kind);
      if (!city) return std::string("no city");
      return std::to_string(city->getChildren().size()) + " children, account " +
             std::to_string(std::hash<std::string>()(userInfo.SerializePartialAsString()));
    };
  };
  const auto campaignEntrance = [](T&) {
    native("com/talmek/dorva/view/MyMilitaryPlanView", "showZhengZhanLayerNative", "()V");
  };

  return {
      {"MapPlacesANewBuilding", decorate, decorate, true,
       [](T& t) { t.showNewBuilding(875); }, [](T& t) { t.answer(true, 1); }, buildReading,
       [](T& t) { t.leaveBuildMode(); }},
      {"MapMovesAPickedBuilding", decorate, decorate, true, [](T& t) { t.pick(spriteWithId(8005)); },
       [](T&) { tap(pointOf(map()->selectedBuilding())); }, buildReading, [](T& t) { t.leaveBuildMode(); }},
      {"MapDeletesAPickedBuilding", {"itemService", "removeItem"}, {"itemService", "removeItem"}, true,
       [](T& t) { t.pick(spriteWithId(8005)); }, [](T& t) { t.answer(true, 3); }, buildReading,
       [](T& t) { t.leaveBuildMode(); }},
      {"PanelCollectsTheNewcomerGift", {"userService", "giveNovicePackage"}, {"userService", "giveNovicePackage"},
       true, [](T&) { readyGift(); }, [](T&) {
         engine::Sprite* gift = panelLayer->giftSprite();
         tapAt(panelLayer, panelLayer->convertToWorldSpace(gift->getPosition()));
       },
       [] {
         engine::Sprite* gift = panelLayer->giftSprite();
         return flag("pending", panelLayer->giftRequestPending()) +
                flag("touchable", gift && gift->isVisible() && panelLayer->touchSprites()->containsObject(gift));
       },
       [](T&) { panelLayer->removeGiftSprite(); }},
      // The work effect's end asks for the output; the effect then holds it, so
      // the next tap harvests.
      {"OutputBuildingGenerates", {"itemService", "generateOutput"}, {"itemService", "harvest"}, true,
       [](T&) { map()->loadMapInfo(); }, tapOutput(8004, 806), touches(8004, 806), nothing},
      {"OutputBuildingHarvests", {"itemService", "harvest"}, {"itemService", "harvest"}, true,
       [](T&) {
         map()->loadMapInfo();
         ASSERT_TRUE(net_test::pumpFramesUntil([] {
           const DVALLGainSprite* gain = spriteOf(8001, 801)->getGainSprite();
           return gain && gain->getIsHasOutPut();
         }));
       },
       tapOutput(8001, 801), touches(8001, 801), nothing},
      {"MapHarvestsAll", {"itemService", "generateOutputAndHarvest"}, {"itemService", "generateOutputAndHarvest"},
       false, [](T&) { map()->loadMapInfo(); }, [](T&) { map()->fastFind(); },
       [touches] { return touches(8001, 801)() + touches(8004, 806)(); }, nothing},
      {"MainCityWithdraws", {"cityService", "withdraw"}, {"cityService", "withdraw"}, false, nothing,
       [](T&) { g_DVMainCityTarget->onConFirmOK(DVMainCitySprite::kWithdrawTag); }, cityReading(-100), nothing},
      {"AuxiliaryCityHelps", {"cityService", "doHelpToFriendCity"}, {"cityService", "doHelpToFriendCity"},
       false, nothing,
       [](T&) {
         static_cast<DVAuxiliaryCitySprite*>(spriteOfKind(-50))->onConFirmOK(DVAuxiliaryCitySprite::kHelpTag);
       },
       cityReading(-50), nothing},
      {"SubCityClaimsItsRipeBubble", {"collectService", "claimItem"}, {"collectService", "claimItem"}, true,
       [](T&) { lotWithRipeBubble(); },
       [](T&) {
         DVSubCitySprite* lot = lotWithRipeBubble();
         const engine::Node* frame = lot->getChildByTag(DVSubCitySprite::kBubbleFrameTag);
         tapAt(lot, lot->convertToWorldSpace(frame->getPosition() + engine::Point(5, -5)));
       },
       [] {
         const auto* lot = dynamic_cast<DVSubCitySprite*>(spriteOf(6102, -25));
         return flag("bubble", lot->getChildByTag(DVSubCitySprite::kBubbleFrameTag)) +
                flag("ripe", lot->isBubbleRipe());
       },
       nothing},
      {"WarRoomReloadsItsStrongholds", {"strongholdService", "findStrongholds"},
       {"strongholdService", "findStrongholds"}, false,
       [](T&) {
         native("com/talmek/dorva/adapter/ListViewAdapter", "passLeve", "(I)V", {jni_test::intArg(3)});
         ASSERT_TRUE(net_test::pumpFramesUntil([] { return warMapLayer && warMapLayer->figureCount() == 5; }));
         frames(1);
       },
       [](T&) { notify("ZHANCHANG_CHANGED_NOTIFY"); },
       [] {
         return flag("shown", running(warMapLayer)) + std::to_string(warMapLayer->figureCount()) + " figures";
       },
       [](T&) {
         DVWarScene::back();
         frames(2);
       }},
      {"ArenaReloadsItsStrongholds", {"worldArenaService", "findArenaStrongholds"},
       {"worldArenaService", "findArenaStrongholds"}, false,
       [](T&) {
         native("com/talmek/dorva/view/ArenaEntranceView", "showLeiTaiLayerNative", "()V");
         ASSERT_TRUE(net_test::pumpFramesUntil([] { return arenaMapLayer && arenaMapLayer->figureCount() == 5; }));
         net_test::pumpFramesFor(100);  // and its score
       },
       [](T&) { notify("ARENA_CHANGED_NOTIFY"); },
       [] {
         return flag("shown", running(arenaMapLayer)) + std::to_string(arenaMapLayer->figureCount()) + " figures";
       },
       [](T&) {
         DVArenaScene::back();
         frames(2);
       }},
      {"CampaignEntranceAnsweredToTheMainCity", enemies, enemies, false, nothing, campaignEntrance,
       [] { return flag("campaign", isZhengZhanInStack) + flag("home shown", running(rootLayer)); }, nothing},
      {"CampaignMapReloadsItsEnemies", enemies, enemies, false,
       [campaignEntrance](T& t) {
         campaignEntrance(t);
         ASSERT_TRUE(net_test::pumpFramesUntil([] { return zhengzhan && isZhengZhanInStack; }));
         frames(2);
       },
       [](T&) { notify("TAOFA_CHANGED_NOTIFY"); },
       [] { return flag("campaign shown", running(zhengzhan)) + "chapter " + std::to_string(zhengzhan->getChater()); },
       [](T&) {
         DVZhengZhanScene::back();
         frames(2);
       }},
      {"CrusadeReloadsItsEnemies", enemies, enemies, false,
       [](T&) {
         native("com/talmek/dorva/view/MyMilitaryPlanView", "showBattlefield", "(I)V", {jni_test::intArg(0)});
         ASSERT_TRUE(net_test::pumpFramesUntil([] { return taoFa && taoFa->progress() > 0; }));
         frames(1);
       },
       [](T&) { notify("TAOFA_CHANGED_NOTIFY"); },
       [] {
         return flag("crusade shown", taoFa && running(taoFa) && !taoFa->isLeaving()) + "progress " +
                std::to_string(taoFa ? taoFa->progress() : -1);
       },
       [](T&) {
         DVTaofaScene::back();
         frames(2);
       }},
  };
}

TEST_P(WaitingScreensTest, ANonObjectReplyLeavesItAsATransportFailureDoesAndTheNextActionSendsAgain) {
  const WaitingScreen& screen = GetParam();
  struct Answer {
    bool transport;    // a dropped connection, or this reply
    const char* body;
  };
  std::vector<Answer> answers = {{true, ""}};
  for (const char* body : kNonObjects) answers.push_back({false, body});
  server_host::Failure drop;
  drop.dropConnection = true;

  std::string afterFailure;
  for (const Answer& answer : answers) {
    SCOPED_TRACE(answer.transport ? std::string("a transport failure") : std::string("the reply ") + answer.body);
    server.clearFailures();
    server.clearReplies();
    screen.open(*this);
    ASSERT_FALSE(HasFatalFailure());
    const std::string before = screen.reading();
    if (answer.transport) {
      server.setFailure(screen.route.service, screen.route.method, drop);
    } else {
      server.setReply(screen.route.service, screen.route.method, answer.body);
    }
    const size_t sent = requestsTo(screen.route);

    screen.act(*this);
    if (screen.turnsOff) {
      EXPECT_NE(screen.reading(), before) << "nothing turned off while it waits";
    }
    awaitAnswer(screen.route, sent);
    ASSERT_FALSE(HasFatalFailure());

    // What it turned off is on again, as after a transport failure.
    EXPECT_EQ(screen.reading(), before);
    if (answer.transport) {
      afterFailure = screen.reading();
    } else {
      EXPECT_EQ(screen.reading(), afterFailure);
      // The same action asks again.
      const size_t again = requestsTo(screen.again);
      screen.act(*this);
      awaitAnswer(screen.again, again);
      ASSERT_FALSE(HasFatalFailure());
    }
    screen.close(*this);
    awaitQueuedAnswers();  // a screen left reloads the city
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, WaitingScreensTest, ::testing::ValuesIn(WaitingScreensTest::screens()),
                         [](const ::testing::TestParamInfo<WaitingScreen>& info) { return info.param.id; });

}  // namespace
