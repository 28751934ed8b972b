// Every call into the shell reaches its static method with the arguments in
// order, through a real JVM and the stand-in shell.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <thread>

#include "host/android/LogCapture.h"
#include "model/dorvamodel.pb.h"
#include "platform/bridge/DVShellCalls.h"
#include "platform/bridge/DVShellMethods.h"
#include "tests/bridge/BridgeTestSupport.h"

namespace {

using bridge_test::CoreTest;
using bridge_test::recordedLines;
using dorva_bridge::kShellMethodCount;
using dorva_bridge::kShellMethods;

// Sends calls through the shell wrappers and compares what the recording shell received with
// expected text. One table of cases serves two tests: the first runs each case and checks method,
// arguments and class, the second checks that the table names each wrapper in kShellMethods.
// Another test compares the signatures with the shell's own table file, and the rest cover
// returned answers, a thread without a Java environment and local references. The recording is
// shared and keeps growing, so it has to be cleared before a case whose calls are compared
// exactly.
struct WrapperCase {
  const char* wrapper;
  std::function<void()> call;
  const char* recorded;  // "method(args)" as the shell records it
};

// One field is set, which serialises to the two bytes shown as [0805] in the TreasureDialogJNI
// case, the last of them being the 5. Setting another field here changes that expected text.
dorva_model::Officer sampleOfficer() {
  dorva_model::Officer officer;
  officer.set_archernum(5);
  return officer;
}

// Built once, on first use, and shared by reference. The recorded text follows the shell's side,
// so it can differ from the wrapper: showFriendList(true) arrives as 0 and false as 8, the last
// argument of showTransfersoldiersActivityJNI goes in as -7 and arrives as the text "-7", and a
// null pointer arrives as null without quotes. Two wrappers reach showAlertDialog, told apart by
// four or five arguments. A bar separates calls where one case causes two.
const std::vector<WrapperCase>& wrapperCases() {
  static const std::vector<WrapperCase> cases = {
      {"showAlertDialogJNI", [] { showAlertDialogJNI(7, 3, 1000, 0); }, "showAlertDialog(7, 3, 1000, 0)"},
      {"showOtherAlertDialogJNI", [] { showOtherAlertDialogJNI(7, 3, 1000, 0, 25); },
       "showAlertDialog(7, 3, 1000, 0, 25)"},
      {"showPassWordDialogJNI", [] { showPassWordDialogJNI(9, 2); }, "showPassWordDialog(9, 2)"},
      {"showBattleResultJNI", [] { showBattleResultJNI("{\"r\":1}", 4, 11); },
       R"(fightingMovieEnded("{\"r\":1}", 4, 11))"},
      {"showDiaoJunLingJNI", [] { showDiaoJunLingJNI("diaojunling", "3,4", 12); },
       R"(DiaoJunTreasureDialog("diaojunling", "3,4", 12))"},
      {"showDialogByCodeJNI", [] { showDialogByCodeJNI(10065); }, "showDialogByCode(10065)"},
      {"showErrorDialogJNI", [] { showErrorDialogJNI(-3); }, "showErrorDialog(-3)"},
      {"showAlertDialogResponseJNI", [] { showAlertDialogResponseJNI("", "金币不足"); },
       R"(showAlertDialogResponse("", "金币不足"))"},
      {"showBroadswordJNI", [] { showBroadswordJNI(); }, "showBroadsword()"},
      {"stopBroadswordJNI", [] { stopBroadswordJNI(); }, "stopBroadsword()"},
      {"playEffectJNI", [] { playEffectJNI(); }, "showEffect()"},
      {"showShockJNI", [] { showShockJNI(182); }, "showShock(182)"},
      {"showLevelUpJNI", [] { showLevelUpJNI(1); }, "showLevelUp(1)"},
      {"showMeiGuiJNI", [] { showMeiGuiJNI(0); }, "showMeiGui(0)"},
      {"showCollectAwardJNI", [] { showCollectAwardJNI(nullptr); }, "showCollectAward(null)"},
      {"showCollectItemJni", [] { showCollectItemJni("ok", 1); }, R"(collectResultDialog("ok", 1))"},
      {"showOfficerTrainingStopOrOverJNI", [] { showOfficerTrainingStopOrOverJNI("{}"); },
       R"(showOfficerTrainingStopOrOverDialog("{}"))"},
      {"showReceiveAwardsActivityJNI", [] { showReceiveAwardsActivityJNI("301", 2); },
       R"(showReceiveAwardsActivity("301", 2))"},
      {"showSelectCountryJNI", [] { showSelectCountryJNI(); }, "showSelectCountry()"},
      {"showBuildView", [] { showBuildView(); }, "showBuild()"},
      {"showSetUpActivityJNI", [] { showSetUpActivityJNI(); }, "showSetUpActivity()"},
      {"showMissionActivityJNI", [] { showMissionActivityJNI(); }, "showMissionActivity()"},
      {"showUnionPanelJNI", [] { showUnionPanelJNI(); }, "showUnionPanel()"},
      {"showBagPanelJNI", [] { showBagPanelJNI(); }, "showBagPanel()"},
      {"showMallPanelJNI", [] { showMallPanelJNI(); }, "showMallPanel()"},
      {"showTreasurePavilionJNI", [] { showTreasurePavilionJNI(); }, "showTreasurePavilion()"},
      {"showWenTiFankuiJNI", [] { showWenTiFankuiJNI(); }, "showWenTiFankui()"},
      {"openPaiHangBangJNI", [] { openPaiHangBangJNI(); }, "showPaiHangBang()"},
      {"showChinaPaymentDialogJNI", [] { showChinaPaymentDialogJNI(); }, "showChinaPaymentDialog()"},
      {"showRiloCommuntiyDialogJNI", [] { showRiloCommuntiyDialogJNI(); }, "showOpenRilo()"},
      {"treatFriendJni", [] { treatFriendJni(); }, "showYothInviteDialog()"},
      {"showBackYothSheQuJNI", [] { showBackYothSheQuJNI(); }, "showBackYothSheQu()"},
      {"openNewServiceActivitiesJNI", [] { openNewServiceActivitiesJNI(1); }, "openNewServiceActivities(1)"},
      {"showMessagePanelJNI", [] { showMessagePanelJNI(112); }, "showMessagePanel(112)"},
      {"showLeaveMsgActivityJNI", [] { showLeaveMsgActivityJNI(40001); }, "showLeaveMsgActivity(40001)"},
      {"showGiftJNI", [] { showGiftJNI(3); }, "showNewGift(3)"},
      {"showMainGuideJNI", [] { showMainGuideJNI(); }, "showMainGuide()"},
      {"getNewGuideXmlidJNI", [] { getNewGuideXmlidJNI(); }, "getNewGuideXmlid()"},
      {"showFriendList", [] { showFriendList(true), showFriendList(false); },
       "showFriendListStatic(0)|showFriendListStatic(8)"},
      {"showCollectDrawer", [] { showCollectDrawer(1), showCollectDrawer(0); },
       "showCollectDrawerStatic(1)|showCollectDrawerStatic(0)"},
      {"hideCollectDrawerJni", [] { hideCollectDrawerJni(); }, "closeCollectDrawerStatic()"},
      {"showSelectWarJNI", [] { showSelectWarJNI(); }, "showBattlefield()"},
      {"showChangeZhanChangJNI", [] { showChangeZhanChangJNI(); }, "showChangeZhanChang()"},
      {"showBlacksmithActivityJNI", [] { showBlacksmithActivityJNI(); }, "showBlacksmithActivity()"},
      {"showSoldierActivityJNI", [] { showSoldierActivityJNI(); }, "showSoldierActivity()"},
      {"showInnPanelJNI", [] { showInnPanelJNI(6); }, "showInnPanel(6)"},
      {"showNetFriendsDialogJNI", [] { showNetFriendsDialogJNI(); }, "showNetFriendsDialog()"},
      {"showDialogQiuJiuJNI", [] { showDialogQiuJiuJNI(); }, "showDialogQiuJiu()"},
      {"showUpgradeDialogJNI", [] { showUpgradeDialogJNI(21, 3); }, "showUpgradeDialog(21, 3)"},
      {"selTrainingOfficer", [] { selTrainingOfficer(2, 88); }, "GeneralSelect(2, 88)"},
      {"showTransfersoldiersActivityJNI", [] { showTransfersoldiersActivityJNI(5, 21, "a", -7); },
       R"(showTransfersoldiersActivity(5, 21, "a", "-7"))"},
      {"showGeneralPanelJNI", [] { showGeneralPanelJNI(32, -100, "w", 40001, 9, 14, 15); },
       R"(showGeneralPanel(32, -100, "w", "40001", 9, 14, 15))"},
      {"TreasureDialogJNI", [] { TreasureDialogJNI(1, 2, 3, 4, sampleOfficer(), "z", 40001); },
       R"(TreasureDialog(1, 2, 3, 4, [0805], "z", "40001"))"},
      {"showTaoFaDialogJNI", [] { showTaoFaDialogJNI(307, 14, 15); }, "showTaoFaDialog(307, 14, 15)"},
      {"showCrusadeJNI", [] { showCrusadeJNI("{\"status\":2}", -1); }, R"(showCrusade("{\"status\":2}", -1))"},
      {"editCrusadeTitleJNI", [] { editCrusadeTitleJNI("第一章"); }, R"(editCrusadeTitle("第一章"))"},
      {"setChapterJNI", [] { setChapterJNI(2); }, "setChapter(2)"},
      {"trackZhengZhanProJNI", [] { trackZhengZhanProJNI(3); }, "zhengzhanProgress(3)"},
      {"showTurntablePanelActivityJNI", [] { showTurntablePanelActivityJNI(); }, "showTurntablePanelActivity()"},
      {"postNotificationJNI", [] { postNotificationJNI("NOBODY_LISTENS"); },
       "postNotification(\"NOBODY_LISTENS\")|postNotificationNative(\"NOBODY_LISTENS\")"},
      {"setPlatformIdJNI", [] { setPlatformIdJNI("p-17"); }, R"(setPlatformId("p-17"))"},
      {"ishigh_ScreenJNI", [] { ishigh_ScreenJNI(); }, "ishigh_Screen()"},
      {"isNewGuideJNI", [] { isNewGuideJNI(); }, "isNewGuide()"},
      {"isSoftNewGuide1JNI", [] { isSoftNewGuide1JNI(); }, "isSoftNewGuide1()"},
      {"isHardNewGuideJNI", [] { isHardNewGuideJNI(); }, "isHardNewGuide()"},
      {"isClosedMenuJNI", [] { isClosedMenuJNI(); }, "isClosedMenu()"},
      {"isOpenJunjiyinJNI", [] { isOpenJunjiyinJNI(); }, "isOpenJunjiying()"},
      {"mulResolutionJNI", [] { mulResolutionJNI(); }, "getSCKARDPath()"},
      {"getCommonOfficerNameJNI", [] { getCommonOfficerNameJNI(501, 1); }, "getOfficerName(501, 1)"},
      {"getMobileParamJNI", [] { getMobileParamJNI(); }, "getheader()"},
      {"currentChannelJNI", [] { currentChannelJNI(); }, "currentChannel()"},
      {"addFriendsJNI", [] { addFriendsJNI(4); }, "showAddFriendsImageView(4)"},
      {"finishActivty", [] { finishActivty(); }, "finishActivity()"},
      {"showCommuntiyDialogJNI", [] { showCommuntiyDialogJNI(); }, "showCommuntiyDialog()"},
      {"showKpPaymentDialogJNI", [] { showKpPaymentDialogJNI(6); }, "showVoucherCenter(6)"},
      {"showPaymentDialogJNI", [] { showPaymentDialogJNI(); }, "showPaymentDialog()"},
      {"showShenBingActJNI", [] { showShenBingActJNI(); }, "fallingFromTheSkySoldiers()"},
      {"showDoubleExperienceJNI", [] { showDoubleExperienceJNI(); }, "showDoubleExperience()"},
      {"showNoviceEquipJNI", [] { showNoviceEquipJNI(2); }, "showNoviceEquip(2)"},
      {"refreshCollectItemListJni", [] { refreshCollectItemListJni(3, 4); }, "refreshCollectItem(3, 4)"},
      {"showHistoryTaskAwardJNI", [] { showHistoryTaskAwardJNI(5); }, "showHistoryTaskAwardDialog(5)"},
      {"showHistoryTaskJni", [] { showHistoryTaskJni(); }, "showHistoryTaskActivity()"},
  };
  return cases;
}

// "class.method(args)" lines without the class, joined by "|".
std::string recordedMethods() {
  // Stays empty when nothing was recorded, so a wrapper that never reaches the shell fails against
  // its expected text.
  std::string joined;
  for (const shell_host::ShellCall& call : shell_host::recordedCalls()) {
    // The bar goes before the second and later calls, so a single call compares without any
    // separator.
    if (!joined.empty()) joined += "|";
    joined += call.method + "(" + call.args + ")";
  }
  return joined;
}

// Adds nothing of its own; the Java environment used as env comes from CoreTest.
class ShellCallsTest : public CoreTest {};

// Walks the whole table in one test, so each expectation carries the wrapper's name to tell which
// case failed.
TEST_F(ShellCallsTest, EveryWrapperCallsItsMethodWithItsArguments) {
  for (const WrapperCase& c : wrapperCases()) {
    // Without this the joined text would still hold the calls of the cases before.
    shell_host::clearRecordedCalls();
    c.call();
    EXPECT_EQ(recordedMethods(), c.recorded) << c.wrapper;
    // A Java exception left pending would disturb the JNI calls of the next case, so it is caught
    // at the wrapper that raised it.
    EXPECT_FALSE(env->ExceptionCheck()) << c.wrapper;
    // The wrapper calls the one method of its line in the method table and no
    // other (the notification centre's echo is the shell calling back).
    const char* own = kShellMethods[dorva_bridge::shellMethodIndex(c.wrapper)].method;
    for (const shell_host::ShellCall& call : shell_host::recordedCalls()) {
      // postNotificationJNI gives two records: postNotification on the main activity, then
      // postNotificationNative on the notification centre. The second is told by its method name,
      // has the other class and is left out of the comparison with the method table.
      const bool echo = call.method == "postNotificationNative";
      EXPECT_EQ(call.className, echo ? "com/talmek/util/DVNotificationCenter" : "com/talmek/dorva/dorva");
      if (!echo) {
        EXPECT_EQ(call.method, own) << c.wrapper;
      }
    }
  }
}

// Comparing the whole recording, not searching it, is what shows that no second call is made: an
// isNewGuide query beside the activity would appear after a bar and fail the test.
TEST_F(ShellCallsTest, HistoryTaskLogsAndCallsOnlyItsActivity) {
  android_host::startLogCapture();
  showHistoryTaskJni();
  android_host::stopLogCapture();
  EXPECT_TRUE(android_host::logContains("mall", "isNewGuideFF == %d"));
  EXPECT_EQ(recordedMethods(), "showHistoryTaskActivity()");
}

// A line added to kShellMethods without a case here fails and prints its wrapper. The names go
// into a set, so two cases for one wrapper count once.
TEST_F(ShellCallsTest, TheCasesCoverEveryLineOfTheMethodTable) {
  std::set<std::string> covered;
  for (const WrapperCase& c : wrapperCases()) covered.insert(c.wrapper);
  for (const auto& line : kShellMethods) EXPECT_TRUE(covered.count(line.wrapper)) << line.wrapper;
}

// The core's signatures are the shell's: each line of the table is a static
// method of the main activity in the stand-in shell's own table.
TEST_F(ShellCallsTest, EverySignatureIsDeclaredByTheShell) {
  std::ifstream table(DORVA_SHELL_TABLE);
  // Stops here when the file cannot be opened; going on with an empty set would report each line
  // of the method table as undeclared.
  ASSERT_TRUE(table.good());
  std::set<std::string> statics;
  std::string line;
  while (std::getline(table, line)) {
    // The four fields are separated by white space, which JNI signatures do not contain. A blank
    // or short line fails the extraction and is passed over.
    std::istringstream fields(line);
    std::string cls, method, signature, kind;
    if (fields >> cls >> method >> signature >> kind && cls == "com/talmek/dorva/dorva" && kind == "static") {
      // Name and signature are joined into one key, so overloads such as the two forms of
      // showAlertDialog are separate entries, and a right name with a wrong signature is not
      // found.
      statics.insert(method + signature);
    }
  }
  for (const auto& m : kShellMethods) {
    EXPECT_TRUE(statics.count(std::string(m.method) + m.signature)) << m.wrapper << " " << m.method << m.signature;
  }
}

// Answers are set as text under the shell's method name, not the wrapper's, and come back in the
// wrapper's type. For example, mulResolutionJNI asks getSCKARDPath and turns "32" into the number
// 32, while isOpenJunjiyinJNI asks isOpenJunjiying.
TEST_F(ShellCallsTest, QueriesGiveTheShellsAnswers) {
  shell_host::setAnswer("ishigh_Screen", "true");
  shell_host::setAnswer("isNewGuide", "true");
  shell_host::setAnswer("isSoftNewGuide1", "true");
  shell_host::setAnswer("isHardNewGuide", "true");
  shell_host::setAnswer("isOpenJunjiying", "true");
  shell_host::setAnswer("getSCKARDPath", "32");
  shell_host::setAnswer("getOfficerName", "关羽");
  shell_host::setAnswer("getheader", "imei:1;model:x");
  shell_host::setAnswer("currentChannel", "store");
  EXPECT_TRUE(ishigh_ScreenJNI());
  EXPECT_TRUE(isNewGuideJNI());
  EXPECT_TRUE(isSoftNewGuide1JNI());
  EXPECT_TRUE(isHardNewGuideJNI());
  EXPECT_TRUE(isOpenJunjiyinJNI());
  EXPECT_EQ(mulResolutionJNI(), 32);
  EXPECT_EQ(getCommonOfficerNameJNI(501, 0), "关羽");
  EXPECT_EQ(getMobileParamJNI(), "imei:1;model:x");
  EXPECT_EQ(currentChannelJNI(), "store");
}

// Relies on no answers being left over from another test. With none set, the two yes-or-no queries
// asked here give false, the resolution is 48 and a missing text becomes an empty string.
TEST_F(ShellCallsTest, UnsetQueriesGiveTheShellsDefaults) {
  EXPECT_FALSE(ishigh_ScreenJNI());
  EXPECT_FALSE(isNewGuideJNI());
  EXPECT_EQ(mulResolutionJNI(), 48);
  EXPECT_EQ(getCommonOfficerNameJNI(501, 0), "");  // the shell answered null
  EXPECT_EQ(getMobileParamJNI(), "");
}

// The one query in these tests whose result is the opposite of the shell's answer: "false" gives
// true. Both answers are tried, since a wrapper that returned a constant would pass with one.
TEST_F(ShellCallsTest, IsClosedMenuNegatesTheAnswer) {
  shell_host::setAnswer("isClosedMenu", "false");
  EXPECT_TRUE(isClosedMenuJNI());
  shell_host::setAnswer("isClosedMenu", "true");
  EXPECT_FALSE(isClosedMenuJNI());
}

// A plain std::thread is not attached to the Java VM, so GetEnv has no environment to give it. The
// wrapper then logs the failure and returns without a call.
TEST_F(ShellCallsTest, AThreadWithoutAnEnvironmentCallsNothing) {
  android_host::startLogCapture();
  std::thread stranger([] { showErrorDialogJNI(5); });
  // Joined before the capture stops, so that the thread's log line falls inside it.
  stranger.join();
  android_host::stopLogCapture();
  EXPECT_TRUE(shell_host::recordedCalls().empty());
  EXPECT_TRUE(android_host::logContains("mall", "Failed to get the environment using GetEnv()"));
}

// With -Xcheck:jni the VM warns as soon as a thread holds more local
// references than its frame planned; many calls in one frame must not.
TEST_F(ShellCallsTest, CallsLeaveNoLocalReferencesBehind) {
  // Plans room for 16 local references. One reference left behind in each of the 200 rounds would
  // pass that number after a few rounds.
  ASSERT_EQ(env->PushLocalFrame(16), JNI_OK);
  // The VM writes its warnings itself, not through the test's streams; gtest's capture redirects
  // the process's output and so catches them too.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  for (int i = 0; i < 200; ++i) {
    showAlertDialogResponseJNI("title", "text");
    // Passes a message and a changing number, so references made for converted arguments are
    // covered as well as those for texts; the next call adds a returned text.
    TreasureDialogJNI(1, 2, 3, 4, sampleOfficer(), "a", i);
    getCommonOfficerNameJNI(501, 0);
  }
  // Reading the captures also ends them, so later test output shows again. Both streams are
  // searched, whichever one the VM uses.
  const std::string out = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  // Closes the frame opened above; null means that no reference is carried out of it.
  env->PopLocalFrame(nullptr);
  EXPECT_EQ(out.find("local refs"), std::string::npos) << out;
}

}  // namespace
