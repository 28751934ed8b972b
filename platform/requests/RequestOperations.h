// The table of the game server's request operations: for each send
// operation of DVRequestCenter its service and method, where each body value
// comes from, whether the busy indicator shows and who hears the reply.
// DVRequestCenter::send is the one reader of the table.
//
// Threads: constant data; any thread.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace dorva_requests {

// The texts a login stores for later requests (the session token lives in
// DVSessionToken.h).
enum class LoginText : uint8_t {
  None,
  LoginId,
  Token,
  BaseUrl,
  Secondary,
  PkCopy,
  VekCopy,
  HarvoFirst,
  HarvoSecond,
  YothCopy,
  RiloCopy,
};

// Where one body value comes from.
enum class Source : uint8_t {
  None,        // ends the list
  OwnId,       // the id of the own account's user record
  ShownId,     // currentUser, the player whose city is shown
  Argument,    // the operation's argument `index`, counted from 0
  Signature,   // DVRequestCenter::getSecKey()
  Literal,     // `text`
  Login,       // the stored login text `login`
  GuideTrack,  // the query text "?p0=<own id>&p1=<own rank>&p2=<argument 0>"
};

struct ParamSource {
  Source source = Source::None;
  uint8_t index = 0;
  const char* text = nullptr;
  LoginText login = LoginText::None;
};

constexpr ParamSource ownId() { return {Source::OwnId}; }
constexpr ParamSource shownId() { return {Source::ShownId}; }
constexpr ParamSource argument(uint8_t index) { return {Source::Argument, index}; }
constexpr ParamSource signature() { return {Source::Signature}; }
constexpr ParamSource literal(const char* text) { return {Source::Literal, 0, text}; }
constexpr ParamSource login(LoginText text) { return {Source::Login, 0, nullptr, text}; }
constexpr ParamSource guideTrack() { return {Source::GuideTrack}; }

// Who hears the reply, and with which tag.
enum class Replier : uint8_t {
  Caller,      // the caller's delegate and tag
  UserInfo,    // the request centre, tag 0
  FriendInfo,  // the request centre, tag 1
  Nobody,      // no delegate; the tag is not set
};

enum class Operation : uint8_t {
  // city, building and item actions
  RemoveItem,
  SingleDecorate,
  Harvest,
  GenerateOutput,
  HarvestOnKey,
  CollectMainCityGold,
  CollectAuxiliaryCityGold,
  CollectSubCityGold,
  DoConscriptToFriendCity,
  DoLevyToFriendCity,
  DoHelpToFriendCity,
  Withdraw,
  CleanNegativeState,
  GiveUp,
  CleanBuildingFire,
  FinishTraining,
  BreakTraining,
  IncorporateSoldier,
  KillAnimal,
  HaveCollectByChapter,
  ClickBubble,
  // player and friends
  GiveNovicePackage,
  PickContinuityAwards,
  AddAttention,
  DeleteAttention,
  ApplyNewFriend,
  GetNetFriendInfo,
  NewGuideTrackServiceStep,
  // war rooms, arena and campaign
  DispatchRoomLeaseFor,
  ContinueRoomLeaseFor,
  ContinueRoomLeaseForNoText,
  FindStrongholds,
  GetStonghold,
  OccupyStronghold,
  RetreatStronghold,
  GetMaxWinNum,
  FindArenaholds,
  RetreatArenaHold,
  GetCurrentPoint,
  LoadEnemies,
  // user information
  GetUserInfo,
  HarvoGetUserInfo,
  YothGetUserInfo,
  RiloGetUserInfo,
  GetUserInfoByTamsi,
  GetUserInfoForHK,
  GetUserInfoOfSundra,
  GetUserInfoOfPk,
  GetUserInfoOfVek,
  Count
};

constexpr size_t kMaxParams = 5;

struct RequestOperation {
  Operation operation;
  const char* name;  // the send operation of DVRequestCenter
  const char* service;
  const char* method;
  std::array<ParamSource, kMaxParams> params;  // p0, p1, ... up to the first Source::None
  bool quiet;                                  // no busy indicator
  Replier replier;
};

constexpr size_t kOperationCount = static_cast<size_t>(Operation::Count);

// Every operation, in the order of Operation.
const std::array<RequestOperation, kOperationCount>& requestOperations();
const RequestOperation& requestOperation(Operation operation);

}  // namespace dorva_requests
