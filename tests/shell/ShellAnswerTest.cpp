// The shell's queries give what the test told them, and their defaults otherwise.
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/shell/ShellTestSupport.h"

namespace {

using namespace shell_test;

class ShellAnswerTest : public ShellTest {};

// Both expected texts are in callQuery's form: "null" stands for a null string, so currentChannel
// can go from "null" to the empty answer "" and the two stay distinct.
struct QueryCase {
  const char* method;
  const char* signature;
  std::vector<jvalue> args;
  const char* unset;  // the default
  const char* answer;
};

TEST_F(ShellAnswerTest, QueriesGiveTheirDefaultUntilAnAnswerIsSet) {
  const QueryCase cases[] = {
      {"ishigh_Screen", "()Z", {}, "false", "true"},
      {"isClosedMenu", "()Z", {}, "true", "false"},
      {"isNewGuide", "()Z", {}, "false", "true"},
      {"getSCKARDPath", "()I", {}, "48", "32"},
      {"getheader", "()Ljava/lang/String;", {}, "null", "imei:860001;model:x1"},
      {"getOfficerName", "(II)Ljava/lang/String;", {intArg(1001), intArg(0)}, "null", "关羽"},
      {"currentChannel", "()Ljava/lang/String;", {}, "null", ""},
  };
  // Reading each query before and after its own answer is set makes a wrong default and an ignored
  // answer fail separately; getSCKARDPath, for one, reads 48 and then 32.
  for (const QueryCase& c : cases) {
    SCOPED_TRACE(c.method);
    EXPECT_EQ(callQuery(env, kMainActivity, c.method, c.signature, c.args), c.unset);
    shell_host::setAnswer(c.method, c.answer);
    EXPECT_EQ(callQuery(env, kMainActivity, c.method, c.signature, c.args), c.answer);
  }

  // By now all seven cases hold an answer, so the loop below shows that one clear resets them all,
  // not just the last one set.
  shell_host::clearAnswers();
  for (const QueryCase& c : cases) {
    EXPECT_EQ(callQuery(env, kMainActivity, c.method, c.signature, c.args), c.unset) << c.method;
  }
}

TEST_F(ShellAnswerTest, QueriesAreRecordedLikeEveryOtherCall) {
  callQuery(env, kMainActivity, "getOfficerName", "(II)Ljava/lang/String;", {intArg(1001), intArg(2)});
  const auto calls = shell_host::recordedCalls();
  // The fixture empties the record before the test, so a count of one means the query added
  // exactly one entry.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].method, "getOfficerName");
  EXPECT_EQ(calls[0].args, "1001, 2");
}

TEST_F(ShellAnswerTest, AnAnswerNoQueryCanGiveIsRefused) {
  const std::pair<const char*, const char*> refused[] = {
      {"showEffect", "true"},       // answers nothing
      {"noSuchMethod", "1"},        // not in the shell
      {"getSCKARDPath", "forty"},   // not an integer
      {"isNewGuide", "yes"},        // not a boolean
  };
  for (const auto& [method, value] : refused) {
    EXPECT_THROW(shell_host::setAnswer(method, value), std::invalid_argument) << method << " " << value;
  }
  // A refused value must leave nothing behind: both queries still give their defaults.
  EXPECT_EQ(callQuery(env, kMainActivity, "getSCKARDPath", "()I"), "48");
  EXPECT_EQ(callQuery(env, kMainActivity, "isNewGuide", "()Z"), "false");
}

}  // namespace
