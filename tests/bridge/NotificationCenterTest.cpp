// Notifications go out through the shell and come back through the native
// before any observer runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <random>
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

// What one observer does while called, and the calls of that post and the next.
struct ChangeDuringDispatch {
  const char* name;
  std::vector<int> observing;  // indices into observers, in ascending address order
  int caller;
  std::function<void(DVNotificationCenter*, Observer*)> change;  // given the observers
  std::vector<int> calledNow;
  std::vector<int> calledNext;
};

TEST_F(NotificationCenterTest, ObserversAddedDuringADispatchAreCalledFromTheNextPostOn) {
  const char* const kName = "A_CHANGED_NOTIFY";
  const std::vector<ChangeDuringDispatch> cases = {
      {"a new one after the caller", {0, 1}, 0,
       [kName](DVNotificationCenter* c, Observer* o) { c->addObserver(kName, &o[2]); }, {0, 1}, {0, 1, 2}},
      {"a new one before the caller", {1, 2}, 2,
       [kName](DVNotificationCenter* c, Observer* o) { c->addObserver(kName, &o[0]); }, {1, 2}, {0, 1, 2}},
      // As when a destroyed observer's address is taken by a new one.
      {"one removed and added again", {0, 1, 2}, 0,
       [kName](DVNotificationCenter* c, Observer* o) {
         c->removeObserver(kName, &o[2]);
         c->addObserver(kName, &o[2]);
       },
       {0, 1}, {0, 1, 2}},
      {"the caller itself again", {0, 1}, 0,
       [kName](DVNotificationCenter* c, Observer* o) { c->addObserver(kName, &o[0]); }, {0, 1}, {0, 1}},
      {"one removed after the caller", {0, 1, 2}, 0,
       [kName](DVNotificationCenter* c, Observer* o) { c->removeObserver(kName, &o[1]); }, {0, 2}, {0, 2}},
  };
  auto labels = [kName](const std::vector<int>& indices) {
    std::vector<std::string> lines;
    for (int i : indices) lines.push_back(std::to_string(i) + ":" + kName);
    return lines;
  };
  for (const ChangeDuringDispatch& c : cases) {
    SCOPED_TRACE(c.name);
    for (Observer& o : observers) {
      center->removeObserver(kName, &o);
      o.whenCalled = nullptr;
    }
    for (int i : c.observing) center->addObserver(kName, &observers[i]);
    bool changed = false;
    observers[c.caller].whenCalled = [&] {
      if (changed) return;
      changed = true;
      c.change(center, observers);
    };
    calls.clear();
    center->postNotificationNative(kName);
    EXPECT_EQ(calls, labels(c.calledNow));
    calls.clear();
    center->postNotificationNative(kName);
    EXPECT_EQ(calls, labels(c.calledNext));
  }
}

// Added and removed in a shuffled order, the observers left are called once
// each, in ascending address order.
TEST_F(NotificationCenterTest, ManyObserversChangedInAnyOrderAreCalledInAddressOrder) {
  constexpr int kObservers = 500;
  std::vector<std::unique_ptr<Observer>> many;
  std::vector<std::string> log;
  for (int i = 0; i < kObservers; ++i) {
    many.push_back(std::make_unique<Observer>());
    many.back()->log = &log;
    many.back()->label = std::to_string(i);
  }
  std::vector<Observer*> shuffled;
  for (auto& o : many) shuffled.push_back(o.get());
  std::mt19937 random(7);
  std::shuffle(shuffled.begin(), shuffled.end(), random);
  for (Observer* o : shuffled) center->addObserver("S_CHANGED_NOTIFY", o);
  std::shuffle(shuffled.begin(), shuffled.end(), random);
  for (std::size_t i = 0; i < shuffled.size(); i += 3) center->removeObserver("S_CHANGED_NOTIFY", shuffled[i]);

  std::vector<Observer*> kept;
  for (std::size_t i = 0; i < shuffled.size(); ++i) {
    if (i % 3 != 0) kept.push_back(shuffled[i]);
  }
  std::sort(kept.begin(), kept.end(), std::less<Observer*>());
  std::vector<std::string> expected;
  for (Observer* o : kept) expected.push_back(o->label + ":S_CHANGED_NOTIFY");
  EXPECT_EQ(center->observerCount("S_CHANGED_NOTIFY"), kept.size());
  center->postNotificationNative("S_CHANGED_NOTIFY");
  EXPECT_EQ(log, expected);
  for (Observer* o : kept) center->removeObserver("S_CHANGED_NOTIFY", o);
}

// Other threads add and remove observers of their own while the rendering
// thread posts: each post calls only observers, once each and in address
// order, and afterwards exactly those the threads kept observe.
TEST_F(NotificationCenterTest, ObserversChangedFromOtherThreadsWhilePosting) {
  constexpr int kThreads = 4;
  constexpr int kPerThread = 200;
  constexpr int kRounds = 20;
  std::vector<std::unique_ptr<Observer>> many;
  std::vector<std::string> log;  // the rendering thread's only
  for (int i = 0; i < kThreads * kPerThread; ++i) {
    many.push_back(std::make_unique<Observer>());
    many.back()->log = &log;
    many.back()->label = std::to_string(i);
  }
  std::vector<Observer*> seen;
  for (auto& o : many) {
    Observer* self = o.get();
    o->whenCalled = [&seen, self] { seen.push_back(self); };
  }
  std::atomic<int> running{kThreads};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < kPerThread; ++i) {
          Observer* o = many[static_cast<std::size_t>(t * kPerThread + i)].get();
          center->addObserver("S_CHANGED_NOTIFY", o);
          if (round + 1 < kRounds || i % 2) center->removeObserver("S_CHANGED_NOTIFY", o);
        }
      }
      --running;
    });
  }
  auto notAscending = [](Observer* a, Observer* b) { return !std::less<Observer*>()(a, b); };
  bool ordered = true;
  while (running > 0) {
    seen.clear();
    log.clear();
    center->postNotificationNative("S_CHANGED_NOTIFY");
    ordered = ordered && std::adjacent_find(seen.begin(), seen.end(), notAscending) == seen.end();
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_TRUE(ordered);

  seen.clear();
  center->postNotificationNative("S_CHANGED_NOTIFY");
  std::vector<Observer*> kept;
  for (int i = 0; i < kThreads * kPerThread; i += 2) kept.push_back(many[static_cast<std::size_t>(i)].get());
  std::sort(kept.begin(), kept.end(), std::less<Observer*>());
  EXPECT_EQ(seen, kept);
  for (Observer* o : kept) center->removeObserver("S_CHANGED_NOTIFY", o);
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
