// The property-list cache over real files through the core's file access: a
// list is read once, and the cache keeps answering after the file is gone.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "host/engine/AutoreleasePool.h"
#include "host/engine/Dictionary.h"
#include "host/engine/FileUtils.h"
#include "host/engine/String.h"
#include "platform/services/DVPlistFileCache.h"
#include "tests/routing/RoutingTestSupport.h"

using namespace routing_test;
using engine::FileUtils;

namespace {

class PlistCacheFilesTest : public archive_test::ScratchDir {
 protected:
  void TearDown() override {
    DVPlistFileCache::purgeSharedPlistFileCache();
    endFrame();
    FileUtils::setResourcePath("");
    ScratchDir::TearDown();
  }
  static void endFrame() { engine::AutoreleasePool::sharedPool()->drain(); }
  static DVPlistFileCache* cache() { return DVPlistFileCache::sharedPlistFileCache(); }
  static std::string nameOf(engine::Dictionary* list) {
    auto* name = list ? dynamic_cast<engine::String*>(list->objectForKey("name")) : nullptr;
    return name ? name->getString() : "<none>";
  }
};

TEST_F(PlistCacheFilesTest, ListsFromAFolderAreReadOnce) {
  FileUtils::setResourcePath(makeFolder(dir_, sampleResources()).c_str());
  engine::Dictionary* xml = cache()->dictionaryFromPlistFile("building.plist");
  engine::Dictionary* binary = cache()->dictionaryFromPlistFile("data/binary.plist");
  ASSERT_EQ(nameOf(xml), "barracks");
  ASSERT_NE(binary, nullptr);
  endFrame();

  std::filesystem::remove(dir_ + "/res/building.plist");
  std::filesystem::remove(dir_ + "/res/data/binary.plist");
  EXPECT_EQ(cache()->dictionaryFromPlistFile("building.plist"), xml);
  EXPECT_EQ(cache()->dictionaryFromPlistFile("data/binary.plist"), binary);
  EXPECT_EQ(nameOf(xml), "barracks");

  // A missing list is not remembered: once it exists, it is read.
  EXPECT_EQ(cache()->dictionaryFromPlistFile("later.plist"), nullptr);
  archive_test::writeFile(dir_ + "/res/later.plist", sampleResources()[0].second);
  EXPECT_EQ(nameOf(cache()->dictionaryFromPlistFile("later.plist")), "barracks");
}

// With an archive the cache's key is the plain name: another archive loaded
// later does not change what the name answers.
TEST_F(PlistCacheFilesTest, ListsFromAnArchiveAreKeptByTheirName) {
  std::filesystem::create_directories(dir_ + "/first");
  std::filesystem::create_directories(dir_ + "/second");
  FileUtils::setResourcePath(makeArchive(dir_ + "/first", sampleResources()).c_str());
  engine::Dictionary* list = cache()->dictionaryFromPlistFile("building.plist");
  ASSERT_EQ(nameOf(list), "barracks");
  endFrame();

  FileUtils::setResourcePath(makeArchive(dir_ + "/second", {}).c_str());
  EXPECT_EQ(cache()->dictionaryFromPlistFile("building.plist"), list);
  EXPECT_EQ(cache()->dictionaryFromPlistFile("data/binary.plist"), nullptr);
}

}  // namespace
