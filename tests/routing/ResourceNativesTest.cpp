// The shell's resource natives through the real JVM: archive queries, resource
// contents from every route, and the archive's update from a patch.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "host/engine/FileUtils.h"
#include "platform/archive/ArcFormat.h"
#include "platform/archive/DVArcFile.h"
#include "tests/bridge/BridgeTestSupport.h"
#include "tests/routing/RoutingTestSupport.h"

using namespace routing_test;
using archive_test::bytesOf;
using bridge_test::callStaticInt;
using bridge_test::callStaticObject;
using bridge_test::objectArg;

namespace {

constexpr const char* kInputStream = "com/talmek/util/DVFileInputStream";
constexpr const char* kUpdate = "com/talmek/util/DVUpdateResource";

// Gives each test a scratch directory and short wrappers around the static natives. The wrappers
// turn Java strings and arrays into C++ values and delete their local references, because a native
// test body does not return to Java between calls, which is when the JVM would free them.
class ResourceNativesTest : public bridge_test::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // mkdtemp overwrites the X's in place, so the pattern has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/dorva-natives-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // The resource path is process-wide. It is cleared before the directory goes, so that it does
    // not go on naming deleted files.
    engine::FileUtils::setResourcePath("");
    std::filesystem::remove_all(dir_);
  }
  const std::string& dir() const { return dir_; }

  jstring text(const std::string& value) { return env->NewStringUTF(value.c_str()); }
  // Fits natives that take one String and return an int; the signature is fixed here, so any other
  // shape needs its own call.
  jint intOf(const char* cls, const char* method, const std::string& argument) {
    jstring arg = text(argument);
    const jint result = callStaticInt(env, cls, method, "(Ljava/lang/String;)I", {objectArg(arg)});
    env->DeleteLocalRef(arg);
    return result;
  }
  // A Java exception counts as a test failure and is then cleared, since a pending one would
  // disturb the JNI calls that follow.
  bool exists(const std::string& name) {
    jclass cls = env->FindClass(kInputStream);
    jmethodID id = env->GetStaticMethodID(cls, "isFileExist", "(Ljava/lang/String;)Z");
    jstring arg = text(name);
    const bool result = env->CallStaticBooleanMethod(cls, id, arg) == JNI_TRUE;
    EXPECT_FALSE(env->ExceptionCheck()) << "isFileExist threw";
    env->ExceptionClear();
    env->DeleteLocalRef(arg);
    env->DeleteLocalRef(cls);
    return result;
  }
  std::string pakName() {
    auto name = static_cast<jstring>(callStaticObject(env, kInputStream, "getPakName", "()Ljava/lang/String;"));
    const char* chars = env->GetStringUTFChars(name, nullptr);
    // The characters belong to the JVM until they are released, so they are copied first.
    std::string out = chars;
    env->ReleaseStringUTFChars(name, chars);
    env->DeleteLocalRef(name);
    return out;
  }
  // Null becomes "<null>" so that it is told from an empty array.
  std::string content(const std::string& name) {
    jstring arg = text(name);
    auto array = static_cast<jbyteArray>(
        callStaticObject(env, kInputStream, "getFileContentNative", "(Ljava/lang/String;)[B", {objectArg(arg)}));
    env->DeleteLocalRef(arg);
    if (!array) return "<null>";
    // The length comes from the array and not from a terminator, so zero bytes inside binary
    // resources survive the copy.
    std::string out(static_cast<size_t>(env->GetArrayLength(array)), '\0');
    env->GetByteArrayRegion(array, 0, static_cast<jsize>(out.size()), reinterpret_cast<jbyte*>(out.data()));
    env->DeleteLocalRef(array);
    return out;
  }

  std::string dir_;
};

std::string asText(const archive_test::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The loaded archive holds the sample resources in list order, which makes the expected offsets
// computable: the first file starts at kDataOffset, the second at kDataOffset plus the first one's
// size, with no padding between them.
TEST_F(ResourceNativesTest, ArchiveQueriesAnswerFromTheLoadedArchive) {
  const Resources resources = sampleResources();
  const std::string pak = makeArchive(dir(), resources);
  engine::FileUtils::setResourcePath(pak.c_str());

  EXPECT_EQ(pakName(), pak);
  EXPECT_TRUE(exists("building.plist"));
  // Only the case of one letter differs from a stored name, so this fails if the lookup ever
  // ignores case.
  EXPECT_FALSE(exists("Building.plist"));
  EXPECT_FALSE(exists("missing.png"));
  // The files lie one after another from the end of the tables.
  EXPECT_EQ(intOf(kInputStream, "getOffset", "building.plist"), jint(dorva_archive::kDataOffset));
  EXPECT_EQ(intOf(kInputStream, "getSize", "building.plist"), jint(resources[0].second.size()));
  EXPECT_EQ(intOf(kInputStream, "getOffset", "data/binary.plist"),
            jint(dorva_archive::kDataOffset + resources[0].second.size()));
  // An absent name gives -1 for both queries, which keeps it apart from a real offset or an empty
  // file's size of 0.
  EXPECT_EQ(intOf(kInputStream, "getOffset", "missing.png"), -1);
  EXPECT_EQ(intOf(kInputStream, "getSize", "missing.png"), -1);

  EXPECT_EQ(callStaticInt(env, kUpdate, "getPlatformNative", "()I"), 10);
  EXPECT_EQ(intOf(kUpdate, "getVersionNative", pak), 0x00010001);
}

// The content native reads through the file access, so every route serves it.
TEST_F(ResourceNativesTest, ContentComesFromEveryRoute) {
  const Resources resources = sampleResources();
  // makeIndex writes its data file over the game.pak that makeArchive made in the same directory.
  // Each source is therefore made, loaded and read before the next one is made.
  for (auto make : {makeFolder, makePackage, makeArchive, makeIndex}) {
    engine::FileUtils::setResourcePath(make(dir(), resources).c_str());
    SCOPED_TRACE(engine::FileUtils::getResourcePath());
    EXPECT_EQ(content("images/frame0001.png"), asText(resources[2].second));
    EXPECT_EQ(content("data/binary.plist"), asText(resources[1].second));
    // The native answers an absent file with an empty array on every route, even on those where
    // the file access itself gives null; a null array would read "<null>" here.
    EXPECT_EQ(content("images/missing.png"), "");
  }
}

// The stored resolution is not handed back as it is: 32 stays 32, while 48, 96 and 104 all answer
// 48.
TEST_F(ResourceNativesTest, ResolutionIsThirtyTwoOnlyForTheSmallScreenClass) {
  const struct {
    uint16_t stored;
    jint answered;
  } cases[] = {{32, 32}, {48, 48}, {96, 48}, {104, 48}};
  for (const auto& c : cases) {
    archive_test::RawArchive archive;
    archive.header.Resolution = c.stored;
    archive.put("a.png", bytesOf("a"));
    const std::string pak = dir() + "/res" + std::to_string(c.stored) + ".pak";
    archive.write(pak);
    engine::FileUtils::setResourcePath(pak.c_str());
    EXPECT_EQ(intOf(kUpdate, "getResolutionNative", pak), c.answered) << c.stored;
  }
}

// Follows one patch through its whole life: a missing file answers 2, the first application 1, and
// the same patch again 16. By then the archive reads version 0x00010002 and no longer the
// 0x00010001 the patch was built with. The order of the calls matters, as each relies on the state
// the last one left.
TEST_F(ResourceNativesTest, PatchIsAppliedSavedAndReadBack) {
  const std::string pak = makeArchive(dir(), sampleResources());
  engine::FileUtils::setResourcePath(pak.c_str());
  const std::string patch = dir() + "/1.1-1.2.patch";
  archive_test::writeFile(patch, archive_test::patchBytes(0x00010001, 0x00010002, 10, 48,
                                                          {{"building.plist", bytesOf("patched")},
                                                           {"images/new.png", bytesOf("new picture")}}));

  EXPECT_EQ(intOf(kUpdate, "updateFromPatchNative", dir() + "/absent.patch"), 2);
  EXPECT_EQ(intOf(kUpdate, "updateFromPatchNative", patch), 1);
  // One patched name replaces a resource the archive already had, the other adds a new one; both
  // can be read at once, without loading the archive again.
  EXPECT_EQ(content("building.plist"), "patched");
  EXPECT_EQ(content("images/new.png"), "new picture");
  EXPECT_EQ(intOf(kUpdate, "getVersionNative", pak), 0x00010002);
  EXPECT_EQ(intOf(kUpdate, "updateFromPatchNative", patch), 16);

  // Saved: the archive loaded again from its file holds the patch.
  engine::FileUtils::setResourcePath(pak.c_str());
  EXPECT_EQ(content("images/new.png"), "new picture");
  EXPECT_EQ(DVArcFile::sharedDVArcFile()->getArcVersion(), 0x00010002u);
}

}  // namespace
