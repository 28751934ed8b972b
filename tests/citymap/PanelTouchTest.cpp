// The control panel's touches through the engine's touch dispatcher after a
// login at the fake game server: the taps' shell calls and requests, the
// pressed pictures, the tool bar's fold and expand with the director's step,
// the newcomer gift's countdown, tap and replies, the follow eyes, the tips,
// and the panel's natives through the real JVM.
#include <gtest/gtest.h>

#include <jni.h>

#include <climits>
#include <string>
#include <thread>
#include <vector>

#include "citymap/DVMapLayer.h"
#include "citymap/DVPanelLayer.h"
#include "citymap/DVRootLayer.h"
#include "cities/DVRemoteImageSprite.h"
#include "host/android/WallClock.h"
#include "host/engine/Array.h"
#include "host/engine/Director.h"
#include "host/engine/LabelTTF.h"
#include "host/engine/Menu.h"
#include "host/engine/Set.h"
#include "host/engine/Sprite.h"
#include "host/engine/Touch.h"
#include "host/engine/TouchDelegate.h"
#include "host/engine/TouchDispatcher.h"
#include "host/shell/JvmHost.h"
#include "model/ModelGlobals.h"
#include "tests/citymap/PanelTestSupport.h"
#include "tests/net/NetTestSupport.h"
#include "tests/requests/RequestCenterFixture.h"
#include "tests/support/JniCalls.h"

namespace {

using panel_test::callsOf;
using request_test::kCannedFriendId;
using request_test::kCannedId;

// Drives a real panel layer with synthetic finger touches and checks what comes out: shell calls,
// server requests, sprite pictures, positions and timers. The fixture turns a sprite into a view
// point and sends one finger through the shared dispatcher, so hit testing and claiming run too.
// Animations and countdowns move only when a test steps the director, in frames of a sixtieth of a
// second. A test that awaits a reply notes the indicator count before its action and waits on it
// afterwards. The panel outlives a single test, so each teardown brings it back to a folded, plain
// state.
constexpr float kFrame = 1.0f / 60;

// A standard delegate below the panel: it counts the touches that reach it.
class TouchProbe : public engine::TouchDelegate {
 public:
  // Counts dispatches, not fingers; the two agree here because the fixture puts just one touch in
  // a set.
  void ccTouchesBegan(engine::Set*) override { ++began; }
  int began = 0;
};

// Adds the panel's tools to the request fixture, which supplies the fake server, the request
// center and the login. Tests log in first, since most helpers dereference panel() without a null
// check.
class PanelTouchTest : public request_test::RequestCenterTest {
 protected:
  // The resource root is set, and the caches dropped, before the base fixture starts, so that
  // anything it loads comes from these assets. The clock offset is zeroed because gift tests shift
  // it.
  void SetUp() override {
    panel_test::useResources(DORVA_ASSETS_DIR "/");
    RequestCenterTest::SetUp();
    env = shell_host::startJvm();
    android_host::setWallClockOffset(0);
  }
  // A failed ASSERT can leave a test between touch began and touch ended, so a finger still held
  // is released here. The fold goes through the logout path, which does not ask the shell whether
  // its menu is closed and so cannot be refused. The 0.4 s step outlasts the 0.3 s after which a
  // fold hides the tools. The base teardown comes last, once the panel is at rest.
  void TearDown() override {
    if (finger) finger->release();
    finger = nullptr;
    // the panel stays for the next test: folded, without gift or guide
    if (DVPanelLayer* shown = panel()) {
      shown->setIsVisible(true);
      shown->setIsNewGuide(false);
      shown->foldPanelAtLogout();
      shown->removeGiftSprite();
      step(0.4f);
    }
    android_host::setWallClockOffset(0);
    RequestCenterTest::TearDown();
  }

  static DVPanelLayer* panel() { return DVRootLayer::getPanelLayer(); }
  // Runs whole frames only. The half-frame margin absorbs float rounding in the sum: step(0.1f)
  // gives 6 frames, the last starting near t = 5/60, and step(kFrame) gives exactly one. Without
  // it an accumulated error could add a frame.
  static void step(float seconds) {
    for (float t = 0; t + kFrame / 2 < seconds; t += kFrame) engine::Director::sharedDirector()->step(kFrame);
  }

  // The view point (y down) of the centre of a sprite's touch area.
  static engine::Point viewPointOf(engine::Sprite* sprite, bool centred = false) {
    // The content size is unscaled, so the scale is applied here to get the area as it appears on
    // screen.
    const engine::Size size(sprite->getContentSize().width * sprite->getScaleX(),
                            sprite->getContentSize().height * sprite->getScaleY());
    // Position minus anchor offset is the lower left corner, and half the size added leads to the
    // centre. A 40 by 20 sprite at (100, 50) with a zero anchor offset gives (120, 60).
    engine::Point local = sprite->getPosition() + engine::Point(size.width / 2, size.height / 2);
    // With centred set, the sprite's position is already the middle of its touch area, as tests
    // use it for the photo and the gift.
    if (centred) local = sprite->getPosition();
    else local = local - sprite->getAnchorPointInPoints();
    const engine::Point world = panel()->convertToWorldSpace(local);
    const float height = engine::Director::sharedDirector()->getWinSize().height;
    // World y grows upward and view y downward, so y is mirrored at the window height: in a window
    // 640 high, world y 40 becomes view y 600.
    return engine::Point(world.x, height - world.y);
  }

  // Phase 0 is began, 1 moved, 2 ended. The same Touch object with id 0 serves the whole gesture,
  // so the dispatcher can match later phases to the one that was claimed. It is retained from the
  // first phase until the end, as it has to live across calls and across frames stepped in
  // between.
  void touch(int phase, const engine::Point& view) {
    if (!finger) {
      finger = engine::Touch::create(0, view);
      finger->retain();
    } else {
      finger->setTouchInfo(0, view);
    }
    engine::Set* touches = engine::Set::create();
    touches->addObject(finger);
    engine::TouchDispatcher* dispatcher = engine::TouchDispatcher::sharedDispatcher();
    if (phase == 0) dispatcher->touchesBegan(touches);
    if (phase == 1) dispatcher->touchesMoved(touches);
    if (phase == 2) {
      dispatcher->touchesEnded(touches);
      finger->release();
      finger = nullptr;
    }
  }
  // No frame runs between began and ended, so whatever a tap changes right after this call
  // happened inside the touch handlers themselves.
  void tapAt(const engine::Point& view) {
    touch(0, view);
    touch(2, view);
  }
  void tap(engine::Sprite* sprite, bool centred = false) { tapAt(viewPointOf(sprite, centred)); }

  // Needs a folded panel, because it taps the expand button. The 21 frames afterwards let the
  // tools move out before a test works out where to tap them.
  void expanded() {
    tap(panel()->expandButton());
    step(0.35f);
  }

  // Requests at the fake server to a method ("giveNovicePackage").
  size_t requestsTo(const std::string& method) {
    // Matches the end of the path, so the service part in front does not matter. The length check
    // comes first because size() is unsigned and the subtraction would wrap for a path shorter
    // than the method. The count covers everything the server has recorded, hence the before and
    // after comparisons in the tests.
    size_t count = 0;
    for (const server_host::RecordedRequest& request : server.requests()) {
      if (request.path.size() >= method.size() &&
          request.path.compare(request.path.size() - method.size(), method.size(), method) == 0) {
        ++count;
      }
    }
    return count;
  }
  // Relies on noteIndicator() having run before the action. Noting the count afterwards could miss
  // a close that has already happened, and the wait would then look for another one.
  void waitForReply() { pumpUntilIndicatorCloses(closes); }
  void noteIndicator() { closes = request_test::indicatorCloses(); }

  // The own account's gift state as a login would leave it.
  static void giftState(int picked, int left, double parsedSecondsAgo) {
    // Writes only the model; the panel takes it over at the next loadUserInfo(). The stamp is the
    // current wall clock minus the given seconds, so a negative value places it in the future.
    dorva_model::NewcomerGiftState* state = userInfo.mutable_newcomergiftstate();
    state->set_pickedgifttimes(picked);
    state->set_nextpickgiftlefttime(left);
    state->set_timestamp(static_cast<double>(android_host::wallClockSeconds()) - parsedSecondsAgo);
  }
  // An absent label reads as empty text, so a comparison fails as a normal expectation instead of
  // dereferencing null.
  static std::string giftText() { return panel()->giftLabel() ? panel()->giftLabel()->getString() : ""; }
  // A gift can be on screen and still not take taps, as during the countdown. Being in the panel's
  // list of touch sprites is what separates the two.
  static bool giftTouchable() {
    engine::Sprite* gift = panel()->giftSprite();
    return gift && panel()->touchSprites()->containsObject(gift) && gift->isVisible();
  }

  // Calls a static native without arguments or result, the way the shell's main class would; the
  // tests use it for the logout.
  void mainActivity(const char* method) {
    jni_test::callStatic(env, "com/talmek/dorva/dorva", method, "()V");
  }

  JNIEnv* env = nullptr;
  // Non-null only between the began and ended phases, and retained by the fixture during that
  // time.
  engine::Touch* finger = nullptr;
  // The indicator count stored by noteIndicator(), which waitForReply() waits to see passed.
  size_t closes = 0;
};

// --- Taps ---

TEST_F(PanelTouchTest, EachTapCallsItsShellMethodOrSendsItsRequest) {
  loginWithCannedAccount();
  expanded();
  struct TapCase {
    // Up to 6 this is a tool button's own tag; 7 and 8 select the mission and setting buttons in
    // the loop below.
    int tag;
    const char* shellCall;  // method and arguments, or null
  };
  const TapCase cases[] = {
      {2, "showMessagePanel:111"},
      {3, "showUnionPanel:"},
      {5, "showBagPanel:"},
      {6, "showMallPanel:"},
      {7, "showMissionActivity:"},
      {8, "showSetUpActivity:"},
  };
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.tag);
    // Cleared for each case, so the single call expected further down can only come from this tap.
    shell_host::clearRecordedCalls();
    engine::Sprite* button = c.tag <= 6 ? panel()->toolButton(c.tag)
                             : c.tag == 7 ? panel()->missionButton()
                                          : panel()->settingButton();
    ASSERT_NE(button, nullptr);
    tap(button);
    const std::string expected = c.shellCall;
    // The text splits at the colon: "showMessagePanel:111" gives the method showMessagePanel with
    // arguments 111, while "showBagPanel:" expects a call with empty arguments.
    const std::string method = expected.substr(0, expected.find(':'));
    const std::vector<std::string> calls = callsOf(method);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], expected.substr(expected.find(':') + 1));
  }

  // the general panel: the shown user as text, the two dictionaries' handles
  shell_host::clearRecordedCalls();
  tap(panel()->toolButton(1));
  ASSERT_EQ(callsOf("showGeneralPanel").size(), 1u);
  // Compares the first 16 characters, which end with 1001 inside the fourth argument. The rest of
  // the argument text is left open.
  EXPECT_EQ(callsOf("showGeneralPanel")[0].substr(0, 16), "0, 0, \"0\", \"1001");

  // the own photo opens the message panel's page 113
  shell_host::clearRecordedCalls();
  tap(panel()->photo(), true);
  EXPECT_EQ(callsOf("showMessagePanel"), std::vector<std::string>{"113"});

  // the refresh reloads the shown city and sets isBackHome
  isBackHome = false;
  noteIndicator();
  const size_t before = requestsTo("getUserInfo");
  tap(panel()->refreshButton());
  // Checked before the reply is awaited: the tap itself sets the flag, not the answer from the
  // server.
  EXPECT_TRUE(isBackHome);
  waitForReply();
  EXPECT_EQ(requestsTo("getUserInfo"), before + 1);

  // the build tool puts the map into build mode
  ASSERT_NE(mapLayer, nullptr);
  tap(panel()->toolButton(DVPanelLayer::kBuildTag));
  EXPECT_TRUE(mapLayer->isBuildMode());
}

// The same refresh button sends a different request depending on whose city is shown:
// getNetFriendInfo on a visit, getUserInfo at home.
TEST_F(PanelTouchTest, VisitingTheRefreshReloadsTheVisitedCityAndHomeTheOwn) {
  loginWithCannedAccount();
  noteIndicator();
  center()->visit(kCannedFriendId);
  waitForReply();
  ASSERT_EQ(currentUser, kCannedFriendId);
  ASSERT_TRUE(panel()->homeButton()->isVisible());

  shell_host::clearRecordedCalls();
  tap(panel()->leaveMessageButton());
  EXPECT_EQ(callsOf("showLeaveMsgActivity"), std::vector<std::string>{"2002"});

  // Taken after the first visit has been answered, so the one extra request belongs to the
  // refresh.
  const size_t visits = requestsTo("getNetFriendInfo");
  noteIndicator();
  tap(panel()->refreshButton());
  waitForReply();
  EXPECT_EQ(requestsTo("getNetFriendInfo"), visits + 1);
  EXPECT_EQ(currentUser, kCannedFriendId);

  // Going home is a fresh load of the own account, not a return to stored data, and currentUser is
  // the own id again once the reply is in.
  const size_t own = requestsTo("getUserInfo");
  isBackHome = false;
  noteIndicator();
  tap(panel()->homeButton());
  waitForReply();
  EXPECT_EQ(requestsTo("getUserInfo"), own + 1);
  EXPECT_EQ(currentUser, kCannedId);
}

// The pressed picture follows the finger for as long as it is down, but the fold depends on where
// it lifts. Leaving, returning and leaving again covers both directions of the change before the
// release outside.
TEST_F(PanelTouchTest, SlidingOffTheFoldButtonShowsItsNormalPictureAndDoesNotFold) {
  loginWithCannedAccount();
  expanded();
  engine::Sprite* fold = panel()->foldButton();
  touch(0, viewPointOf(fold));
  EXPECT_EQ(fold->getDisplayFrameName(), "ShouHuiAfterButton.png");
  // View y points down, so this lies 400 to the right of and 200 above the button's centre.
  const engine::Point away = viewPointOf(fold) + engine::Point(400, -200);
  touch(1, away);
  EXPECT_EQ(fold->getDisplayFrameName(), "ShouHuiButton.png");
  touch(1, viewPointOf(fold));
  EXPECT_EQ(fold->getDisplayFrameName(), "ShouHuiAfterButton.png");
  touch(1, away);
  touch(2, away);
  EXPECT_EQ(fold->getDisplayFrameName(), "ShouHuiButton.png");
  EXPECT_TRUE(panel()->getIsToolExpand());
  // The panel must forget the sprite even when the release triggers nothing, or the next gesture
  // would begin with an old one.
  EXPECT_EQ(panel()->touchedSprite(), nullptr);
}

TEST_F(PanelTouchTest, TouchesBesideEverySpriteOrOnAHiddenPanelGoOnToTheDelegatesBelow) {
  loginWithCannedAccount();
  TouchProbe probe;
  // Priority 10 places the probe behind the panel, so it sees just the touches the panel has not
  // claimed.
  engine::TouchDispatcher::sharedDispatcher()->addStandardDelegate(&probe, 10);
  tapAt(engine::Point(480, 300));  // the middle of the map
  EXPECT_EQ(probe.began, 1);
  EXPECT_EQ(panel()->touchedSprite(), nullptr);

  tap(panel()->refreshButton());
  EXPECT_EQ(probe.began, 1);  // claimed and swallowed

  // A hidden panel has to let touches through even over its own buttons: the tap on the expand
  // button reaches the probe and the bar stays folded.
  panel()->setIsVisible(false);
  shell_host::clearRecordedCalls();
  tap(panel()->expandButton());
  EXPECT_EQ(probe.began, 2);
  EXPECT_FALSE(panel()->getIsToolExpand());
  panel()->setIsVisible(true);
  // The probe lives on this function's stack, so the dispatcher must drop its pointer before the
  // test returns.
  engine::TouchDispatcher::sharedDispatcher()->removeDelegate(&probe);
}

TEST_F(PanelTouchTest, TheHeartsKeepTheirPictureAndDoNothingAndThePhotoOverThemWins) {
  loginWithCannedAccount();
  engine::Sprite* heart = panel()->blueHeart();
  ASSERT_TRUE(heart->isVisible());
  const std::string picture = heart->getDisplayFrameName();
  // a corner of the heart outside the photo
  const engine::Point corner = panel()->convertToWorldSpace(heart->getPosition() - heart->getAnchorPointInPoints() +
                                                            engine::Point(1, 1));
  const float height = engine::Director::sharedDirector()->getWinSize().height;
  const size_t own = requestsTo("getUserInfo");
  shell_host::clearRecordedCalls();
  touch(0, engine::Point(corner.x, height - corner.y));
  EXPECT_EQ(heart->getDisplayFrameName(), picture);
  touch(2, engine::Point(corner.x, height - corner.y));
  EXPECT_EQ(heart->getDisplayFrameName(), picture);
  // Frames are pumped before the count is compared, so a request sent by mistake would have time
  // to arrive.
  net_test::pumpFramesFor(100);
  EXPECT_EQ(requestsTo("getUserInfo"), own);

  // where the photo lies over the heart, the photo is tapped
  engine::Sprite* photo = panel()->photo();
  heart->setPosition(photo->getPosition());  // the heart's top-left corner at the photo's centre
  // Three right of and three below the photo's centre, in world coordinates with y upward. The
  // heart now starts at that centre and extends right and down, so the point lies on both sprites.
  const engine::Point overlap = panel()->convertToWorldSpace(photo->getPosition() + engine::Point(3, -3));
  ASSERT_EQ(panel()->getSpriteOnPoint(overlap), photo);
  shell_host::clearRecordedCalls();
  tapAt(engine::Point(overlap.x, height - overlap.y));
  EXPECT_EQ(callsOf("showMessagePanel"), std::vector<std::string>{"113"});
}

// loadUserInfo() swaps the photo sprite while the finger is on it. The panel must let go of the
// old sprite then, so that the ended phase neither acts on a replaced object nor opens the message
// panel.
TEST_F(PanelTouchTest, AFingerOnThePhotoDuringARefreshEndsWithoutAnAction) {
  loginWithCannedAccount();
  const engine::Point onPhoto = viewPointOf(panel()->photo(), true);
  touch(0, onPhoto);
  ASSERT_NE(panel()->touchedSprite(), nullptr);
  panel()->loadUserInfo();  // the photo replaced
  shell_host::clearRecordedCalls();
  touch(2, onPhoto);
  EXPECT_TRUE(callsOf("showMessagePanel").empty());
  EXPECT_EQ(panel()->touchedSprite(), nullptr);
}

// The pressed picture is looked up by the sprite's tag. Without an entry for the tag, the current
// picture has to stay.
TEST_F(PanelTouchTest, AMissingPressedFrameLeavesTheButtonsPicture) {
  loginWithCannedAccount();
  engine::Sprite* refresh = panel()->refreshButton();
  const int tag = refresh->getTag();
  refresh->setTag(4242);  // a tag without pressed frames
  panel()->highlightTouchSprite(refresh, true);
  EXPECT_EQ(refresh->getDisplayFrameName(), "ShuaXinButton.png");
  // The panel is used again by later tests, which find this button's pressed frames through its
  // real tag.
  refresh->setTag(tag);
}

// --- Dialog answers and follow replies ---

TEST_F(PanelTouchTest, FollowShowsTheEyeAtOnceAndAFailedOneSwitchesItBack) {
  loginWithCannedAccount();
  noteIndicator();
  center()->visit(kCannedFriendId);
  waitForReply();
  // The test takes the eye as the visit left it and works from there. For a friend not yet
  // followed, it confirms 2, expects addAttention and the followed eye, and on failure the not
  // followed one.
  const bool followed = panel_test::childVisible(panel(), DVPanelLayer::kFollowedEyeTag);
  const int confirm = followed ? 3 : 2;
  const int shownTag = followed ? DVPanelLayer::kNotFollowedEyeTag : DVPanelLayer::kFollowedEyeTag;
  const int backTag = followed ? DVPanelLayer::kFollowedEyeTag : DVPanelLayer::kNotFollowedEyeTag;
  const char* method = followed ? "deleteAttention" : "addAttention";

  struct Failing {
    const char* name;
    server_host::Failure failure;
    const char* reply;
  };
  const Failing failures[] = {
      {"status 0", {}, "{\"status\": 0}"},
      {"dropped connection", {0, 0, true}, nullptr},
  };
  for (const Failing& f : failures) {
    SCOPED_TRACE(f.name);
    // Each round starts with clean server settings, otherwise the status 0 reply of the first case
    // would still be set during the dropped connection.
    server.clearFailures();
    server.clearReplies();
    if (f.reply) server.setReply("friendService", method, f.reply);
    else server.setFailure("friendService", method, f.failure);
    noteIndicator();
    panel()->onConFirmOK(confirm);
    // No frame has run since the confirmation, so the eye was switched ahead of the answer. The
    // checks after the wait show the failed request switching it back.
    EXPECT_TRUE(panel_test::childVisible(panel(), shownTag));  // before the answer
    waitForReply();
    EXPECT_TRUE(panel_test::childVisible(panel(), backTag));
    EXPECT_FALSE(panel_test::childVisible(panel(), shownTag));
  }

  // the canned answer keeps the eye switched
  server.clearFailures();
  server.clearReplies();
  noteIndicator();
  // Both failures have put the eye back to its first state, so the same confirmation number still
  // fits.
  panel()->onConFirmOK(confirm);
  waitForReply();
  EXPECT_TRUE(panel_test::childVisible(panel(), shownTag));

  // the friend application's answer, and answers of other types
  shell_host::clearRecordedCalls();
  noteIndicator();
  panel()->onConFirmOK(1);
  waitForReply();
  EXPECT_EQ(callsOf("showDialogByCode"), std::vector<std::string>{"60021"});
  const size_t sent = server.requests().size();
  // Confirming an unknown type and cancelling a known one must both send nothing; the frames
  // pumped afterwards give a wrong request time to show up.
  panel()->onConFirmOK(7);
  panel()->onCancel(2);
  net_test::pumpFramesFor(50);
  EXPECT_EQ(server.requests().size(), sent);
}

// --- Tips ---

TEST_F(PanelTouchTest, RemoveTipTakesTheTipsFromTheRootAndThePanel) {
  loginWithCannedAccount();
  rootLayer->addChild(engine::Node::node(), 0, 11111);
  // Plain nodes are enough as tips, because removal goes by tag alone: 11111 on the root, the
  // other three on the panel.
  for (int tag : {202, 203, 246}) panel()->addChild(engine::Node::node(), 0, tag);
  DVPanelLayer::removeTip();
  EXPECT_EQ(rootLayer->getChildByTag(11111), nullptr);
  for (int tag : {202, 203, 246}) EXPECT_EQ(panel()->getChildByTag(tag), nullptr) << tag;
  DVPanelLayer::removeTip();  // nothing left: nothing happens
}

// --- Tool bar ---

TEST_F(PanelTouchTest, ExpandAndFoldMoveTheBarAndHideTheToolsAfterTheMove) {
  // Checks when things happen as well as the end state: visibility of the fold and expand buttons
  // flips at the tap, positions change over frames, and the tools vanish only after the bar has
  // gone back in.
  loginWithCannedAccount();
  shell_host::clearRecordedCalls();
  tap(panel()->expandButton());
  EXPECT_EQ(callsOf("showMeiGui"), std::vector<std::string>{"0"});
  EXPECT_EQ(callsOf("showEffect").size(), 1u);
  EXPECT_EQ(callsOf("showMainGuide").size(), 1u);
  EXPECT_TRUE(panel()->getIsToolExpand());
  EXPECT_TRUE(panel()->foldButton()->isVisible());
  EXPECT_FALSE(panel()->expandButton()->isVisible());

  // fold before the move ended: the buttons turn back at once, hidden 0.3 s after the fold
  step(0.1f);
  // Six frames in, tool 6 has left its folded x of 0 but is still on its way, which makes this
  // value the mark for the turn back.
  const float midway = panel()->toolButton(6)->getPosition().x;
  EXPECT_GT(midway, 0);
  shell_host::clearRecordedCalls();
  tap(panel()->foldButton());
  EXPECT_EQ(callsOf("isClosedMenu").size(), 1u);
  EXPECT_EQ(callsOf("showMeiGui"), std::vector<std::string>{"1"});
  step(kFrame * 3);
  EXPECT_LT(panel()->toolButton(6)->getPosition().x, midway);
  // Three frames and then 0.2 s make 0.25 s since the fold, just short of the 0.3 s hide. The next
  // 0.15 s brings it to 0.4 s, past it.
  step(0.2f);
  EXPECT_TRUE(panel()->toolButton(6)->isVisible());
  step(0.15f);
  EXPECT_FALSE(panel()->toolButton(6)->isVisible());
  EXPECT_FALSE(panel()->missionButton()->isVisible());
  EXPECT_FALSE(panel()->zhenBaoGeMenu()->isVisible());
  EXPECT_TRUE(panel()->expandButton()->isVisible());
  EXPECT_FLOAT_EQ(panel()->toolButton(6)->getPosition().x, 0);

  // fold then expand within 0.3 s: the pending hide is cancelled
  expanded();
  tap(panel()->foldButton());
  step(0.1f);
  tap(panel()->expandButton());
  // By now 0.6 s have passed since the fold, so a hide that had not been cancelled would have
  // taken the tools away although the bar is out.
  step(0.5f);
  EXPECT_TRUE(panel()->toolButton(1)->isVisible());
  EXPECT_TRUE(panel()->missionButton()->isVisible());
  // the bar ends where an expand puts it, though two moves ran on it
  const float bw = panel()->bottomBar()->getContentSize().width;
  // The bar's place must not depend on how many moves were cut short. In the 960 wide window, a
  // bar 400 wide ends at 480 + 200 = 680.
  EXPECT_FLOAT_EQ(panel()->bottomBar()->getPosition().x, 960 / 2.0f + bw / 2);

  // expanding again restarts the moves from where the buttons stand
  tap(panel()->foldButton());
  EXPECT_FALSE(panel()->getIsToolExpand());
  tap(panel()->expandButton());
  panel()->expandPanel();
  EXPECT_TRUE(panel()->getIsToolExpand());
}

TEST_F(PanelTouchTest, AFoldIsRefusedWhileTheShellsMenuIsOpenButNotAtLogout) {
  loginWithCannedAccount();
  expanded();
  // The fold asks the shell whether its menu is closed and gives up on "false". The answer stays
  // set for the rest of the test, so the logout has to fold in spite of it.
  shell_host::setAnswer("isClosedMenu", "false");  // the menu open
  tap(panel()->foldButton());
  step(0.4f);
  EXPECT_TRUE(panel()->getIsToolExpand());
  EXPECT_FALSE(panel()->expandButton()->isVisible());
  EXPECT_TRUE(panel()->toolButton(1)->isVisible());

  // a visited city with the menu open keeps the bar out too
  noteIndicator();
  center()->visit(kCannedFriendId);
  waitForReply();
  step(0.4f);
  EXPECT_TRUE(panel()->getIsToolExpand());
  EXPECT_TRUE(panel()->toolButton(4)->isVisible());
  EXPECT_FALSE(panel()->expandButton()->isVisible());

  mainActivity("logoutNative");
  loginWithCannedAccount("tok-1");
  step(0.4f);
  EXPECT_FALSE(panel()->getIsToolExpand());
  EXPECT_TRUE(panel()->expandButton()->isVisible());
  EXPECT_FALSE(panel()->toolButton(1)->isVisible());
}

TEST_F(PanelTouchTest, TheMissionBadgeSwingsWhileMissionsAreLeft) {
  loginWithCannedAccount();
  for (int left : {0, 2}) {
    SCOPED_TRACE(left);
    userInfo.set_dailymissionlefttimes(left);
    // Drops any badge made for an earlier count, so the next expand decides from the value just
    // set: none for 0, one for 2.
    panel()->removeDailyMissionTiShi();
    expanded();
    if (left == 0) {
      EXPECT_EQ(panel()->missionBadge(), nullptr);
    } else {
      ASSERT_NE(panel()->missionBadge(), nullptr);
      EXPECT_TRUE(panel()->missionBadge()->isVisible());
      EXPECT_EQ(panel()->missionBadge()->numberOfRunningActions(), 1u);
      EXPECT_EQ(panel()->getChildByTag(DVPanelLayer::kMissionTiShiTag), panel()->missionBadge());
    }
    tap(panel()->foldButton());
    step(0.4f);
    if (left) {
      // Folding only hides the badge; the panel still holds it, which is why it can be looked up
      // here.
      EXPECT_FALSE(panel()->missionBadge()->isVisible());
    }
  }

  // the shell's missions done: the badge goes, the next expand makes a new one
  jni_test::callStatic(env, "com/talmek/dorva/panel/ReceiveAwardsActivity", "removeDailyMissionTiShiNative", "()V");
  step(kFrame);
  EXPECT_EQ(panel()->missionBadge(), nullptr);
  expanded();
  // The native removed the sprite but the left count in userInfo is still 2, so an expand makes
  // the badge anew.
  EXPECT_NE(panel()->missionBadge(), nullptr);
}

TEST_F(PanelTouchTest, TheGuideArrowStandsOverExpandWhenFoldedAndOverToolOneWhenExpanded) {
  loginWithCannedAccount();
  panel()->setIsNewGuide(true);
  panel()->newComerGuide();
  engine::Node* arrow = panel()->getChildByTag(DVPanelLayer::kGuideArrowTag);
  ASSERT_NE(arrow, nullptr);
  engine::Sprite* expand = panel()->expandButton();
  // The expand button's position is its lower left corner, so half its width leads to the middle,
  // and the arrow stands 10 above its top edge.
  EXPECT_FLOAT_EQ(arrow->getPosition().x, expand->getPosition().x + expand->getContentSize().width / 2);
  EXPECT_FLOAT_EQ(arrow->getPosition().y, expand->getPosition().y + expand->getContentSize().height + 10);

  expanded();
  engine::Sprite* tool = panel()->toolButton(1);
  // The tool's position is at its right edge, hence the half width is subtracted here instead of
  // added.
  EXPECT_NEAR(arrow->getPosition().x, tool->getPosition().x - tool->getContentSize().width / 2, 1.0f);
  // bouncing upward from the tool's top
  EXPECT_GE(arrow->getPosition().y, tool->getPosition().y + tool->getContentSize().height + 10 - 0.01f);

  tap(panel()->foldButton());
  EXPECT_FLOAT_EQ(arrow->getPosition().x, expand->getPosition().x + expand->getContentSize().width / 2);
}

// --- Newcomer gift ---

TEST_F(PanelTouchTest, TheCountdownStartsFromTheTimeLeftSinceTheStateWasRead) {
  loginWithCannedAccount();
  giftState(2, 600, 0);
  // The clock moves after giftState() has stamped the state; done the other way round, the stamp
  // would move with it and no time would have passed. 600 - 100 leaves 500 s, which is 8 min 20 s.
  android_host::setWallClockOffset(100);  // read 100 s ago
  panel()->loadUserInfo();
  step(kFrame);
  step(1.0f);
  EXPECT_EQ(giftText(), "00:08:20");
  EXPECT_FALSE(giftTouchable());
  // a tap while counting does nothing
  const size_t sent = requestsTo("giveNovicePackage");
  tap(panel()->giftSprite(), true);
  net_test::pumpFramesFor(50);
  EXPECT_EQ(requestsTo("giveNovicePackage"), sent);

  // hours above 99 print in full
  giftState(2, 360000 + 61, 0);
  panel()->loadUserInfo();
  step(1.0f + kFrame);
  EXPECT_EQ(giftText(), "100:01:01");
}

// A time left at the ends of int, read five seconds ago (or five seconds
// ahead of the clock): the countdown is held to the int range.
TEST_F(PanelTouchTest, TheGiftsTimeLeftAtTheEndsOfIntIsHeld) {
  loginWithCannedAccount();
  struct Case {
    int left;
    double parsedSecondsAgo;
    int shown;
    bool ready;
  };
  // The seconds since the stamp are subtracted: 0 - 5 = -5 and -1 - 5 = -6. A stamp 5 s ahead
  // would push INT_MAX up by 5, and INT_MIN - 5 would fall below the range, so both stay at their
  // limit. Anything not above zero is a ready gift.
  for (const Case& c : {Case{INT_MAX, -5, INT_MAX, false}, Case{0, 5, -5, true}, Case{-1, 5, -6, true},
                        Case{INT_MIN, 5, INT_MIN, true}}) {
    giftState(2, c.left, c.parsedSecondsAgo);
    panel()->loadUserInfo();
    EXPECT_EQ(panel()->giftLeftTime(), c.shown) << c.left;
    EXPECT_EQ(giftText() == "可收取", c.ready) << c.left;
  }
}

TEST_F(PanelTouchTest, TimePassedMakesTheGiftReadyAndRefreshesAddNoAnimation) {
  loginWithCannedAccount();
  // 600 s left, read 700 s ago, is 100 s overdue. Repeated refreshes must not stack actions on the
  // gift, and a ready gift needs no countdown timer.
  giftState(2, 600, 700);
  for (int refresh = 0; refresh < 3; ++refresh) panel()->loadUserInfo();
  EXPECT_EQ(giftText(), "可收取");
  EXPECT_TRUE(giftTouchable());
  EXPECT_EQ(panel()->giftSprite()->numberOfRunningActions(), 1u);
  EXPECT_TRUE(panel()->getScheduledTimers().empty());

  // a state of zeros (none in the reply) is a ready gift too
  userInfo.clear_newcomergiftstate();
  panel()->loadUserInfo();
  // The load itself puts an empty state into userInfo, and its zero time left counts as run out.
  EXPECT_TRUE(userInfo.has_newcomergiftstate());
  EXPECT_EQ(giftText(), "可收取");
}

TEST_F(PanelTouchTest, TheGiftRepliesByTheNumberTaken) {
  loginWithCannedAccount();
  struct ReplyCase {
    int picked;
    bool shellScreen;
    bool stays;
  };
  // With 4 taken the shell's screen opens and a new countdown starts; with 5 the screen opens but
  // the gift goes; with -1 the gift goes without a screen. 1800 s print as 00:30:00.
  const ReplyCase cases[] = {{4, true, true}, {5, true, false}, {-1, false, false}};
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.picked);
    giftState(2, 0, 0);
    // Also brings the gift back after the case in which the reply hid it, since the state again
    // says 2 taken and nothing left to wait.
    panel()->loadUserInfo();
    ASSERT_TRUE(giftTouchable());
    server.setReply("userService", "giveNovicePackage",
                    "{\"status\": 2, \"newcomerGiftState\": {\"pickedGiftTimes\": " + std::to_string(c.picked) +
                        ", \"nextPickGiftLeftTime\": 1800}}");
    shell_host::clearRecordedCalls();
    noteIndicator();
    tap(panel()->giftSprite(), true);
    EXPECT_EQ(panel()->giftSprite()->getDisplayFrameName(), "XinShouLiBao0001.png");
    waitForReply();
    EXPECT_EQ(callsOf("showNewGift").size(), c.shellScreen ? 1u : 0u);
    EXPECT_EQ(panel()->giftSprite()->isVisible(), c.stays);
    EXPECT_EQ(panel()->getScheduledTimers().size(), c.stays ? 1u : 0u);
    if (c.stays) {
      step(1.0f + kFrame);
      EXPECT_EQ(giftText(), "00:30:00");
    }
  }
}

// A reply is refused when its status is 0 or when the gift state is a number or an array instead
// of an object. The pending flag must still be cleared, or the gift would ignore later taps.
TEST_F(PanelTouchTest, BadGiftRepliesChangeNothingAndLeaveTheGiftTouchable) {
  loginWithCannedAccount();
  const char* replies[] = {"{\"status\": 0}", "{\"status\": 2, \"newcomerGiftState\": 7}",
                           "{\"status\": 2, \"newcomerGiftState\": [1]}"};
  for (const char* reply : replies) {
    SCOPED_TRACE(reply);
    giftState(2, 0, 0);
    panel()->loadUserInfo();
    server.setReply("userService", "giveNovicePackage", reply);
    shell_host::clearRecordedCalls();
    noteIndicator();
    tap(panel()->giftSprite(), true);
    waitForReply();
    EXPECT_TRUE(callsOf("showNewGift").empty());
    EXPECT_TRUE(giftTouchable());
    EXPECT_FALSE(panel()->giftRequestPending());
  }
  // a missing count reads 0 taken: the shell's screen with 0, the countdown again
  server.setReply("userService", "giveNovicePackage", "{\"status\": 2, \"newcomerGiftState\": {}}");
  shell_host::clearRecordedCalls();
  noteIndicator();
  tap(panel()->giftSprite(), true);
  waitForReply();
  EXPECT_EQ(callsOf("showNewGift"), std::vector<std::string>{"0"});

  // a transport error ends the request and leaves the gift as it was
  giftState(2, 0, 0);
  panel()->loadUserInfo();
  // Removes the reply set above, so that only the dropped connection answers the next tap.
  server.clearReplies();
  server.setFailure("userService", "giveNovicePackage", {0, 0, true});
  noteIndicator();
  tap(panel()->giftSprite(), true);
  waitForReply();
  EXPECT_FALSE(panel()->giftRequestPending());
  EXPECT_TRUE(giftTouchable());
}

TEST_F(PanelTouchTest, TwoTapsOnTheReadyGiftSendOneRequest) {
  loginWithCannedAccount();
  giftState(2, 0, 0);
  panel()->loadUserInfo();
  server.setFailure("userService", "giveNovicePackage", {300});
  noteIndicator();
  tap(panel()->giftSprite(), true);
  // Both taps land before any reply is awaited, so the request still pending from the first must
  // hold back the second.
  tap(panel()->giftSprite(), true);
  waitForReply();
  EXPECT_EQ(requestsTo("giveNovicePackage"), 1u);
}

TEST_F(PanelTouchTest, AReplyAfterTheLogoutRemovedTheGiftDoesNothing) {
  loginWithCannedAccount();
  giftState(2, 0, 0);
  panel()->loadUserInfo();
  server.setFailure("userService", "giveNovicePackage", {300});
  shell_host::clearRecordedCalls();
  noteIndicator();
  tap(panel()->giftSprite(), true);
  // The logout comes while the gift request is open, so its reply finds neither a gift sprite nor
  // a tag to update.
  mainActivity("logoutNative");
  EXPECT_EQ(panel()->giftSprite(), nullptr);
  EXPECT_EQ(panel()->getChildByTag(DVPanelLayer::kGiftTag), nullptr);
  waitForReply();
  // Longer than the countdown's one second interval, so a timer left behind by the logout would
  // have fired by now.
  step(1.5f);
  EXPECT_TRUE(callsOf("showNewGift").empty());
  EXPECT_TRUE(panel()->getScheduledTimers().empty());

  // the next login makes the gift again
  server.clearFailures();
  loginWithCannedAccount("tok-1");
  EXPECT_NE(panel()->giftSprite(), nullptr);
  EXPECT_EQ(panel()->getScheduledTimers().size(), 1u);
}

TEST_F(PanelTouchTest, AVisitLeavesTheGiftAndItsCountdown) {
  loginWithCannedAccount();
  ASSERT_NE(panel()->giftSprite(), nullptr);
  // Lets the countdown tick once, so the remembered text is a printed time.
  step(1.0f + kFrame);
  const std::string shown = giftText();
  noteIndicator();
  center()->visit(kCannedFriendId);
  waitForReply();
  EXPECT_TRUE(panel()->giftSprite()->isVisible());
  EXPECT_EQ(panel()->getScheduledTimers().size(), 1u);
  // A timer that is merely registered is not enough; the changed text shows the countdown still
  // running in the friend's city.
  step(2.0f);
  EXPECT_NE(giftText(), shown);
}

TEST_F(PanelTouchTest, NoGiftWhileTheSoftGuideRuns) {
  // Must be set before the login, because the panel decides on the gift while it loads the
  // account.
  shell_host::setAnswer("isSoftNewGuide1", "true");
  loginWithCannedAccount();
  EXPECT_EQ(panel()->giftSprite(), nullptr);
  EXPECT_EQ(panel()->getChildByTag(DVPanelLayer::kGiftTag), nullptr);
}

// --- Natives ---

TEST_F(PanelTouchTest, TheVisitNativeBeforeAnyHomeScreenSendsTheVisit) {
  // a fresh root scene: no map, no panel yet
  engine::Director::sharedDirector()->replaceScene(DVRootLayer::scene());
  // The scene change takes effect in a director step; after it both layer globals are null, which
  // is the state this test needs.
  engine::Director::sharedDirector()->step(0);
  ASSERT_EQ(mapLayer, nullptr);
  ASSERT_EQ(panelLayer, nullptr);
  // the shell fills the own account of a country-2 player first
  dorva_model::UserInfo account;
  account.mutable_user()->set_id(kCannedId);
  account.mutable_user()->set_country(2);
  // The partial form serializes even when required fields are unset, and only the id and the
  // country are filled in here.
  const std::string bytes = account.SerializePartialAsString();
  // Runs on a thread of its own, as calls from the shell can. A JNIEnv belongs to one thread, so
  // the fixture's env cannot be used and this thread gets its own. bytes is captured by reference,
  // which holds because the thread is joined before the test goes on.
  std::thread shellThread([&bytes] {
    JNIEnv* threadEnv = shell_host::startJvm();
    jbyteArray array = threadEnv->NewByteArray(static_cast<jsize>(bytes.size()));
    threadEnv->SetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()),
                                  reinterpret_cast<const jbyte*>(bytes.data()));
    jni_test::callStatic(threadEnv, "com/talmek/dorva/model/UserInfo", "saveNative", "([B)V",
                         {jni_test::objectArg(array)});
    threadEnv->DeleteLocalRef(array);
    jni_test::callStatic(threadEnv, "com/talmek/dorva/adapter/FriendListAdapter", "visit", "(I)V",
                         {jni_test::intArg(kCannedFriendId)});
  });
  shellThread.join();
  // The visit came in on another thread, so frames are pumped here until the request it leads to
  // reaches the server.
  EXPECT_TRUE(net_test::pumpFramesUntil([&] { return requestsTo("getNetFriendInfo") > 0; }));
  EXPECT_EQ(userInfo.user().country(), 2);
  // Leaves time for the visit's reply to be handled before the teardown begins.
  net_test::pumpFramesFor(200);
}

TEST_F(PanelTouchTest, TheVisitNativeClosesTheTipsAndVisits) {
  loginWithCannedAccount();
  panel()->addChild(engine::Node::node(), 0, 202);
  noteIndicator();
  jni_test::callStatic(env, "com/talmek/dorva/adapter/FriendListAdapter", "visit", "(I)V",
                       {jni_test::intArg(kCannedFriendId)});
  // Checked before any reply: the native closes the tip at once, whatever the visit brings.
  EXPECT_EQ(panel()->getChildByTag(202), nullptr);
  waitForReply();
  EXPECT_EQ(currentUser, kCannedFriendId);
}

}  // namespace
