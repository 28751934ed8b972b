// The common reply handling on parsed replies, as the shell sees it: which
// notices, in which order, and the turntable once per login.
#include <gtest/gtest.h>

#include <json-c/json.h>

#include <string>
#include <vector>

#include "host/shell/JvmHost.h"
#include "model/ModelGlobals.h"
#include "platform/requests/CommonReplyHandling.h"
#include "tests/net/NetTestSupport.h"

namespace {

const std::vector<std::string> kNotices = {"showReceiveAwardsActivity", "showErrorDialog",
                                           "showTurntablePanelActivity"};

class CommonReplyHandlingTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_NE(shell_host::startJvm(), nullptr); }

  void SetUp() override {
    shell_host::clearRecordedCalls();
    userInfo.Clear();
    isHasZhuanpan = false;
  }

  // The shell's notices for one reply text.
  static std::vector<std::string> noticesFor(const std::string& text) {
    shell_host::clearRecordedCalls();
    json_object* reply = json_tokener_parse(text.c_str());
    EXPECT_NE(reply, nullptr) << text;
    handleCommonReply(reply);
    json_object_put(reply);
    return net_test::shellCallsWithArgs(kNotices);
  }
};

TEST_F(CommonReplyHandlingTest, NoticesFollowTheEnvelopeInTheirOrder) {
  struct Case {
    const char* reply;
    std::vector<std::string> notices;
  };
  const Case cases[] = {
      {R"({"status":2,"completeDailyTaskIds":[3,5]})",
       {R"(showReceiveAwardsActivity("3", 2))", R"(showReceiveAwardsActivity("5", 2))"}},
      {R"({"status":7,"errorcode":10031,"completeDailyTaskIds":[4]})",
       {R"(showReceiveAwardsActivity("4", 2))", "showErrorDialog(10031)"}},
      // daily tasks, daily missions, the error, then one mission
      {R"({"status":7,"errorcode":3,"completeMissions":[{"xmlId":12}],"completeDailyTaskIds":[1],
           "dailyMissionLeftTimes":2,"dailyMissionList":[{"completed":true,"index":6}]})",
       {R"(showReceiveAwardsActivity("1", 2))", R"(showReceiveAwardsActivity("6", 2))", "showErrorDialog(3)",
        R"(showReceiveAwardsActivity("12", 1))"}},
      {R"({"status":2,"completeMissions":[{"xmlId":12}],
           "missions":[{"xmlId":20,"totalCondition":5,"currentCondition":5}]})",
       {R"(showReceiveAwardsActivity("12", 1))"}},
      {R"({"status":2,"missions":[{"xmlId":20,"totalCondition":5,"currentCondition":4},
                                  {"xmlId":21,"totalCondition":3,"currentCondition":3},
                                  {"xmlId":22,"totalCondition":1,"currentCondition":1}]})",
       {R"(showReceiveAwardsActivity("21", 1))"}},
      {R"({"status":2,"dailyMissionLeftTimes":1,"dailyMissionList":[{"completed":true,"index":1},
           {"completed":false,"index":2},{"completed":true,"index":3}]})",
       {R"(showReceiveAwardsActivity("1", 2))", R"(showReceiveAwardsActivity("3", 2))"}},
      // the list counts only while the daily missions are in play
      {R"({"status":2,"dailyMissionList":[{"completed":true,"index":1}]})", {}},
      {R"({"status":2,"dailyMissionLeftTimes":null,"dailyMissionList":[{"completed":true,"index":1}]})", {}},
      {R"({"status":2,"completeMissions":[]})", {}},
      // missing keys read as absent: status 0, error code 0
      {R"({})", {"showErrorDialog(0)"}},
      {R"({"status":5})", {"showErrorDialog(0)"}},
      // values of the wrong kind are skipped
      {R"({"status":2,"completeDailyTaskIds":5,"missions":[1,"x"],"completeMissions":{},
           "dailyMissionLeftTimes":1,"dailyMissionList":[true,{"completed":true,"index":9}]})",
       {R"(showReceiveAwardsActivity("9", 2))"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    EXPECT_EQ(noticesFor(c.reply), c.notices);
  }
}

TEST_F(CommonReplyHandlingTest, TheTurntableOpensOnceForEachLoginWithALoginAward) {
  const char* reply = R"({"status":2})";
  const std::vector<std::string> turntable = {"showTurntablePanelActivity()"};

  // no award count: the flag waits
  isHasZhuanpan = true;
  EXPECT_TRUE(noticesFor(reply).empty());
  EXPECT_TRUE(isHasZhuanpan);

  userInfo.set_continuousloginawardcount(3);
  EXPECT_EQ(noticesFor(reply), turntable);
  EXPECT_FALSE(isHasZhuanpan);
  EXPECT_TRUE(noticesFor(reply).empty());

  // the next login's home screen sets the flag again
  isHasZhuanpan = true;
  EXPECT_EQ(noticesFor(R"({"status":9,"errorcode":1})"), (std::vector<std::string>{"showErrorDialog(1)",
                                                                                    "showTurntablePanelActivity()"}));
}

}  // namespace
