// The resource path decides where every read comes from: the application
// package, the resource index, the resource archive or a folder. The screens
// and the engine read through engine::FileUtils and see the same resources.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "host/android/LogCapture.h"
#include "host/engine/Array.h"
#include "host/engine/AutoreleasePool.h"
#include "host/engine/Dictionary.h"
#include "host/engine/FileUtils.h"
#include "host/engine/String.h"
#include "platform/archive/DVArcFile.h"
#include "platform/engine/DVFileAccess.h"
#include "platform/engine/DVResourceRoute.h"
#include "tests/routing/RoutingTestSupport.h"

using namespace routing_test;
using archive_test::bytesOf;
using archive_test::ScratchDir;
using engine::FileUtils;

namespace {

std::string textAt(engine::Dictionary* dictionary, const std::string& key) {
  auto* value = dictionary ? dynamic_cast<engine::String*>(dictionary->objectForKey(key)) : nullptr;
  return value ? value->getString() : "<none>";
}

// Runs each test with a scratch directory and a fresh log capture. Capture starts before the test
// body, so the lines logged while the resource path is being set can be checked too.
class RoutingTest : public ScratchDir {
 protected:
  void SetUp() override {
    ScratchDir::SetUp();
    android_host::startLogCapture();
  }
  void TearDown() override {
    android_host::stopLogCapture();
    // No frame loop runs here to empty the pool, so the objects the test left in it are released
    // by hand.
    engine::AutoreleasePool::sharedPool()->drain();
    FileUtils::setResourcePath("");
    ScratchDir::TearDown();
  }
};

}  // namespace

// Uses no fixture and sets nothing up, so the access it finds can only have been installed before
// the test began.
TEST(FileAccessSeam, TheCoresAccessIsInstalledWhenTheLibraryLoads) {
  EXPECT_EQ(FileUtils::getFileAccess(), DVFileAccess::sharedFileAccess());
}

// The route depends on which marker is looked for first, not on where it stands in the path:
// "/a.pak/b.apk" holds ".pak" earlier, yet it is a Package. The rows ending in "/" matter because
// some routes store their path with a slash added, and that form must still give the same route.
TEST(ResourceRoute, MarkersAreTestedInTableOrder) {
  struct Case {
    const char* path;
    DVResourceRoute route;
  };
  const Case cases[] = {
      {"/data/app/com.talmek.dorva-1.apk", DVResourceRoute::Package},
      {"/sdcard/dorva/res.idx/", DVResourceRoute::Index},
      {"/sdcard/dorva/res.pak/", DVResourceRoute::Archive},
      {"/sdcard/dorva/res/", DVResourceRoute::Directory},
      {"/a.pak/b.apk", DVResourceRoute::Package},  // ".apk" first
      {"/a.pak/b.idx", DVResourceRoute::Index},    // then ".idx"
      {"res.pakage/", DVResourceRoute::Archive},   // contained anywhere, not only at the end
      {".pa", DVResourceRoute::Directory},         // shorter than a marker
      {"", DVResourceRoute::Directory},
  };
  for (const Case& c : cases) EXPECT_EQ(resourceRouteOf(c.path), c.route) << c.path;
}

// Every route serves the same resources by name, XML and binary lists alike.
struct RouteCase {
  // Becomes the last part of the test's name, so it may hold only letters and digits and must
  // differ between rows.
  const char* label;
  // Writes the resources under the directory and returns the path to set, without a trailing
  // slash.
  std::string (*make)(const std::string& dir, const Resources& resources);
  bool storedWithSlash;  // the stored resource path gets a trailing "/"
  bool namesKept;        // fullPathFromRelativePath gives the name itself
  bool missingIsEmpty;   // an absent resource is an empty buffer, not null
};

// Without this, GoogleTest would print the raw bytes of the struct when a case fails.
void PrintTo(const RouteCase& c, std::ostream* out) { *out << c.label; }

class RouteTableTest : public RoutingTest, public ::testing::WithParamInterface<RouteCase> {};

// Runs the same reads against each route and lets the three flags of the row describe the
// permitted differences. A new route needs only a maker and a row.
TEST_P(RouteTableTest, ServesEveryResourceByName) {
  const RouteCase& route = GetParam();
  const Resources resources = sampleResources();
  const std::string path = route.make(dir_, resources);
  FileUtils::setResourcePath(path.c_str());
  // The folder's "<dir>/res" is stored as "<dir>/res/" and the archive's "game.pak" as
  // "game.pak/", while the package path stays as it came.
  const std::string stored = route.storedWithSlash ? path + "/" : path;
  EXPECT_EQ(FileUtils::getResourcePath(), stored);
  EXPECT_TRUE(android_host::logContains("FileUtils", "setResourcePath:" + stored));

  // Only the folder joins the stored path and the name. The other routes look names up inside a
  // container, so the name has to come back unchanged.
  EXPECT_EQ(FileUtils::fullPathFromRelativePath("building.plist"),
            route.namesKept ? "building.plist" : stored + "building.plist");
  EXPECT_EQ(FileUtils::fullPathFromRelativePath("/etc/hostname"), "/etc/hostname");
  for (const auto& [name, bytes] : resources) EXPECT_EQ(readResource(name), bytes) << name;

  engine::Dictionary* xml = FileUtils::dictionaryWithContentsOfFile("building.plist");
  EXPECT_EQ(textAt(xml, "name"), "barracks");
  EXPECT_EQ(textAt(xml, "level"), "3");
  engine::Dictionary* binary = FileUtils::dictionaryWithContentsOfFile("data/binary.plist");
  EXPECT_EQ(textAt(binary, "count"), "5");
  EXPECT_EQ(textAt(binary, "ratio"), "1.500000");
  EXPECT_EQ(textAt(binary, "on"), "true");
  EXPECT_EQ(textAt(binary, "name"), "曹操 Cao Cao");
  EXPECT_TRUE(android_host::logContains("fileutil", "dictionaryWithContentsOfFile data/binary.plist"));

  // An absent resource: null with the engine's notice, or the index's empty result.
  android_host::startLogCapture();
  // readResource returns empty bytes for a null result and for an empty one alike, so this flag is
  // what separates the index from the other routes.
  bool found = false;
  EXPECT_EQ(readResource("images/missing.png", &found), archive_test::Bytes());
  EXPECT_EQ(found, route.missingIsEmpty);
  EXPECT_EQ(android_host::logContains("MessageBox", "Get data from file(images/missing.png) failed!"),
            !route.missingIsEmpty);
  // For lists the routes agree again: the index's empty buffer is no list either, so the answer is
  // null everywhere.
  EXPECT_EQ(FileUtils::dictionaryWithContentsOfFile("missing.plist"), nullptr);
  EXPECT_EQ(FileUtils::arrayWithContentsOfFile("missing.plist"), nullptr);
}

// The flags stand in the order storedWithSlash, namesKept, missingIsEmpty. They are positional and
// all bool, so a swapped pair would still compile.
INSTANTIATE_TEST_SUITE_P(
    Routes, RouteTableTest,
    ::testing::Values(RouteCase{"Folder", makeFolder, true, false, false},
                      RouteCase{"Package", makePackage, false, true, false},
                      RouteCase{"Archive", makeArchive, true, true, false},
                      RouteCase{"Index", makeIndex, true, true, true}),
    [](const ::testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.label); });

TEST_F(RoutingTest, ArchiveIsOpenedByThePathAsItCame) {
  const Resources resources = sampleResources();
  const std::string path = makeArchive(dir_, resources);
  FileUtils::setResourcePath(path.c_str());
  // The archive keeps the path without the slash that getResourcePath shows for this route,
  // because the slashed form does not name a file that can be opened.
  EXPECT_EQ(DVArcFile::sharedDVArcFile()->getPackageName(), path);
  EXPECT_TRUE(android_host::logContains("FileUtils", "load pak file"));
  // The bytes are not needed here; the read is made for the log line checked next, which carries
  // the resource's size.
  readResource("building.plist");
  EXPECT_TRUE(android_host::logContains(
      "FileUtils", "getFileData : file building.plist size: " + std::to_string(resources[0].second.size())));
}

// An absolute name skips the resource folder: the file lies beside "res", not in it, and is still
// found. Reading it leaves the stored path as it was.
TEST_F(RoutingTest, FolderWithAnAbsoluteNameOpensTheNameItself) {
  FileUtils::setResourcePath(makeFolder(dir_, sampleResources()).c_str());
  archive_test::writeFile(dir_ + "/outside.txt", bytesOf("outside"));
  EXPECT_EQ(readResource(dir_ + "/outside.txt"), bytesOf("outside"));
  EXPECT_EQ(FileUtils::getResourcePath(), dir_ + "/res/");

  // A path already ending in "/" is kept; a null path changes nothing.
  FileUtils::setResourcePath((dir_ + "/res/").c_str());
  FileUtils::setResourcePath(nullptr);
  EXPECT_EQ(FileUtils::getResourcePath(), dir_ + "/res/");
}

// The first bytes choose the reader, not the file's name. The same XML is stored three times,
// plain, after a byte order mark and after a newline, and only the plain one loads.
TEST_F(RoutingTest, ListsAreXmlOnlyWhenTheyBeginWithTheDeclaration) {
  const std::string xml = "<?xml version=\"1.0\"?><plist><array><string>a</string></array></plist>";
  const archive_test::Bytes array = archive_test::readFile(std::string(DORVA_BPLIST_DIR) + "/every_marker.bplist");
  FileUtils::setResourcePath(makeFolder(dir_, {{"array.plist", bytesOf(xml)},
                                               {"bom.plist", bytesOf("\xEF\xBB\xBF" + xml)},
                                               {"blank.plist", bytesOf("\n" + xml)},
                                               {"empty.plist", {}},
                                               {"binary_array.plist", array},
                                               {"data.plist", archive_test::readFile(std::string(DORVA_BPLIST_DIR) +
                                                                                     "/data_object.bplist")}})
                                 .c_str());
  engine::Array* fromXml = FileUtils::arrayWithContentsOfFile("array.plist");
  ASSERT_NE(fromXml, nullptr);
  EXPECT_EQ(fromXml->count(), 1u);
  engine::Array* fromBinary = FileUtils::arrayWithContentsOfFile("binary_array.plist");
  ASSERT_NE(fromBinary, nullptr);
  // The cast is unchecked, so it holds only while the second element of this fixture is read as a
  // String.
  EXPECT_EQ(static_cast<engine::String*>(fromBinary->objectAtIndex(1))->getString(), "true");
  EXPECT_TRUE(android_host::logContains("fileutil", "arrayWithContentsOfFile binary_array.plist"));

  // Anything before the declaration sends the list to the binary reader, which refuses it.
  EXPECT_EQ(FileUtils::arrayWithContentsOfFile("bom.plist"), nullptr);
  EXPECT_EQ(FileUtils::arrayWithContentsOfFile("blank.plist"), nullptr);
  EXPECT_EQ(FileUtils::arrayWithContentsOfFile("empty.plist"), nullptr);
  EXPECT_EQ(FileUtils::dictionaryWithContentsOfFile("data.plist"), nullptr);
  // A root of the other kind is no answer.
  EXPECT_EQ(FileUtils::dictionaryWithContentsOfFile("array.plist"), nullptr);
  // Both array files loaded through arrayWithContentsOfFile above, so these nulls come from the
  // kind of the root and not from a failed read.
  EXPECT_EQ(FileUtils::dictionaryWithContentsOfFile("binary_array.plist"), nullptr);
}

// The build's archive of the generated assets holds every one of them, byte for byte.
TEST_F(RoutingTest, PackedAssetsReadAsTheFolderDoes) {
  std::vector<std::pair<std::string, archive_test::Bytes>> loose;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(DORVA_ASSETS_DIR)) {
    if (!entry.is_regular_file()) continue;
    // Archive names are relative to the assets folder and use "/" on every platform, so
    // <assets>/images/a.png is looked up as "images/a.png".
    const std::string name = entry.path().lexically_relative(DORVA_ASSETS_DIR).generic_string();
    loose.emplace_back(name, archive_test::readFile(entry.path().string()));
  }
  // With an empty or wrong assets folder the loop below would check nothing and pass; this bound
  // stops the test first.
  ASSERT_GT(loose.size(), 50u);

  FileUtils::setResourcePath(DORVA_ASSETS_PAK);
  for (const auto& [name, bytes] : loose) {
    // An asset of zero bytes compares equal to a missing one, so finding it is checked apart from
    // its contents.
    bool found = false;
    EXPECT_EQ(readResource(name, &found), bytes) << name;
    EXPECT_TRUE(found) << name;
  }
  EXPECT_NE(FileUtils::dictionaryWithContentsOfFile("building.plist"), nullptr);
}
