// Rank and fame: the fame table, fame earned locally and the level-up notice.
// The shell is the stand-in in a real JVM; the reload after a rise goes to the
// fake game server on loopback and its reply comes back through the network.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "citymap/DVPlayerRank.h"
#include "model/ModelGlobals.h"
#include "tests/net/NetTestSupport.h"
#include "tests/requests/RequestCenterFixture.h"

namespace {

using request_test::kCannedFriendId;
using request_test::kCannedId;

size_t levelUpNotices() {
  const std::vector<std::string> notices = net_test::shellCallsWithArgs({"showLevelUp"});
  for (const std::string& notice : notices) EXPECT_EQ(notice, "showLevelUp(1)");
  return notices.size();
}

void setOwn(int rank, int fame) {
  auto* properties = userInfo.mutable_user()->mutable_userproperty();
  properties->set_rank(rank);
  properties->set_fame(fame);
}
int ownRank() { return userInfo.user().userproperty().rank(); }
int ownFame() { return userInfo.user().userproperty().fame(); }

class PlayerRankTest : public request_test::RequestCenterTest {};

TEST(FameTableTest, ThresholdsSpansAndProgress) {
  struct Case {
    int rank;
    int threshold;
    int span;
  };
  const std::vector<Case> cases = {
      {INT_MIN, 0, 0}, {-3, 0, 0}, {0, 0, 0}, {1, 100, 100}, {2, 260, 160}, {6, 6080, 2730},
      {29, 1972150, 349300}, {30, 1972150, 0}, {INT_MAX, 1972150, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(calExpr(c.rank), c.threshold) << c.rank;
    EXPECT_EQ(getUserNeedExpr(c.rank), c.span) << c.rank;
  }
  EXPECT_EQ(getUserCurrExpr(2, 150), 50);
  EXPECT_EQ(getUserCurrExpr(1, 40), 40);
  EXPECT_EQ(getUserCurrExpr(30, 2000000), 2000000 - 1972150);
  EXPECT_EQ(getUserCurrExpr(INT_MIN, 7), 7);
  EXPECT_EQ(getUserCurrExpr(10, INT_MIN), INT_MIN);
}

TEST_F(PlayerRankTest, FameRaisesTheRankOneStepAtMost) {
  struct Case {
    int rank;
    int fame;
    bool add;  // addUserFame(value) instead of setUserFame(value)
    int value;
    int rankAfter;
    int fameAfter;
  };
  const std::vector<Case> cases = {
      {1, 0, false, 99, 1, 99},
      {5, 3000, false, 7000, 6, 7000},  // past rank 6's threshold too
      {3, 690, true, 0, 4, 690},        // the threshold reached, not passed
      {4, 1000, true, 640, 5, 1640},
      {4, 1000, true, 639, 4, 1639},
      {29, 1972149, true, 1, 30, 1972150},
      {30, 5000000, true, 5000000, 30, 10000000},  // beyond the table nobody rises
      {7, 1000, true, -2000, 7, -1000},
      {7, INT_MAX - 5, true, 100, 8, INT_MAX},  // the sum is held to the int range
  };
  userInfo.mutable_user()->set_id(kCannedId);
  currentUser = kCannedId;
  size_t rises = 0;
  for (const Case& c : cases) {
    setOwn(c.rank, c.fame);
    if (c.add) {
      addUserFame(c.value);
    } else {
      setUserFame(c.value);
    }
    EXPECT_EQ(ownRank(), c.rankAfter) << "rank " << c.rank << " fame " << c.fame << " value " << c.value;
    EXPECT_EQ(ownFame(), c.fameAfter) << "rank " << c.rank << " fame " << c.fame << " value " << c.value;
    if (c.rankAfter > c.rank) ++rises;
  }
  // Each rise from above rank 1 reloads the own city; none shows the notice itself.
  ASSERT_TRUE(server.waitForRequests(rises, 5000));
  for (const server_host::RecordedRequest& request : server.requests()) {
    EXPECT_EQ(request.path, "/dorva/userService/getUserInfo");
  }
  EXPECT_EQ(server.requests().size(), rises);
  EXPECT_EQ(levelUpNotices(), 0u);
  EXPECT_EQ(level, -1);
}

TEST_F(PlayerRankTest, RiseFromRankOneShowsTheNoticeAtOnce) {
  userInfo.mutable_user()->set_id(kCannedId);
  currentUser = kCannedId;
  setOwn(1, 40);
  addUserFame(60);
  EXPECT_EQ(ownRank(), 2);
  EXPECT_EQ(levelUpNotices(), 1u);
  EXPECT_EQ(level, 2);
  EXPECT_TRUE(server.requests().empty());

  // The next user-information reply brings rank 2: no second notice.
  announceRank(2);
  EXPECT_EQ(levelUpNotices(), 1u);
}

TEST_F(PlayerRankTest, RiseIsAnnouncedByTheReloadedCitysReply) {
  loginWithCannedAccount();
  ASSERT_EQ(level, 6);
  server.clearRequests();
  server.setReply("userService", "getUserInfo", request_test::accountReply(7));

  const size_t closes = request_test::indicatorCloses();
  setUserFame(calExpr(6));
  EXPECT_EQ(ownRank(), 7);
  EXPECT_EQ(levelUpNotices(), 0u);
  pumpUntilIndicatorCloses(closes);

  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(level, 7);
  EXPECT_EQ(levelUpNotices(), 1u);
}

TEST_F(PlayerRankTest, RiseInAVisitedCityReloadsThatCity) {
  userInfo.mutable_user()->set_id(kCannedId);
  currentUser = kCannedFriendId;
  setOwn(4, 1600);
  addUserFame(40);
  EXPECT_EQ(ownRank(), 5);
  ASSERT_TRUE(server.waitForRequests(1, 5000));
  EXPECT_EQ(server.requests()[0].path, "/dorva/userService/getNetFriendInfo");
}

TEST_F(PlayerRankTest, FameForAnAccountWithoutRecordsCreatesThem) {
  addUserFame(-5);
  ASSERT_TRUE(userInfo.has_user());
  ASSERT_TRUE(userInfo.user().has_userproperty());
  EXPECT_EQ(ownFame(), -5);
}

TEST_F(PlayerRankTest, RepliesAnnounceARankChangeAboveTwo) {
  struct Step {
    int rank;
    int levelAfter;
    size_t notices;  // in total so far
  };
  const std::vector<Step> steps = {
      {1, 1, 0},  // the first reply is only remembered
      {1, 1, 0},
      {2, 2, 0},  // a rise to 2 is not announced
      {3, 3, 1},
      {3, 3, 1},
      {7, 7, 2},
      {2, 2, 2},  // a server correction downward
      {5, 5, 3},
  };
  for (const Step& step : steps) {
    announceRank(step.rank);
    EXPECT_EQ(level, step.levelAfter) << step.rank;
    EXPECT_EQ(levelUpNotices(), step.notices) << step.rank;
  }

  // After logout the first reply is only remembered again.
  level = -1;
  announceRank(9);
  EXPECT_EQ(level, 9);
  EXPECT_EQ(levelUpNotices(), 3u);
}

}  // namespace
