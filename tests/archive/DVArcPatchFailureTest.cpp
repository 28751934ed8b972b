// A patch that cannot be written whole, at any of its writes or in the save
// that follows, leaves the archive file byte for byte as it was.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "platform/archive/ArcFileIO.h"
#include "platform/archive/DVArcFile.h"
#include "platform/archive/MemoryFileIO.h"
#include "tests/archive/ArchiveTestSupport.h"

using namespace dorva_archive;
using namespace archive_test;

namespace {

constexpr uint32_t v11 = 0x00010001;
constexpr uint32_t v12 = 0x00010002;

// The disk, except that the write numbered `failAt` (from 1) writes half
// its bytes and then fails, as a disk that fills up does.
class FailingWrites : public ArcFileIO {
 public:
  explicit FailingWrites(int failAt) : failAt_(failAt) {}
  std::unique_ptr<ReadableFile> openForReading(const std::string& path) override {
    return disk().openForReading(path);
  }
  bool writeAt(const std::string& path, uint64_t offset, const unsigned char* bytes, size_t size) override {
    if (++writes_ != failAt_) return disk().writeAt(path, offset, bytes, size);
    disk().writeAt(path, offset, bytes, size / 2);
    return false;
  }
  bool truncate(const std::string& path, uint64_t length) override { return disk().truncate(path, length); }
  bool createEmpty(const std::string& path) override { return disk().createEmpty(path); }
  int writes() const { return writes_; }

 private:
  int failAt_;
  int writes_ = 0;
};

}  // namespace

// An archive of a.png (10 bytes), b.png (6) and c.png (8), and a patch that
// rewrites a.png in place at the same size, shrinks b.png and moves c.png to
// the end: three file writes, then the save.
class PatchFailureTest : public ScratchDir {
 protected:
  void SetUp() override {
    ScratchDir::SetUp();
    RawArchive raw;
    raw.put("a.png", repeated('a', 10));
    raw.put("b.png", repeated('b', 6));
    raw.put("c.png", repeated('c', 8));
    raw.write(path("res.pak"));
    writeFile(path("p.patch"), patchBytes(v11, v12, 10, 48,
                                          {{"a.png", repeated('A', 10)},
                                           {"b.png", repeated('B', 3)},
                                           {"c.png", repeated('C', 20)}}));
    before = readFile(path("res.pak"));
  }
  void expectOldArchive(DVArcFile& arc, const std::string& what) {
    EXPECT_EQ(readFile(path("res.pak")), before) << what;
    EXPECT_EQ(arc.getArcVersion(), v11) << what;
    EXPECT_EQ(contentOf(arc, "a.png"), repeated('a', 10)) << what;
    EXPECT_EQ(contentOf(arc, "b.png"), repeated('b', 6)) << what;
    EXPECT_EQ(contentOf(arc, "c.png"), repeated('c', 8)) << what;
  }
  void expectPatchedArchive(DVArcFile& arc) {
    EXPECT_EQ(arc.getArcVersion(), v12);
    EXPECT_EQ(contentOf(arc, "a.png"), repeated('A', 10));
    EXPECT_EQ(contentOf(arc, "b.png"), repeated('B', 3));
    EXPECT_EQ(contentOf(arc, "c.png"), repeated('C', 20));
  }
  Bytes before;
};

TEST_F(PatchFailureTest, AFailureAtAnyWriteLeavesTheArchiveAsItWas) {
  int writesOfAWholePatch = 0;
  {
    FailingWrites counting(0);
    DVArcFile arc(counting);
    arc.setArcFilePath(path("res.pak"));
    ASSERT_EQ(arc.LoadArchiveFile(), 1);
    ASSERT_EQ(arc.updateResource(path("p.patch")), 1);
    writesOfAWholePatch = counting.writes();
    writeFile(path("res.pak"), before);
  }
  ASSERT_EQ(writesOfAWholePatch, 4);  // three files and the save

  for (int failAt = 1; failAt <= writesOfAWholePatch; ++failAt) {
    const std::string what = "write " + std::to_string(failAt) + " failing";
    FailingWrites failing(failAt);
    DVArcFile arc(failing);
    arc.setArcFilePath(path("res.pak"));
    ASSERT_EQ(arc.LoadArchiveFile(), 1);
    EXPECT_EQ(arc.updateResource(path("p.patch")), 16) << what;
    expectOldArchive(arc, what);
    DVArcFile reloaded;
    reloaded.setArcFilePath(path("res.pak"));
    ASSERT_EQ(reloaded.LoadArchiveFile(), 1);
    expectOldArchive(reloaded, what);

    // Nothing of the failed attempt is in the way of the same patch.
    ASSERT_EQ(arc.updateResource(path("p.patch")), 1) << what;
    expectPatchedArchive(arc);
    DVArcFile patched;
    patched.setArcFilePath(path("res.pak"));
    ASSERT_EQ(patched.LoadArchiveFile(), 1);
    expectPatchedArchive(patched);
    writeFile(path("res.pak"), before);
  }
}

TEST_F(PatchFailureTest, AFullDiskLeavesTheArchiveAsItWas) {
  DVArcFile arc;
  arc.setArcFilePath(path("res.pak"));
  ASSERT_EQ(arc.LoadArchiveFile(), 1);
  // The file may not grow: the write of c.png at the end fails.
  struct rlimit old;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  struct rlimit full = old;
  full.rlim_cur = before.size();
  void (*oldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
  const int result = arc.updateResource(path("p.patch"));
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &old), 0);
  signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(result, 16);
  expectOldArchive(arc, "full disk");

  ASSERT_EQ(arc.updateResource(path("p.patch")), 1);
  expectPatchedArchive(arc);
}

TEST_F(PatchFailureTest, AnArchiveInMemoryIsPatchedAsOnDisk) {
  MemoryFileIO memory;
  memory.put("res.pak", before);
  memory.put("p.patch", readFile(path("p.patch")));
  DVArcFile inMemory(memory);
  inMemory.setArcFilePath("res.pak");
  ASSERT_EQ(inMemory.LoadArchiveFile(), 1);
  ASSERT_EQ(inMemory.updateResource("p.patch"), 1);
  expectPatchedArchive(inMemory);

  DVArcFile onDisk;
  onDisk.setArcFilePath(path("res.pak"));
  ASSERT_EQ(onDisk.LoadArchiveFile(), 1);
  ASSERT_EQ(onDisk.updateResource(path("p.patch")), 1);
  EXPECT_EQ(memory.contentsOf("res.pak"), readFile(path("res.pak")));
}
