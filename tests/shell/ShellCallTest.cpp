// The core calls the stand-in shell's statics through JNI exactly as it would the real one,
// and every call can be read back.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/shell/ShellTestSupport.h"

namespace {

using namespace shell_test;

class ShellCallTest : public ShellTest {};

TEST_F(ShellCallTest, StaticCallsAreRecordedInOrderWithTheirArguments) {
  jbyteArray officer = env->NewByteArray(3);
  // The cast is needed because 0xff does not fit the signed jbyte and would be a narrowing error
  // inside braces; the record shows the three bytes as [08ff00].
  const jbyte bytes[] = {0x08, static_cast<jbyte>(0xff), 0x00};
  env->SetByteArrayRegion(officer, 0, 3, bytes);

  struct Case {
    const char* method;
    const char* signature;
    std::vector<jvalue> args;
    const char* recorded;
  };
  // The two showAlertDialog rows differ only in signature and arguments, so they show that the
  // right overload runs. Text is recorded in quotes, with inner quotes and backslashes escaped,
  // which keeps an empty string ("") apart from a null reference (null). The four-byte character
  // needs two Java chars and must still come back as the same four bytes.
  const Case cases[] = {
      {"showAlertDialog", "(IIII)V", {intArg(7), intArg(3), intArg(1000), intArg(0)}, "7, 3, 1000, 0"},
      {"showAlertDialog", "(IIIII)V", {intArg(7), intArg(3), intArg(1000), intArg(0), intArg(-25)},
       "7, 3, 1000, 0, -25"},
      {"showEffect", "()V", {}, ""},
      {"showAlertDialogResponse", "(Ljava/lang/String;Ljava/lang/String;)V",
       {objectArg(text("")), objectArg(text("say \"hi\" \\ now"))}, R"("", "say \"hi\" \\ now")"},
      {"showCollectAward", "(Ljava/lang/String;)V", {objectArg(text("金币不足"))}, "\"金币不足\""},
      {"showCollectAward", "(Ljava/lang/String;)V", {objectArg(text("\xF0\xA0\x80\x80 rare"))}, "\"\xF0\xA0\x80\x80 rare\""},
      {"showCollectAward", "(Ljava/lang/String;)V", {objectArg(nullptr)}, "null"},
      {"TreasureDialog", "(IIII[BLjava/lang/String;Ljava/lang/String;)V",
       {intArg(1), intArg(2), intArg(3), intArg(4), objectArg(officer), objectArg(text("a")), objectArg(text("17"))},
       R"(1, 2, 3, 4, [08ff00], "a", "17")"},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    callStatic(env, kMainActivity, c.method, c.signature, c.args);
    // The first case gives com/talmek/dorva/dorva.showAlertDialog(7, 3, 1000, 0); comparing the
    // whole lists after the loop also catches a missing, extra or reordered entry.
    expected.push_back(std::string(kMainActivity) + "." + c.method + "(" + c.recorded + ")");
  }
  EXPECT_EQ(recordedLines(), expected);

  shell_host::clearRecordedCalls();
  EXPECT_TRUE(shell_host::recordedCalls().empty());
}

TEST_F(ShellCallTest, EngineBitmapCallsAreRecordedToo) {
  callStatic(env, "org/dorva/engine/EngineBitmap", "getRemoteImage", "(Ljava/lang/String;IIII)V",
           {objectArg(text("http://127.0.0.1/a.png")), intArg(64), intArg(48), intArg(5), intArg(1)});
  const auto calls = shell_host::recordedCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].className, "org/dorva/engine/EngineBitmap");
  EXPECT_EQ(calls[0].method, "getRemoteImage");
  EXPECT_EQ(calls[0].args, R"("http://127.0.0.1/a.png", 64, 48, 5, 1)");
}

// The core finds each method by class, name and signature; the generated classes must have
// every line of the table, statics and natives alike.
TEST_F(ShellCallTest, EveryMethodOfTheTableIsAStaticOfItsClass) {
  std::ifstream table(DORVA_SHELL_TABLE);
  ASSERT_TRUE(table.good());
  std::string line;
  int methods = 0;
  while (std::getline(table, line)) {
    // Without a '#', find gives npos and the whole line stays. Lines left with fewer than three
    // fields, such as blank ones, are skipped below.
    line = line.substr(0, line.find('#'));
    std::istringstream fields(line);
    std::string className, method, signature;
    if (!(fields >> className >> method >> signature)) continue;
    jclass cls = env->FindClass(className.c_str());
    if (cls == nullptr) {
      // A failed lookup leaves a Java exception pending, which must be cleared before the next
      // lookup. The loop then goes on, so one run reports every missing entry.
      env->ExceptionClear();
      ADD_FAILURE() << "no class " << className;
      continue;
    }
    if (env->GetStaticMethodID(cls, method.c_str(), signature.c_str()) == nullptr) {
      env->ExceptionClear();
      ADD_FAILURE() << "no static " << className << "." << method << signature;
    }
    env->DeleteLocalRef(cls);
    ++methods;
  }
  // A table without usable lines would otherwise pass with nothing checked.
  EXPECT_GT(methods, 0);
}

}  // namespace
