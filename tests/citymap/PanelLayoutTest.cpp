// The control panel's start layout by screen-size variant, its touch list and
// its menus; positions are literal values for the generated art's sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "citymap/DVMapLayer.h"
#include "host/android/LogCapture.h"
#include "host/engine/LabelAtlas.h"
#include "host/engine/LabelTTF.h"
#include "host/engine/Sprite.h"
#include "platform/bridge/JavaText.h"
#include "tests/support/JniCalls.h"
#include "tests/citymap/PanelTestSupport.h"

namespace {

using engine::Point;
using panel_test::callsOf;
using panel_test::menuItem;

// The three values that launch() takes: the asset class and the window size. Together they decide
// the screen class and with it the layout.
struct Variant {
  int assetClass;
  float width;
  float height;
};

// The ASSERT leaves only this helper, so after a missing element the calling test goes on to the
// next one; what tells them apart in the output.
void expectAt(const engine::Node* node, Point expected, const char* what) {
  ASSERT_NE(node, nullptr) << what;
  EXPECT_NEAR(node->getPosition().x, expected.x, 0.01) << what;
  EXPECT_NEAR(node->getPosition().y, expected.y, 0.01) << what;
}

// Adds no records of its own, so launch() here shows an account without a user unless a test fills
// one in.
class PanelLayoutTest : public panel_test::PanelTest {};

TEST_F(PanelLayoutTest, ToolBarHeightButtonsAndPanelPlaceByScreenClass) {
  struct Case {
    Variant variant;
    int screenClass;
    int addHigh;
    float buttonY;
    Point panelAt;
  };
  // Asset class 32 splits into three screen classes by window size alone. The button height is not
  // always the tool bar's: 185 goes with 180, while 165 and 162 are used for both. In the last two
  // variants the panel and its buttons stay at the origin.
  const std::vector<Case> cases = {
      {{48, 1280, 720}, 104, 185, 180, Point(165, -90)}, {{32, 854, 480}, 2, 165, 165, Point(150, -80)},
      {{32, 960, 540}, 1, 185, 180, Point(170, -90)},    {{32, 800, 480}, 3, 162, 162, Point(140, -80)},
      {{48, 1024, 600}, 48, 0, 0, Point(0, 0)},          {{48, 960, 540}, 96, 0, 0, Point(0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.variant.assetClass) + " on " + std::to_string(int(c.variant.width)));
    // The framework runs SetUp() once per test, not per case. Calling it again gives each launch
    // the fixture's starting state, while TearDown() still runs only once, after the last case.
    SetUp();
    DVPanelLayer* panel = launch(c.variant.assetClass, c.variant.width, c.variant.height);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(intSolu, c.screenClass);
    EXPECT_EQ(panel->addHigh(), c.addHigh);
    // The three buttons share one place, so a change to the position of one has to be made to the
    // others too.
    for (engine::Sprite* button : {panel->expandButton(), panel->foldButton(), panel->homeButton()}) {
      EXPECT_EQ(button->getPosition(), Point(0, c.buttonY));
      EXPECT_EQ(button->getAnchorPoint(), Point(0, 0));
    }
    EXPECT_EQ(panel->getPosition(), c.panelAt);
    EXPECT_EQ(panel->getAnchorPoint(), Point(0, 0));
    EXPECT_EQ(panel->getParent(), rootLayer);
  }
}

TEST_F(PanelLayoutTest, AnchorElementsOfEachAssetClass) {
  struct Case {
    Variant variant;
    Point fameBar, level, diamonds, pay, notFollowedEye, followedEye, leaveMessage, refresh, flag;
    float buttonScale;
  };
  // The expected values are written out and not computed, so a changed scale or offset in the
  // layout shows up here. The two eyes share a place in the first two variants, but in the large
  // layout they stand at 624 and 644.
  const std::vector<Case> cases = {
      // class 32, screen class 2: the layout scale 0.6 where the layout uses it
      {{32, 854, 480}, Point(86, 467), Point(290, 468), Point(553, 467), Point(484, 430), Point(8, 394),
       Point(8, 394), Point(138.8f, 428), Point(76.8f, 428), Point(84, 394), 1},
      {{48, 960, 540}, Point(86, 525), Point(291, 523), Point(659, 522), Point(850, 460), Point(18, 464),
       Point(18, 464), Point(248, 470), Point(128, 470), Point(74, 459), 1},
      // the shell answers 72: the large layout, its own scales, the "not followed" eye 20 lower
      {{72, 1280, 720}, Point(101, 704), Point(363.5f, 701), Point(887, 696), Point(1280, 700), Point(18, 624),
       Point(18, 644), Point(248, 620), Point(160, 620), Point(94, 614), 1.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variant.assetClass);
    SetUp();
    DVPanelLayer* panel = launch(c.variant.assetClass, c.variant.width, c.variant.height);
    ASSERT_NE(panel, nullptr);
    expectAt(panel->fameBar(), c.fameBar, "fame bar");
    expectAt(panel->levelLabel(), c.level, "rank");
    expectAt(panel->diamondLabel(), c.diamonds, "diamonds");
    // The pay entry and the eyes are menu items, found through their tags, so the tags must stay
    // unique among the panel's menus.
    expectAt(menuItem(panel, DVPanelLayer::kPayTag), c.pay, "pay");
    expectAt(menuItem(panel, DVPanelLayer::kNotFollowedEyeTag), c.notFollowedEye, "not followed");
    expectAt(menuItem(panel, DVPanelLayer::kFollowedEyeTag), c.followedEye, "followed");
    expectAt(panel->leaveMessageButton(), c.leaveMessage, "leave message");
    expectAt(panel->refreshButton(), c.refresh, "refresh");
    expectAt(panel->countryFlag(), c.flag, "flag");
    EXPECT_FLOAT_EQ(panel->expandButton()->getScale(), c.buttonScale);
  }
}

// Launches without a user record, which the panel treats as the own city: the expand button shows,
// while the way home, the message button and both eyes stay hidden.
TEST_F(PanelLayoutTest, StartStateOfTheElements) {
  DVPanelLayer* panel = launch(48, 960, 540);
  ASSERT_NE(panel, nullptr);
  // the batch holds the sheet's sprites
  EXPECT_EQ(panel->expandButton()->getParent(), panel->batchNode());
  // The tag constant doubles as the z order here, so changing kPhotoTag would also move the frame
  // in the drawing order.
  EXPECT_EQ(panel->photoFrame()->getZOrder(), DVPanelLayer::kPhotoTag);
  // Below zero, so the bar is drawn behind its siblings of order 0 once it is made visible.
  EXPECT_EQ(panel->bottomBar()->getZOrder(), -1);
  EXPECT_FALSE(panel->bottomBar()->isVisible());
  EXPECT_FALSE(panel->foldButton()->isVisible());
  // The full width of the bar's art, and the limit up to which the fame share is drawn.
  EXPECT_EQ(panel->fameBarWidth(), 196);
  EXPECT_EQ(panel->nameLabel()->getFontName(), "ArialRoundedMTBold");
  // The outer parentheses are needed because the macro would otherwise split the braced colour at
  // its commas.
  EXPECT_EQ(panel->nameLabel()->getColor(), (engine::Color3B{0, 0, 0}));
  EXPECT_EQ(panel->idLabel()->getColor(), (engine::Color3B{0, 0, 0}));
  EXPECT_TRUE(panel->fameLabel()->getRenderFlag());
  EXPECT_EQ(panel->goldLabel()->getTexture()->getFileName(), "number/yellow.png");
  EXPECT_EQ(panel->countryFrame(2)->getName(), "ShuGuo.png");
  // the empty account of this test: the own form
  EXPECT_TRUE(panel->expandButton()->isVisible());
  EXPECT_FALSE(panel->homeButton()->isVisible());
  EXPECT_FALSE(panel->leaveMessageButton()->isVisible());
  EXPECT_FALSE(panel_test::childVisible(panel, DVPanelLayer::kNotFollowedEyeTag));
  EXPECT_FALSE(panel_test::childVisible(panel, DVPanelLayer::kFollowedEyeTag));
  EXPECT_TRUE(panel->isTouchEnabled());
}

TEST_F(PanelLayoutTest, TouchListAfterInit) {
  DVPanelLayer* panel = launch(48, 960, 540);
  ASSERT_NE(panel, nullptr);
  // Compares order as well as content, so adding or moving a touchable sprite in the panel's init
  // means changing this list.
  std::vector<engine::Object*> expected = {panel->expandButton(), panel->foldButton(), panel->homeButton(),
                                           panel->leaveMessageButton(), panel->refreshButton(), panel->redHeart(),
                                           panel->blueHeart(),
                                           // the newcomer gift, ready for an account without its state
                                           panel->giftSprite()};
  std::vector<engine::Object*> list(panel->touchSprites()->begin(), panel->touchSprites()->end());
  EXPECT_EQ(list, expected);
  // later refreshes add nothing
  DVRootLayer::refreshGame();
  // A sprite appended on each refresh would make the list grow with every visit and notification.
  EXPECT_EQ(panel->touchSprites()->count(), expected.size());
}

TEST_F(PanelLayoutTest, OneFeedbackButtonAndOneActivityEntry) {
  DVPanelLayer* panel = launch(48, 960, 540);
  ASSERT_NE(panel, nullptr);
  // The launch has already built both entries, so a refresh that added them again would give a
  // count of 2.
  DVRootLayer::refreshGame();
  size_t feedback = 0, activity = 0;
  for (engine::Node* child : panel->getChildren()) {
    feedback += child->getTag() == DVPanelLayer::kFeedbackTag;
    activity += child->getTag() == DVPanelLayer::kActivityTag;
  }
  EXPECT_EQ(feedback, 1u);
  EXPECT_EQ(activity, 1u);
  // class 48 of screen class 96: beside the honour counter, a little larger
  engine::MenuItem* entry = menuItem(panel, DVPanelLayer::kActivityTag);
  ASSERT_NE(entry, nullptr);
  // Works out to (725, 516).
  EXPECT_EQ(entry->getPosition(), Point(960 - 235, 524 + 16 - 24));
  EXPECT_FLOAT_EQ(entry->getScale(), 1.2f);
}

// Activates the items in a fixed order and compares the recorded shell calls. The order of the
// tags matters for the two dialogs, because both are recorded under the same name.
TEST_F(PanelLayoutTest, MenuActionsAskTheShell) {
  DVPanelLayer* panel = launch(48, 960, 540);
  ASSERT_NE(panel, nullptr);
  shell_host::clearRecordedCalls();
  for (int tag : {DVPanelLayer::kNotFollowedEyeTag, DVPanelLayer::kFollowedEyeTag, DVPanelLayer::kFeedbackTag,
                  DVPanelLayer::kPayTag, DVPanelLayer::kActivityTag}) {
    // activate() is called directly, without a touch, so the eyes answer although the own city
    // hides them.
    menuItem(panel, tag)->activate();
  }
  // Both dialogs carry the panel's own handle as their first argument.
  const std::string asker = std::to_string(panel->dialogHandle());
  EXPECT_EQ(callsOf("showAlertDialog"), (std::vector<std::string>{asker + ", 2, 0, 60028", asker + ", 3, 0, 60029"}));
  EXPECT_EQ(callsOf("showWenTiFankui").size(), 1u);
  EXPECT_EQ(callsOf("showChinaPaymentDialog").size(), 1u);
  EXPECT_EQ(callsOf("openNewServiceActivities"), std::vector<std::string>{"1"});
}

// Opening and closing must mirror each other. Whatever is hidden or loses its touches on opening,
// on the panel and on the map, has to come back on closing.
TEST_F(PanelLayoutTest, VisibilityAndTheWarRoomPlan) {
  DVPanelLayer* panel = launch(48, 960, 540);
  ASSERT_NE(panel, nullptr);
  shell_host::clearRecordedCalls();

  DVRootLayer::openJunJiYing();
  EXPECT_FALSE(panel->isVisible());
  EXPECT_FALSE(panel->isTouchEnabled());
  EXPECT_FALSE(mapLayer->isTouchEnabled());
  EXPECT_EQ(callsOf("showFriendListStatic"), std::vector<std::string>{"8"});

  DVRootLayer::closeJunJiYing();
  EXPECT_TRUE(panel->isVisible());
  EXPECT_TRUE(panel->isTouchEnabled());
  EXPECT_TRUE(mapLayer->isTouchEnabled());
  // The calls were not cleared in between, so the 8 from the opening is still in front of the 0.
  EXPECT_EQ(callsOf("showFriendListStatic"), (std::vector<std::string>{"8", "0"}));
}

TEST_F(PanelLayoutTest, TheItemTableAnswersTheShellFromTheFirstRefreshOn) {
  ASSERT_NE(launch(48, 960, 540), nullptr);
  // The launch includes the first refresh, so the table is expected without a further call.
  ASSERT_NE(m_ItemDic, nullptr);
  EXPECT_NE(itemDictionaryHandle(), 0);
  JNIEnv* env = shell_host::startJvm();
  jstring key = env->NewStringUTF("name");
  std::string name;
  // Asks through the Java class's native method, the same way the shell does, so the registration,
  // the string conversion and the lookup of item 9 are covered together.
  jni_test::withStatic(env, "com/talmek/dorva/panel/DorvaBlacksmithActivity", "getItemDataForXmIdKeyNative",
                       "(ILjava/lang/String;)Ljava/lang/String;", [&](jclass cls, jmethodID id) {
                         auto text = static_cast<jstring>(env->CallStaticObjectMethod(cls, id, 9, key));
                         name = dorva_bridge::javaStringToUtf8(env, text);
                         // This thread is not inside a native method called from Java, so no
                         // return would release the local references; they are deleted by hand.
                         env->DeleteLocalRef(text);
                       });
  env->DeleteLocalRef(key);
  EXPECT_EQ(name, "Iron Sword");
}

TEST_F(PanelLayoutTest, WithoutTheArtAndTheItemTableTheLayoutStillBuilds) {
  // Has to come after SetUp() and before launch(), which loads the sheets and the item table from
  // the directory set here.
  panel_test::useResources(testing::TempDir());
  // The message is logged during the launch, so the capture must already be running. The lines are
  // copied out before it is stopped.
  android_host::startLogCapture();
  DVPanelLayer* panel = launch(48, 960, 540);
  std::vector<android_host::LogLine> lines = android_host::capturedLogLines();
  android_host::stopLogCapture();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(m_ItemDic, nullptr);
  EXPECT_EQ(itemDictionaryHandle(), 0);
  size_t noTable = 0;
  for (const android_host::LogLine& line : lines) noTable += line.text == "no item table in Itemdata.plist";
  EXPECT_EQ(noTable, 1u);
  // empty elements, laid out all the same
  EXPECT_EQ(panel->photoFrame()->getContentSize(), engine::Size(0, 0));
  // The width comes from the art, so without a sheet the bar has none, instead of the usual 196.
  EXPECT_EQ(panel->fameBarWidth(), 0);
  EXPECT_EQ(panel->countryFrame(2), nullptr);
  EXPECT_EQ(panel->touchSprites()->count(), 8u);  // with the (empty) ready gift
  // a country without its frame leaves the flag
  userInfo.mutable_user()->set_country(2);
  panel->loadUserInfo();
  EXPECT_EQ(panel->countryFlag()->displayedFrame(), nullptr);
}

}  // namespace
