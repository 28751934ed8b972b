/*
 * Forwards typed C++ calls to static methods of the Java main activity. Each wrapper gives its own
 * name to shellMethodIndex() inside a template argument, so its row of kShellMethods is picked
 * while compiling, and that row supplies the Java method, the signature and the fallback.
 * Arguments go in the order the signature lists them; a few are converted first: a number to text,
 * a bool to a view state, an officer record to bytes. The wrappers keep no state between calls.
 * Answers to dialogs come back later through separate native entry points, matched by the handle
 * sent here.
 */
#include "platform/bridge/DVShellCalls.h"

#include <android/log.h>

#include <string>

#include "model/ByteForm.h"
#include "model/dorvamodel.pb.h"
#include "platform/bridge/DVShellCall.h"

using dorva_bridge::callShell;
using dorva_bridge::shellMethodIndex;

namespace {

// Text form for numbers whose Java parameter is a String, so 120 becomes "120". The result is a
// temporary: callers take c_str() inside the callShell() expression, which keeps the buffer alive
// until that call returns. A pointer stored for later would dangle.
std::string decimal(int value) { return std::to_string(value); }

}  // namespace

// Dialogs that answer back.
void showAlertDialogJNI(int askerHandle, int type, int textCode1, int textCode2) {
  callShell<shellMethodIndex("showAlertDialogJNI")>(askerHandle, type, textCode1, textCode2);
}
// Reaches the same Java name as showAlertDialogJNI; the fifth int selects the overload, (IIIII)V
// instead of (IIII)V. The two wrapper names must stay distinct, since the lookup stops at the
// first row whose wrapper name matches.
void showOtherAlertDialogJNI(int askerHandle, int type, int textCode1, int textCode2, int value) {
  callShell<shellMethodIndex("showOtherAlertDialogJNI")>(askerHandle, type, textCode1, textCode2, value);
}
void showPassWordDialogJNI(int askerHandle, int type) {
  callShell<shellMethodIndex("showPassWordDialogJNI")>(askerHandle, type);
}
// The Java method is fightingMovieEnded. The answer arrives in fightingResultNative, which looks
// the handle up as a DVAlertDialogDelegate and passes its value to onConFirmOK(), so battleHandle
// must be registered for such a delegate.
void showBattleResultJNI(const char* report, int value, int battleHandle) {
  callShell<shellMethodIndex("showBattleResultJNI")>(report, value, battleHandle);
}
void showDiaoJunLingJNI(const char* kind, const char* text, int arenaHandle) {
  // Written before the call, so the line shows that the wrapper was entered, not that the shell
  // method ran.
  __android_log_print(ANDROID_LOG_DEBUG, "arena", " call showDiaoJunLingJNI");
  callShell<shellMethodIndex("showDiaoJunLingJNI")>(kind, text, arenaHandle);
}

// Messages, busy indicator, sound.
void showDialogByCodeJNI(int textCode) { callShell<shellMethodIndex("showDialogByCodeJNI")>(textCode); }
void showErrorDialogJNI(int errorCode) { callShell<shellMethodIndex("showErrorDialogJNI")>(errorCode); }
void showAlertDialogResponseJNI(const char* title, const char* message) {
  callShell<shellMethodIndex("showAlertDialogResponseJNI")>(title, message);
}
void showBroadswordJNI() { callShell<shellMethodIndex("showBroadswordJNI")>(); }
// Shows and stops are not counted here; each call goes straight to the shell.
void stopBroadswordJNI() { callShell<shellMethodIndex("stopBroadswordJNI")>(); }
// Runs the shell's showEffect, which takes no argument, so a caller cannot choose an effect here.
void playEffectJNI() { callShell<shellMethodIndex("playEffectJNI")>(); }
void showShockJNI(int value) { callShell<shellMethodIndex("showShockJNI")>(value); }
void showLevelUpJNI(int value) { callShell<shellMethodIndex("showLevelUpJNI")>(value); }
void showMeiGuiJNI(int value) { callShell<shellMethodIndex("showMeiGuiJNI")>(value); }
void showCollectAwardJNI(const char* award) { callShell<shellMethodIndex("showCollectAwardJNI")>(award); }
void showCollectItemJni(const char* result, int flag) {
  callShell<shellMethodIndex("showCollectItemJni")>(result, flag);
}
void showOfficerTrainingStopOrOverJNI(const char* message) {
  callShell<shellMethodIndex("showOfficerTrainingStopOrOverJNI")>(message);
}
void showReceiveAwardsActivityJNI(const char* awardId, int kind) {
  callShell<shellMethodIndex("showReceiveAwardsActivityJNI")>(awardId, kind);
}

// Screens and panels.
void showSelectCountryJNI() { callShell<shellMethodIndex("showSelectCountryJNI")>(); }
void showBuildView() { callShell<shellMethodIndex("showBuildView")>(); }
void showSetUpActivityJNI() { callShell<shellMethodIndex("showSetUpActivityJNI")>(); }
void showMissionActivityJNI() { callShell<shellMethodIndex("showMissionActivityJNI")>(); }
void showUnionPanelJNI() { callShell<shellMethodIndex("showUnionPanelJNI")>(); }
void showBagPanelJNI() { callShell<shellMethodIndex("showBagPanelJNI")>(); }
void showMallPanelJNI() { callShell<shellMethodIndex("showMallPanelJNI")>(); }
void showTreasurePavilionJNI() { callShell<shellMethodIndex("showTreasurePavilionJNI")>(); }
void showWenTiFankuiJNI() { callShell<shellMethodIndex("showWenTiFankuiJNI")>(); }
// The Java name can differ from the wrapper's: this one runs showPaiHangBang,
// showRiloCommuntiyDialogJNI runs showOpenRilo and treatFriendJni runs showYothInviteDialog.
// Follow the table row, not the wrapper name, to find the Java side.
void openPaiHangBangJNI() { callShell<shellMethodIndex("openPaiHangBangJNI")>(); }
void showChinaPaymentDialogJNI() { callShell<shellMethodIndex("showChinaPaymentDialogJNI")>(); }
void showRiloCommuntiyDialogJNI() { callShell<shellMethodIndex("showRiloCommuntiyDialogJNI")>(); }
void treatFriendJni() { callShell<shellMethodIndex("treatFriendJni")>(); }
void showBackYothSheQuJNI() { callShell<shellMethodIndex("showBackYothSheQuJNI")>(); }
void openNewServiceActivitiesJNI(int value) { callShell<shellMethodIndex("openNewServiceActivitiesJNI")>(value); }
void showMessagePanelJNI(int page) { callShell<shellMethodIndex("showMessagePanelJNI")>(page); }
void showLeaveMsgActivityJNI(int userId) { callShell<shellMethodIndex("showLeaveMsgActivityJNI")>(userId); }
void showGiftJNI(int value) { callShell<shellMethodIndex("showGiftJNI")>(value); }
void showMainGuideJNI() { callShell<shellMethodIndex("showMainGuideJNI")>(); }
// Returns nothing despite the "get" in its name: the Java signature is ()V, so no id comes back
// through this call.
void getNewGuideXmlidJNI() { callShell<shellMethodIndex("getNewGuideXmlidJNI")>(); }
void showFriendList(bool show) {
  // The shell's View.VISIBLE and View.GONE.
  callShell<shellMethodIndex("showFriendList")>(show ? 0 : 8);
}
// The int passes unchanged, so 1 means show, whereas showFriendList turns true into 0. The two
// conventions must not be mixed.
void showCollectDrawer(int show) { callShell<shellMethodIndex("showCollectDrawer")>(show); }
// Has a Java method of its own, closeCollectDrawerStatic, and does not go through
// showCollectDrawer(0).
void hideCollectDrawerJni() { callShell<shellMethodIndex("hideCollectDrawerJni")>(); }
void showSelectWarJNI() { callShell<shellMethodIndex("showSelectWarJNI")>(); }
void showChangeZhanChangJNI() { callShell<shellMethodIndex("showChangeZhanChangJNI")>(); }
void showBlacksmithActivityJNI() { callShell<shellMethodIndex("showBlacksmithActivityJNI")>(); }
void showSoldierActivityJNI() { callShell<shellMethodIndex("showSoldierActivityJNI")>(); }
void showInnPanelJNI(int value) { callShell<shellMethodIndex("showInnPanelJNI")>(value); }
void showNetFriendsDialogJNI() { callShell<shellMethodIndex("showNetFriendsDialogJNI")>(); }
void showDialogQiuJiuJNI() { callShell<shellMethodIndex("showDialogQiuJiuJNI")>(); }
void showUpgradeDialogJNI(int cityId, int level) {
  callShell<shellMethodIndex("showUpgradeDialogJNI")>(cityId, level);
}
void selTrainingOfficer(int slot, int itemId) { callShell<shellMethodIndex("selTrainingOfficer")>(slot, itemId); }
// The Java method takes two ints and then two Strings, so userId has to be text here, although
// showLeaveMsgActivityJNI sends a user id as an int.
void showTransfersoldiersActivityJNI(int officerId, int cityId, const char* cityKind, int userId) {
  callShell<shellMethodIndex("showTransfersoldiersActivityJNI")>(officerId, cityId, cityKind,
                                                                  decimal(userId).c_str());
}
void showGeneralPanelJNI(int kind, int value, const char* kindText, int number, int extra, int itemDicHandle,
                         int officerDicHandle) {
  // The number's text comes right after kindText, and both are const char*. Swapping them would
  // still compile, because the signature check sees types and not meanings.
  callShell<shellMethodIndex("showGeneralPanelJNI")>(kind, value, kindText, decimal(number).c_str(), extra,
                                                      itemDicHandle, officerDicHandle);
}
void TreasureDialogJNI(int a, int b, int c, int d, const dorva_model::Officer& officer, const char* kind,
                       int userId) {
  // The bytes are made before the call, so they hold the officer as it is at this moment; later
  // changes to the record are not carried over. The named vector outlives the call that reads it.
  const std::vector<uint8_t> bytes =
      dorva_model::recordToBytes(officer, "officer", dorva_model::WriteErrorLog::withCounts);
  callShell<shellMethodIndex("TreasureDialogJNI")>(a, b, c, d, bytes, kind, decimal(userId).c_str());
}
void showTaoFaDialogJNI(int cityId, int itemDicHandle, int officerDicHandle) {
  callShell<shellMethodIndex("showTaoFaDialogJNI")>(cityId, itemDicHandle, officerDicHandle);
}
void showCrusadeJNI(const char* reply, int chapter) { callShell<shellMethodIndex("showCrusadeJNI")>(reply, chapter); }
void editCrusadeTitleJNI(const char* title) { callShell<shellMethodIndex("editCrusadeTitleJNI")>(title); }
void setChapterJNI(int chapter) { callShell<shellMethodIndex("setChapterJNI")>(chapter); }
void trackZhengZhanProJNI(int step) { callShell<shellMethodIndex("trackZhengZhanProJNI")>(step); }
void showTurntablePanelActivityJNI() {
  __android_log_print(ANDROID_LOG_DEBUG, "requestcenter", "aaa");
  callShell<shellMethodIndex("showTurntablePanelActivityJNI")>();
}

// Data handed over.
void postNotificationJNI(const char* name) { callShell<shellMethodIndex("postNotificationJNI")>(name); }
void setPlatformIdJNI(const char* platformId) { callShell<shellMethodIndex("setPlatformIdJNI")>(platformId); }

// Queries.
bool ishigh_ScreenJNI() { return callShell<shellMethodIndex("ishigh_ScreenJNI")>(); }
bool isNewGuideJNI() { return callShell<shellMethodIndex("isNewGuideJNI")>(); }
bool isSoftNewGuide1JNI() { return callShell<shellMethodIndex("isSoftNewGuide1JNI")>(); }
bool isHardNewGuideJNI() { return callShell<shellMethodIndex("isHardNewGuideJNI")>(); }
// The negation is applied after callShell(), so it flips the fallback as well as a real answer: a
// shell answer of true gives false here.
bool isClosedMenuJNI() { return !callShell<shellMethodIndex("isClosedMenuJNI")>(); }
bool isOpenJunjiyinJNI() { return callShell<shellMethodIndex("isOpenJunjiyinJNI")>(); }
// Runs getSCKARDPath, which returns an int in spite of its name. Its row is the only one with a
// non-zero fallback, so a failed call still gives one of the two expected classes instead of 0.
int mulResolutionJNI() { return callShell<shellMethodIndex("mulResolutionJNI")>(); }
// An empty result may be an empty answer or a call that could not be made; the caller cannot tell
// them apart.
std::string getCommonOfficerNameJNI(int xmlId, int namePosition) {
  return callShell<shellMethodIndex("getCommonOfficerNameJNI")>(xmlId, namePosition);
}
std::string getMobileParamJNI() { return callShell<shellMethodIndex("getMobileParamJNI")>(); }
std::string currentChannelJNI() { return callShell<shellMethodIndex("currentChannelJNI")>(); }

// Kept for the shell; no screen calls them.
void addFriendsJNI(int value) { callShell<shellMethodIndex("addFriendsJNI")>(value); }
// This spelling is also the key in the table, while the Java method is finishActivity. The string
// here and the row must change together, or the build stops.
void finishActivty() { callShell<shellMethodIndex("finishActivty")>(); }
void showCommuntiyDialogJNI() { callShell<shellMethodIndex("showCommuntiyDialogJNI")>(); }
void showKpPaymentDialogJNI(int value) { callShell<shellMethodIndex("showKpPaymentDialogJNI")>(value); }
void showPaymentDialogJNI() { callShell<shellMethodIndex("showPaymentDialogJNI")>(); }
void showShenBingActJNI() { callShell<shellMethodIndex("showShenBingActJNI")>(); }
void showDoubleExperienceJNI() { callShell<shellMethodIndex("showDoubleExperienceJNI")>(); }
void showNoviceEquipJNI(int value) { callShell<shellMethodIndex("showNoviceEquipJNI")>(value); }
void refreshCollectItemListJni(int a, int b) { callShell<shellMethodIndex("refreshCollectItemListJni")>(a, b); }
void showHistoryTaskAwardJNI(int value) { callShell<shellMethodIndex("showHistoryTaskAwardJNI")>(value); }
void showHistoryTaskJni() {
  // The line names no value, so it is written as it stands.
  __android_log_print(ANDROID_LOG_DEBUG, "mall", "%s", "isNewGuideFF == %d");
  callShell<shellMethodIndex("showHistoryTaskJni")>();
}
