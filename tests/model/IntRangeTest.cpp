// The one helper for sums on the server's numbers: every result at or beyond
// the ends of int is held there, never wrapped.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "model/IntRange.h"

namespace {

TEST(IntRange, SixtyFourBitValuesAreHeldToInt) {
  struct Case {
    long long value;
    int held;
  };
  for (const Case& c : {Case{LLONG_MIN, INT_MIN}, Case{INT_MIN - 1LL, INT_MIN}, Case{INT_MIN, INT_MIN}, Case{-1, -1},
                        Case{0, 0}, Case{INT_MAX, INT_MAX}, Case{INT_MAX + 1LL, INT_MAX}, Case{LLONG_MAX, INT_MAX}}) {
    EXPECT_EQ(heldToInt(c.value), c.held) << c.value;
  }
}

TEST(IntRange, SumsOfTheEndsOfIntAreHeld) {
  const int ends[] = {INT_MIN, -1, 0, INT_MAX};
  for (int a : ends) {
    for (int b : ends) {
      const long long exact = static_cast<long long>(a) + b;
      const int expected = exact < INT_MIN ? INT_MIN : exact > INT_MAX ? INT_MAX : static_cast<int>(exact);
      EXPECT_EQ(heldSum(a, b), expected) << a << " + " << b;
    }
  }
}

TEST(IntRange, DoublesAreTruncatedAndHeldAndNaNGivesZero) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    int held;
  };
  for (const Case& c : {Case{-inf, INT_MIN}, Case{-1e300, INT_MIN}, Case{INT_MIN - 0.5, INT_MIN}, Case{-1.9, -1},
                        Case{-0.5, 0}, Case{0.99999, 0}, Case{INT_MAX - 0.5, INT_MAX - 1}, Case{INT_MAX + 0.5, INT_MAX},
                        Case{1e300, INT_MAX}, Case{inf, INT_MAX}, Case{std::nan(""), 0}}) {
    EXPECT_EQ(clampToInt(c.value), c.held) << c.value;
  }
}

}  // namespace
