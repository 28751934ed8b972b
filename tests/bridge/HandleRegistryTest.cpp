// Handles name live objects only, and never an object of another type.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "platform/bridge/DVHandleRegistry.h"

namespace {

struct Delegate {
  DVHandle handle{this};
};
struct Layer {
  DVHandle handle{this};
};

TEST(HandleRegistryTest, AHandleNamesItsObjectUntilTheObjectDies) {
  auto delegate = std::make_unique<Delegate>();
  const int id = delegate->handle.id();
  EXPECT_GT(id, 0);
  EXPECT_EQ(DVHandleRegistry::find<Delegate>(id), delegate.get());
  delegate.reset();
  EXPECT_EQ(DVHandleRegistry::find<Delegate>(id), nullptr);
}

TEST(HandleRegistryTest, IdsAreNeverReused) {
  std::set<int> seen;
  for (int i = 0; i < 100; ++i) {
    Delegate d;  // the same address each time
    EXPECT_TRUE(seen.insert(d.handle.id()).second);
  }
}

TEST(HandleRegistryTest, UnknownIdsAndOtherTypesGiveNull) {
  Delegate delegate;
  Layer layer;
  EXPECT_EQ(DVHandleRegistry::find<Delegate>(0), nullptr);
  EXPECT_EQ(DVHandleRegistry::find<Delegate>(-5), nullptr);
  EXPECT_EQ(DVHandleRegistry::find<Delegate>(layer.handle.id()), nullptr);
  EXPECT_EQ(DVHandleRegistry::find<Layer>(layer.handle.id()), &layer);
  DVHandleRegistry::remove(0);
  DVHandleRegistry::remove(-5);  // ignored
  EXPECT_EQ(DVHandleRegistry::find<Delegate>(delegate.handle.id()), &delegate);
}

// Delegates come and go on one thread while another checks handles.
TEST(HandleRegistryTest, ThreadsMayRegisterAndLookUpAtOnce) {
  std::atomic<bool> stop{false};
  Delegate keeper;
  std::thread checker([&] {
    while (!stop) EXPECT_EQ(DVHandleRegistry::find<Delegate>(keeper.handle.id()), &keeper);
  });
  std::vector<int> ids;
  for (int i = 0; i < 5000; ++i) {
    Delegate d;
    ids.push_back(d.handle.id());
  }
  stop = true;
  checker.join();
  EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
}

}  // namespace
