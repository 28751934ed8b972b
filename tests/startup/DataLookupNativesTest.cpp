// The shell's look-ups in the item and officer tables and its fame grant,
// called as the shell calls them.
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <string>
#include <thread>
#include <vector>

#include "citymap/DVDataDictionaries.h"
#include "host/engine/Engine.h"
#include "model/ModelGlobals.h"
#include "platform/bridge/DVHandleRegistry.h"
#include "platform/bridge/JavaText.h"
#include "platform/services/DVPlistFileCache.h"
#include "tests/startup/StartupTestSupport.h"

namespace {

using bridge_test::intArg;
using bridge_test::objectArg;

constexpr const char* kGeneralPanel = "com/talmek/dorva/panel/GeneralPanel";
constexpr const char* kTool = "com/talmek/util/Tool";
constexpr const char* kDownLoadPlist = "com/talmek/dorva/DownLoadPlist";

// Each test starts with both tables loaded from the plist files and set as the current ones. The
// helpers below call the natives through the JVM and turn the Java results into C++ values that
// the tests can compare directly.
class DataLookupTest : public startup_test::StartupTest {
 protected:
  void SetUp() override {
    // The base goes first because it hands the core the resource path for the assets. A failed
    // ASSERT in SetUp makes gtest skip the test body, so no test runs on a missing table.
    StartupTest::SetUp();
    DVPlistFileCache* cache = DVPlistFileCache::sharedPlistFileCache();
    setItemDictionary(cache->dictionaryFromPlistFile("Itemdata.plist"));
    setOfficerDictionary(cache->dictionaryFromPlistFile("officerdata.plist"));
    ASSERT_NE(m_ItemDic, nullptr);
    ASSERT_NE(m_officerDic, nullptr);
  }

  std::string text(jobject string) {
    // A null string reads as "<null>", so a missing entry differs from an empty text and the tests
    // need no null check of their own.
    return string ? dorva_bridge::javaStringToUtf8(env, static_cast<jstring>(string)) : "<null>";
  }

  std::vector<jint> ints(jobject array) {
    // A null array and an empty one both give an empty vector. The region call below copies the
    // elements, so there is no array buffer to release.
    if (!array) return {};
    auto* javaArray = static_cast<jintArray>(array);
    std::vector<jint> values(static_cast<size_t>(env->GetArrayLength(javaArray)));
    env->GetIntArrayRegion(javaArray, 0, static_cast<jsize>(values.size()), values.data());
    return values;
  }

  std::string plistData(int handle, int xmlId, const char* key) {
    return text(bridge_test::callStaticObject(env, kGeneralPanel, "getDataFromPlistNative",
                                              "(IILjava/lang/String;)Ljava/lang/String;",
                                              {intArg(handle), intArg(xmlId), objectArg(env->NewStringUTF(key))}));
  }

  std::vector<jint> plistHandles(const char* className) {
    return ints(bridge_test::callStaticObject(env, className, "getPlistDataNative", "()[I"));
  }

  // size() and get() of a java.util.HashMap.
  std::pair<int, std::string> mapEntry(jobject map, const char* key) {
    jclass mapClass = env->GetObjectClass(map);
    // get() answers null for an absent key, which text() shows as "<null>", while the size tells
    // whether the map has gained or lost entries.
    const int size = env->CallIntMethod(map, env->GetMethodID(mapClass, "size", "()I"));
    jobject value = env->CallObjectMethod(map, env->GetMethodID(mapClass, "get", "(Ljava/lang/Object;)Ljava/lang/Object;"),
                                          env->NewStringUTF(key));
    env->DeleteLocalRef(mapClass);
    return {size, text(value)};
  }
};

TEST_F(DataLookupTest, ItemIdsComeInTheOrderOfTheirTexts) {
  // Texts compare character by character: "10" comes before "100", both come before "2101", and 9
  // is last although it is the smallest number.
  EXPECT_EQ(ints(bridge_test::callStaticObject(env, "com/talmek/dorva/panel/DorvaMallPanel", "getItemDataXmlIds", "()[I")),
            (std::vector<jint>{10, 100, 2101, 2102, 4001, 4002, 9}));
}

// The shell looks each id up by its decimal text: a key outside int, which
// no id can name, is left out (a clamped id would name another key).
TEST_F(DataLookupTest, ItemKeysOutsideIntAreLeftOut) {
  engine::Dictionary* items = engine::Dictionary::create();
  // The keys sit on both int limits and one step past each; the last one does not fit 64 bits
  // either. Three remain, and since the minus sign sorts before the digits, the order is INT_MIN,
  // INT_MAX, 9.
  for (const char* key : {"9", "2147483647", "2147483648", "-2147483648", "-2147483649", "99999999999999999999"}) {
    items->setObject(engine::Dictionary::create(), key);
  }
  setItemDictionary(items);
  EXPECT_EQ(ints(bridge_test::callStaticObject(env, "com/talmek/dorva/panel/DorvaMallPanel", "getItemDataXmlIds", "()[I")),
            (std::vector<jint>{INT_MIN, INT_MAX, 9}));
}

TEST_F(DataLookupTest, HandlesNameTheTwoTablesForEveryShellClass) {
  // Position carries the meaning: index 0 is the item table, index 1 the officer table.
  const std::vector<jint> handles = {itemDictionaryHandle(), officerDictionaryHandle()};
  EXPECT_NE(handles[0], handles[1]);
  for (const char* shellClass : {"com/talmek/dorva/panel/TransfersoldiersActivity",
                                 "com/talmek/dorva/panel/ShowRandomFriendActivity", kTool}) {
    EXPECT_EQ(plistHandles(shellClass), handles) << shellClass;
  }
  // Pointers are compared, so the handle must lead to the very table in m_ItemDic and not to an
  // equal copy.
  EXPECT_EQ(DVHandleRegistry::find<engine::Dictionary>(handles[0]), m_ItemDic);
}

TEST_F(DataLookupTest, PlistLookUpByHandleXmlIdAndKey) {
  // Both handles are taken while the loaded tables are current, so the item handle is out of date
  // once that table is replaced below.
  const int items = itemDictionaryHandle();
  const int officers = officerDictionaryHandle();
  EXPECT_EQ(plistData(items, 9, "name"), "Iron Sword");
  EXPECT_EQ(plistData(officers, 2, "name"), "Zhang Fei");
  // An unknown id, an unknown key, handle 0 and a handle of neither table all answer null, so a
  // caller can't tell which part was missing.
  EXPECT_EQ(plistData(items, 11, "name"), "<null>");
  EXPECT_EQ(plistData(items, 9, "colour"), "<null>");
  EXPECT_EQ(plistData(0, 9, "name"), "<null>");
  EXPECT_EQ(plistData(items + officers + 1000, 9, "name"), "<null>");
  // A replaced table's handle names nothing any more.
  setItemDictionary(engine::Dictionary::create());
  EXPECT_EQ(plistData(items, 9, "name"), "<null>");
  // A caller reaches the new table by asking for the handles again.
  EXPECT_EQ(plistHandles(kTool)[0], itemDictionaryHandle());
}

TEST_F(DataLookupTest, ItemKeyLookUp) {
  auto lookUp = [this](int xmlId, const char* key) {
    return text(bridge_test::callStaticObject(env, "com/talmek/dorva/panel/DorvaBlacksmithActivity",
                                              "getItemDataForXmIdKeyNative", "(ILjava/lang/String;)Ljava/lang/String;",
                                              {intArg(xmlId), objectArg(env->NewStringUTF(key))}));
  };
  EXPECT_EQ(lookUp(10, "name"), "Bronze Helmet");
  EXPECT_EQ(lookUp(10, "value"), "1000");
  EXPECT_EQ(lookUp(12, "name"), "<null>");
}

TEST_F(DataLookupTest, DataTextsReachTheShellAsTheyAre) {
  const std::string item = text(bridge_test::callStaticObject(env, kDownLoadPlist, "getItemDataByXmlIdNative",
                                                              "(I)Ljava/lang/String;", {intArg(9)}));
  // Eight fields, each closed by a bar, the last one included.
  EXPECT_EQ(item, "Iron Sword|item_9.png|1|the iron sword|0|900|0|0|");
  EXPECT_TRUE(android_host::logContains("itemXmlId", "getItemDataByXmlIdNative......9=="));
  const std::string officer = text(bridge_test::callStaticObject(env, kTool, "getOfficerDataByXmlIdNative",
                                                                 "(I)Ljava/lang/String;", {intArg(77)}));
  // Id 77 gives a text of bars and blanks instead of null, unlike the look-ups by key.
  EXPECT_EQ(officer, "| | | | | | |");
  EXPECT_TRUE(android_host::logContains("itemXmlId", "getOfficerDataByXmlId......77=="));
}

TEST_F(DataLookupTest, EntriesAsHashMaps) {
  jobject officer = bridge_test::callStaticObject(env, kTool, "getOfficerDataForXmlIdNative", "(I)Ljava/util/HashMap;",
                                                  {intArg(1)});
  ASSERT_NE(officer, nullptr);
  // The first half of the pair is the map's size: nine entries for this officer, eight for the
  // item below.
  EXPECT_EQ(mapEntry(officer, "name"), std::make_pair(9, std::string("Guan Yu")));
  jobject item = bridge_test::callStaticObject(env, kDownLoadPlist, "getItemDataForXmlId", "(I)Ljava/util/HashMap;",
                                               {intArg(100)});
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(mapEntry(item, "icon"), std::make_pair(8, std::string("item_100.png")));
  // An unknown id gives a null map, not an empty one.
  EXPECT_EQ(bridge_test::callStaticObject(env, kTool, "getOfficerDataForXmlIdNative", "(I)Ljava/util/HashMap;",
                                          {intArg(99)}),
            nullptr);
}

TEST_F(DataLookupTest, LookUpFromAShellThreadIsAnsweredOnTheRenderingThread) {
  // The test's thread is the rendering thread and must keep stepping frames until this flag is
  // set. Joining at once would block the very thread that has to answer the look-up, and neither
  // side would go on.
  std::atomic<bool> done{false};
  std::vector<jint> ids;
  std::thread shellThread([&] {
    // A JNIEnv belongs to one thread, so the fixture's env can't be used in here.
    JNIEnv* threadEnv = shell_host::startJvm();
    jobject array = bridge_test::callStaticObject(threadEnv, "com/talmek/dorva/panel/DorvaMallPanel",
                                                  "getItemDataXmlIds", "()[I");
    auto* javaArray = static_cast<jintArray>(array);
    ids.resize(static_cast<size_t>(threadEnv->GetArrayLength(javaArray)));
    threadEnv->GetIntArrayRegion(javaArray, 0, static_cast<jsize>(ids.size()), ids.data());
    threadEnv->DeleteLocalRef(array);
    // A native thread that is attached to the JVM must detach before it ends.
    shell_host::jvm()->DetachCurrentThread();
    // Set last, so frames keep coming until the ids are copied and the thread has let go of the
    // JVM.
    done = true;
  });
  while (!done) frames(1);
  shellThread.join();
  EXPECT_EQ(ids, (std::vector<jint>{10, 100, 2101, 2102, 4001, 4002, 9}));
}

TEST_F(DataLookupTest, FameGrantRaisesTheOwnRank) {
  auto* properties = userInfo.mutable_user()->mutable_userproperty();
  properties->set_rank(1);
  properties->set_fame(40);
  // Fame goes from 40 to 40 + 60 = 100 and stays at that total while the rank rises from 1 to 2.
  // The whole list of recorded calls is compared, so the shell must hear of the rise exactly once
  // and of nothing else.
  bridge_test::callStatic(env, kTool, "addUserFameNative", "(II)V", {intArg(60), intArg(3)});
  EXPECT_EQ(userInfo.user().userproperty().fame(), 100);
  EXPECT_EQ(userInfo.user().userproperty().rank(), 2);
  EXPECT_EQ(bridge_test::recordedLines(), (std::vector<std::string>{"com/talmek/dorva/dorva.showLevelUp(1)"}));
}

}  // namespace
