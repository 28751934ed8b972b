// The slot index must answer every lookup as the walk from the start slot
// does, whatever the tables hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "platform/archive/DVArcFile.h"
#include "tests/archive/ArchiveTestSupport.h"

using namespace dorva_archive;
using namespace archive_test;

class SlotIndexTest : public ScratchDir {};

// Fills raw hash tables at random, loads them and compares GetHashEntry with GetHashEntryByProbe
// for all 3000 names, hits and misses alike.
TEST_F(SlotIndexTest, AnswersAsTheWalkForTablesOfEveryKind) {
  std::vector<std::string> names;
  for (int i = 0; i < 3000; ++i) names.push_back("images/frame" + std::to_string(i) + ".png");
  // The fixed seed gives the same tables on each run, so a failure can be reproduced.
  std::mt19937 random(16);
  struct Case {
    const char* what;
    double filled;   // share of the slots that are not never-used
    bool damaged;    // duplicated hashes, deleted slots, block indexes past the table size
  };
  // With a share of 1.0 no slot stays never-used, so a walk for an absent name meets no such slot
  // to end at.
  const Case cases[] = {
      {"sparse", 0.1, false}, {"half full", 0.5, false}, {"nearly full", 0.98, false},
      {"full", 1.0, false},   {"damaged", 0.7, true},    {"full and damaged", 1.0, true},
  };
  for (const Case& c : cases) {
    RawArchive raw;
    // Only the size is set and the blocks stay unfilled, since the lookups are compared by block
    // index and no content is read.
    raw.header.BlockTableSize = 4000;
    std::uniform_real_distribution<double> share(0, 1);
    std::uniform_int_distribution<size_t> pick(0, names.size() - 1);
    auto entryOf = [&](const std::string& name) {
      const uint32_t h = hashOf(name);
      uint32_t block = uint32_t(random() % 4000);
      if (c.damaged) {
        const unsigned kind = unsigned(random() % 4);
        if (kind == 1) block = kSlotDeleted;
        // Yields 4000 to 4099, just past the table; kinds 0 and 3 keep an index within it.
        if (kind == 2) block = 4000 + uint32_t(random() % 100);
      }
      // In about one damaged entry of eight the second hash is one too high, so only the first
      // still matches the name.
      return TArcHash{h, c.damaged && random() % 8 == 0 ? h + 1 : h, block};
    };
    // Slots in use anywhere, then names a few slots after their start slots,
    // where walks find them or stop short of them.
    for (uint32_t s = 0; s < kHashTableEntries; ++s) {
      if (share(random) < c.filled) raw.hashes[s] = entryOf(names[pick(random)]);
    }
    for (int i = 0; i < 600; ++i) {
      const std::string& name = names[pick(random)];
      // Lands 0 to 39 slots after the start slot, wrapping at the table's end, and replaces
      // whatever the random fill put there.
      raw.hashes[(startSlotOf(name) + random() % 40) % kHashTableEntries] = entryOf(name);
    }
    raw.write(path("res.pak"));
    DVArcFile arc;
    arc.setArcFilePath(path("res.pak"));
    ASSERT_EQ(arc.LoadArchiveFile(), 1);
    int found = 0;
    for (const std::string& name : names) {
      const auto indexed = arc.GetHashEntry(name);
      const auto walked = arc.GetHashEntryByProbe(name);
      // Fatal on a mismatch, because the comparison below dereferences both results after testing
      // only the walked one.
      ASSERT_EQ(indexed.has_value(), walked.has_value()) << c.what << " " << name;
      if (!walked) continue;
      ++found;
      EXPECT_EQ(indexed->bIdx, walked->bIdx) << c.what << " " << name;
    }
    // Without a hit the two lookups would agree merely by missing everything.
    EXPECT_GT(found, 0) << c.what;
  }
}

// Deletes and updates after the load, without loading again, so the lookups must reflect changes
// made in memory.
TEST_F(SlotIndexTest, FollowsEveryChangeOfTheTables) {
  std::filesystem::create_directories(path("res"));
  writeFile(path("res/a.png"), repeated('a', 10));
  writeFile(path("res/b.png"), repeated('b', 5));
  DVArcFile arc;
  ASSERT_EQ(arc.CreateArchiveFile(path("res.pak")), 1);
  ASSERT_EQ(arc.addFile(path("res/a.png")), 1);
  ASSERT_EQ(arc.addFile(path("res/b.png")), 1);
  ASSERT_EQ(arc.SaveArchiveFile(), 1);
  ASSERT_EQ(arc.LoadArchiveFile(), 1);
  EXPECT_TRUE(arc.isFileExist(path("res/a.png")));
  ASSERT_EQ(arc.delFile(path("res/a.png")), 1);
  EXPECT_FALSE(arc.isFileExist(path("res/a.png")));
  EXPECT_FALSE(arc.GetHashEntryByProbe(path("res/a.png")).has_value());
  // The new content is longer than the old, 30 bytes against 5, and in capitals, so stale bytes or
  // a stale size would show.
  writeFile(path("res/b.png"), repeated('B', 30));
  ASSERT_EQ(arc.updateFile(path("res/b.png")), 1);
  EXPECT_EQ(contentOf(arc, path("res/b.png")), repeated('B', 30));
  EXPECT_EQ(arc.GetHashEntry(path("res/b.png"))->bIdx, arc.GetHashEntryByProbe(path("res/b.png"))->bIdx);
}
