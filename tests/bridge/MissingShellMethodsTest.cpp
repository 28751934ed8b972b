// A shell that lacks methods: the wrappers call nothing, give their
// defaults, leave no exception pending, and the next call works. The shell
// class loses methods only before it is first used, so this suite needs a
// process of its own (ctest runs each test in one).
#include <gtest/gtest.h>

#include "host/android/LogCapture.h"
#include "platform/bridge/DVShellCalls.h"
#include "platform/services/DVNotificationCenter.h"
#include "tests/bridge/BridgeTestSupport.h"

namespace {

class MissingShellMethodsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (shell_host::jvm() != nullptr) GTEST_SKIP() << "needs a process of its own (ctest runs it in one)";
    ASSERT_TRUE(shell_host::removeMethods(
        "com/talmek/dorva/dorva", {"ishigh_Screen", "isNewGuide", "isSoftNewGuide1", "isHardNewGuide", "isClosedMenu",
                                   "isOpenJunjiying", "getSCKARDPath", "getOfficerName", "getheader", "currentChannel",
                                   "showErrorDialog", "postNotification"}));
    env = bridge_test::startCore();
    ASSERT_NE(env, nullptr);
    shell_host::clearRecordedCalls();
  }
  JNIEnv* env = nullptr;
};

struct Observer : DVNotificationInterface {
  int calls = 0;
  void onNotification(std::string) override { ++calls; }
};

TEST_F(MissingShellMethodsTest, WrappersGiveTheirDefaultsAndTheNextCallWorks) {
  android_host::startLogCapture();
  EXPECT_FALSE(ishigh_ScreenJNI());
  EXPECT_FALSE(isNewGuideJNI());
  EXPECT_FALSE(isSoftNewGuide1JNI());
  EXPECT_FALSE(isHardNewGuideJNI());
  EXPECT_TRUE(isClosedMenuJNI());
  EXPECT_FALSE(isOpenJunjiyinJNI());
  EXPECT_EQ(mulResolutionJNI(), 48);
  EXPECT_EQ(getCommonOfficerNameJNI(501, 0), "");
  EXPECT_EQ(getMobileParamJNI(), "");
  EXPECT_EQ(currentChannelJNI(), "");
  showErrorDialogJNI(12);
  android_host::stopLogCapture();
  EXPECT_FALSE(env->ExceptionCheck());
  EXPECT_TRUE(shell_host::recordedCalls().empty());
  EXPECT_TRUE(android_host::logContains("mall", "showErrorDialog"));

  showDialogByCodeJNI(1000);
  EXPECT_EQ(bridge_test::recordedLines(),
            std::vector<std::string>{"com/talmek/dorva/dorva.showDialogByCode(1000)"});
}

TEST_F(MissingShellMethodsTest, APostReachesNoObserverWhileTheShellCannotBeReached) {
  Observer observer;
  DVNotificationCenter::defaultCenter()->addObserver("M_CHANGED_NOTIFY", &observer);
  DVNotificationCenter::defaultCenter()->postNotification("M_CHANGED_NOTIFY");
  bridge_test::stepFrame();
  EXPECT_EQ(observer.calls, 0);
  DVNotificationCenter::defaultCenter()->removeObserver("M_CHANGED_NOTIFY", &observer);
}

}  // namespace
