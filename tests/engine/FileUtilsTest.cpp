/*
 * Checks how file names become bytes over two routes, a directory and an APK, chosen by the
 * resource path, and then with a custom FileAccess put in front of them. Each test gets a
 * temporary directory with one filled and one empty file, on top of the asset fixture. The
 * resource path, the popup switch and the installed access are shared by the whole engine, so a
 * test that changes one affects whatever runs after it until it is set again.
 */
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "tests/engine/AssetFixture.h"

using namespace engine;

namespace {

// Takes ownership of the returned array and turns a null into "<null>", so that a failed read can
// be told from an empty file, which gives "".
std::string readAll(const char* name, const char* mode = "rb") {
  unsigned long size = 0;
  std::unique_ptr<unsigned char[]> data(FileUtils::getFileData(name, mode, &size));
  return data ? std::string(reinterpret_cast<const char*>(data.get()), size) : std::string("<null>");
}

std::string textAt(Dictionary* dictionary, const std::string& key) {
  String* value = dictionary ? dynamic_cast<String*>(dictionary->objectForKey(key)) : nullptr;
  return value ? value->getString() : "<none>";
}

class FileUtilsTest : public AssetTest {
 protected:
  void SetUp() override {
    AssetTest::SetUp();
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/dorva-files-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    writeFile(m_dir + "/hello.txt", "hello");
    writeFile(m_dir + "/empty.txt", "");
  }
  void TearDown() override {
    // rmdir removes only an empty directory, so the files go first; a test that adds another file
    // has to delete it itself.
    std::remove((m_dir + "/hello.txt").c_str());
    std::remove((m_dir + "/empty.txt").c_str());
    rmdir(m_dir.c_str());
    AssetTest::TearDown();
  }
  static void writeFile(const std::string& path, const std::string& bytes) {
    // The temporary stream is closed at the end of the statement, so the bytes are on disk before
    // anyone reads them.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::string m_dir;
};

TEST_F(FileUtilsTest, DirectoryRouteJoinsTheResourcePathUnlessTheNameIsAbsolute) {
  // The path carries its own trailing slash, as the name is appended directly to it.
  FileUtils::setResourcePath((m_dir + "/").c_str());
  EXPECT_EQ(FileUtils::getResourcePath(), m_dir + "/");
  EXPECT_EQ(FileUtils::fullPathFromRelativePath("hello.txt"), m_dir + "/hello.txt");
  EXPECT_EQ(FileUtils::fullPathFromRelativePath("/etc/hostname"), "/etc/hostname");
  EXPECT_EQ(readAll("hello.txt"), "hello");
  EXPECT_EQ(readAll("hello.txt", "r"), "hello");
  // a name that begins with "/" is opened as it is
  EXPECT_EQ(readAll((m_dir + "/hello.txt").c_str()), "hello");
  EXPECT_EQ(readAll("empty.txt"), "");
}

TEST_F(FileUtilsTest, MissingFileGivesNullAndTheNotice) {
  FileUtils::setResourcePath((m_dir + "/").c_str());
  // Starts at 99 so that the 0 below proves that a failed read writes the size.
  unsigned long size = 99;
  EXPECT_EQ(FileUtils::getFileData("missing.txt", "rb", &size), nullptr);
  EXPECT_EQ(size, 0u);
  EXPECT_TRUE(android_host::logContains("MessageBox", "Get data from file(missing.txt) failed!"));
  EXPECT_EQ(FileUtils::getFileData(nullptr, "rb", &size), nullptr);

  // Captures afresh, since the notice from the first read names the same file.
  android_host::startLogCapture();
  FileUtils::setIsPopupNotify(false);
  EXPECT_EQ(readAll("missing.txt"), "<null>");
  // The switch outlives this test, so it is turned on again.
  FileUtils::setIsPopupNotify(true);
  EXPECT_FALSE(android_host::logContains("MessageBox", "missing.txt"));
}

TEST_F(FileUtilsTest, NullResourcePathChangesNothing) {
  FileUtils::setResourcePath((m_dir + "/").c_str());
  FileUtils::setResourcePath(nullptr);
  EXPECT_EQ(FileUtils::getResourcePath(), m_dir + "/");
}

TEST_F(FileUtilsTest, PackageRouteReadsAssetsEntriesOfTheApk) {
  const std::string apk = assetsDir() + "package/dorva.apk";
  FileUtils::setResourcePath(apk.c_str());
  // On the package route a name stays relative, as it names an entry in the archive and not a file
  // on disk.
  EXPECT_EQ(FileUtils::fullPathFromRelativePath("engine/packaged.plist"), "engine/packaged.plist");

  Dictionary* packaged = FileUtils::dictionaryWithContentsOfFile("engine/packaged.plist");
  EXPECT_EQ(textAt(packaged, "name"), "packaged");
  EXPECT_EQ(textAt(packaged, "count"), "3");
  // only entries under "assets/" are resources
  EXPECT_EQ(readAll("classes.dex"), "<null>");
  EXPECT_EQ(readAll("engine/missing.png"), "<null>");

  // Images take the same route as property lists.
  Sprite* sprite = Sprite::spriteWithFile("engine/quadrants.png");
  ASSERT_NE(sprite->getTexture(), nullptr);
  EXPECT_EQ(sprite->getContentSize(), Size(32, 32));
}

TEST_F(FileUtilsTest, MissingPackageGivesNull) {
  FileUtils::setResourcePath((m_dir + "/absent.apk").c_str());
  EXPECT_EQ(readAll("engine/packaged.plist"), "<null>");
}

// A routing layer in front of the engine's access: one name from memory,
// everything else through the engine's routes.
class MemoryAccess : public FileAccess {
 public:
  unsigned char* getFileData(const char* name, const char* mode, unsigned long* size) override {
    ++reads;
    // The qualified call runs the base class's version; an unqualified one would call this
    // override again without end.
    if (std::string(name) != "memory.plist") return FileAccess::getFileData(name, mode, size);
    const std::string plist =
        "<?xml version=\"1.0\"?><plist><dict><key>from</key><string>memory</string></dict></plist>";
    // Allocated with new[] because the reader frees it as an array. There is no terminating zero,
    // so the reader must rely on the size.
    unsigned char* data = new unsigned char[plist.size()];
    std::copy(plist.begin(), plist.end(), data);
    *size = plist.size();
    return data;
  }
  int reads = 0;
};

TEST_F(FileUtilsTest, InstalledAccessServesEveryReader) {
  MemoryAccess access;
  FileUtils::setFileAccess(&access);
  EXPECT_EQ(textAt(FileUtils::dictionaryWithContentsOfFile("memory.plist"), "from"), "memory");
  // the engine's routes stay reachable behind it
  EXPECT_NE(TextureCache::sharedTextureCache()->addImage("engine/quadrants.png"), nullptr);
  SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("engine/sheet.plist");
  EXPECT_NE(SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("red.png"), nullptr);
  // The property list, the image and the sheet's list make three reads; the sheet may also load
  // its texture, hence "at least".
  EXPECT_GE(access.reads, 3);

  // The engine was given a pointer to a local object, so it must be taken out before the test
  // returns.
  FileUtils::setFileAccess(nullptr);
  EXPECT_EQ(FileUtils::dictionaryWithContentsOfFile("memory.plist"), nullptr);
}

}  // namespace
