// The nine platform logins, visits and the replies of the user-information
// and visited-player requests, against the fake game server.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "citymap/DVGridMath.h"
#include "citymap/DVGridOccupancy.h"
#include "citymap/DVPlayerRank.h"
#include "citymap/DVRootLayer.h"
#include "host/android/LogCapture.h"
#include "host/shell/JvmHost.h"
#include "model/ModelGlobals.h"
#include "model/parsers/JsonReaders.h"
#include "platform/requests/DVSessionToken.h"
#include "tests/net/NetTestSupport.h"
#include "tests/requests/RequestCenterFixture.h"

// Printed and compared by the login table below.
static bool operator==(const DVLoginTexts& a, const DVLoginTexts& b) {
  // Lists the fields one by one, so a field added to DVLoginTexts has to be added here and in the
  // printer below, or the login table will not notice a change in it. Both operators stand outside
  // the unnamed namespace so that the lookup from gtest's templates finds them.
  return a.loginId == b.loginId && a.baseUrl == b.baseUrl && a.secondary == b.secondary && a.pkCopy == b.pkCopy &&
         a.vekCopy == b.vekCopy && a.harvoFirst == b.harvoFirst && a.harvoSecond == b.harvoSecond &&
         a.yothCopy == b.yothCopy && a.riloCopy == b.riloCopy;
}

static std::ostream& operator<<(std::ostream& out, const DVLoginTexts& t) {
  return out << "id " << t.loginId << ", url " << t.baseUrl << ", secondary " << t.secondary << ", pk " << t.pkCopy
             << ", vek " << t.vekCopy << ", harvo " << t.harvoFirst << "/" << t.harvoSecond << ", yoth "
             << t.yothCopy << ", rilo " << t.riloCopy;
}

namespace {

using request_test::accountReply;
using request_test::kCannedFriendId;
using request_test::kCannedId;
using request_test::kCannedToken;
using request_test::RequestCenterTest;

// The recorded calls of one shell method as text with their arguments, such as
// showErrorDialog(10031), so tests can compare both number and content.
std::vector<std::string> shellCalls(const std::string& method) { return net_test::shellCallsWithArgs({method}); }

class LoginTest : public RequestCenterTest {
 protected:
  // Sends a user-information or visit request and handles its reply.
  void answer(const std::function<void()>& send) {
    // Taken before send(): a count taken afterwards could already include the close that is being
    // waited for.
    const size_t closes = request_test::indicatorCloses();
    send();
    pumpUntilIndicatorCloses(closes);
  }
};

// Runs each login twice over: first what it stores at once, then, after the reply, what it sent
// and what the account replaced. The cases share one request center and build on each other's
// stored texts.
TEST_F(LoginTest, EachLoginStoresItsTextsAndSendsItsPlatformRequest) {
  struct Case {
    const char* name;
    std::function<void(DVRequestCenter*, const std::string& url)> login;
    std::function<void(DVLoginTexts&)> stored;
    std::string token;  // "" when the login stores none
    int code;           // -1: unchanged
    std::string path;
    std::string body;
  };
  // The letters tell the arguments apart and the digit tells the cases apart, so a text left over
  // from another login shows up. Vek and Rilo store their first text only in their own copy and
  // leave loginId alone. For Pk and Harvo the second text is both the session token and a stored
  // copy.
  const std::vector<Case> cases = {
      {"didLogin", [](DVRequestCenter* c, const std::string& url) { c->didLogin("a1", "b1", url); },
       [](DVLoginTexts& t) { t.loginId = "a1"; }, "b1", -1, "userService/getUserInfo", "p0=&p1=a1&p2=&p3=1.0"},
      {"didLoginByTamsi", [](DVRequestCenter* c, const std::string& url) { c->didLoginByTamsi("a2", "b2", url); },
       [](DVLoginTexts& t) { t.loginId = "a2", t.secondary = "b2"; }, "", 1, "userService/getUserInfoByTamsi",
       "p0=a2&p1=b2"},
      {"didLoginforHK", [](DVRequestCenter* c, const std::string& url) { c->didLoginforHK("a3", "b3", url); },
       [](DVLoginTexts& t) { t.loginId = "a3", t.secondary = "b3"; }, "", 2,
       "userService/getUserInfoByOtherPlatform", "p0=a3&p1=b3"},
      {"didLoginOfSundra", [](DVRequestCenter* c, const std::string& url) { c->didLoginOfSundra("a4", "b4", url); },
       [](DVLoginTexts& t) { t.loginId = "a4", t.secondary = "b4"; }, "", 3, "userService/getUserInfoBySundra",
       "p0=a4&p1=b4&p2=1.0"},
      {"didLoginOfPk", [](DVRequestCenter* c, const std::string& url) { c->didLoginOfPk("a5", "b5", "c5", url); },
       [](DVLoginTexts& t) { t.loginId = "a5", t.pkCopy = "b5", t.secondary = "c5"; }, "b5", 4,
       "userService/getUserInfoByPelkor", "p0=a5&p1=b5&p2=c5"},
      {"didLoginOfVek", [](DVRequestCenter* c, const std::string& url) { c->didLoginOfVek("a6", "b6", url); },
       [](DVLoginTexts& t) { t.vekCopy = "a6", t.secondary = "b6"; }, "a6", 5, "userService/getUserInfoByVek",
       "p0=a6&p1=b6"},
      {"didHarvoLogin", [](DVRequestCenter* c, const std::string& url) { c->didHarvoLogin("a7", "b7", "c7", url); },
       [](DVLoginTexts& t) { t.loginId = "a7", t.harvoFirst = "b7", t.harvoSecond = "c7"; }, "b7", -1,
       "userService/getUserInfo", "p0=&p1=a7&p2=b7&p3=c7"},
      {"didYothLogin", [](DVRequestCenter* c, const std::string& url) { c->didYothLogin("a8", "b8", url); },
       [](DVLoginTexts& t) { t.loginId = "a8", t.yothCopy = "b8"; }, "", -1, "userService/getUserInfo",
       "p0=&p1=a8&p2=2&p3=b8&p4=1.0"},
      {"didRiloLogin", [](DVRequestCenter* c, const std::string& url) { c->didRiloLogin("a9", url); },
       [](DVLoginTexts& t) { t.riloCopy = "a9"; }, "a9", -1, "userService/getUserInfo", "p0=a9"},
  };

  g_isByTamsi = 7;  // a code no login sets, so that "unchanged" shows
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.clearRequests();
    // Account, shown player and token are reset so that the checks at the end can only be met by
    // this case's reply. The token "previous" also shows which logins leave the token as it was.
    userInfo.Clear();
    currentUser = 0;
    dorva_requests::setSessionToken("previous");
    const int codeBefore = g_isByTamsi;
    // Starts from the texts stored so far, so each login must also keep what it does not own:
    // after the Pk case, loginId "a5" is still expected once the Vek login has run.
    DVLoginTexts expected = center()->loginTexts();
    expected.baseUrl = server.baseUrl();
    c.stored(expected);

    const size_t closes = request_test::indicatorCloses();
    c.login(center(), server.baseUrl());
    // These checks come before any frame is pumped, since the reply later overwrites the token
    // with the canned one.
    EXPECT_EQ(center()->loginTexts(), expected);
    EXPECT_EQ(center()->getAuthToken(), c.token.empty() ? "previous" : c.token);
    EXPECT_EQ(g_isByTamsi, c.code == -1 ? codeBefore : c.code);
    pumpUntilIndicatorCloses(closes);

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/dorva/" + c.path);
    EXPECT_EQ(requests[0].body, c.body);
    // the canned account arrived: its token, its id shown
    EXPECT_EQ(center()->getAuthToken(), kCannedToken);
    EXPECT_EQ(currentUser, kCannedId);
  }
}

// The canned account has rank 6, which gives the 12 by 13 grid; TheGridGrowsWithTheRank has the
// same row.
TEST_F(LoginTest, TheAccountReplyBuildsTheHomeScreenAndKeepsItsEvents) {
  loginWithCannedAccount();

  EXPECT_EQ(userInfo.user().id(), kCannedId);
  EXPECT_EQ(userInfo.secretkey(), request_test::kCannedSecretKey);
  EXPECT_EQ(homeScreenBuilds(), 1u);
  EXPECT_TRUE(shellCalls("showSelectCountry").empty());
  EXPECT_EQ(level, 6);  // the first reply only remembers the rank
  EXPECT_TRUE(shellCalls("showLevelUp").empty());
  EXPECT_EQ(gridwidth, 12);
  EXPECT_EQ(gridheight, 13);
  // Stops here on null, before the events are searched for a member.
  ASSERT_NE(center()->getUserEvents(), nullptr);
  EXPECT_NE(dorva_model::json::member(center()->getUserEvents(), "hasBeast"), nullptr);
  EXPECT_TRUE(shellCalls("setPlatformId").empty());  // not a Tamsi login
}

// The id handed over comes from the account reply, not from the login texts "a" and "b".
TEST_F(LoginTest, ATamsiAccountHandsItsPlatformIdToTheShell) {
  answer([&] { center()->didLoginByTamsi("a", "b", server.baseUrl()); });
  EXPECT_EQ(shellCalls("setPlatformId"), (std::vector<std::string>{"setPlatformId(\"sim-player-1001\")"}));
}

// Country 0 in the reply stands for no choice yet: the shell is asked once to show the selection,
// and the home screen waits.
TEST_F(LoginTest, APlayerWithoutACountryChoosesOneFirst) {
  server.setReply("userService", "getUserInfo", accountReply(1, 0));

  loginWithCannedAccount();

  EXPECT_EQ(shellCalls("showSelectCountry").size(), 1u);
  EXPECT_EQ(homeScreenBuilds(), 0u);
  EXPECT_FALSE(isFirstLoad);  // untouched: the fixture has built the home screen before
}

// The rows fit one extra cell per rank, taken in turn by height and width: rank 2 gives 10 by 11,
// and rank 6 has gained 2 in width and 3 in height. Ranks below 1 stay at 10 by 10.
TEST_F(LoginTest, TheGridGrowsWithTheRank) {
  struct Case {
    int rank;
    int width;
    int height;
  };
  const std::vector<Case> cases = {{1, 10, 10}, {2, 10, 11}, {6, 12, 13}, {10, 14, 15}, {0, 10, 10}, {-40, 10, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    // Replaces the canned answer, so each login in the loop receives the rank of its own case.
    server.setReply("userService", "getUserInfo", accountReply(c.rank));
    loginWithCannedAccount();
    EXPECT_EQ(gridwidth, c.width);
    EXPECT_EQ(gridheight, c.height);
  }

  // a rank far beyond any real one cannot make the grid outgrow its cells
  server.setReply("userService", "getUserInfo", accountReply(2000000000));
  loginWithCannedAccount();
  // Checks only the upper limits, not an exact size. A height of h takes 2h - 1 rows of the cell
  // map, so a height of 13 needs 25.
  EXPECT_LE(gridwidth, kGridMapColumns);
  EXPECT_LE(2 * gridheight - 1, kGridMapRows);
}

TEST_F(LoginTest, ARiseAboveRankTwoIsAnnounced) {
  struct Case {
    std::vector<int> ranks;  // of successive account replies
    size_t notices;
  };
  // The first reply of a case is never announced. After that a notice needs a changed rank that is
  // above 2: {1, 2} gives none and {3, 3} gives none. Notices count replies, not ranks, so {4, 5,
  // 7} gives two. A fall counts as well: {5, 4} gives one.
  const std::vector<Case> cases = {{{2}, 0}, {{2, 3}, 1}, {{1, 2}, 0}, {{3, 3}, 0}, {{4, 5, 7}, 2}, {{5, 4}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.ranks));
    // With -1 the next reply only stores its rank. Without this reset, the last rank of the case
    // before would be compared with the first of this one, and {3, 3} after {1, 2} would announce
    // a rise.
    level = -1;
    shell_host::clearRecordedCalls();
    for (int rank : c.ranks) {
      server.setReply("userService", "getUserInfo", accountReply(rank));
      loginWithCannedAccount();
    }
    EXPECT_EQ(shellCalls("showLevelUp").size(), c.notices);
    EXPECT_EQ(level, c.ranks.back());
  }
}

// A visit to the own id repeats the request of the login selected by g_isByTamsi, with the texts
// kept from earlier logins. Codes 0 and 9, which belong to no case of their own, use getUserInfo
// with the Harvo copies.
TEST_F(LoginTest, VisitingTheOwnIdResendsTheLastPlatformsRequest) {
  struct Case {
    int code;
    std::string path;
    std::string body;
  };
  // texts: login id "L", secondary "S", Vek copy "V", Pk copy "P", Harvo copies "H1"/"H2"
  const std::vector<Case> cases = {
      {1, "userService/getUserInfoByTamsi", "p0=L&p1=S"},
      {2, "userService/getUserInfoByOtherPlatform", "p0=L&p1=S"},
      {3, "userService/getUserInfoBySundra", "p0=L&p1=S&p2=1.0"},
      {4, "userService/getUserInfoByPelkor", "p0=L&p1=P&p2=S"},
      {5, "userService/getUserInfoByVek", "p0=V&p1=S"},
      {0, "userService/getUserInfo", "p0=&p1=L&p2=H1&p3=H2"},
      {9, "userService/getUserInfo", "p0=&p1=L&p2=H1&p3=H2"},
  };
  // The order matters. Each login overwrites the shared secondary or login id with its own, and
  // the "x" texts mark values that must be replaced. Pk comes last and leaves "L" and "S" behind,
  // while the Vek and Harvo copies survive from the first two.
  answer([&] { center()->didLoginOfVek("V", "x", server.baseUrl()); });
  answer([&] { center()->didHarvoLogin("x", "H1", "H2", server.baseUrl()); });
  answer([&] { center()->didLoginOfPk("L", "P", "S", server.baseUrl()); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Set after the logins, because the Pk login has left its own code 4 here. One set of stored
    // texts can then serve all seven cases.
    g_isByTamsi = c.code;
    server.clearRequests();
    answer([&] { center()->visit(kCannedId); });
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/dorva/" + c.path);
    EXPECT_EQ(requests[0].body, c.body);
  }
}

// Unlike the table above, this test leaves g_isByTamsi as the login set it, so it covers the whole
// way from login to repeated request. The first parameter has to come from the Vek copy, since
// this login does not store a login id.
TEST_F(LoginTest, AVekLoginsOwnVisitSendsTheVekRequestWithTheSecondaryText) {
  answer([&] { center()->didLoginOfVek("vek-token", "vek-secondary", server.baseUrl()); });
  server.clearRequests();

  answer([&] { center()->visit(kCannedId); });

  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].path, "/dorva/userService/getUserInfoByVek");
  EXPECT_EQ(requests[0].body, "p0=vek-token&p1=vek-secondary");
}

TEST_F(LoginTest, VisitingAFriendShowsHisCity) {
  // The visit needs the own account first: its id is sent as p0 and the friend's as p1.
  loginWithCannedAccount();
  server.clearRequests();
  // Logging in has already built the screen, so the visit is measured as one more build.
  const size_t builds = homeScreenBuilds();

  answer([&] { center()->visit(kCannedFriendId); });

  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0].path, "/dorva/userService/getNetFriendInfo");
  EXPECT_EQ(server.requests()[0].body, "p0=1001&p1=2002");
  EXPECT_EQ(currentUser, kCannedFriendId);
  EXPECT_EQ(person.user().id(), kCannedFriendId);
  EXPECT_EQ(person.buildinglist_size(), 2);
  EXPECT_EQ(homeScreenBuilds(), builds + 1);
  EXPECT_EQ(userInfo.user().id(), kCannedId);  // the own account stays
  // the friend's animals replace the own
  const json_object* bird = dorva_model::json::member(center()->getUserEvents(), "hasBird");
  // Reading a member of the events shows that they now come from the friend's reply; the account
  // in userInfo is left alone.
  EXPECT_EQ(dorva_model::json::readInteger(dorva_model::json::member(bird, "state")), 1);
}

TEST_F(LoginTest, AFailedReplyChangesNothingButTheVisitedPlayer) {
  loginWithCannedAccount();
  answer([&] { center()->visit(kCannedFriendId); });
  // Whole messages are compared as bytes, so a change in any field shows. The partial form also
  // works when required fields are unset.
  const std::string account = userInfo.SerializePartialAsString();
  const std::string visited = person.SerializePartialAsString();
  // The pointer is kept, not a copy: the check at the end wants the very same events object, so
  // replacing it with an equal one would fail too.
  const json_object* events = center()->getUserEvents();
  const size_t builds = homeScreenBuilds();
  // The failed reply carries a different token, user and set of events on purpose. If its content
  // were stored despite the status, one of the checks below would see it.
  const std::string failed = R"({"status":7,"errorcode":10031,"authToken":"other","user":{"id":5,"country":1},
                                 "userEvents":{"hasFish":{"state":0}}})";
  server.setReply("userService", "getNetFriendInfo", failed);
  server.setReply("userService", "getUserInfo", failed);

  // a visit: nothing changes
  answer([&] { center()->visit(kCannedFriendId); });
  EXPECT_EQ(person.SerializePartialAsString(), visited);
  EXPECT_EQ(currentUser, kCannedFriendId);

  // the own information: only the visited player is gone
  answer([&] { center()->visit(kCannedId); });
  // The own-information request drops the visited player even though its reply fails, while
  // currentUser still names the friend. Code that reads person after such a failure finds an empty
  // record.
  EXPECT_EQ(person.SerializePartialAsString(), dorva_model::Person().SerializePartialAsString());
  EXPECT_EQ(userInfo.SerializePartialAsString(), account);
  EXPECT_EQ(currentUser, kCannedFriendId);
  EXPECT_EQ(center()->getAuthToken(), kCannedToken);
  EXPECT_EQ(center()->getUserEvents(), events);
  EXPECT_EQ(homeScreenBuilds(), builds);
  // the common handling shows the server's code for each
  EXPECT_EQ(shellCalls("showErrorDialog"), (std::vector<std::string>{"showErrorDialog(10031)", "showErrorDialog(10031)"}));
}

// A refresh asks for the same data as a visit but must neither change the shown player nor rebuild
// the home screen.
TEST_F(LoginTest, ARefreshUpdatesTheRecordsOnly) {
  loginWithCannedAccount();
  // Set to the friend so that a refresh which wrongly selected the own id would show. The changed
  // name below proves in the same way that the record was read again.
  currentUser = kCannedFriendId;
  userInfo.mutable_user()->set_name("changed");
  const size_t builds = homeScreenBuilds();

  answer([&] { center()->refreshModel(kCannedId); });
  EXPECT_EQ(userInfo.user().name(), "赵云 Zilong");  // read again
  EXPECT_EQ(currentUser, kCannedFriendId);
  EXPECT_EQ(homeScreenBuilds(), builds);

  // the next visit rebuilds again
  answer([&] { center()->visit(kCannedId); });
  EXPECT_EQ(currentUser, kCannedId);
  EXPECT_EQ(homeScreenBuilds(), builds + 1);
}

// A refresh must end its records-only handling on failure as well. If that state stayed on, the
// visit after it would be treated as a refresh, and neither currentUser nor the build count would
// change.
TEST_F(LoginTest, AFailedRefreshDoesNotSwallowTheNextVisit) {
  loginWithCannedAccount();
  const size_t builds = homeScreenBuilds();

  server.setReply("userService", "getNetFriendInfo", R"({"status":7,"errorcode":3})");
  answer([&] { center()->refreshModel(kCannedFriendId); });
  // Takes away the failing reply, so the visit gets the canned friend again.
  server.clearReplies();
  answer([&] { center()->visit(kCannedFriendId); });
  EXPECT_EQ(currentUser, kCannedFriendId);
  EXPECT_EQ(homeScreenBuilds(), builds + 1);

  // a refresh whose transfer fails ends too
  server.setFailure("userService", "getUserInfo", {0, 500, false});
  answer([&] { center()->refreshModel(kCannedId); });
  server.clearFailures();
  answer([&] { center()->visit(kCannedId); });
  EXPECT_EQ(currentUser, kCannedId);
  // Two visits account for the two builds; neither failed refresh adds one.
  EXPECT_EQ(homeScreenBuilds(), builds + 2);
}

// Uses long, distinctive login texts, so that finding one in a log line cannot be a coincidence,
// as it could be with "a" or "b".
TEST_F(LoginTest, NeitherTextsNorTokensNorKeysReachTheLog) {
  android_host::startLogCapture();
  answer([&] { center()->didLoginOfPk("login-text-1", "token-text-2", "secondary-text-3", server.baseUrl()); });
  // Called while the capture is running, so that anything logged while the signature is made is
  // searched too.
  const std::string signature = center()->getSecKey();
  android_host::stopLogCapture();

  for (const android_host::LogLine& line : android_host::capturedLogLines()) {
    // Covers both what went out with the login and what came back with the account, as well as the
    // signature. Each line is searched for all six.
    for (const std::string& secret : {std::string("login-text-1"), std::string("token-text-2"),
                                      std::string("secondary-text-3"), std::string(kCannedToken),
                                      std::string(request_test::kCannedSecretKey), signature}) {
      EXPECT_EQ(line.text.find(secret), std::string::npos) << line.tag << ": " << line.text;
    }
  }
}

}  // namespace
