// Notifications go out through the shell and come back through the native
// before any observer runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/DVNotificationCenter.h"
#include "tests/bridge/BridgeTestSupport.h"

namespace {

using bridge_test::CoreTest;

struct Observer : DVNotificationInterface {
  std::vector<std::string>* log = nullptr;
  std::string label;
  std::function<void()> whenCalled;
  void onNotification(std::string name) override {
    log->push_back(label + ":" + name);
    if (whenCalled) whenCalled();
  }
};

class NotificationCenterTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    for (int i = 0; i < 3; ++i) {
      observers[i].log = &calls;
      observers[i].label = std::to_string(i);
    }
  }
  void TearDown() override {
    for (const char* name : {"A_CHANGED_NOTIFY", "S_CHANGED_NOTIFY"}) {
      for (Observer& o : observers) center->removeObserver(name, &o);
    }
  }
  DVNotificationCenter* center = DVNotificationCenter::defaultCenter();
  std::vector<std::string> calls;
  Observer observers[3];  // ascending addresses
};

TEST_F(NotificationCenterTest, ObserversOfTheNameAreCalledOnceInAddressOrder) {
  center->addObserver("A_CHANGED_NOTIFY", &observers[2]);
  center->addObserver("A_CHANGED_NOTIFY", &observers[0]);
  center->addObserver("A_CHANGED_NOTIFY", &observers[0]);  // stays once
  center->addObserver("S_CHANGED_NOTIFY", &observers[1]);
  EXPECT_EQ(center->observerCount("A_CHANGED_NOTIFY"), 2u);

  center->postNotification("A_CHANGED_NOTIFY");
  EXPECT_EQ(calls, (std::vector<std::string>{"0:A_CHANGED_NOTIFY", "2:A_CHANGED_NOTIFY"}));
}

TEST_F(NotificationCenterTest, APostGoesRoundThroughTheShell) {
  center->addObserver("A_CHANGED_NOTIFY", &observers[0]);
  center->postNotification("A_CHANGED_NOTIFY");
  EXPECT_EQ(bridge_test::recordedLines(),
            (std::vector<std::string>{"com/talmek/dorva/dorva.postNotification(\"A_CHANGED_NOTIFY\")",
                                      "com/talmek/util/DVNotificationCenter.postNotificationNative(\"A_CHANGED_NOTIFY\")"}));
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(NotificationCenterTest, APostOfAnUnobservedNameCallsNobody) {
  center->addObserver("A_CHANGED_NOTIFY", &observers[0]);
  center->postNotification("TAOFA_CHANGED_NOTIFY");
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(center->hasEntry("TAOFA_CHANGED_NOTIFY"));
}

TEST_F(NotificationCenterTest, RemovingTheLastObserverKeepsAnEmptyEntry) {
  center->addObserver("S_CHANGED_NOTIFY", &observers[1]);
  center->removeObserver("S_CHANGED_NOTIFY", &observers[1]);
  center->removeObserver("S_CHANGED_NOTIFY", &observers[2]);  // never added
  center->removeObserver("ZHANCHANG_CHANGED_NOTIFY", &observers[2]);  // no entry
  center->postNotification("S_CHANGED_NOTIFY");
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(center->hasEntry("S_CHANGED_NOTIFY"));
  EXPECT_EQ(center->observerCount("S_CHANGED_NOTIFY"), 0u);
  EXPECT_FALSE(center->hasEntry("ZHANCHANG_CHANGED_NOTIFY"));
}

TEST_F(NotificationCenterTest, AnObserverMayRemoveItselfOrOthersWhileCalled) {
  for (Observer& o : observers) center->addObserver("A_CHANGED_NOTIFY", &o);
  // The first removes itself and the last; the last is not called any more.
  observers[0].whenCalled = [this] {
    center->removeObserver("A_CHANGED_NOTIFY", &observers[0]);
    center->removeObserver("A_CHANGED_NOTIFY", &observers[2]);
  };
  center->postNotification("A_CHANGED_NOTIFY");
  EXPECT_EQ(calls, (std::vector<std::string>{"0:A_CHANGED_NOTIFY", "1:A_CHANGED_NOTIFY"}));

  calls.clear();
  center->postNotification("A_CHANGED_NOTIFY");
  EXPECT_EQ(calls, (std::vector<std::string>{"1:A_CHANGED_NOTIFY"}));
}

TEST_F(NotificationCenterTest, AnObserverDestroyedByAnEarlierOneIsNotCalled) {
  std::vector<std::string> log;
  auto doomed = std::make_unique<Observer>();
  doomed->log = &log;
  doomed->label = "doomed";
  Observer killer;
  killer.log = &log;
  killer.label = "killer";
  killer.whenCalled = [&] {
    center->removeObserver("A_CHANGED_NOTIFY", doomed.get());  // as its destructor does
    doomed.reset();
  };
  // Whatever the address order, the killer runs before the doomed one or the doomed one ran first.
  center->addObserver("A_CHANGED_NOTIFY", &killer);
  center->addObserver("A_CHANGED_NOTIFY", doomed.get());
  const bool killerFirst = &killer < doomed.get();
  center->postNotification("A_CHANGED_NOTIFY");
  EXPECT_EQ(log.size(), killerFirst ? 1u : 2u);
  EXPECT_EQ(log.back(), "killer:A_CHANGED_NOTIFY");
  center->removeObserver("A_CHANGED_NOTIFY", &killer);
}

TEST_F(NotificationCenterTest, AnObserverMayPostWhileCalled) {
  center->addObserver("A_CHANGED_NOTIFY", &observers[0]);
  center->addObserver("S_CHANGED_NOTIFY", &observers[1]);
  observers[0].whenCalled = [this] { center->postNotification("S_CHANGED_NOTIFY"); };
  center->postNotification("A_CHANGED_NOTIFY");
  EXPECT_EQ(calls, (std::vector<std::string>{"0:A_CHANGED_NOTIFY", "1:S_CHANGED_NOTIFY"}));
}

// The shell posts from its own thread: the observers run on the rendering thread, at the next frame.
TEST_F(NotificationCenterTest, APostFromTheShellsThreadRunsOnTheRenderingThread) {
  center->addObserver("M_CHANGED_NOTIFY", &observers[0]);
  std::thread::id calledOn;
  observers[0].whenCalled = [&] { calledOn = std::this_thread::get_id(); };

  std::thread shellThread([] {
    JNIEnv* env = shell_host::startJvm();  // attaches this thread
    jstring name = env->NewStringUTF("M_CHANGED_NOTIFY");
    bridge_test::callStatic(env, "com/talmek/util/DVNotificationCenter", "postNotificationNative",
                            "(Ljava/lang/String;)V", {bridge_test::objectArg(name)});
    env->DeleteLocalRef(name);
    shell_host::jvm()->DetachCurrentThread();
  });
  shellThread.join();
  EXPECT_TRUE(calls.empty());

  bridge_test::stepFrame();
  EXPECT_EQ(calls, (std::vector<std::string>{"0:M_CHANGED_NOTIFY"}));
  EXPECT_EQ(calledOn, std::this_thread::get_id());
  center->removeObserver("M_CHANGED_NOTIFY", &observers[0]);
}

TEST_F(NotificationCenterTest, TheArenaRefreshPostsItsNotification) {
  center->addObserver("ARENA_CHANGED_NOTIFY", &observers[0]);
  bridge_test::callStatic(env, "com/talmek/dorva/panel/GeneralPanel", "refreshLeiTaiNative", "()V");
  EXPECT_EQ(calls, (std::vector<std::string>{"0:ARENA_CHANGED_NOTIFY"}));
  EXPECT_EQ(bridge_test::recordedLines().at(0),
            "com/talmek/dorva/dorva.postNotification(\"ARENA_CHANGED_NOTIFY\")");
  center->removeObserver("ARENA_CHANGED_NOTIFY", &observers[0]);
}

}  // namespace
