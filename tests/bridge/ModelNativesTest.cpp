// The model's records go to the shell as bytes and come back from bytes.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "model/ModelGlobals.h"
#include "tests/bridge/BridgeTestSupport.h"

namespace {

using bridge_test::callStatic;
using bridge_test::callStaticInt;
using bridge_test::callStaticObject;
using bridge_test::CoreTest;
using bridge_test::objectArg;

constexpr const char* kUserInfoClass = "com/talmek/dorva/model/UserInfo";

class ModelNativesTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    userInfo.Clear();
    person.Clear();
    warTheatre.Clear();
  }
  void TearDown() override {
    userInfo.Clear();
    person.Clear();
    warTheatre.Clear();
    currentUser = 0;
  }

  std::vector<uint8_t> bytesOf(jobject array) {
    auto bytes = static_cast<jbyteArray>(array);
    std::vector<uint8_t> out(static_cast<size_t>(env->GetArrayLength(bytes)));
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(out.size()), reinterpret_cast<jbyte*>(out.data()));
    env->DeleteLocalRef(bytes);
    return out;
  }
  jbyteArray javaBytes(const std::string& bytes) {
    jbyteArray array = env->NewByteArray(static_cast<jsize>(bytes.size()));
    env->SetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<const jbyte*>(bytes.data()));
    return array;
  }
  void save(const char* native, const std::string& bytes) {
    jbyteArray array = javaBytes(bytes);
    callStatic(env, kUserInfoClass, native, "([B)V", {objectArg(array)});
    env->DeleteLocalRef(array);
  }
  std::vector<uint8_t> get(const char* native) { return bytesOf(callStaticObject(env, kUserInfoClass, native, "()[B")); }
};

void fillAccount() {
  dorva_model::User* user = userInfo.mutable_user();
  user->set_id(40001);
  user->set_name("曹操");
  user->set_country(2);
  user->mutable_userproperty()->set_gold(1500);
}

TEST_F(ModelNativesTest, SavingTheBytesTheShellGotLeavesTheRecordsAsTheyWere) {
  fillAccount();
  person.mutable_user()->set_id(40002);
  person.set_soldiertype("a");
  warTheatre.add_officerlist()->set_archernum(3);
  const std::string account = userInfo.SerializePartialAsString();
  const std::string visited = person.SerializePartialAsString();
  const std::string war = warTheatre.SerializePartialAsString();

  struct Case {
    const char* get;
    const char* save;
    std::string expected;
  };
  const Case cases[] = {
      {"getUserInfoNative", "saveNative", account},
      {"getPersonNative", "saveNativePerson", visited},
      {"getWarTheatreNative", "saveNativeWarTheatre", war},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> bytes = get(c.get);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.expected) << c.get;
    save(c.save, std::string(bytes.begin(), bytes.end()));
  }
  EXPECT_EQ(userInfo.SerializePartialAsString(), account);
  EXPECT_EQ(person.SerializePartialAsString(), visited);
  EXPECT_EQ(warTheatre.SerializePartialAsString(), war);
}

TEST_F(ModelNativesTest, MalformedBytesKeepWhatWasReadAndDoNotCrash) {
  fillAccount();
  const std::string whole = userInfo.SerializePartialAsString();
  const std::string cases[] = {
      whole.substr(0, whole.size() - 1),  // cut short inside the user record
      std::string("\x0a\xff\xff\xff\xff\x0f", 6),  // a length far beyond the bytes
      std::string("\xff\xff\xff", 3),  // not a field at all
      std::string(),
  };
  for (const std::string& bytes : cases) {
    fillAccount();
    save("saveNative", bytes);
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_LE(userInfo.SerializePartialAsString().size(), whole.size());
  }
  // What a cut-short record held before the cut stays.
  fillAccount();
  dorva_model::UserInfo truncatedAfterUser;
  truncatedAfterUser.mutable_user()->set_id(40001);
  std::string bytes = truncatedAfterUser.SerializePartialAsString() + std::string("\x12\x05", 2);
  save("saveNative", bytes);
  EXPECT_EQ(userInfo.user().id(), 40001);
}

TEST_F(ModelNativesTest, TheShellReadsTheShownAndTheOwnPlayer) {
  fillAccount();
  currentUser = 40002;
  EXPECT_EQ(callStaticInt(env, "com/talmek/network/NetWork", "getCurrentUserNative", "(I)I", {bridge_test::intArg(5)}),
            40002);
  EXPECT_EQ(callStaticInt(env, "com/talmek/network/NetWork", "getUserIdNative", "()I"), 40001);
  userInfo.Clear();
  EXPECT_EQ(callStaticInt(env, "com/talmek/network/NetWork", "getUserIdNative", "()I"), 0);
}

TEST_F(ModelNativesTest, ThePlatformIdOfTheVisitedPlayerCreatesAnEmptyUser) {
  auto platformId = [this] {
    auto text = static_cast<jstring>(
        callStaticObject(env, "org/dorva/engine/EngineBitmap", "getPlatformIdNative", "()Ljava/lang/String;"));
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string out = chars;
    env->ReleaseStringUTFChars(text, chars);
    env->DeleteLocalRef(text);
    return out;
  };
  EXPECT_EQ(platformId(), "");
  EXPECT_TRUE(person.has_user());
  person.mutable_user()->set_platformid("p-9");
  EXPECT_EQ(platformId(), "p-9");
}

TEST_F(ModelNativesTest, TheShopsPaymentReportSetsTheFirstPayFlag) {
  for (bool payed : {true, false}) {
    jvalue flag{};
    flag.z = payed ? JNI_TRUE : JNI_FALSE;
    callStatic(env, "com/talmek/dorva/panel/BuydiamondActivity", "SetPayed", "(Z)V", {flag});
    EXPECT_EQ(isFirstPay, payed);
  }
}

// The shell's thread waits for the rendering thread to read the record.
TEST_F(ModelNativesTest, AReadFromAnotherThreadIsAnsweredByTheRenderingThread) {
  fillAccount();
  const std::string account = userInfo.SerializePartialAsString();
  std::atomic<bool> done{false};
  std::string received;
  std::thread shellThread([&] {
    JNIEnv* threadEnv = shell_host::startJvm();
    auto array = static_cast<jbyteArray>(
        callStaticObject(threadEnv, "com/talmek/dorva/model/UserInfo", "getUserInfoNative", "()[B"));
    received.resize(static_cast<size_t>(threadEnv->GetArrayLength(array)));
    threadEnv->GetByteArrayRegion(array, 0, static_cast<jsize>(received.size()),
                                  reinterpret_cast<jbyte*>(received.data()));
    threadEnv->DeleteLocalRef(array);
    shell_host::jvm()->DetachCurrentThread();
    done = true;
  });
  while (!done) {
    bridge_test::stepFrame();
    std::this_thread::yield();
  }
  shellThread.join();
  EXPECT_EQ(received, account);
}

}  // namespace
