// The shell's dialog answers reach the asker by its handle, and only a live one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/bridge/DVAlertDialogDelegate.h"
#include "tests/bridge/BridgeTestSupport.h"

namespace {

using bridge_test::callStatic;
using bridge_test::CoreTest;
using bridge_test::intArg;

struct Asker : DVAlertDialogDelegate {
  std::vector<std::string> answers;
  void onConFirmOK(int type) override { answers.push_back("ok " + std::to_string(type)); }
  void onCancel(int type) override { answers.push_back("cancel " + std::to_string(type)); }
};

// Something else that has a handle: an answer for it reaches no dialog delegate.
struct OtherHandleOwner {
  DVHandle handle{this};
};

constexpr const char* kDialogTool = "com/talmek/util/ShowDialogTool";

class DialogAnswersTest : public CoreTest {
 protected:
  void answer(const char* cls, const char* native, int handle, int value) {
    callStatic(env, cls, native, "(II)V", {intArg(handle), intArg(value)});
  }
};

TEST_F(DialogAnswersTest, TheAnswerReachesTheAskerWithItsType) {
  Asker asker, bystander;
  answer(kDialogTool, "onConfirmNative", asker.dialogHandle(), 3);
  answer(kDialogTool, "onCancelNative", asker.dialogHandle(), 5);
  answer("com/talmek/dorva/dorva", "fightingResultNative", asker.dialogHandle(), 1);
  EXPECT_EQ(asker.answers, (std::vector<std::string>{"ok 3", "cancel 5", "ok 1"}));
  EXPECT_TRUE(bystander.answers.empty());
}

TEST_F(DialogAnswersTest, TheHandleOfADestroyedAskerReachesNobody) {
  auto asker = std::make_unique<Asker>();
  const int handle = asker->dialogHandle();
  asker.reset();
  auto successor = std::make_unique<Asker>();  // may take the same address, never the same handle
  EXPECT_NE(successor->dialogHandle(), handle);

  answer(kDialogTool, "onConfirmNative", handle, 3);
  answer(kDialogTool, "onCancelNative", handle, 3);
  answer("com/talmek/dorva/dorva", "fightingResultNative", handle, 3);
  EXPECT_TRUE(successor->answers.empty());
}

TEST_F(DialogAnswersTest, NullUnknownAndForeignHandlesDoNothing) {
  Asker asker;
  OtherHandleOwner other;
  for (int handle : {0, -1, 0x7fffffff, other.handle.id()}) {
    answer(kDialogTool, "onConfirmNative", handle, 3);
    answer(kDialogTool, "onCancelNative", handle, 3);
  }
  EXPECT_TRUE(asker.answers.empty());
}

// An answer from the shell's own thread is delivered on the rendering thread at the
// next frame, and a stale handle is recognised there.
TEST_F(DialogAnswersTest, AnAnswerFromAnotherThreadArrivesAtTheNextFrame) {
  Asker asker;
  auto leaving = std::make_unique<Asker>();
  const int live = asker.dialogHandle();
  const int stale = leaving->dialogHandle();
  std::thread shellThread([live, stale] {
    JNIEnv* env = shell_host::startJvm();
    callStatic(env, kDialogTool, "onConfirmNative", "(II)V", {intArg(live), intArg(7)});
    callStatic(env, kDialogTool, "onConfirmNative", "(II)V", {intArg(stale), intArg(7)});
    shell_host::jvm()->DetachCurrentThread();
  });
  shellThread.join();
  leaving.reset();  // destroyed before the answer is delivered
  EXPECT_TRUE(asker.answers.empty());

  bridge_test::stepFrame();
  EXPECT_EQ(asker.answers, (std::vector<std::string>{"ok 7"}));
}

}  // namespace
