/*
 * Checks the name hash, lookups in an archive, the handling of damaged or short files, and the
 * packing side that adds, deletes and updates files. Reading tests lay an archive out by hand with
 * RawArchive, so the reader is tested without the packing code, and can meet states that code
 * would not produce. Packing tests change an archive through one DVArcFile, and most then save it
 * and check it through a second one that knows only what reached the disk. In both, the path is
 * set before the archive is loaded.
 */
#include "platform/archive/DVArcFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <map>
#include <memory>

#include "platform/archive/HashString.h"
#include "tests/archive/ArchiveTestSupport.h"

using namespace dorva_archive;
using namespace archive_test;

namespace {

// Three names whose probes start at the same slot.
std::vector<std::string> namesSharingAStartSlot() {
  // Names are collected by start slot until one slot has three. The second condition keeps s, s +
  // 1 and s + 2 inside the table, so the tests can fill them without wrapping round. A slot too
  // close to the end is passed over for good, since its list grows beyond three.
  std::map<uint32_t, std::vector<std::string>> bySlot;
  for (int i = 0;; ++i) {
    const std::string name = "probe/" + std::to_string(i) + ".png";
    auto& names = bySlot[startSlotOf(name)];
    names.push_back(name);
    if (names.size() == 3 && startSlotOf(name) + 3 < kHashTableEntries) return names;
  }
}

}  // namespace

TEST(HashString, EmptyNameGivesTheSeedForEveryType) {
  for (uint32_t type : {kHashOffset, kHashName1, kHashName2}) {
    EXPECT_EQ(HashString("", type), 0x7FED7FEDu);
    // A null name has to count as an empty one: no character is hashed and the starting value
    // comes back.
    EXPECT_EQ(HashString(nullptr, type), 0x7FED7FEDu);
  }
}

TEST(HashString, KnownValuesAgreeForAllTypesAndKeepCase) {
  struct Case {
    const char* name;
    uint32_t hash;
  };
  // Values that archives in the field were written with.
  const Case cases[] = {
      {"a", 0x6EDC6EDB},
      {"building.plist", 0x486968CD},
      {"Building.plist", 0x6EB432AD},
      {"animation/ShouShui.plist", 0x4756339B},
      // Bytes above 0x7F count as 0x80..0xFF on every processor: GBK and UTF-8 names.
      {"\xb3\xc7\xb3\xd8.png", 0x85EBFD3D},
      {"\xe6\xad\xa6\xe5\xb0\x86/\xe5\x85\xb3\xe7\xbe\xbd.plist", 0x63A61091},
  };
  // Since the three types agree, the two hashes stored with an entry tell names apart no better
  // than the one that picks the slot.
  for (const Case& c : cases) {
    EXPECT_EQ(HashString(c.name, kHashOffset), c.hash) << c.name;
    EXPECT_EQ(HashString(c.name, kHashName1), c.hash) << c.name;
    EXPECT_EQ(HashString(c.name, kHashName2), c.hash) << c.name;
  }
}

class ArcFileTest : public ScratchDir {
 protected:
  // May be called again within a test: the second load uses the same path and object and must
  // replace all that the first one read.
  void load(const RawArchive& raw) {
    raw.write(path("res.pak"));
    ASSERT_EQ(arc.setArcFilePath(path("res.pak")), 1);
    ASSERT_EQ(arc.LoadArchiveFile(), 1);
  }
  DVArcFile arc;
};

TEST_F(ArcFileTest, ProbeFindsAnEntryPastTwoOthersButStopsAtANeverUsedSlot) {
  const auto names = namesSharingAStartSlot();
  const uint32_t s = startSlotOf(names[0]);
  RawArchive raw;
  // Three neighbouring slots are filled, so the lookup of the third name has to step over two
  // entries with other hashes.
  raw.put(s, names[0], bytesOf("zero"));
  raw.put(s + 1, names[1], bytesOf("one"));
  raw.put(s + 2, names[2], bytesOf("two"));
  load(raw);
  EXPECT_EQ(contentOf(arc, names[2]), bytesOf("two"));
  EXPECT_EQ(arc.getFileSize(names[2]), 3);

  // The same entry behind a never-used slot is out of the probe's reach.
  raw.hashes[s + 1] = TArcHash();
  load(raw);
  EXPECT_FALSE(arc.isFileExist(names[2]));
  EXPECT_EQ(arc.getFileOffset(names[2]), -1);
  EXPECT_TRUE(arc.isFileExist(names[0]));
}

TEST_F(ArcFileTest, ProbePassesDeletedSlotsAndNeverReturnsThem) {
  const auto names = namesSharingAStartSlot();
  const uint32_t s = startSlotOf(names[0]);
  RawArchive raw;
  raw.put(s, names[0], bytesOf("zero"));
  raw.put(s + 1, names[1], bytesOf("one"));
  // The hashes of the first name stay in the slot, so a lookup that compared hashes without
  // looking at the block index would still match it.
  raw.hashes[s].bIdx = kSlotDeleted;
  load(raw);
  EXPECT_EQ(arc.getFileSize(names[0]), -1);
  EXPECT_EQ(arc.getFileOffset(names[0]), -1);
  EXPECT_FALSE(arc.isFileExist(names[0]));
  // Starts as true so that the check proves contentOf has cleared it.
  bool found = true;
  contentOf(arc, names[0], &found);
  EXPECT_FALSE(found);
  EXPECT_EQ(contentOf(arc, names[1]), bytesOf("one"));
}

TEST_F(ArcFileTest, EntryWhoseBlockIndexIsNotBelowTheTableSizeIsNeverFound) {
  RawArchive raw;
  raw.put("a.png", bytesOf("aaaa"));
  raw.put("b.png", bytesOf("bb"));
  // Set after the puts, which count their blocks in the header. With a size of 1 only index 0 is
  // valid.
  raw.header.BlockTableSize = 1;  // b.png's block 1 is outside
  load(raw);
  EXPECT_TRUE(arc.isFileExist("a.png"));
  EXPECT_FALSE(arc.isFileExist("b.png"));
  EXPECT_FALSE(arc.GetHashEntry("b.png").has_value());
}

TEST_F(ArcFileTest, NamesDifferingInCaseAreDifferentFiles) {
  RawArchive raw;
  raw.put("icon.png", bytesOf("lower"));
  load(raw);
  EXPECT_TRUE(arc.isFileExist("icon.png"));
  EXPECT_FALSE(arc.isFileExist("Icon.png"));
}

TEST_F(ArcFileTest, DamagedHeaderCountsAreClampedAndBlocksPastTheEndAreNotRead) {
  RawArchive raw;
  raw.put("ok.png", bytesOf("fine"));
  raw.put("far.png", bytesOf("xx"));
  // Block 1 belongs to far.png, the second file put.
  raw.blocks[1].size = 0x7FFFFFFF;  // reaches far beyond the file
  // BlockTableSize is the limit for block indexes, so taken as it stands this value would let an
  // index past the end of the table through.
  raw.header.BlockTableSize = 0xFFFFFFFF;
  raw.header.CurFileCnt = 0xFFFFFFFF;
  load(raw);
  EXPECT_EQ(arc.header().BlockTableSize, kBlockTableEntries);
  EXPECT_EQ(arc.header().CurFileCnt, kMaxFileCount);
  EXPECT_EQ(contentOf(arc, "ok.png"), bytesOf("fine"));
  bool found = true;
  contentOf(arc, "far.png", &found);
  EXPECT_FALSE(found);
  // Lookups of names that are absent walk the clamped tables without harm.
  EXPECT_FALSE(arc.isFileExist("missing.png"));
}

TEST_F(ArcFileTest, ShortFileLoadsAsFarAsItGoesAndMissingFileGivesTwo) {
  // The file ends long before the data area at 180400 and holds nothing but zeros, yet the load
  // answers 1. That result says the file could be opened, not that it contains an archive; 2 says
  // it could not be opened.
  writeFile(path("short.pak"), repeated('\0', 100));
  arc.setArcFilePath(path("short.pak"));
  EXPECT_EQ(arc.LoadArchiveFile(), 1);
  EXPECT_FALSE(arc.isFileExist("a.png"));

  arc.setArcFilePath(path("none.pak"));
  EXPECT_EQ(arc.LoadArchiveFile(), 2);
  bool found = true;
  contentOf(arc, "a.png", &found);
  EXPECT_FALSE(found);
}

TEST_F(ArcFileTest, PathOf255CharactersIsTakenAnd256Refused) {
  EXPECT_EQ(arc.setArcFilePath(std::string(255, 'p')), 1);
  EXPECT_EQ(arc.getPackageName(), std::string(255, 'p'));
  // A refused path leaves the earlier one in place. Setting a path opens nothing, so the name need
  // not exist.
  EXPECT_EQ(arc.setArcFilePath(std::string(256, 'p')), 0);
  EXPECT_EQ(arc.getPackageName(), std::string(255, 'p'));
}

TEST_F(ArcFileTest, VersionAndResolutionOfAPathBeforeAnyFileIsLoaded) {
  // For a file that cannot be read the defaults answer, version 1.1 and resolution 48.
  EXPECT_EQ(arc.getArcVersion(path("unreadable.pak")), 0x00010001u);
  EXPECT_EQ(arc.getArcResolution(path("unreadable.pak")), 48);

  RawArchive raw;
  raw.header.ulVersion = 0x00020005;
  raw.header.Resolution = 32;
  raw.write(path("other.pak"));
  EXPECT_EQ(arc.getArcVersion(path("other.pak")), 0x00020005u);
  EXPECT_EQ(arc.getArcResolution(path("other.pak")), 32);

  // Once the loaded archive holds files, its own header answers.
  RawArchive loaded;
  loaded.put("a.png", bytesOf("a"));
  load(loaded);
  // other.pak still says 2.5 and 32, but its path no longer matters.
  EXPECT_EQ(arc.getArcVersion(path("other.pak")), 0x00010001u);
  EXPECT_EQ(arc.getArcResolution(path("other.pak")), 48);
}

TEST(ArcVersion, TextAndWordConversions) {
  struct Case {
    const char* text;
    uint32_t word;
  };
  // The last two parts of the text fill the high and low 16 bits: 1.2.3 keeps 2 and 3 and gives
  // 0x00020003, and a lone 7 goes to the low half. Parts are whole numbers, not decimals, so 2.10
  // ends in 0x000A and ranks above 2.9.
  const Case cases[] = {{"1.1", 0x00010001}, {"1.2", 0x00010002}, {"1.2.3", 0x00020003}, {"7", 7}, {"2.10", 0x0002000A}};
  for (const Case& c : cases) EXPECT_EQ(DVArcFile::VersionStr2UL(c.text), c.word) << c.text;
  EXPECT_EQ(DVArcFile::VersionUL2Str(0x0002000A), "2.10");

  DVArcFile arc;
  EXPECT_EQ(arc.setArcVersion("1.3"), 1);
  EXPECT_EQ(arc.getArcVersion(), 0x00010003u);
  // A text of 21 characters is refused and the version set before it stays.
  EXPECT_EQ(arc.setArcVersion(std::string(21, '1')), 0);
  EXPECT_EQ(arc.getArcVersion(), 0x00010003u);
  arc.setArcPlatform(11);
  arc.setArcResolution(32);
  EXPECT_EQ(arc.getArcPlatform(), 11);
  EXPECT_EQ(arc.getArcResolution(), 32);
}

class ArcPackingTest : public ScratchDir {
 protected:
  void SetUp() override {
    ScratchDir::SetUp();
    // addFile takes one string both as the file to read and as the name to store, so short names
    // work only from inside the scratch directory.
    ASSERT_EQ(chdir(dir_.c_str()), 0);  // names are the paths as given
    ASSERT_EQ(arc.CreateArchiveFile(path("res.pak")), 1);
  }
  void TearDown() override {
    // The working directory belongs to the whole process, so it is moved out before the base class
    // tears the scratch directory down.
    ASSERT_EQ(chdir("/"), 0);
    ScratchDir::TearDown();
  }
  // A fresh reader of what was saved.
  std::unique_ptr<DVArcFile> reopened() {
    // Changes to the tables reach the file only with the save; without it the new reader would see
    // the old ones.
    EXPECT_EQ(arc.SaveArchiveFile(), 1);
    auto r = std::make_unique<DVArcFile>();
    r->setArcFilePath(path("res.pak"));
    EXPECT_EQ(r->LoadArchiveFile(), 1);
    return r;
  }
  DVArcFile arc;
};

TEST_F(ArcPackingTest, NewArchiveIsEmptyWithTheDefaultHeader) {
  // Even with no files the header and both tables are written in full, so data starts at the same
  // offset in every archive.
  EXPECT_EQ(readFile(path("res.pak")).size(), kDataOffset);
  auto r = reopened();
  const auto h = r->header();
  EXPECT_EQ(h.ID, kArcId);
  EXPECT_EQ(h.HeaderSize, 180400u);
  EXPECT_EQ(h.ArchiveSize, 180400u);
  EXPECT_EQ(h.ulVersion, 0x00010001u);
  EXPECT_EQ(h.Resolution, 48);
  EXPECT_EQ(h.ulPlatform, 10);
  EXPECT_EQ(h.BlockTableOffset, 60160u);
  EXPECT_EQ(h.BlockTableSize, 0u);
  EXPECT_EQ(h.CurFileCnt, 0u);
}

TEST_F(ArcPackingTest, AddedFilesReadBackAndASecondAddOfANameIsRefused) {
  writeFile("a.png", bytesOf("first file"));
  writeFile("b.plist", bytesOf("<?xml second"));
  ASSERT_EQ(arc.addFile("a.png"), 1);
  ASSERT_EQ(arc.addFile("b.plist"), 1);
  // Both refusals leave no trace: the size below is the start of the data plus the 10 and 12 bytes
  // of the two files that were accepted.
  EXPECT_EQ(arc.addFile("a.png"), 0);
  EXPECT_EQ(arc.addFile("missing.png"), 0);
  auto r = reopened();
  EXPECT_EQ(contentOf(*r, "a.png"), bytesOf("first file"));
  EXPECT_EQ(contentOf(*r, "b.plist"), bytesOf("<?xml second"));
  EXPECT_EQ(r->getFileOffset("a.png"), 180400);
  EXPECT_EQ(r->header().CurFileCnt, 2u);
  EXPECT_EQ(r->header().ArchiveSize, 180400u + 10 + 12);
}

TEST_F(ArcPackingTest, NameWithBytesAbove0x7FIsStoredInTheSlotOfItsHash) {
  const std::string name = "\xb3\xc7\xb3\xd8.png";  // GBK
  writeFile(name, bytesOf("city"));
  ASSERT_EQ(arc.addFile(name), 1);
  auto r = reopened();
  EXPECT_EQ(contentOf(*r, name), bytesOf("city"));
  const Bytes raw = readFile(path("res.pak"));
  // Reads the slot straight from the file. A hash that took bytes above 0x7F as negative would put
  // the entry elsewhere, yet reading back would still succeed, because packing and lookup share
  // the same hash.
  const TArcHash entry = decodeHash(raw.data() + kHashTableOffset + 4369 * kEntryBytes);
  EXPECT_EQ(entry.hash1, 0x85EBFD3Du);
  EXPECT_EQ(entry.hash2, 0x85EBFD3Du);
  EXPECT_EQ(entry.bIdx, 0u);
}

TEST_F(ArcPackingTest, DeletedNameCanBeAddedAgainIntoItsFreedBlock) {
  writeFile("a.png", bytesOf("0123456789"));
  ASSERT_EQ(arc.addFile("a.png"), 1);
  ASSERT_EQ(arc.delFile("a.png"), 1);
  EXPECT_FALSE(arc.isFileExist("a.png"));
  EXPECT_EQ(arc.header().CurFileCnt, 0u);
  writeFile("a.png", bytesOf("abc"));
  // The freed block spans 10 bytes at 180400. The new file takes 3 and a free block of 7 remains
  // at 180403, so there are two blocks while the archive still ends at 180410.
  ASSERT_EQ(arc.addFile("a.png"), 1);
  auto r = reopened();
  EXPECT_EQ(contentOf(*r, "a.png"), bytesOf("abc"));
  EXPECT_EQ(r->getFileOffset("a.png"), 180400);  // the freed block, split
  EXPECT_EQ(r->header().BlockTableSize, 2u);
  EXPECT_EQ(r->header().ArchiveSize, 180400u + 10);
}

TEST_F(ArcPackingTest, UpdateWritesInPlaceOrMovesALargerFile) {
  writeFile("a.png", bytesOf("0123456789"));
  writeFile("b.png", bytesOf("bbbb"));
  ASSERT_EQ(arc.addFile("a.png"), 1);
  ASSERT_EQ(arc.addFile("b.png"), 1);

  writeFile("a.png", bytesOf("short"));
  // 5 of the 10 bytes are used and the other 5 become a free block of their own at 180405.
  ASSERT_EQ(arc.updateFile("a.png"), 1);
  EXPECT_EQ(arc.getFileOffset("a.png"), 180400);
  EXPECT_EQ(arc.header().BlockTableSize, 3u);  // the free tail

  writeFile("b.png", bytesOf("much longer than before"));
  // The 23 bytes fit neither the old 4 nor the free 5, so the file goes to the end, 14 bytes into
  // the data. It is still the same file, and the count stays at 2.
  ASSERT_EQ(arc.updateFile("b.png"), 1);
  EXPECT_EQ(arc.header().CurFileCnt, 2u);
  auto r = reopened();
  EXPECT_EQ(contentOf(*r, "a.png"), bytesOf("short"));
  EXPECT_EQ(contentOf(*r, "b.png"), bytesOf("much longer than before"));
  EXPECT_EQ(r->getFileOffset("b.png"), 180400 + 14);
  EXPECT_EQ(arc.updateFile("never-added.png"), 0);
}

TEST_F(ArcPackingTest, FileCountStopsAt5009) {
  writeFile("f", bytesOf("x"));
  RawArchive raw;
  // Only the count in the header is raised; the tables are empty. The refusal therefore comes from
  // the count, and it must happen before a block is reserved or the archive size grows.
  raw.header.CurFileCnt = kMaxFileCount;
  raw.write(path("res.pak"));
  arc.setArcFilePath(path("res.pak"));
  ASSERT_EQ(arc.LoadArchiveFile(), 1);
  EXPECT_EQ(arc.addFile("f"), 0);
  EXPECT_EQ(arc.header().BlockTableSize, 0u);
  EXPECT_EQ(arc.header().ArchiveSize, kDataOffset);
}
