// The static methods of the shell's main activity class that the core calls,
// one line per wrapper of DVShellCalls.h: the wrapper's name, the Java method,
// its JNI signature, and the answer assumed when the method cannot be called
// (queries only: 0/1 for a boolean, the number for an int; texts give empty).
//
// The wrappers reach their line through shellMethodIndex(), checked at
// compile time, and callShell() checks their argument types against the
// signature at compile time too (DVShellCall.h).
#pragma once

#include <cstddef>
#include <stdexcept>

namespace dorva_bridge {

inline constexpr const char* kShellClass = "com/talmek/dorva/dorva";

struct ShellMethod {
  const char* wrapper;
  const char* method;
  const char* signature;
  int fallback;
};

#define DV_STRING "Ljava/lang/String;"

inline constexpr ShellMethod kShellMethods[] = {
    // Dialogs that answer back (through onConfirmNative, onCancelNative,
    // fightingResultNative and setFightLimitNative).
    {"showAlertDialogJNI", "showAlertDialog", "(IIII)V", 0},
    {"showOtherAlertDialogJNI", "showAlertDialog", "(IIIII)V", 0},
    {"showPassWordDialogJNI", "showPassWordDialog", "(II)V", 0},
    {"showBattleResultJNI", "fightingMovieEnded", "(" DV_STRING "II)V", 0},
    {"showDiaoJunLingJNI", "DiaoJunTreasureDialog", "(" DV_STRING DV_STRING "I)V", 0},

    // Messages, busy indicator, sound.
    {"showDialogByCodeJNI", "showDialogByCode", "(I)V", 0},
    {"showErrorDialogJNI", "showErrorDialog", "(I)V", 0},
    {"showAlertDialogResponseJNI", "showAlertDialogResponse", "(" DV_STRING DV_STRING ")V", 0},
    {"showBroadswordJNI", "showBroadsword", "()V", 0},
    {"stopBroadswordJNI", "stopBroadsword", "()V", 0},
    {"playEffectJNI", "showEffect", "()V", 0},
    {"showShockJNI", "showShock", "(I)V", 0},
    {"showLevelUpJNI", "showLevelUp", "(I)V", 0},
    {"showMeiGuiJNI", "showMeiGui", "(I)V", 0},
    {"showCollectAwardJNI", "showCollectAward", "(" DV_STRING ")V", 0},
    {"showCollectItemJni", "collectResultDialog", "(" DV_STRING "I)V", 0},
    {"showOfficerTrainingStopOrOverJNI", "showOfficerTrainingStopOrOverDialog", "(" DV_STRING ")V", 0},
    {"showReceiveAwardsActivityJNI", "showReceiveAwardsActivity", "(" DV_STRING "I)V", 0},

    // Screens and panels.
    {"showSelectCountryJNI", "showSelectCountry", "()V", 0},
    {"showBuildView", "showBuild", "()V", 0},
    {"showSetUpActivityJNI", "showSetUpActivity", "()V", 0},
    {"showMissionActivityJNI", "showMissionActivity", "()V", 0},
    {"showUnionPanelJNI", "showUnionPanel", "()V", 0},
    {"showBagPanelJNI", "showBagPanel", "()V", 0},
    {"showMallPanelJNI", "showMallPanel", "()V", 0},
    {"showTreasurePavilionJNI", "showTreasurePavilion", "()V", 0},
    {"showWenTiFankuiJNI", "showWenTiFankui", "()V", 0},
    {"openPaiHangBangJNI", "showPaiHangBang", "()V", 0},
    {"showChinaPaymentDialogJNI", "showChinaPaymentDialog", "()V", 0},
    {"showRiloCommuntiyDialogJNI", "showOpenRilo", "()V", 0},
    {"treatFriendJni", "showYothInviteDialog", "()V", 0},
    {"showBackYothSheQuJNI", "showBackYothSheQu", "()V", 0},
    {"openNewServiceActivitiesJNI", "openNewServiceActivities", "(I)V", 0},
    {"showMessagePanelJNI", "showMessagePanel", "(I)V", 0},
    {"showLeaveMsgActivityJNI", "showLeaveMsgActivity", "(I)V", 0},
    {"showGiftJNI", "showNewGift", "(I)V", 0},
    {"showMainGuideJNI", "showMainGuide", "()V", 0},
    {"getNewGuideXmlidJNI", "getNewGuideXmlid", "()V", 0},
    {"showFriendList", "showFriendListStatic", "(I)V", 0},
    {"showCollectDrawer", "showCollectDrawerStatic", "(I)V", 0},
    {"hideCollectDrawerJni", "closeCollectDrawerStatic", "()V", 0},
    {"showSelectWarJNI", "showBattlefield", "()V", 0},
    {"showChangeZhanChangJNI", "showChangeZhanChang", "()V", 0},
    {"showBlacksmithActivityJNI", "showBlacksmithActivity", "()V", 0},
    {"showSoldierActivityJNI", "showSoldierActivity", "()V", 0},
    {"showInnPanelJNI", "showInnPanel", "(I)V", 0},
    {"showNetFriendsDialogJNI", "showNetFriendsDialog", "()V", 0},
    {"showDialogQiuJiuJNI", "showDialogQiuJiu", "()V", 0},
    {"showUpgradeDialogJNI", "showUpgradeDialog", "(II)V", 0},
    {"selTrainingOfficer", "GeneralSelect", "(II)V", 0},
    {"showTransfersoldiersActivityJNI", "showTransfersoldiersActivity", "(II" DV_STRING DV_STRING ")V", 0},
    {"showGeneralPanelJNI", "showGeneralPanel", "(II" DV_STRING DV_STRING "III)V", 0},
    {"TreasureDialogJNI", "TreasureDialog", "(IIII[B" DV_STRING DV_STRING ")V", 0},
    {"showTaoFaDialogJNI", "showTaoFaDialog", "(III)V", 0},
    {"showCrusadeJNI", "showCrusade", "(" DV_STRING "I)V", 0},
    {"editCrusadeTitleJNI", "editCrusadeTitle", "(" DV_STRING ")V", 0},
    {"setChapterJNI", "setChapter", "(I)V", 0},
    {"trackZhengZhanProJNI", "zhengzhanProgress", "(I)V", 0},
    {"showTurntablePanelActivityJNI", "showTurntablePanelActivity", "()V", 0},

    // Data handed over.
    {"postNotificationJNI", "postNotification", "(" DV_STRING ")V", 0},
    {"setPlatformIdJNI", "setPlatformId", "(" DV_STRING ")V", 0},

    // Queries. isClosedMenuJNI negates the answer, so a missing method gives true.
    {"ishigh_ScreenJNI", "ishigh_Screen", "()Z", 0},
    {"isNewGuideJNI", "isNewGuide", "()Z", 0},
    {"isSoftNewGuide1JNI", "isSoftNewGuide1", "()Z", 0},
    {"isHardNewGuideJNI", "isHardNewGuide", "()Z", 0},
    {"isClosedMenuJNI", "isClosedMenu", "()Z", 0},
    {"isOpenJunjiyinJNI", "isOpenJunjiying", "()Z", 0},
    {"mulResolutionJNI", "getSCKARDPath", "()I", 48},
    {"getCommonOfficerNameJNI", "getOfficerName", "(II)" DV_STRING, 0},
    {"getMobileParamJNI", "getheader", "()" DV_STRING, 0},
    {"currentChannelJNI", "currentChannel", "()" DV_STRING, 0},

    // Kept for the shell; no screen calls them.
    {"addFriendsJNI", "showAddFriendsImageView", "(I)V", 0},
    {"finishActivty", "finishActivity", "()V", 0},
    {"showCommuntiyDialogJNI", "showCommuntiyDialog", "()V", 0},
    {"showKpPaymentDialogJNI", "showVoucherCenter", "(I)V", 0},
    {"showPaymentDialogJNI", "showPaymentDialog", "()V", 0},
    {"showShenBingActJNI", "fallingFromTheSkySoldiers", "()V", 0},
    {"showDoubleExperienceJNI", "showDoubleExperience", "()V", 0},
    {"showNoviceEquipJNI", "showNoviceEquip", "(I)V", 0},
    {"refreshCollectItemListJni", "refreshCollectItem", "(II)V", 0},
    {"showHistoryTaskAwardJNI", "showHistoryTaskAwardDialog", "(I)V", 0},
    {"showHistoryTaskJni", "showHistoryTaskActivity", "()V", 0},
};

#undef DV_STRING

inline constexpr std::size_t kShellMethodCount = sizeof(kShellMethods) / sizeof(kShellMethods[0]);

constexpr bool sameText(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

// The line of a wrapper; a name without a line fails the build.
constexpr std::size_t shellMethodIndex(const char* wrapper) {
  for (std::size_t i = 0; i < kShellMethodCount; ++i) {
    if (sameText(kShellMethods[i].wrapper, wrapper)) return i;
  }
  throw std::logic_error("no shell method for this wrapper");
}

}  // namespace dorva_bridge
