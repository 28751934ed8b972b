// Calls into the Java shell: one function per static method of the shell's
// main activity class com/talmek/dorva/dorva (the table in DVShellMethods.h).
// Screens call these and nothing else of the shell.
//
// No wrapper reports a failure: without an environment, the class or the
// method, nothing is called and a query gives its default (false, 48 or an
// empty text; isClosedMenuJNI gives true).
//
// Handles: where the shell talks back later, the int argument is a handle of
// DVHandleRegistry (a dialog asker's DVAlertDialogDelegate::dialogHandle(),
// the battle layer's, the arena map's, the data dictionaries').
//
// Texts are UTF-8, null allowed (the shell receives null). Texts that come
// back are returned as std::string owned by the caller, empty when the shell
// answered null or could not be asked.
//
// Threads: any thread attached to the Java VM, normally the rendering thread;
// a thread that was never attached calls nothing.
#pragma once

#include <string>

namespace dorva_model {
class Officer;
}

// Dialogs that answer back.
void showAlertDialogJNI(int askerHandle, int type, int textCode1, int textCode2);
void showOtherAlertDialogJNI(int askerHandle, int type, int textCode1, int textCode2, int value);
void showPassWordDialogJNI(int askerHandle, int type);
void showBattleResultJNI(const char* report, int value, int battleHandle);
void showDiaoJunLingJNI(const char* kind, const char* text, int arenaHandle);

// Messages, busy indicator, sound.
void showDialogByCodeJNI(int textCode);
void showErrorDialogJNI(int errorCode);
void showAlertDialogResponseJNI(const char* title, const char* message);
void showBroadswordJNI();
void stopBroadswordJNI();
void playEffectJNI();
void showShockJNI(int value);
void showLevelUpJNI(int value);
void showMeiGuiJNI(int value);
void showCollectAwardJNI(const char* award);
void showCollectItemJni(const char* result, int flag);
void showOfficerTrainingStopOrOverJNI(const char* message);
void showReceiveAwardsActivityJNI(const char* awardId, int kind);

// Screens and panels.
void showSelectCountryJNI();
void showBuildView();
void showSetUpActivityJNI();
void showMissionActivityJNI();
void showUnionPanelJNI();
void showBagPanelJNI();
void showMallPanelJNI();
void showTreasurePavilionJNI();
void showWenTiFankuiJNI();
void openPaiHangBangJNI();
void showChinaPaymentDialogJNI();
void showRiloCommuntiyDialogJNI();
void treatFriendJni();
void showBackYothSheQuJNI();
void openNewServiceActivitiesJNI(int value);
void showMessagePanelJNI(int page);
void showLeaveMsgActivityJNI(int userId);
void showGiftJNI(int value);
void showMainGuideJNI();
void getNewGuideXmlidJNI();
// Sends 0 (visible) for true and 8 (gone) for false.
void showFriendList(bool show);
// 1 shows, 0 hides the collection drawer.
void showCollectDrawer(int show);
void hideCollectDrawerJni();
void showSelectWarJNI();
void showChangeZhanChangJNI();
void showBlacksmithActivityJNI();
void showSoldierActivityJNI();
void showInnPanelJNI(int value);
void showNetFriendsDialogJNI();
void showDialogQiuJiuJNI();
void showUpgradeDialogJNI(int cityId, int level);
void selTrainingOfficer(int slot, int itemId);
// userId goes as its decimal text.
void showTransfersoldiersActivityJNI(int officerId, int cityId, const char* cityKind, int userId);
// number goes as its decimal text.
void showGeneralPanelJNI(int kind, int value, const char* kindText, int number, int extra, int itemDicHandle,
                         int officerDicHandle);
// The officer goes in the model's byte form, userId as its decimal text.
void TreasureDialogJNI(int a, int b, int c, int d, const dorva_model::Officer& officer, const char* kind,
                       int userId);
void showTaoFaDialogJNI(int cityId, int itemDicHandle, int officerDicHandle);
void showCrusadeJNI(const char* reply, int chapter);
void editCrusadeTitleJNI(const char* title);
void setChapterJNI(int chapter);
void trackZhengZhanProJNI(int step);
void showTurntablePanelActivityJNI();

// Data handed over.
void postNotificationJNI(const char* name);
void setPlatformIdJNI(const char* platformId);

// Queries.
bool ishigh_ScreenJNI();
bool isNewGuideJNI();
bool isSoftNewGuide1JNI();
bool isHardNewGuideJNI();
// The negated answer of the shell's isClosedMenu.
bool isClosedMenuJNI();
bool isOpenJunjiyinJNI();
// The asset resolution class, 32 or 48.
int mulResolutionJNI();
std::string getCommonOfficerNameJNI(int xmlId, int namePosition);
std::string getMobileParamJNI();
std::string currentChannelJNI();

// Kept for the shell; no screen calls them.
void addFriendsJNI(int value);
void finishActivty();
void showCommuntiyDialogJNI();
void showKpPaymentDialogJNI(int value);
void showPaymentDialogJNI();
void showShenBingActJNI();
void showDoubleExperienceJNI();
void showNoviceEquipJNI(int value);
void refreshCollectItemListJni(int a, int b);
void showHistoryTaskAwardJNI(int value);
void showHistoryTaskJni();
