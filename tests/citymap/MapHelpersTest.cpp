// The city screens' small helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "citymap/DVMapHelpers.h"
#include "model/ModelGlobals.h"

namespace {

// A leading blank makes the inner blanks go too, so " 12 34 " becomes "1234", while "x " keeps its
// trailing one.
TEST(MapHelpersTest, TrimRemovesBlanksOnlyFromTextsStartingWithOne) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {" a b", "ab"}, {"a b", "a b"}, {"", ""}, {"   ", ""}, {" 12 34 ", "1234"}, {"x ", "x "},
  };
  for (const auto& [in, out] : cases) {
    EXPECT_EQ(strTrim(in), out) << "'" << in << "'";
  }
}

TEST(MapHelpersTest, RoundingDistanceAndLarger) {
  EXPECT_EQ(mround(7, 5), 5);
  // Halves round away from zero: 7.5 / 5 is 1.5, taken as 2 steps of 5, and -7.5 mirrors it.
  EXPECT_EQ(mround(7.5f, 5), 10);
  EXPECT_EQ(mround(-7.5f, 5), -10);
  EXPECT_EQ(mround(12.4f, 0.5f), 12.5f);
  EXPECT_EQ(distanceBetweenPoints({1, 2}, {4, 6}), 5);
  // Both argument orders are tried, and the sign counts: 3 beats -4.
  EXPECT_EQ(maxNum(3, -4), 3);
  EXPECT_EQ(maxNum(-4, 3), 3);
}

TEST(MapHelpersTest, AccountQueries) {
  userInfo.Clear();
  currentUser = 42;
  EXPECT_FALSE(isFriendIds());
  EXPECT_EQ(isHasKondDi(), 0);

  userInfo.add_friendids(7);
  userInfo.add_friendids(42);
  EXPECT_TRUE(isFriendIds());

  // Plot 11 has an owner and is passed over; 12 and 13 both have owner -1, and the first in list
  // order is the answer.
  for (const auto& [id, owner] : std::vector<std::pair<int, int>>{{11, 5}, {12, -1}, {13, -1}}) {
    dorva_model::SubCity* plot = userInfo.add_subcitylist();
    plot->set_id(id);
    plot->set_ownerid(owner);
  }
  EXPECT_EQ(isHasKondDi(), 12);
  userInfo.Clear();
}

}  // namespace
