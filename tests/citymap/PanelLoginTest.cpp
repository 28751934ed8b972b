// The control panel of the canned player after a login through the fake game
// server, a visit of the canned friend and the way back home, the property
// notification from the shell, and the shell's question whether the tool bar
// is expanded, asked from a thread of its own.
#include <gtest/gtest.h>

#include <algorithm>

#include <jni.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "cities/DVALLGainSprite.h"
#include "cities/DVRemoteImageSprite.h"
#include "citymap/DVPanelLayer.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Director.h"
#include "host/engine/LabelAtlas.h"
#include "host/engine/LabelTTF.h"
#include "host/engine/Sprite.h"
#include "host/shell/JvmHost.h"
#include "model/ModelGlobals.h"
#include "platform/bridge/JavaText.h"
#include "tests/citymap/PanelTestSupport.h"
#include "tests/net/NetTestSupport.h"
#include "tests/requests/RequestCenterFixture.h"
#include "tests/support/JniCalls.h"

namespace {

using panel_test::callsOf;
using panel_test::childVisible;
using request_test::kCannedFriendId;
using request_test::kCannedId;

// The floating notices over the home screen (the panel's parent, z 201), by their text.
std::vector<std::string> soldierNotices() {
  std::vector<std::string> texts;
  for (engine::Node* child : rootLayer->getChildren()) {
    // Both conditions are needed: the z order alone could match another kind of node, and the
    // sprite class alone could match a gain shown elsewhere.
    if (child->getZOrder() != 201 || !dynamic_cast<DVALLGainSprite*>(child)) continue;
    for (engine::Node* part : child->getChildren()) {
      if (auto* label = dynamic_cast<engine::LabelTTF*>(part)) texts.push_back(label->getString());
    }
  }
  return texts;
}

// Runs against the canned server of the request fixture, so the records come from real answers and
// not from values set by the test.
class PanelLoginTest : public request_test::RequestCenterTest {
 protected:
  void SetUp() override {
    // Set before the base class's SetUp(), so the art is in place for whatever the fixture and the
    // login load.
    panel_test::useResources(DORVA_ASSETS_DIR "/");
    RequestCenterTest::SetUp();
  }
  // The closes are counted before the request goes out. Counting afterwards could include the
  // close that belongs to this visit, and the pump would then wait for another.
  void visit(int userId) {
    const size_t closes = request_test::indicatorCloses();
    center()->visit(userId);
    pumpUntilIndicatorCloses(closes);
  }
  // Asks anew on each call, since there is no panel before the first refresh.
  static DVPanelLayer* panel() { return DVRootLayer::getPanelLayer(); }
};

TEST_F(PanelLoginTest, TheCannedPlayersOwnCity) {
  loginWithCannedAccount();
  DVPanelLayer* shown = panel();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->nameLabel()->getString(), "赵云 Zilong");
  EXPECT_EQ(shown->idLabel()->getString(), "ID:1001");
  EXPECT_EQ(shown->levelLabel()->getString(), "6");
  // The canned fame of 4700 less the 3350 at which rank 6 starts, out of the rank's 2730.
  EXPECT_EQ(shown->fameLabel()->getString(), "1350/2730");
  // One occupied city; rank 6 allows 2 * 6 + 1 = 13.
  EXPECT_EQ(shown->subCityLabel()->getString(), "1/13");
  EXPECT_EQ(shown->honorLabel()->getString(), "260");
  EXPECT_EQ(shown->goldLabel()->getString(), "58200");
  EXPECT_EQ(shown->diamondLabel()->getString(), "120");
  EXPECT_EQ(shown->countryFlag()->getDisplayFrameName(), "ShuGuo.png");
  EXPECT_NE(shown->getChildByTag(DVPanelLayer::kVipBadgeTag), nullptr);
  EXPECT_TRUE(shown->blueHeart()->isVisible());
  EXPECT_FALSE(shown->redHeart()->isVisible());
  // the buttons of the own city
  EXPECT_TRUE(shown->expandButton()->isVisible());
  EXPECT_TRUE(shown->refreshButton()->isVisible());
  EXPECT_FALSE(shown->homeButton()->isVisible());
  EXPECT_FALSE(shown->leaveMessageButton()->isVisible());
  EXPECT_TRUE(childVisible(shown, DVPanelLayer::kFeedbackTag));
  EXPECT_TRUE(childVisible(shown, DVPanelLayer::kPayTag));
  EXPECT_TRUE(childVisible(shown, DVPanelLayer::kActivityTag));
  EXPECT_FALSE(childVisible(shown, DVPanelLayer::kNotFollowedEyeTag));
  EXPECT_FALSE(childVisible(shown, DVPanelLayer::kFollowedEyeTag));
  EXPECT_TRUE(shown->soldierNotice().empty());
  // the photo, fetched by the shell from the generated face
  const std::vector<std::string> fetches = callsOf("getRemoteImage");
  ASSERT_EQ(fetches.size(), 1u);
  // 56 by 56 is what the panel asks for. The sprite below still measures 64 by 64, so the
  // requested size is not the size of the picture.
  EXPECT_EQ(fetches[0].rfind("\"head/head_12.png\", 56, 56, ", 0), 0u) << fetches[0];
  EXPECT_EQ(shown->photo()->getContentSize(), engine::Size(64, 64));
  EXPECT_EQ(callsOf("showFriendListStatic"), std::vector<std::string>{"0"});
}

TEST_F(PanelLoginTest, VisitingTheCannedFriendAndComingBack) {
  loginWithCannedAccount();
  DVPanelLayer* shown = panel();
  ASSERT_NE(shown, nullptr);
  shell_host::clearRecordedCalls();

  visit(kCannedFriendId);
  // A visit refills the existing panel and does not build a new one, so whatever belongs to the
  // own city has to be hidden or replaced one by one.
  EXPECT_EQ(panel(), shown);
  EXPECT_EQ(shown->nameLabel()->getString(), "MaChao");  // " Ma Chao" without its blanks
  EXPECT_EQ(shown->idLabel()->getString(), "ID:2002");
  EXPECT_EQ(shown->levelLabel()->getString(), "5");
  EXPECT_EQ(shown->goldLabel()->getString(), "20400");
  // Another player's diamonds are not shown as a number; three ':' characters stand in the counter
  // instead.
  EXPECT_EQ(shown->diamondLabel()->getString(), ":::");
  // No occupied city, and rank 5 allows 2 * 5 + 1 = 11.
  EXPECT_EQ(shown->subCityLabel()->getString(), "0/11");
  EXPECT_EQ(shown->countryFlag()->getDisplayFrameName(), "WeiGuo.png");
  EXPECT_TRUE(shown->homeButton()->isVisible());
  EXPECT_TRUE(shown->leaveMessageButton()->isVisible());
  EXPECT_FALSE(shown->expandButton()->isVisible());
  EXPECT_FALSE(childVisible(shown, DVPanelLayer::kFeedbackTag));
  EXPECT_TRUE(childVisible(shown, DVPanelLayer::kFollowedEyeTag));
  EXPECT_FALSE(childVisible(shown, DVPanelLayer::kNotFollowedEyeTag));
  EXPECT_FALSE(shown->blueHeart()->isVisible());
  // The panel keeps the text of the last notice, while the line below looks for the sprite that
  // really floats over the home screen.
  EXPECT_EQ(shown->soldierNotice(), "250个骑兵对您一脸崇拜,特地前来投靠");
  EXPECT_EQ(soldierNotices(), std::vector<std::string>{"250个骑兵对您一脸崇拜,特地前来投靠"});
  // the visited photo is not touchable and keeps its size
  EXPECT_EQ(shown->getChildByTag(DVPanelLayer::kPhotoTag), nullptr);
  // The own photo is scaled to 0.8 and carries the photo tag; a visited one gets neither.
  EXPECT_FLOAT_EQ(shown->photo()->getScale(), 1.0f);
  // (The occupied main city asks for its lord's avatar too.)
  const std::vector<std::string> fetches = callsOf("getRemoteImage");
  EXPECT_EQ(std::count_if(fetches.begin(), fetches.end(),
                          [](const std::string& call) { return call.rfind("\"head/head_7.png\", 56, 56, ", 0) == 0; }),
            1);

  // Taken before the way back, because the notice of the visit may still be floating or may have
  // ended by then. The count may therefore fall but must not rise.
  const size_t floating = soldierNotices().size();
  visit(kCannedId);
  EXPECT_EQ(shown->nameLabel()->getString(), "赵云 Zilong");
  EXPECT_EQ(shown->diamondLabel()->getString(), "120");
  EXPECT_TRUE(shown->expandButton()->isVisible());
  EXPECT_FALSE(shown->homeButton()->isVisible());
  EXPECT_TRUE(childVisible(shown, DVPanelLayer::kFeedbackTag));
  EXPECT_FALSE(childVisible(shown, DVPanelLayer::kFollowedEyeTag));
  EXPECT_EQ(shown->getChildByTag(DVPanelLayer::kPhotoTag), shown->photo());
  // The stored text has to be emptied on the way home, or the visited city's notice would remain
  // with the own one.
  EXPECT_TRUE(shown->soldierNotice().empty());
  EXPECT_LE(soldierNotices().size(), floating);  // none for the own city
}

TEST_F(PanelLoginTest, TheSpecialCityHasNeitherEyesNorNotice) {
  loginWithCannedAccount();
  // Attention and soldiers would give an ordinary visited city the followed eye and a notice. They
  // are set here so that only the special id can be the reason that both are missing.
  person.set_attention(true);
  person.set_soldiernum(5);
  person.set_soldiertype("rider");
  // Set directly and refreshed without a request, so no server answer overwrites the person record
  // prepared above.
  currentUser = DVPanelLayer::kSpecialCityId;
  DVRootLayer::refreshGame();
  EXPECT_FALSE(childVisible(panel(), DVPanelLayer::kFollowedEyeTag));
  EXPECT_FALSE(childVisible(panel(), DVPanelLayer::kNotFollowedEyeTag));
  EXPECT_TRUE(panel()->soldierNotice().empty());
  EXPECT_TRUE(soldierNotices().empty());
  EXPECT_TRUE(panel()->homeButton()->isVisible());
  EXPECT_EQ(panel()->idLabel()->getString(), "ID:-100");
}

TEST_F(PanelLoginTest, PropertyNotificationFromTheShellRefreshesTheCounters) {
  loginWithCannedAccount();
  DVPanelLayer* shown = panel();
  ASSERT_NE(shown, nullptr);
  // Kept to show that the notification updates the counters without fetching the photo again,
  // unlike loadUserInfo().
  DVRemoteImageSprite* photo = shown->photo();
  auto* properties = userInfo.mutable_user()->mutable_userproperty();
  // Still rank 6, so the label becomes 5000 - 3350 = 1650 of 2730.
  properties->set_fame(5000);
  properties->set_gold(60000);
  properties->set_honor(300);
  properties->set_diamond(130);
  shell_host::clearRecordedCalls();

  JNIEnv* env = shell_host::startJvm();
  // Posts through the notification centre's native method as the shell would, so the name passes
  // through the Java string conversion.
  auto post = [&] {
    jstring name = dorva_bridge::newJavaString(env, "USER_PROPERTY_CHANGE_NOTIFY");
    jni_test::callStatic(env, "com/talmek/util/DVNotificationCenter", "postNotificationNative",
                         "(Ljava/lang/String;)V", {jni_test::objectArg(name)});
    env->DeleteLocalRef(name);
  };
  post();
  EXPECT_EQ(shown->fameLabel()->getString(), "1650/2730");
  EXPECT_EQ(shown->goldLabel()->getString(), "60000");
  EXPECT_EQ(shown->honorLabel()->getString(), "300");
  EXPECT_EQ(shown->diamondLabel()->getString(), "130");
  // only the fame is text; name, ID and photo are left alone
  EXPECT_EQ(callsOf("createTextBitmap").size(), 1u);
  EXPECT_TRUE(callsOf("getRemoteImage").empty());
  EXPECT_EQ(shown->photo(), photo);
  EXPECT_EQ(shown->nameLabel()->getString(), "赵云 Zilong");

  shell_host::clearRecordedCalls();
  // The second post brings the same values, so even the fame text must not be drawn again.
  post();
  EXPECT_TRUE(callsOf("createTextBitmap").empty());
}

// The shell asks from a thread of its own; the answer waits for a frame of the rendering thread.
bool askIsToolExpanded() {
  // Set as the last step of the thread, so the pump below stops only when the answer has been
  // stored and the thread detached.
  std::atomic<bool> done{false};
  // Starts as true, so a false result can only come from the call.
  bool expanded = true;
  // The call blocks until a frame is run, and this thread runs the frames. Asked from here it
  // would wait for itself.
  std::thread shellThread([&] {
    JNIEnv* env = shell_host::startJvm();
    jclass activity = env->FindClass("com/talmek/dorva/dorva");
    jmethodID ask = env->GetStaticMethodID(activity, "getIsToolExpandNative", "()Z");
    expanded = env->CallStaticBooleanMethod(activity, ask) == JNI_TRUE;
    env->DeleteLocalRef(activity);
    // A native thread attached to the JVM has to detach before it ends.
    shell_host::jvm()->DetachCurrentThread();
    done = true;
  });
  const bool answered = net_test::pumpFramesUntil([&] { return done.load(); });
  // Joined before expanded is read, so the plain bool is not shared between two running threads,
  // and before the expectation, so the locals outlive the thread.
  shellThread.join();
  EXPECT_TRUE(answered);
  return expanded;
}

TEST_F(PanelLoginTest, ToolBarQuestionFromAShellThreadBeforeAndAfterTheFirstRefresh) {
  // The panel outlives a single test, so after an earlier login in the same process the state
  // before the first refresh can no longer be had.
  if (panel() != nullptr) GTEST_SKIP() << "needs a process of its own (ctest runs it in one)";
  // Without a panel the answer is false, and it still has to arrive and not leave the asking
  // thread waiting.
  EXPECT_FALSE(askIsToolExpanded());
  loginWithCannedAccount();
  ASSERT_NE(panel(), nullptr);
  EXPECT_FALSE(askIsToolExpanded());
  // The answer given across threads must agree with the panel's own state, read here on the
  // rendering thread.
  EXPECT_EQ(askIsToolExpanded(), panel()->getIsToolExpand());
}

}  // namespace
