/*
 * Runs the packing tool named by DORVA_PACK as a separate process and judges it by its exit status
 * and by what it leaves on disk. The fixture lays out a small res tree in a scratch directory.
 * Tests of add and patch run create first, because both work on an existing archive. Results are
 * read back through open, which loads a new DVArcFile each time, so a check sees the stored file
 * and not the state of an earlier object.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "platform/archive/DVArcFile.h"
#include "tests/archive/ArchiveTestSupport.h"

using namespace archive_test;

namespace {

int pack(const std::string& args) {
  // The arguments reach the shell unquoted, so paths passed in must hold no spaces or shell
  // characters.
  const std::string command = std::string(DORVA_PACK) + " " + args + " >/dev/null 2>&1";
  // std::system returns a wait status, not the exit code, which WEXITSTATUS takes out of it.
  return WEXITSTATUS(std::system(command.c_str()));
}

}  // namespace

class DorvaPackTest : public ScratchDir {
 protected:
  void SetUp() override {
    ScratchDir::SetUp();
    std::filesystem::create_directories(path("res/animation"));
    writeFile(path("res/building.plist"), bytesOf("<?xml building"));
    writeFile(path("res/animation/Hu0001.png"), repeated('h', 300));
  }
  std::unique_ptr<DVArcFile> open() {
    auto arc = std::make_unique<DVArcFile>();
    arc->setArcFilePath(path("res.pak"));
    EXPECT_EQ(arc->LoadArchiveFile(), 1);
    return arc;
  }
};

TEST_F(DorvaPackTest, CreatesAnArchiveNamedByRelativePaths) {
  ASSERT_EQ(pack("create " + path("res.pak") + " " + path("res") + " --version 1.3 --resolution 32 --platform 12"), 0);
  auto arc = open();
  EXPECT_EQ(contentOf(*arc, "building.plist"), bytesOf("<?xml building"));
  EXPECT_EQ(contentOf(*arc, "animation/Hu0001.png"), repeated('h', 300));
  // The major number sits in the upper 16 bits and the minor in the lower: 1.3 is 1 << 16 | 3.
  EXPECT_EQ(arc->getArcVersion(), 0x00010003u);
  EXPECT_EQ(arc->getArcResolution(), 32);
  EXPECT_EQ(arc->getArcPlatform(), 12);
  EXPECT_EQ(arc->header().CurFileCnt, 2u);
}

TEST_F(DorvaPackTest, AddsNewFilesAndUpdatesStoredOnes) {
  ASSERT_EQ(pack("create " + path("res.pak") + " " + path("res")), 0);
  writeFile(path("res/building.plist"), bytesOf("<?xml building, second edition"));
  writeFile(path("res/new.png"), bytesOf("new"));
  ASSERT_EQ(pack("add " + path("res.pak") + " -C " + path("res") + " building.plist new.png"), 0);
  auto arc = open();
  EXPECT_EQ(contentOf(*arc, "building.plist"), bytesOf("<?xml building, second edition"));
  EXPECT_EQ(contentOf(*arc, "new.png"), bytesOf("new"));
  EXPECT_NE(pack("add " + path("res.pak") + " -C " + path("res") + " missing.png"), 0);
}

TEST_F(DorvaPackTest, MakesAPatchThatTheArchiveAccepts) {
  ASSERT_EQ(pack("create " + path("res.pak") + " " + path("res")), 0);
  writeFile(path("res/building.plist"), bytesOf("<?xml patched"));
  // The first two lines name the versions and so the patch file, 1.1-1.2.patch. The fifth is the
  // number of names that follow: 1 here, 2 in the next patch test.
  writeFile(path("list.txt"), bytesOf("1.1\n1.2\n48\n10\n1\nbuilding.plist\n"));
  ASSERT_EQ(pack("patch " + path("res.pak") + " " + path("list.txt") + " " + dir_ + " -C " + path("res")), 0);
  auto arc = open();
  ASSERT_EQ(arc->updateResource(path("1.1-1.2.patch")), 1);
  EXPECT_EQ(contentOf(*open(), "building.plist"), bytesOf("<?xml patched"));
  EXPECT_EQ(open()->getArcVersion(), 0x00010002u);
}

TEST_F(DorvaPackTest, PatchOfTwoNamesWithTheSameHashesIsRefusedNamingBoth) {
  ASSERT_EQ(pack("create " + path("res.pak") + " " + path("res")), 0);
  writeFile(path("res/tile1"), bytesOf("one"));
  writeFile(path("res/tile2"), bytesOf("two"));
  writeFile(path("list.txt"), bytesOf("1.1\n1.2\n48\n10\n2\ntile1\ntile2\n"));
  // Built by hand because pack discards the error output that this test has to read.
  const std::string command = std::string(DORVA_PACK) + " patch " + path("res.pak") + " " + path("list.txt") + " " +
                              dir_ + " -C " + path("res") + " >/dev/null 2>" + path("err.txt");
  EXPECT_NE(WEXITSTATUS(std::system(command.c_str())), 0);
  const Bytes err = readFile(path("err.txt"));
  EXPECT_NE(std::string(err.begin(), err.end()).find("tile1 and tile2 have the same hashes"), std::string::npos);
  // A refusal must leave no patch file behind, not even a partial one.
  EXPECT_FALSE(std::filesystem::exists(path("1.1-1.2.patch")));
}

TEST_F(DorvaPackTest, RefusesBadUse) {
  EXPECT_NE(pack(""), 0);
  EXPECT_NE(pack("create " + path("res.pak") + " " + path("res") + " --version"), 0);
  EXPECT_NE(pack("add " + path("none.pak") + " x"), 0);
  EXPECT_NE(pack("patch " + path("none.pak") + " " + path("list.txt") + " " + dir_), 0);
}
