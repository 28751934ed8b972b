// Every send operation against the fake game server: the service and method
// it reaches, the body the server receives, the busy indicator, and the tag
// back at the delegate.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "model/ModelGlobals.h"
#include "platform/requests/RequestOperations.h"
#include "tests/net/NetTestSupport.h"
#include "tests/requests/RequestCenterFixture.h"

namespace {

using net_test::RecordingDelegate;
using request_test::RequestCenterTest;

// getSecKey() for the canned secret key with the default salt
const std::string kSig = "b0ea4b9942e405f742535a0027423eaf";
// The exact record a request with the busy indicator must leave: one opening, then one close.
const std::vector<std::string> kIndicator = {"showBroadsword", "stopBroadsword"};

// One row of the table: how to call the operation, and what the server, the shell and the delegate
// must see of it.
struct Case {
  // Also the key that TheCasesCoverEveryOperation compares with the names in requestOperations(),
  // so it has to match them exactly.
  const char* name;
  std::function<void(DVRequestCenter*, TKHttpRequestDelegate*, int)> send;
  std::string path;  // service/method
  std::string body;
  // True when the operation must leave the busy indicator alone.
  bool quiet;
  bool toCaller;  // false: answered to the request centre (or nobody)
};

// Fills two fields of a row from one name: the name as text, and the head of a lambda whose body
// follows in braces. Rows that pass no delegate or tag leave those parameters unused, hence the
// attributes. The overload of sendContinueRoomLeaseForRequest without the text is written out by
// hand, because it needs a name of its own in the coverage test.
#define OP(name) #name, [](DVRequestCenter * c, [[maybe_unused]] TKHttpRequestDelegate * d, [[maybe_unused]] int tag)

// Own id 1001 (rank 6) while the friend 2002 is shown; the stored login texts
// are those of RequestOperationsTest::SetUp.
const std::vector<Case>& cases() {
  // Built on the first call, which comes from a running test, so kSig is already initialised when
  // the rows append it. The arguments within a row mostly differ, so that the body shows which one
  // landed where: sendOccupyStrongholdRequest is given 9, "t", 8, 7, 6 and sends 9, "t" and 7. A
  // body that holds 2002 proves that the shown friend's id was used, one that holds 1001 the
  // player's own.
  static const std::vector<Case> table = {
      // city, building and item actions
      {OP(sendRemoveItemRequest) { c->sendRemoveItemRequest(d, 4, 8001, tag); },
       "itemService/removeItem", "p0=1001&p1=4&p2=8001", false, true},
      {OP(sendSingleDecorateRequest) { c->sendSingleDecorateRequest(d, "801,12,2;802,18,2", tag); },
       "itemService/singleDecorate", "p0=1001&p1=801,12,2;802,18,2", false, true},
      {OP(sendHarvestRequest) { c->sendHarvestRequest(d, tag, 8001); },
       "itemService/harvest", "p0=1001&p1=2002&p2=8001&p3=" + kSig, true, true},
      {OP(sendGenerateOutputRequest) { c->sendGenerateOutputRequest(d, tag, 8002); },
       "itemService/generateOutput", "p0=1001&p1=2002&p2=8002&p3=" + kSig, true, true},
      {OP(sendHarvestRequestOnKey) { c->sendHarvestRequestOnKey(d, tag, "8001,8002"); },
       "itemService/generateOutputAndHarvest", "p0=1001&p1=2002&p2=8001,8002&p3=" + kSig, false, true},
      {OP(sendCollectMainCityGoldRequest) { c->sendCollectMainCityGoldRequest(d, tag); },
       "cityService/collectMainCityGold", "p0=1001", false, true},
      {OP(sendCollectAuxiliaryCityGoldRequest) { c->sendCollectAuxiliaryCityGoldRequest(d, tag, 5101); },
       "cityService/collectAuxiliaryCityGold", "p0=1001&p1=5101", false, true},
      {OP(sendCollectSubCityGoldRequest) { c->sendCollectSubCityGoldRequest(d, tag, 6101); },
       "cityService/collectSubCityGold", "p0=1001&p1=6101", false, true},
      {OP(sendDoConscriptToFriendCityRequest) { c->sendDoConscriptToFriendCityRequest(d, "5002", 300, tag); },
       "cityService/doConscriptToFriendCity", "p0=1001&p1=2002&p2=5002&p3=300", false, true},
      {OP(sendDoLevyToFriendCityRequest) { c->sendDoLevyToFriendCityRequest(d, "5002", 2, tag); },
       "cityService/doLevyToFriendCity", "p0=1001&p1=2002&p2=5002&p3=2", false, true},
      {OP(sendDoHelpToFriendCityRequest) { c->sendDoHelpToFriendCityRequest(d, "6102", 1, tag); },
       "cityService/doHelpToFriendCity", "p0=1001&p1=2002&p2=6102&p3=1", false, true},
      {OP(sendWithdrawRequest) { c->sendWithdrawRequest(d, "6102", 2, tag); },
       "cityService/withdraw", "p0=1001&p1=6102&p2=2", false, true},
      {OP(sendCleanNegativeStateRequest) { c->sendCleanNegativeStateRequest(d, 3, tag); },
       "cityService/cleanNegativeState", "p0=1001&p1=2002&p2=3", false, true},
      {OP(sendGiveUpRequest) { c->sendGiveUpRequest(d, 6102, tag); },
       "cityService/giveUp", "p0=1001&p1=6102", false, true},
      {OP(sendCleanBuildingFireRequest) { c->sendCleanBuildingFireRequest(d, tag, "5001"); },
       "buildingService/cleanBuildingFire", "p0=1001&p1=2002&p2=5001", true, true},
      {OP(sendFinishTrainingRequest) { c->sendFinishTrainingRequest(d, tag, 8003); },
       "officerService/finishTraining", "p0=1001&p1=8003", false, true},
      {OP(sendBreakTrainingRequest) { c->sendBreakTrainingRequest(d, tag, 8003); },
       "officerService/breakTraining", "p0=1001&p1=8003", false, true},
      {OP(sendIncorporateSoldierRequest) { c->sendIncorporateSoldierRequest(d, tag); },
       "userService/incorporateSoldier", "p0=1001&p1=2002", true, true},
      {OP(sendKillAnimalRequest) { c->sendKillAnimalRequest(d, tag, 2); },
       "userService/killAnimal", "p0=1001&p1=2002&p2=2", true, true},
      {OP(sendHaveCollectByChapterRequest) { c->sendHaveCollectByChapterRequest(d, tag, 3, 12); },
       "collectService/getCategorys", "p0=3&p1=12", true, true},
      {OP(sendClickBubbleRequest) { c->sendClickBubbleRequest(d, tag, "31", "7"); },
       "collectService/claimItem", "p0=1001&p1=31&p2=7", false, true},

      // player and friends
      {OP(sendGiveNovicePackageRequest) { c->sendGiveNovicePackageRequest(d, tag); },
       "userService/giveNovicePackage", "p0=1001", false, true},
      {OP(sendPickContinuityAwardsRequest) { c->sendPickContinuityAwardsRequest(d, tag); },
       "userService/pickContinuityAwards", "p0=1001", false, true},
      {OP(sendAddAttentionRequest) { c->sendAddAttentionRequest(d, tag); },
       "friendService/addAttention", "p0=1001&p1=2002", false, true},
      {OP(sendDeleteAttentionRequest) { c->sendDeleteAttentionRequest(d, tag); },
       "friendService/deleteAttention", "p0=1001&p1=2002", false, true},
      {OP(sendApplyNewFriendRequest) { c->sendApplyNewFriendRequest(d, tag); },
       "mobileSpecialService/applyNewFriend", "p0=1001&p1=2002", false, true},
      {OP(sendGetNetFriendInfoRequest) { c->sendGetNetFriendInfoRequest("2002"); },
       "userService/getNetFriendInfo", "p0=1001&p1=2002", false, false},
      // the one value that is itself a query text
      {OP(sendNewGuideTrackServiceStep) { c->sendNewGuideTrackServiceStep("3"); },
       "trackService/trackCommonByUserId", "p0=?p0=1001&p1=6&p2=3", false, false},

      // war rooms, arena and campaign
      {OP(sendDispatchRoomLeaseForRequest) { c->sendDispatchRoomLeaseForRequest(d, 2, "r1", tag); },
       "roomDispatchingService/dispatchRoomLeaseFor", "p0=1001&p1=2&p2=r1", false, true},
      {OP(sendContinueRoomLeaseForRequest) { c->sendContinueRoomLeaseForRequest(d, 2, 5, "r1", tag); },
       "roomDispatchingService/continueRoomLeaseFor", "p0=1001&p1=2&p2=5&p3=r1", false, true},
      {"sendContinueRoomLeaseForRequest without text",
       [](DVRequestCenter* c, TKHttpRequestDelegate* d, int tag) { c->sendContinueRoomLeaseForRequest(d, 1, 7, tag); },
       "roomDispatchingService/continueRoomLeaseFor", "p0=1001&p1=1&p2=7", false, true},
      {OP(sendFindStrongholdsRequest) { c->sendFindStrongholdsRequest(d, -1, 0, tag); },
       "strongholdService/findStrongholds", "p0=1001&p1=-1&p2=0", false, true},
      {OP(sendGetStongholdRequest) { c->sendGetStongholdRequest(d, 1, 2, tag); },
       "strongholdService/getStonghold", "p0=1001&p1=1&p2=2", false, true},
      {OP(sendOccupyStrongholdRequest) { c->sendOccupyStrongholdRequest(d, 9, "t", 8, 7, 6, tag); },
       "strongholdService/occupyStronghold", "p0=1001&p1=9&p2=t&p3=7", false, true},
      {OP(sendRetreatStrongholdRequest) { c->sendRetreatStrongholdRequest(d, 9, tag); },
       "strongholdService/retreatStronghold", "p0=1001&p1=9", false, true},
      {OP(sendGetMaxWinNumRequest) { c->sendGetMaxWinNumRequest(d, tag); },
       "strongholdService/getMaxWinNum", "p0=1001", false, true},
      {OP(sendFindArenaholdsRequest) { c->sendFindArenaholdsRequest(d, 1, 2, tag); },
       "worldArenaService/findArenaStrongholds", "p0=1001&p1=1&p2=2", false, true},
      {OP(sendRetreatArenaHoldRequest) { c->sendRetreatArenaHoldRequest(d, 9, tag); },
       "worldArenaService/retreatArenaStronghold", "p0=1001&p1=9", false, true},
      {OP(sendGetCurrentPointRequest) { c->sendGetCurrentPointRequest(d, tag); },
       "worldArenaService/getMaxWinNum", "p0=1001", true, true},
      {OP(sendLoadEnemiesRequest) { c->sendLoadEnemiesRequest(d, tag); },
       "suppressService/loadEnemies", "p0=1001", false, true},

      // user information
      {OP(sendGetUserInfoRequest) { c->sendGetUserInfoRequest("77"); },
       "userService/getUserInfo", "p0=&p1=77&p2=&p3=1.0", false, false},
      {OP(sendHarvoGetUserInfoRequest) { c->sendHarvoGetUserInfoRequest("L9"); },
       "userService/getUserInfo", "p0=&p1=L9&p2=T-h&p3=H2", false, false},
      {OP(sendYothGetUserInfoRequest) { c->sendYothGetUserInfoRequest("L9"); },
       "userService/getUserInfo", "p0=&p1=L9&p2=2&p3=Y1&p4=1.0", false, false},
      {OP(sendRiloGetUserInfoRequest) { c->sendRiloGetUserInfoRequest("R1"); },
       "userService/getUserInfo", "p0=R1", false, false},
      {OP(sendGetUserInfoRequestByTamsi) { c->sendGetUserInfoRequestByTamsi("L9"); },
       "userService/getUserInfoByTamsi", "p0=L9&p1=S-p", false, false},
      {OP(sendGetUserInfoRequestforHK) { c->sendGetUserInfoRequestforHK("L9"); },
       "userService/getUserInfoByOtherPlatform", "p0=L9&p1=S-p", false, false},
      {OP(sendGetUserInfoRequestOfSundra) { c->sendGetUserInfoRequestOfSundra("L9", "X"); },
       "userService/getUserInfoBySundra", "p0=L9&p1=X&p2=1.0", false, false},
      {OP(sendGetUserInfoRequestOfPk) { c->sendGetUserInfoRequestOfPk("L9", "X"); },
       "userService/getUserInfoByPelkor", "p0=L9&p1=T-p&p2=X", false, false},
      {OP(sendGetUserInfoRequestOfVek) { c->sendGetUserInfoRequestOfVek("X"); },
       "userService/getUserInfoByVek", "p0=T-v&p1=X", false, false},
  };
  return table;
}

#undef OP

// Adds to the empty session what the table's bodies are made of: the texts kept from earlier
// logins, the own account with its secret key, and a friend on show.
class RequestOperationsTest : public RequestCenterTest {
 protected:
  void SetUp() override {
    RequestCenterTest::SetUp();
    // The platform copies the user-information requests read, from four logins
    // whose replies change nothing.
    for (const char* method : {"getUserInfo", "getUserInfoByVek", "getUserInfoByPelkor"}) {
      // These three methods answer the four logins below. With the canned account instead, the
      // logins would fill the session.
      server.setReply("userService", method, kRefused);
    }
    // Read before the logins, because the base SetUp has cleared the record but the wait should
    // not depend on that.
    const size_t closes = request_test::indicatorCloses();
    // Each login leaves texts that later requests send: "T-h" and "H2" appear in the Harvo row,
    // "Y1" in the Yoth row, "T-v" in the Vek row and "T-p" in the Pk row.
    center()->didHarvoLogin("L-h", "T-h", "H2", server.baseUrl());
    center()->didYothLogin("L-y", "Y1", server.baseUrl());
    center()->didLoginOfVek("T-v", "S-v", server.baseUrl());
    // Comes after the Vek login on purpose: both pass a text of the "S-" kind, and the Tamsi and
    // HK rows expect "S-p", the one from this call.
    center()->didLoginOfPk("L-p", "T-p", "S-p", server.baseUrl());
    // All four closes must be in before the record is cleared below. A late one would otherwise
    // show up as an extra call in the first row of a test.
    pumpUntilIndicatorCloses(closes, 4);

    // the own account 1001 of rank 6 while the friend 2002 is shown
    userInfo.mutable_user()->set_id(1001);
    // The guide step's query carries this rank as its p1=6.
    userInfo.mutable_user()->mutable_userproperty()->set_rank(6);
    // With this key getSecKey() gives kSig, which the harvest and output rows expect as their last
    // parameter.
    userInfo.set_secretkey(request_test::kCannedSecretKey);
    // Differs from the own id 1001, so that mixing up the two ids in a body is noticed.
    currentUser = 2002;
    // Takes the refusals away again and forgets the four login requests, so each test sets its own
    // replies and counts only its own requests.
    server.clearReplies();
    server.clearRequests();
    shell_host::clearRecordedCalls();
  }

  // The reply for operations answered to the request centre. It leaves the session as SetUp made
  // it, so the ids and login texts stay valid for the rows that follow.
  static constexpr char kRefused[] = R"({"status":7,"errorcode":1})";
  // Notes the success and tag of each answer it gets. It is shared by the rows of a test, so the
  // list has to be emptied between them.
  RecordingDelegate delegate;
};

// Sends each row on its own and waits for its answer before checking, so that the requests and
// shell calls on record belong to that row alone.
TEST_F(RequestOperationsTest, EveryOperationReachesItsMethodWithItsBody) {
  int tag = 100;
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    // The path is cut at its slash: "itemService/removeItem" gives the service "itemService" and
    // the method "removeItem".
    const std::string service = c.path.substr(0, c.path.find('/'));
    const std::string method = c.path.substr(c.path.find('/') + 1);
    // Rows answered to the caller get a success, which the delegate must hear. The rest get the
    // refusal, so that the request centre has nothing to store.
    server.setReply(service, method, c.toCaller ? R"({"status":2})" : kRefused);
    server.clearRequests();
    shell_host::clearRecordedCalls();
    // Emptied before sending, because the wait below ends as soon as the list has an entry; an old
    // one would end it at once.
    delegate.heard.clear();

    // The tag goes up before each call, so the first row uses 101 and no two rows share one. An
    // answer that belongs to another row would fail the tag check.
    c.send(center(), &delegate, ++tag);
    if (c.toCaller) {
      // Fatal on purpose: the next lines read heard[0], which does not exist if no answer came.
      ASSERT_TRUE(net_test::pumpFramesUntil([&] { return !delegate.heard.empty(); }));
      EXPECT_TRUE(delegate.heard[0].success);
      EXPECT_EQ(delegate.heard[0].tag, tag);
      // the indicator closes through its own hand-off, which may land a frame later
      if (!c.quiet) pumpUntilIndicatorCloses(0);
    } else {
      // The delegate hears nothing in these rows, so the indicator's close is the only sign that
      // the answer was handled. This works because the rows with toCaller false all have quiet
      // false; a quiet one would wait in vain.
      pumpUntilIndicatorCloses(0);
      EXPECT_TRUE(delegate.heard.empty());
    }

    const auto requests = server.requests();
    // Exactly one request: none lost and none sent twice. It is fatal because the lines below
    // index the first one.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/dorva/" + c.path);
    EXPECT_EQ(requests[0].body, c.body);
    // Compares the whole list, so a second opening or a missing close fails just as an indicator
    // in a quiet row does.
    EXPECT_EQ(net_test::busyIndicatorCalls(), c.quiet ? std::vector<std::string>{} : kIndicator);
  }
}

// Compares the table with the program's own list in both directions. The loop finds operations
// without a row; the equal sizes then rule out rows that name no listed operation. Since a set
// keeps a repeated name once, a second row for an overload counts only under its own name.
TEST_F(RequestOperationsTest, TheCasesCoverEveryOperation) {
  std::set<std::string> tested;
  for (const Case& c : cases()) tested.insert(c.name);
  for (const dorva_requests::RequestOperation& operation : dorva_requests::requestOperations()) {
    EXPECT_EQ(tested.count(operation.name), 1u) << operation.name;
  }
  EXPECT_EQ(tested.size(), dorva_requests::requestOperations().size());
}

TEST_F(RequestOperationsTest, KillingAnAnimalInTheOwnCityIsQuiet) {
  // Own id and shown player are now the same, unlike in the table, where the friend 2002 is on
  // show; both p0 and p1 become 1001.
  currentUser = 1001;
  server.setReply("userService", "killAnimal", R"({"status":2})");

  center()->sendKillAnimalRequest(&delegate, 5, 2);
  ASSERT_TRUE(net_test::pumpFramesUntil([&] { return !delegate.heard.empty(); }));

  EXPECT_EQ(delegate.heard[0].tag, 5);
  EXPECT_EQ(server.requests().at(0).body, "p0=1001&p1=1001&p2=2");
  // Neither opening nor close is expected, so there is no indicator to wait for and the delegate's
  // answer ends the wait.
  EXPECT_TRUE(net_test::busyIndicatorCalls().empty());
}

TEST_F(RequestOperationsTest, TextValuesCannotAddParameters) {
  server.setReply("itemService", "singleDecorate", R"({"status":2})");

  // The text holds the characters that could end a value or start another, a percent sign, and one
  // Chinese character as its three UTF-8 bytes.
  center()->sendSingleDecorateRequest(&delegate, "801,12,2&p2=9 #+%\xe5\x85\xb3", 3);
  ASSERT_TRUE(net_test::pumpFramesUntil([&] { return !delegate.heard.empty(); }));

  // The "&p2=9" must stay inside p1: & becomes %26, = becomes %3D and the space %20, not a plus.
  // Bytes above ASCII become uppercase hex, E5 85 B3, while commas are left as they are.
  EXPECT_EQ(server.requests().at(0).body, "p0=1001&p1=801,12,2%26p2%3D9%20%23%2B%25%E5%85%B3");
}

TEST_F(RequestOperationsTest, TheGuideStepTextIsEncodedInsideItsQuery) {
  server.setReply("trackService", "trackCommonByUserId", R"({"status":2})");
  // This operation takes no delegate, so the test can follow it only by the indicator, counted
  // from before the send.
  const size_t closes = request_test::indicatorCloses();

  center()->sendNewGuideTrackServiceStep("3&p3=x");
  pumpUntilIndicatorCloses(closes);

  // Only the step text is encoded. The ?, & and = that belong to the inner query go out as they
  // are, so "3&p3=x" stays one value, 3%26p3%3Dx, instead of adding a p3.
  EXPECT_EQ(server.requests().at(0).body, "p0=?p0=1001&p1=6&p2=3%26p3%3Dx");
}

}  // namespace
