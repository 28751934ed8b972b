// Property lists are read once and handed out again until removed or purged.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "host/engine/Array.h"
#include "host/engine/AutoreleasePool.h"
#include "host/engine/Dictionary.h"
#include "host/engine/String.h"
#include "platform/services/DVPlistFileCache.h"

namespace {

class PlistFileCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DVPlistReader counting;
    counting.fullPath = [](const std::string& name) { return "/res/" + name; };
    counting.dictionaryWithContentsOfFile = [this](const std::string& path) -> engine::Dictionary* {
      ++reads[path];
      if (!present.count(path)) return nullptr;
      engine::Dictionary* dictionary = engine::Dictionary::create();
      dictionary->setObject(engine::String::create(path), "path");
      return dictionary;
    };
    counting.arrayWithContentsOfFile = [this](const std::string& path) -> engine::Array* {
      ++reads[path];
      if (!present.count(path)) return nullptr;
      engine::Array* array = engine::Array::create();
      array->addObject(engine::String::create(path));
      return array;
    };
    DVPlistFileCache::setReader(counting);
  }
  void TearDown() override {
    DVPlistFileCache::purgeSharedPlistFileCache();
    DVPlistFileCache::setReader(defaultPlistReader());
  }
  // Drops every object nobody holds, as the end of a frame does.
  static void endFrame() { engine::AutoreleasePool::sharedPool()->drain(); }
  static DVPlistFileCache* cache() { return DVPlistFileCache::sharedPlistFileCache(); }

  std::map<std::string, int> reads;
  std::set<std::string> present = {"/res/building.plist", "/res/animation/list.plist"};
};

TEST_F(PlistFileCacheTest, TheSameListIsReadOnceAndHandedOutAgain) {
  engine::Dictionary* first = cache()->dictionaryFromPlistFile("building.plist");
  ASSERT_NE(first, nullptr);
  endFrame();
  EXPECT_EQ(cache()->dictionaryFromPlistFile("building.plist"), first);
  EXPECT_EQ(static_cast<engine::String*>(first->objectForKey("path"))->getString(), "/res/building.plist");

  engine::Array* array = cache()->arrayFromPlistFile("animation/list.plist");
  ASSERT_NE(array, nullptr);
  endFrame();
  EXPECT_EQ(cache()->arrayFromPlistFile("animation/list.plist"), array);
  EXPECT_EQ(reads, (std::map<std::string, int>{{"/res/building.plist", 1}, {"/res/animation/list.plist", 1}}));
}

TEST_F(PlistFileCacheTest, AMissingListIsReadAgainEachTime) {
  EXPECT_EQ(cache()->dictionaryFromPlistFile("missing.plist"), nullptr);
  EXPECT_EQ(cache()->dictionaryFromPlistFile("missing.plist"), nullptr);
  EXPECT_EQ(cache()->arrayFromPlistFile("gone.plist"), nullptr);
  EXPECT_EQ(cache()->arrayFromPlistFile("gone.plist"), nullptr);
  EXPECT_EQ(reads, (std::map<std::string, int>{{"/res/missing.plist", 2}, {"/res/gone.plist", 2}}));

  // Once it can be read, it is kept.
  present.insert("/res/missing.plist");
  EXPECT_NE(cache()->dictionaryFromPlistFile("missing.plist"), nullptr);
  cache()->dictionaryFromPlistFile("missing.plist");
  EXPECT_EQ(reads["/res/missing.plist"], 3);
}

TEST_F(PlistFileCacheTest, RemovingAnArrayReadsItAgainAndKeepsTheDictionaries) {
  engine::Dictionary* dictionary = cache()->dictionaryFromPlistFile("building.plist");
  cache()->arrayFromPlistFile("animation/list.plist");
  cache()->removeArrayFromPlistFile("animation/list.plist");
  cache()->removeArrayFromPlistFile("never-loaded.plist");
  endFrame();

  EXPECT_NE(cache()->arrayFromPlistFile("animation/list.plist"), nullptr);
  EXPECT_EQ(cache()->dictionaryFromPlistFile("building.plist"), dictionary);
  EXPECT_EQ(reads["/res/animation/list.plist"], 2);
  EXPECT_EQ(reads["/res/building.plist"], 1);
}

TEST_F(PlistFileCacheTest, APurgeReadsEveryListAgain) {
  cache()->dictionaryFromPlistFile("building.plist");
  cache()->arrayFromPlistFile("animation/list.plist");
  DVPlistFileCache::purgeSharedPlistFileCache();
  DVPlistFileCache::purgeSharedPlistFileCache();  // nothing left to purge
  endFrame();

  EXPECT_NE(cache()->dictionaryFromPlistFile("building.plist"), nullptr);
  EXPECT_NE(cache()->arrayFromPlistFile("animation/list.plist"), nullptr);
  EXPECT_EQ(reads, (std::map<std::string, int>{{"/res/building.plist", 2}, {"/res/animation/list.plist", 2}}));
}

}  // namespace
