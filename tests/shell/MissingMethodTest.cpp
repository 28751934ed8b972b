// A shell without some methods: the core's lookups of them fail for real, the failure can be
// cleared, and the rest of the class works as before. The class is loaded once per process, so
// these tests need a process of their own, which ctest gives every test.
#include <gtest/gtest.h>

#include "tests/shell/ShellTestSupport.h"

namespace {

using namespace shell_test;

bool lookupFails(JNIEnv* env, jclass cls, const char* method, const char* signature) {
  if (env->GetStaticMethodID(cls, method, signature) != nullptr) return false;
  jthrowable thrown = env->ExceptionOccurred();
  env->ExceptionClear();
  jclass noSuchMethod = env->FindClass("java/lang/NoSuchMethodError");
  const bool isNoSuchMethod = thrown != nullptr && env->IsInstanceOf(thrown, noSuchMethod);
  env->DeleteLocalRef(noSuchMethod);
  env->DeleteLocalRef(thrown);
  return isNoSuchMethod;
}

TEST(MissingMethodTest, ARemovedMethodIsNotFoundAndTheClassStaysUsable) {
  if (shell_host::jvm() != nullptr) GTEST_SKIP() << "needs a process of its own (ctest runs it in one)";
  ASSERT_TRUE(shell_host::removeMethods(kMainActivity, {"getSCKARDPath", "showAlertDialog"}));
  JNIEnv* env = shell_host::startJvm();
  ASSERT_NE(env, nullptr);

  jclass shell = env->FindClass(kMainActivity);
  ASSERT_NE(shell, nullptr);
  EXPECT_TRUE(lookupFails(env, shell, "getSCKARDPath", "()I"));
  EXPECT_TRUE(lookupFails(env, shell, "showAlertDialog", "(IIII)V"));
  EXPECT_TRUE(lookupFails(env, shell, "showAlertDialog", "(IIIII)V"));
  EXPECT_FALSE(env->ExceptionCheck());

  // the next call of the caller works normally
  shell_host::clearRecordedCalls();
  callStatic(env, kMainActivity, "showDialogByCode", "(I)V", {intArg(10065)});
  const auto calls = shell_host::recordedCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].method, "showDialogByCode");
  EXPECT_EQ(calls[0].args, "10065");
  env->DeleteLocalRef(shell);

  // the class is defined now; it cannot lose more methods
  EXPECT_FALSE(shell_host::removeMethods(kMainActivity, {"showEffect"}));
}

TEST(MissingMethodTest, RemovalIsRefusedWhenItCannotTakeEffect) {
  JNIEnv* env = shell_host::startJvm();
  ASSERT_NE(env, nullptr);
  callStatic(env, kMainActivity, "showEffect", "()V", {});  // the class is in use from here on

  EXPECT_FALSE(shell_host::removeMethods(kMainActivity, {"showEffect"}));
  EXPECT_FALSE(shell_host::removeMethods("com/talmek/dorva/NoSuchClass", {"anything"}));
  EXPECT_FALSE(shell_host::removeMethods("com/talmek/util/ShowDialogTool", {"noSuchMethod"}));
  EXPECT_FALSE(env->ExceptionCheck());

  jclass shell = env->FindClass(kMainActivity);
  EXPECT_NE(env->GetStaticMethodID(shell, "showEffect", "()V"), nullptr);
  env->DeleteLocalRef(shell);
}

}  // namespace
