/*
 * Describes each server request as one constant row, so that a request is data rather than code.
 * An Operation value is itself the index of its row: requestOperation casts it and reads the
 * array, with no search, and a compile-time check ties the order of the rows to the enum. Two rows
 * may share a service and method when they send different values, as the two forms of
 * continueRoomLeaseFor do. The table is built at compile time and its texts are string literals,
 * so it can be read even while other globals are being initialised.
 */
#include "platform/requests/RequestOperations.h"

namespace dorva_requests {
namespace {

using O = Operation;
using R = Replier;
using L = LoginText;

// Names for the quiet field, so that a row does not end in a bare true or false. The value belongs
// to the operation, not to its service or its parameters: Harvest is quiet, while HarvestOnKey
// shows the busy indicator although both take the same four values from the same service.
constexpr bool kQuiet = true;
// In the rows below, the place of an entry in the braces is its number in the body, while
// argument(n) counts the caller's arguments, and the two can differ. OccupyStronghold sends the
// own id as p0, arguments 0 and 1 as p1 and p2, and argument 3 as p3; its fifth slot stays
// Source::None and ends the list. YothGetUserInfo fills all five slots and has no such end mark,
// so a reader must also stop at kMaxParams. A sixth value needs a larger kMaxParams.
constexpr bool kHint = false;

// p0 is the own id unless a row says otherwise.
constexpr std::array<RequestOperation, kOperationCount> kOperations = {{
    // city, building and item actions
    {O::RemoveItem, "sendRemoveItemRequest", "itemService", "removeItem",
     {ownId(), argument(0), argument(1)}, kHint, R::Caller},
    {O::SingleDecorate, "sendSingleDecorateRequest", "itemService", "singleDecorate",
     {ownId(), argument(0)}, kHint, R::Caller},
    {O::Harvest, "sendHarvestRequest", "itemService", "harvest",
     {ownId(), shownId(), argument(0), signature()}, kQuiet, R::Caller},
    {O::GenerateOutput, "sendGenerateOutputRequest", "itemService", "generateOutput",
     {ownId(), shownId(), argument(0), signature()}, kQuiet, R::Caller},
    {O::HarvestOnKey, "sendHarvestRequestOnKey", "itemService", "generateOutputAndHarvest",
     {ownId(), shownId(), argument(0), signature()}, kHint, R::Caller},
    {O::CollectMainCityGold, "sendCollectMainCityGoldRequest", "cityService", "collectMainCityGold",
     {ownId()}, kHint, R::Caller},
    {O::CollectAuxiliaryCityGold, "sendCollectAuxiliaryCityGoldRequest", "cityService", "collectAuxiliaryCityGold",
     {ownId(), argument(0)}, kHint, R::Caller},
    {O::CollectSubCityGold, "sendCollectSubCityGoldRequest", "cityService", "collectSubCityGold",
     {ownId(), argument(0)}, kHint, R::Caller},
    {O::DoConscriptToFriendCity, "sendDoConscriptToFriendCityRequest", "cityService", "doConscriptToFriendCity",
     {ownId(), shownId(), argument(0), argument(1)}, kHint, R::Caller},
    {O::DoLevyToFriendCity, "sendDoLevyToFriendCityRequest", "cityService", "doLevyToFriendCity",
     {ownId(), shownId(), argument(0), argument(1)}, kHint, R::Caller},
    {O::DoHelpToFriendCity, "sendDoHelpToFriendCityRequest", "cityService", "doHelpToFriendCity",
     {ownId(), shownId(), argument(0), argument(1)}, kHint, R::Caller},
    {O::Withdraw, "sendWithdrawRequest", "cityService", "withdraw",
     {ownId(), argument(0), argument(1)}, kHint, R::Caller},
    {O::CleanNegativeState, "sendCleanNegativeStateRequest", "cityService", "cleanNegativeState",
     {ownId(), shownId(), argument(0)}, kHint, R::Caller},
    {O::GiveUp, "sendGiveUpRequest", "cityService", "giveUp",
     {ownId(), argument(0)}, kHint, R::Caller},
    {O::CleanBuildingFire, "sendCleanBuildingFireRequest", "buildingService", "cleanBuildingFire",
     {ownId(), shownId(), argument(0)}, kQuiet, R::Caller},
    {O::FinishTraining, "sendFinishTrainingRequest", "officerService", "finishTraining",
     {ownId(), argument(0)}, kHint, R::Caller},
    {O::BreakTraining, "sendBreakTrainingRequest", "officerService", "breakTraining",
     {ownId(), argument(0)}, kHint, R::Caller},
    {O::IncorporateSoldier, "sendIncorporateSoldierRequest", "userService", "incorporateSoldier",
     {ownId(), shownId()}, kQuiet, R::Caller},
    {O::KillAnimal, "sendKillAnimalRequest", "userService", "killAnimal",
     {ownId(), shownId(), argument(0)}, kQuiet, R::Caller},
    // no player id
    {O::HaveCollectByChapter, "sendHaveCollectByChapterRequest", "collectService", "getCategorys",
     {argument(0), argument(1)}, kQuiet, R::Caller},
    {O::ClickBubble, "sendClickBubbleRequest", "collectService", "claimItem",
     {ownId(), argument(0), argument(1)}, kHint, R::Caller},

    // player and friends
    {O::GiveNovicePackage, "sendGiveNovicePackageRequest", "userService", "giveNovicePackage",
     {ownId()}, kHint, R::Caller},
    {O::PickContinuityAwards, "sendPickContinuityAwardsRequest", "userService", "pickContinuityAwards",
     {ownId()}, kHint, R::Caller},
    {O::AddAttention, "sendAddAttentionRequest", "friendService", "addAttention",
     {ownId(), shownId()}, kHint, R::Caller},
    {O::DeleteAttention, "sendDeleteAttentionRequest", "friendService", "deleteAttention",
     {ownId(), shownId()}, kHint, R::Caller},
    {O::ApplyNewFriend, "sendApplyNewFriendRequest", "mobileSpecialService", "applyNewFriend",
     {ownId(), shownId()}, kHint, R::Caller},
    {O::GetNetFriendInfo, "sendGetNetFriendInfoRequest", "userService", "getNetFriendInfo",
     {ownId(), argument(0)}, kHint, R::FriendInfo},
    {O::NewGuideTrackServiceStep, "sendNewGuideTrackServiceStep", "trackService", "trackCommonByUserId",
     {guideTrack()}, kHint, R::Nobody},

    // war rooms, arena and campaign
    {O::DispatchRoomLeaseFor, "sendDispatchRoomLeaseForRequest", "roomDispatchingService", "dispatchRoomLeaseFor",
     {ownId(), argument(0), argument(1)}, kHint, R::Caller},
    {O::ContinueRoomLeaseFor, "sendContinueRoomLeaseForRequest", "roomDispatchingService", "continueRoomLeaseFor",
     {ownId(), argument(0), argument(1), argument(2)}, kHint, R::Caller},
    {O::ContinueRoomLeaseForNoText, "sendContinueRoomLeaseForRequest without text", "roomDispatchingService",
     "continueRoomLeaseFor", {ownId(), argument(0), argument(1)}, kHint, R::Caller},
    {O::FindStrongholds, "sendFindStrongholdsRequest", "strongholdService", "findStrongholds",
     {ownId(), argument(0), argument(1)}, kHint, R::Caller},
    {O::GetStonghold, "sendGetStongholdRequest", "strongholdService", "getStonghold",
     {ownId(), argument(0), argument(1)}, kHint, R::Caller},
    // arguments a, text, b, c, d: b and d are not sent
    {O::OccupyStronghold, "sendOccupyStrongholdRequest", "strongholdService", "occupyStronghold",
     {ownId(), argument(0), argument(1), argument(3)}, kHint, R::Caller},
    {O::RetreatStronghold, "sendRetreatStrongholdRequest", "strongholdService", "retreatStronghold",
     {ownId(), argument(0)}, kHint, R::Caller},
    {O::GetMaxWinNum, "sendGetMaxWinNumRequest", "strongholdService", "getMaxWinNum",
     {ownId()}, kHint, R::Caller},
    {O::FindArenaholds, "sendFindArenaholdsRequest", "worldArenaService", "findArenaStrongholds",
     {ownId(), argument(0), argument(1)}, kHint, R::Caller},
    {O::RetreatArenaHold, "sendRetreatArenaHoldRequest", "worldArenaService", "retreatArenaStronghold",
     {ownId(), argument(0)}, kHint, R::Caller},
    {O::GetCurrentPoint, "sendGetCurrentPointRequest", "worldArenaService", "getMaxWinNum",
     {ownId()}, kQuiet, R::Caller},
    {O::LoadEnemies, "sendLoadEnemiesRequest", "suppressService", "loadEnemies",
     {ownId()}, kHint, R::Caller},

    // user information, answered to the request centre
    {O::GetUserInfo, "sendGetUserInfoRequest", "userService", "getUserInfo",
     {literal(""), argument(0), literal(""), literal("1.0")}, kHint, R::UserInfo},
    {O::HarvoGetUserInfo, "sendHarvoGetUserInfoRequest", "userService", "getUserInfo",
     {literal(""), argument(0), login(L::HarvoFirst), login(L::HarvoSecond)}, kHint, R::UserInfo},
    {O::YothGetUserInfo, "sendYothGetUserInfoRequest", "userService", "getUserInfo",
     {literal(""), argument(0), literal("2"), login(L::YothCopy), literal("1.0")}, kHint, R::UserInfo},
    {O::RiloGetUserInfo, "sendRiloGetUserInfoRequest", "userService", "getUserInfo",
     {argument(0)}, kHint, R::UserInfo},
    {O::GetUserInfoByTamsi, "sendGetUserInfoRequestByTamsi", "userService", "getUserInfoByTamsi",
     {argument(0), login(L::Secondary)}, kHint, R::UserInfo},
    {O::GetUserInfoForHK, "sendGetUserInfoRequestforHK", "userService", "getUserInfoByOtherPlatform",
     {argument(0), login(L::Secondary)}, kHint, R::UserInfo},
    {O::GetUserInfoOfSundra, "sendGetUserInfoRequestOfSundra", "userService", "getUserInfoBySundra",
     {argument(0), argument(1), literal("1.0")}, kHint, R::UserInfo},
    {O::GetUserInfoOfPk, "sendGetUserInfoRequestOfPk", "userService", "getUserInfoByPelkor",
     {argument(0), login(L::PkCopy), argument(1)}, kHint, R::UserInfo},
    {O::GetUserInfoOfVek, "sendGetUserInfoRequestOfVek", "userService", "getUserInfoByVek",
     {login(L::VekCopy), argument(0)}, kHint, R::UserInfo},
}};

// Compares each row's operation with its position, at compile time. It also catches a forgotten
// row: an Operation added just before Count makes the array one longer, the last element is then
// filled with zeros, and zero means RemoveItem, which does not match the last index. A row too
// many does not compile at all, since the array has exactly kOperationCount elements.
constexpr bool rowsFollowTheEnum() {
  for (size_t i = 0; i < kOperations.size(); ++i) {
    // If the rows of SingleDecorate and Harvest changed places, index 1 would hold Harvest, whose
    // value is 2, and the check would fail there.
    if (static_cast<size_t>(kOperations[i].operation) != i) return false;
  }
  return true;
}
// The lookup by index rests on this: with a row out of place, requestOperation would hand back
// another operation's service, method and values. Only the order is proved here. The texts and
// argument numbers in a row are compared with nothing, so a change to them has to be matched by
// hand with the arguments that the send operation passes.
static_assert(rowsFollowTheEnum(), "each row of kOperations stands at the index of its Operation");

}  // namespace

// Gives a reference to the constant table itself, not a copy; it stays valid for the whole run of
// the program.
const std::array<RequestOperation, kOperationCount>& requestOperations() { return kOperations; }

// The operation must be a real one: Count is the number of rows, one past the last index, and the
// array access does not test its range. The returned row may be kept by reference, as the table
// never changes or moves.
const RequestOperation& requestOperation(Operation operation) {
  return kOperations[static_cast<size_t>(operation)];
}

}  // namespace dorva_requests
