// The platform's calls into the screens go to what the screen side
// registered; an entry nobody filled does nothing but say so.
#include <gtest/gtest.h>

#include <vector>

#include "host/android/LogCapture.h"
#include "platform/services/DVScreenHooks.h"

namespace {

std::vector<int> heard;

class ScreenHooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    heard.clear();
    android_host::startLogCapture();
  }
  void TearDown() override {
    android_host::stopLogCapture();
    dorva_hooks::setScreenHooks(DVScreenHooks{});
  }
};

TEST_F(ScreenHooksTest, EachCallReachesItsRegisteredEntry) {
  DVScreenHooks hooks;
  hooks.refreshGame = [] { heard.push_back(0); };
  hooks.setGridSizeFromRank = [](int rank) { heard.push_back(100 + rank); };
  hooks.announceRank = [](int rank) { heard.push_back(200 + rank); };
  dorva_hooks::setScreenHooks(hooks);

  dorva_hooks::setGridSizeFromRank(6);
  dorva_hooks::refreshGame();
  dorva_hooks::announceRank(7);
  EXPECT_EQ(heard, (std::vector<int>{106, 0, 207}));
  EXPECT_TRUE(android_host::capturedLogLines().empty());
}

TEST_F(ScreenHooksTest, AnEmptyEntryDoesNothingAndSaysWhich) {
  DVScreenHooks hooks;
  hooks.announceRank = [](int rank) { heard.push_back(rank); };
  dorva_hooks::setScreenHooks(hooks);

  dorva_hooks::refreshGame();
  dorva_hooks::setGridSizeFromRank(3);
  dorva_hooks::announceRank(4);
  EXPECT_EQ(heard, std::vector<int>{4});
  EXPECT_TRUE(android_host::logContains("screenhooks", "refreshGame"));
  EXPECT_TRUE(android_host::logContains("screenhooks", "setGridSizeFromRank"));
}

}  // namespace
