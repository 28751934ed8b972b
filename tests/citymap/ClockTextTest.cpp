// The one clock text of the countdowns: the whole-number formula for every
// second up to past 60 hours, and the edges of its input.
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "citymap/DVClockText.h"
#include "tests/support/ClockFormula.h"

namespace {

TEST(ClockText, EverySecondUpToPastSixtyHoursFollowsTheFormula) {
  int wrong = 0;
  for (int t = 0; t <= 216001; ++t) {
    for (bool wrap : {false, true}) {
      const std::string text = clockText(t, wrap ? DVClockHours::kWrapAt60 : DVClockHours::kWhole);
      if (text != clock_test::clockFormula(t, wrap) && ++wrong <= 5) ADD_FAILURE() << t << " shows " << text;
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(ClockText, EdgesByHoursRule) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double seconds;
    const char* whole;
    const char* wrapped;
  };
  const Case cases[] = {
      {0, "00:00:00", "00:00:00"},
      {59, "00:00:59", "00:00:59"},
      {60, "00:01:00", "00:01:00"},
      {3599, "00:59:59", "00:59:59"},
      {3600, "01:00:00", "01:00:00"},
      {3661, "01:01:01", "01:01:01"},
      {21597, "05:59:57", "05:59:57"},
      {215999, "59:59:59", "59:59:59"},
      {216000, "60:00:00", "00:00:00"},
      {360000, "100:00:00", "40:00:00"},
      {INT_MAX, "596523:14:07", "03:14:07"},
      // below one second, negative or not a number: zero
      {0.999, "00:00:00", "00:00:00"},
      {-1, "00:00:00", "00:00:00"},
      {INT_MIN, "00:00:00", "00:00:00"},
      {-inf, "00:00:00", "00:00:00"},
      {nan, "00:00:00", "00:00:00"},
      // fractions are dropped, never rounded up
      {3661.999, "01:01:01", "01:01:01"},
      // past the int range: the largest int
      {4294967296.0, "596523:14:07", "03:14:07"},
      {inf, "596523:14:07", "03:14:07"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(clockText(c.seconds, DVClockHours::kWhole), c.whole) << c.seconds;
    EXPECT_EQ(clockText(c.seconds, DVClockHours::kWrapAt60), c.wrapped) << c.seconds;
  }
}

}  // namespace
