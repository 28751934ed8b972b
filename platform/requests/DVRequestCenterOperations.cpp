// The send operations: each hands its arguments, in order and as texts, to
// the reader of the operation table (RequestOperations.cpp), which knows the
// service, the method and where every body value comes from.
#include <string>

#include "platform/requests/DVRequestCenter.h"

using dorva_requests::Operation;

namespace {

// Gives each game action a typed entry point that turns its arguments into a list of texts and
// passes them to send with the matching Operation. Integers become decimal text, so -5 goes on as
// "-5". The list's order is the contract with the operation table: every element is a string, so a
// swapped pair compiles and only shows in the request body. Delegate and tag travel beside the
// list, never in it. Where a method passes a null delegate and tag 0, the table decides who hears
// the reply and under which tag.
std::string number(int value) { return std::to_string(value); }

}  // namespace

// City, building and item actions.

void DVRequestCenter::sendRemoveItemRequest(TKHttpRequestDelegate* delegate, int kind, int itemId, int tag) {
  // The tag comes last in this signature but second in others such as sendHarvestRequest. Both it
  // and the ids are plain ints, so a call with them exchanged compiles.
  send(Operation::RemoveItem, delegate, tag, {number(kind), number(itemId)});
}

void DVRequestCenter::sendSingleDecorateRequest(TKHttpRequestDelegate* delegate, const std::string& placement,
                                                int tag) {
  // The placement goes on exactly as given. Texts are percent-encoded when the body is built, so a
  // caller that encodes beforehand gets them encoded twice.
  send(Operation::SingleDecorate, delegate, tag, {placement});
}

void DVRequestCenter::sendHarvestRequest(TKHttpRequestDelegate* delegate, int tag, int buildingId) {
  // Only the building id is handed over; the signature that getSecKey computes for harvest and
  // output requests is not a caller's argument.
  send(Operation::Harvest, delegate, tag, {number(buildingId)});
}

void DVRequestCenter::sendGenerateOutputRequest(TKHttpRequestDelegate* delegate, int tag, int buildingId) {
  send(Operation::GenerateOutput, delegate, tag, {number(buildingId)});
}

void DVRequestCenter::sendHarvestRequestOnKey(TKHttpRequestDelegate* delegate, int tag, const std::string& ids) {
  // The ids travel as one text and so fill one argument, however many buildings they name; their
  // format is not checked here.
  send(Operation::HarvestOnKey, delegate, tag, {ids});
}

void DVRequestCenter::sendCollectMainCityGoldRequest(TKHttpRequestDelegate* delegate, int tag) {
  // An empty list means that no body value comes from the caller; whatever the body holds is
  // supplied through the table.
  send(Operation::CollectMainCityGold, delegate, tag, {});
}

void DVRequestCenter::sendCollectAuxiliaryCityGoldRequest(TKHttpRequestDelegate* delegate, int tag, int cityId) {
  send(Operation::CollectAuxiliaryCityGold, delegate, tag, {number(cityId)});
}

void DVRequestCenter::sendCollectSubCityGoldRequest(TKHttpRequestDelegate* delegate, int tag, int cityId) {
  send(Operation::CollectSubCityGold, delegate, tag, {number(cityId)});
}

void DVRequestCenter::sendDoConscriptToFriendCityRequest(TKHttpRequestDelegate* delegate, const std::string& text,
                                                         int n, int tag) {
  // This operation, the levy, the help and the withdrawal share the shape text, then number. Only
  // the Operation value tells them apart, so it is the part to check when copying one.
  send(Operation::DoConscriptToFriendCity, delegate, tag, {text, number(n)});
}

void DVRequestCenter::sendDoLevyToFriendCityRequest(TKHttpRequestDelegate* delegate, const std::string& text, int n,
                                                    int tag) {
  send(Operation::DoLevyToFriendCity, delegate, tag, {text, number(n)});
}

void DVRequestCenter::sendDoHelpToFriendCityRequest(TKHttpRequestDelegate* delegate, const std::string& text, int n,
                                                    int tag) {
  send(Operation::DoHelpToFriendCity, delegate, tag, {text, number(n)});
}

void DVRequestCenter::sendWithdrawRequest(TKHttpRequestDelegate* delegate, const std::string& text, int n, int tag) {
  send(Operation::Withdraw, delegate, tag, {text, number(n)});
}

void DVRequestCenter::sendCleanNegativeStateRequest(TKHttpRequestDelegate* delegate, int n, int tag) {
  send(Operation::CleanNegativeState, delegate, tag, {number(n)});
}

void DVRequestCenter::sendGiveUpRequest(TKHttpRequestDelegate* delegate, int n, int tag) {
  send(Operation::GiveUp, delegate, tag, {number(n)});
}

void DVRequestCenter::sendCleanBuildingFireRequest(TKHttpRequestDelegate* delegate, int tag, const std::string& text) {
  // Unlike the number-based actions around it, this one takes its argument as text, so an int id
  // has to be converted by the caller.
  send(Operation::CleanBuildingFire, delegate, tag, {text});
}

void DVRequestCenter::sendFinishTrainingRequest(TKHttpRequestDelegate* delegate, int tag, int n) {
  send(Operation::FinishTraining, delegate, tag, {number(n)});
}

void DVRequestCenter::sendBreakTrainingRequest(TKHttpRequestDelegate* delegate, int tag, int n) {
  send(Operation::BreakTraining, delegate, tag, {number(n)});
}

void DVRequestCenter::sendIncorporateSoldierRequest(TKHttpRequestDelegate* delegate, int tag) {
  send(Operation::IncorporateSoldier, delegate, tag, {});
}

void DVRequestCenter::sendKillAnimalRequest(TKHttpRequestDelegate* delegate, int tag, int animalType) {
  // The tag precedes the animal type: in sendKillAnimalRequest(d, 5, 2) the tag is 5 and the list
  // is {"2"}.
  send(Operation::KillAnimal, delegate, tag, {number(animalType)});
}

void DVRequestCenter::sendHaveCollectByChapterRequest(TKHttpRequestDelegate* delegate, int tag, int a, int b) {
  send(Operation::HaveCollectByChapter, delegate, tag, {number(a), number(b)});
}

void DVRequestCenter::sendClickBubbleRequest(TKHttpRequestDelegate* delegate, int tag, const std::string& text1,
                                             const std::string& text2) {
  // Both arguments are texts of the same type, so nothing but their order distinguishes them.
  send(Operation::ClickBubble, delegate, tag, {text1, text2});
}

// Player and friends.

void DVRequestCenter::sendGiveNovicePackageRequest(TKHttpRequestDelegate* delegate, int tag) {
  send(Operation::GiveNovicePackage, delegate, tag, {});
}

void DVRequestCenter::sendPickContinuityAwardsRequest(TKHttpRequestDelegate* delegate, int tag) {
  send(Operation::PickContinuityAwards, delegate, tag, {});
}

void DVRequestCenter::sendAddAttentionRequest(TKHttpRequestDelegate* delegate, int tag) {
  // No player is named in the arguments, so a caller cannot choose one here; this also holds for
  // deleting attention and applying to a friend.
  send(Operation::AddAttention, delegate, tag, {});
}

void DVRequestCenter::sendDeleteAttentionRequest(TKHttpRequestDelegate* delegate, int tag) {
  send(Operation::DeleteAttention, delegate, tag, {});
}

void DVRequestCenter::sendApplyNewFriendRequest(TKHttpRequestDelegate* delegate, int tag) {
  send(Operation::ApplyNewFriend, delegate, tag, {});
}

void DVRequestCenter::sendGetNetFriendInfoRequest(const std::string& visitedId) {
  // The 0 is only a placeholder: the reply must carry tag 1, which the table supplies. With tag 0,
  // onHttpRequestResponse would parse the visited player as the own account.
  send(Operation::GetNetFriendInfo, nullptr, 0, {visitedId});
}

void DVRequestCenter::sendNewGuideTrackServiceStep(const std::string& step) {
  // Here the null delegate and the 0 are meant as they stand: nobody hears the reply.
  send(Operation::NewGuideTrackServiceStep, nullptr, 0, {step});
}

// War rooms, arena and campaign.

void DVRequestCenter::sendDispatchRoomLeaseForRequest(TKHttpRequestDelegate* delegate, int level,
                                                      const std::string& text, int tag) {
  // The number goes first and the text second, the reverse of the friend-city actions.
  send(Operation::DispatchRoomLeaseFor, delegate, tag, {number(level), text});
}

void DVRequestCenter::sendContinueRoomLeaseForRequest(TKHttpRequestDelegate* delegate, int a, int b,
                                                      const std::string& text, int tag) {
  // The overloads differ only by the text before the tag. With a = 4, b = 2 and text "x" the list
  // is {"4", "2", "x"}.
  send(Operation::ContinueRoomLeaseFor, delegate, tag, {number(a), number(b), text});
}

void DVRequestCenter::sendContinueRoomLeaseForRequest(TKHttpRequestDelegate* delegate, int a, int b, int tag) {
  // Uses an operation of its own instead of an empty text, because an empty text would still add a
  // value to the body.
  send(Operation::ContinueRoomLeaseForNoText, delegate, tag, {number(a), number(b)});
}

void DVRequestCenter::sendFindStrongholdsRequest(TKHttpRequestDelegate* delegate, int a, int b, int tag) {
  send(Operation::FindStrongholds, delegate, tag, {number(a), number(b)});
}

void DVRequestCenter::sendGetStongholdRequest(TKHttpRequestDelegate* delegate, int a, int b, int tag) {
  send(Operation::GetStonghold, delegate, tag, {number(a), number(b)});
}

void DVRequestCenter::sendOccupyStrongholdRequest(TKHttpRequestDelegate* delegate, int a, const std::string& text,
                                                  int b, int c, int d, int tag) {
  // b and d are passed on although they are not sent, so that the list mirrors the signature: c
  // stays at position 3, counted from 0. Leaving b out would move c to position 2.
  send(Operation::OccupyStronghold, delegate, tag, {number(a), text, number(b), number(c), number(d)});
}

void DVRequestCenter::sendRetreatStrongholdRequest(TKHttpRequestDelegate* delegate, int a, int tag) {
  send(Operation::RetreatStronghold, delegate, tag, {number(a)});
}

void DVRequestCenter::sendGetMaxWinNumRequest(TKHttpRequestDelegate* delegate, int tag) {
  send(Operation::GetMaxWinNum, delegate, tag, {});
}

void DVRequestCenter::sendFindArenaholdsRequest(TKHttpRequestDelegate* delegate, int a, int b, int tag) {
  // Same argument shape as sendFindStrongholdsRequest, but a separate operation.
  send(Operation::FindArenaholds, delegate, tag, {number(a), number(b)});
}

void DVRequestCenter::sendRetreatArenaHoldRequest(TKHttpRequestDelegate* delegate, int a, int tag) {
  send(Operation::RetreatArenaHold, delegate, tag, {number(a)});
}

void DVRequestCenter::sendGetCurrentPointRequest(TKHttpRequestDelegate* delegate, int tag) {
  send(Operation::GetCurrentPoint, delegate, tag, {});
}

void DVRequestCenter::sendLoadEnemiesRequest(TKHttpRequestDelegate* delegate, int tag) {
  send(Operation::LoadEnemies, delegate, tag, {});
}

// User information: the table names the request centre as delegate, with tag 0.

void DVRequestCenter::sendGetUserInfoRequest(const std::string& id) {
  // The id is used for this request alone and is not stored; a later visit to the own account
  // reads the id that the last login left. The values not given here come from the stored login
  // texts, so a login should have run before.
  send(Operation::GetUserInfo, nullptr, 0, {id});
}

void DVRequestCenter::sendHarvoGetUserInfoRequest(const std::string& id) {
  send(Operation::HarvoGetUserInfo, nullptr, 0, {id});
}

void DVRequestCenter::sendYothGetUserInfoRequest(const std::string& id) {
  send(Operation::YothGetUserInfo, nullptr, 0, {id});
}

void DVRequestCenter::sendRiloGetUserInfoRequest(const std::string& token) {
  // The token is only an argument of this request; the session token is not changed by it.
  send(Operation::RiloGetUserInfo, nullptr, 0, {token});
}

void DVRequestCenter::sendGetUserInfoRequestByTamsi(const std::string& id) {
  send(Operation::GetUserInfoByTamsi, nullptr, 0, {id});
}

void DVRequestCenter::sendGetUserInfoRequestforHK(const std::string& id) {
  send(Operation::GetUserInfoForHK, nullptr, 0, {id});
}

void DVRequestCenter::sendGetUserInfoRequestOfSundra(const std::string& id, const std::string& text) {
  // The order matches kSundraRequest, which passes the stored LoginId and then Secondary to the
  // same operation.
  send(Operation::GetUserInfoOfSundra, nullptr, 0, {id, text});
}

void DVRequestCenter::sendGetUserInfoRequestOfPk(const std::string& id, const std::string& text) {
  // Takes id and text in the order of kPkRequest, so a login and a direct call fill the same
  // arguments.
  send(Operation::GetUserInfoOfPk, nullptr, 0, {id, text});
}

void DVRequestCenter::sendGetUserInfoRequestOfVek(const std::string& text) {
  // There is no id: the single argument stands where kVekRequest passes the stored Secondary text.
  send(Operation::GetUserInfoOfVek, nullptr, 0, {text});
}
