/*
 * Applies patches to a small archive and checks the result twice: through the DVArcFile that
 * stayed open and through a fresh one that loads the file from disk. A patch names the version it
 * starts from, the one it leads to, a platform and a resolution, and is taken only if the archive
 * matches, so patches in a row must chain their versions. updateResource applies a patch and
 * saves, while updateFromPatchFile applies it without saving. Further tests build patches from
 * list files and read the archive from other threads while it is being patched.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "host/android/LogCapture.h"
#include "platform/archive/DVArcFile.h"
#include "tests/archive/ArchiveTestSupport.h"

using namespace dorva_archive;
using namespace archive_test;

namespace {

// The high 16 bits hold the first number and the low 16 the second, so adding 1 to the word gives
// the next version.
constexpr uint32_t v11 = 0x00010001;
constexpr uint32_t v12 = 0x00010002;
constexpr uint32_t v13 = 0x00010003;
constexpr uint32_t v14 = 0x00010004;

}  // namespace

// An archive of version 1.1, platform 10, resolution 48 holding a.png
// (10 bytes at 180400, block 0) and b.png (6 bytes at 180410, block 1).
class PatchTest : public ScratchDir {
 protected:
  void SetUp() override {
    ScratchDir::SetUp();
    RawArchive raw;
    raw.put("a.png", repeated('a', 10));
    raw.put("b.png", repeated('b', 6));
    raw.write(path("res.pak"));
    arc.setArcFilePath(path("res.pak"));
    ASSERT_EQ(arc.LoadArchiveFile(), 1);
  }
  // Returns the result of updateResource: 1 when the patch was applied and saved, 16 when it was
  // refused. Under the default name each patch overwrites the one before.
  int apply(const Bytes& patch, const std::string& name = "p.patch") {
    writeFile(path(name), patch);
    return arc.updateResource(path(name));
  }
  std::unique_ptr<DVArcFile> reloaded() {
    // Shares no state with arc, so it sees only what was written to the file.
    auto r = std::make_unique<DVArcFile>();
    r->setArcFilePath(path("res.pak"));
    EXPECT_EQ(r->LoadArchiveFile(), 1);
    return r;
  }
  DVArcFile arc;
};

TEST_F(PatchTest, SameSizeFileIsWrittenInPlaceAndTheVersionAdvances) {
  ASSERT_EQ(apply(patchBytes(v11, v12, 10, 48, {{"a.png", repeated('A', 10)}})), 1);
  // An equal size keeps both the offset and the block, so the table still has its two entries.
  EXPECT_EQ(arc.getFileOffset("a.png"), 180400);
  EXPECT_EQ(arc.header().BlockTableSize, 2u);
  EXPECT_EQ(contentOf(arc, "a.png"), repeated('A', 10));  // the kept reader sees the new bytes
  auto r = reloaded();
  EXPECT_EQ(r->getArcVersion(), v12);
  EXPECT_EQ(contentOf(*r, "a.png"), repeated('A', 10));
  EXPECT_EQ(contentOf(*r, "b.png"), repeated('b', 6));
}

TEST_F(PatchTest, SmallerFileLeavesAFreeBlockThatALaterNewFileReuses) {
  // a.png keeps 4 of its 10 bytes and the remaining 6, at 180404, become a third, free block.
  ASSERT_EQ(apply(patchBytes(v11, v12, 10, 48, {{"a.png", repeated('A', 4)}})), 1);
  EXPECT_EQ(arc.getFileSize("a.png"), 4);
  EXPECT_EQ(arc.header().BlockTableSize, 3u);

  const uint32_t end = arc.header().ArchiveSize;
  ASSERT_EQ(apply(patchBytes(v12, v13, 10, 48, {{"c.png", repeated('c', 5)}})), 1);
  // The 5 bytes of c.png fit into those 6, so the archive does not grow.
  EXPECT_EQ(arc.getFileOffset("c.png"), 180404);
  EXPECT_EQ(arc.header().ArchiveSize, end);
  EXPECT_EQ(arc.header().CurFileCnt, 2u);

  // c.png lives in block 3, above the file count; a patch must still find it.
  ASSERT_EQ(apply(patchBytes(v13, v14, 10, 48, {{"c.png", repeated('C', 5)}})), 1);
  auto r = reloaded();
  EXPECT_EQ(contentOf(*r, "c.png"), repeated('C', 5));
  EXPECT_EQ(contentOf(*r, "a.png"), repeated('A', 4));
  EXPECT_EQ(contentOf(*r, "b.png"), repeated('b', 6));
}

TEST_F(PatchTest, LargerFileMovesToTheEndAndTheCountStays) {
  const uint32_t end = arc.header().ArchiveSize;
  ASSERT_EQ(apply(patchBytes(v11, v12, 10, 48, {{"b.png", repeated('B', 20)}})), 1);
  // No block is free at this point, so the 20 bytes go to the old end, 180416, and the archive
  // then ends at 180436.
  EXPECT_EQ(arc.getFileOffset("b.png"), int64_t(end));
  EXPECT_EQ(arc.header().ArchiveSize, end + 20);
  EXPECT_EQ(arc.header().CurFileCnt, 2u);
  auto r = reloaded();
  EXPECT_EQ(contentOf(*r, "b.png"), repeated('B', 20));
  // The old block is free and takes the next new file that fits.
  ASSERT_EQ(apply(patchBytes(v12, v13, 10, 48, {{"d.png", repeated('d', 6)}})), 1);
  // d.png has exactly the 6 bytes that b.png left behind at 180410.
  EXPECT_EQ(arc.getFileOffset("d.png"), 180410);
}

// A larger file that moves into a free block is not counted again, so the
// count falls below the number of live files; once at 0 it stays there.
TEST_F(PatchTest, FileCountFallsBelowTheLiveFilesAndHoldsAtZero) {
  struct Step {
    const char* name;
    size_t size;
    char letter;
    uint32_t count;  // CurFileCnt afterwards
  };
  // Traced by offset: a.png shrinks to 2 bytes at 180400, leaving 8 free at 180402. b.png takes 7
  // of them and frees its 6 at 180410, which a.png then fills exactly, freeing the 2 at 180400.
  // b.png shrinks to 1 byte at 180402 and finally moves to those 2 bytes at 180400.
  const Step steps[] = {
      {"a.png", 2, 'A', 2},  // in place, a free tail of 8 bytes
      {"b.png", 7, 'B', 1},  // moves into that tail
      {"a.png", 6, 'C', 0},  // moves into b.png's old block
      {"b.png", 1, 'D', 0},  // in place
      {"b.png", 2, 'E', 0},  // moves into a.png's first block: held at 0, not wrapped
  };
  uint32_t version = v11;
  // The contents each file should have at the moment; every step replaces one of them, so the file
  // that was not patched is checked for damage too.
  Bytes a = repeated('a', 10), b = repeated('b', 6);
  for (const Step& step : steps) {
    ASSERT_EQ(apply(patchBytes(version, version + 1, 10, 48, {{step.name, repeated(step.letter, step.size)}})), 1)
        << step.name << step.letter;
    ++version;
    (std::string(step.name) == "a.png" ? a : b) = repeated(step.letter, step.size);
    EXPECT_EQ(arc.header().CurFileCnt, step.count) << step.letter;
    // Each move finds a free block large enough, so the end stays at 180400 + 10 + 6.
    EXPECT_EQ(arc.header().ArchiveSize, 180416u) << step.letter;
    auto r = reloaded();
    EXPECT_EQ(r->header().CurFileCnt, step.count) << step.letter;
    // This form answers from the loaded header while the count is above 0 and reads the named file
    // once it is 0. Both are the same archive here, so the version must agree on either route.
    EXPECT_EQ(r->getArcVersion(path("res.pak")), version) << step.letter;
    EXPECT_EQ(contentOf(*r, "a.png"), a) << step.letter;
    EXPECT_EQ(contentOf(*r, "b.png"), b) << step.letter;
  }
}

TEST_F(PatchTest, ApplyingWithoutSavingLeavesTheFileTablesAsTheyWere) {
  writeFile(path("p.patch"), patchBytes(v11, v12, 10, 48, {{"e.png", repeated('e', 3)}}));
  // The version and the new entry now exist in this object's memory; the header and tables on disk
  // stay at 1.1 until a save.
  ASSERT_EQ(arc.updateFromPatchFile(path("p.patch")), 1);
  EXPECT_EQ(arc.getArcVersion(), v12);
  auto r = reloaded();
  EXPECT_EQ(r->getArcVersion(), v11);
  EXPECT_FALSE(r->isFileExist("e.png"));
}

TEST_F(PatchTest, RefusedPatchesChangeNothing) {
  // a.png comes first and is complete even in the patch cut off within n.png, so a patch applied
  // file by file without looking ahead would already have changed it.
  const Bytes good = patchBytes(v11, v12, 10, 48, {{"a.png", repeated('A', 10)}, {"n.png", repeated('n', 8)}});
  Bytes wrongMagic = good;
  wrongMagic[2] = 'X';
  Bytes hugeSize = patchBytes(v11, v12, 10, 48, {{"a.png", Bytes()}});
  // Overwrites the size, the last 4 of the 16 bytes in the first file header. It is so large that
  // adding it to the 40 bytes before the data wraps to 24 in 32 bits, so a check on that sum alone
  // would let it pass.
  writeLE32(hugeSize.data() + kPatchHeaderBytes + 12, 0xFFFFFFF0);
  struct Case {
    const char* what;
    Bytes patch;
    int result;
  };
  const Case cases[] = {
      {"wrong platform", patchBytes(v11, v12, 11, 48, {{"a.png", repeated('A', 10)}}), 16},
      {"wrong resolution", patchBytes(v11, v12, 10, 32, {{"a.png", repeated('A', 10)}}), 16},
      {"wrong from version", patchBytes(v12, v13, 10, 48, {{"a.png", repeated('A', 10)}}), 16},
      {"wrong magic", wrongMagic, 16},
      {"truncated in the last file", Bytes(good.begin(), good.end() - 3), 16},
      {"truncated in a file header", Bytes(good.begin(), good.begin() + 24 + 16 + 10 + 7), 16},
      {"shorter than its header", Bytes(good.begin(), good.begin() + 10), 16},
      {"size promising more than the file", hugeSize, 16},
  };
  const Bytes before = readFile(path("res.pak"));
  // One archive object goes through all the cases, so each refusal must also leave it fit for the
  // next patch.
  for (const Case& c : cases) {
    EXPECT_EQ(apply(c.patch), c.result) << c.what;
    EXPECT_EQ(readFile(path("res.pak")), before) << c.what;
    EXPECT_EQ(arc.getArcVersion(), v11) << c.what;
    EXPECT_EQ(contentOf(arc, "a.png"), repeated('a', 10)) << c.what;
  }
  // A patch that cannot be opened gives 2, as distinct from one that was read and refused.
  EXPECT_EQ(arc.updateResource(path("no-such.patch")), 2);
}

TEST_F(PatchTest, SamePatchAppliedTwiceIsRefusedTheSecondTime) {
  const Bytes patch = patchBytes(v11, v12, 10, 48, {{"a.png", repeated('A', 10)}});
  EXPECT_EQ(apply(patch), 1);
  // The archive is at 1.2 by now, which no longer matches the version the patch starts from.
  EXPECT_EQ(apply(patch), 16);
  EXPECT_EQ(reloaded()->getArcVersion(), v12);
}

TEST_F(PatchTest, MadeFromAListFileAndAppliedBack) {
  writeFile(path("a.png"), repeated('X', 12));
  writeFile(path("new.png"), bytesOf("new"));
  // One value per line: from version, to version, resolution, platform, number of files, then the
  // paths. Resolution comes before platform here, the reverse of the argument order of patchBytes.
  const std::string list = "1.1\n1.2\n48\n10\n3\n" + path("a.png") + "\n" + path("gone.png") + "\n" + path("new.png") + "\n";
  writeFile(path("list.txt"), bytesOf(list));
  ASSERT_EQ(arc.createPatchFile(path("list.txt"), dir_ + "/"), 1);

  // The unreadable file is left out of the patch and of its count.
  const Bytes made = readFile(path("1.1-1.2.patch"));
  // Names go into the patch exactly as listed, so the full path of a.png is a different name from
  // the a.png already in the archive.
  EXPECT_EQ(made, patchBytes(v11, v12, 10, 48, {{path("a.png"), repeated('X', 12)}, {path("new.png"), bytesOf("new")}}));
  ASSERT_EQ(arc.updateResource(path("1.1-1.2.patch")), 1);
  EXPECT_EQ(contentOf(arc, path("new.png")), bytesOf("new"));
}

TEST_F(PatchTest, ListFilesThatDoNotFitTheArchiveMakeNoPatch) {
  struct Case {
    const char* list;
    const char* log;  // GBK, as the packing side logs it
  };
  // Each list breaks one rule: it starts from a version other than the archive's, it leads to the
  // version it starts from, or it has another resolution. With no files listed, nothing else can
  // make the call fail.
  const Case cases[] = {
      {"1.0\n1.2\n48\n10\n0\n", "\xc9\xfd\xbc\xb6\xce\xc4\xbc\xfe"},
      {"1.1\n1.1\n48\n10\n0\n", "\xb8\xfc\xd0\xc2\xb0\xe6\xb1\xbe"},
      {"1.1\n1.2\n32\n10\n0\n", "\xb2\xb9\xb6\xa1\xb0\xfc"},
  };
  for (const Case& c : cases) {
    writeFile(path("list.txt"), bytesOf(c.list));
    android_host::startLogCapture();
    EXPECT_EQ(arc.createPatchFile(path("list.txt"), dir_ + "/"), 0) << c.list;
    android_host::stopLogCapture();
    EXPECT_TRUE(android_host::logContains("arcfile", c.log)) << c.list;
  }
  EXPECT_EQ(arc.createPatchFile(path("no-list.txt"), dir_ + "/"), 0);
}

TEST_F(PatchTest, ListNamingTwoFilesWithTheSameHashesMakesNoPatch) {
  // The hash never reads a name's last byte.
  writeFile(path("icon1"), bytesOf("one"));
  writeFile(path("icon2"), bytesOf("two"));
  // The rest of the test rests on this collision, so it stops here if the two names ever hash
  // differently.
  ASSERT_EQ(hashOf(path("icon1")), hashOf(path("icon2")));
  writeFile(path("list.txt"), bytesOf("1.1\n1.2\n48\n10\n2\n" + path("icon1") + "\n" + path("icon2") + "\n"));
  android_host::startLogCapture();
  // Entries are found by their hashes alone, so in an archive these two files could not be told
  // apart.
  EXPECT_EQ(arc.createPatchFile(path("list.txt"), dir_ + "/"), 0);
  android_host::stopLogCapture();
  EXPECT_TRUE(android_host::logContains("arcfile", path("icon1") + " and " + path("icon2") + " have the same hashes"));
  EXPECT_TRUE(readFile(path("1.1-1.2.patch")).empty());
}

// Two threads keep reading a file while patches rewrite it in place, shrink
// it and move it: every read sees one whole version of the file.
TEST_F(PatchTest, ReadsDuringPatchesSeeWholeFiles) {
  const int patches = 120;
  // The letter picks the size, which makes every version recognisable from its bytes: A has 10, B
  // 7, C and D 300, E 64, and F starts again with 10. The run thus includes rewrites at equal
  // size, shrinking and growth.
  const size_t sizes[] = {10, 7, 300, 300, 64};
  std::atomic<bool> done{false};
  std::atomic<int> torn{0};
  auto reader = [&] {
    while (!done.load()) {
      bool found = false;
      // Looks the file up and reads it while the main thread may be moving it, so offset, size and
      // bytes must all come from the same version.
      const Bytes got = contentOf(arc, "a.png", &found);
      if (!found || got.empty()) {
        torn.fetch_add(1);
        continue;
      }
      const unsigned char letter = got[0];
      for (unsigned char c : got) {
        if (c != letter) {
          torn.fetch_add(1);
          break;
        }
      }
      // Each letter belongs to one version with one size.
      const int version = letter == 'a' ? -1 : letter - 'A';
      const size_t expected = version < 0 ? 10 : sizes[version % 5];
      if (got.size() != expected) torn.fetch_add(1);
    }
  };
  std::thread r1(reader), r2(reader);
  for (int k = 0; k < patches; ++k) {
    const char letter = char('A' + (k % 26));
    const size_t size = sizes[(letter - 'A') % 5];
    // Patch k starts from the version that patch k - 1 led to; a gap in the chain would have it
    // refused.
    const Bytes patch = patchBytes(0x00010001 + k, 0x00010002 + k, 10, 48, {{"a.png", repeated(letter, size)}});
    ASSERT_EQ(apply(patch, "p" + std::to_string(k % 2) + ".patch"), 1) << k;
  }
  // The readers loop until this is set, so it has to come before the joins, and the tally is final
  // only after them.
  done = true;
  r1.join();
  r2.join();
  EXPECT_EQ(torn.load(), 0);
}
