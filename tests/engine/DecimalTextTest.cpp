// Whole numbers from texts: what strtol reads, within int, the same on 32-bit
// and 64-bit targets (this suite runs in the ARM builds too).
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "host/engine/DecimalText.h"

namespace {

TEST(DecimalTextTest, ReadsTheLeadingNumberWithinInt) {
  struct Case {
    std::string text;
    int value;
    bool withinInt;
  };
  const Case cases[] = {
      {"2147483647", INT_MAX, true},
      {"2147483648", INT_MAX, false},
      {"-2147483648", INT_MIN, true},
      {"-2147483649", INT_MIN, false},
      {"99999999999999999999999999", INT_MAX, false},
      {"-99999999999999999999999999", INT_MIN, false},
      {"4294967298", INT_MAX, false},  // 2^32 + 2: a 64-bit atoi reads 2
      {"12abc", 12, true},
      {"", 0, true},
      {"   ", 0, true},
      {" \t\n42", 42, true},
      {"+5", 5, true},
      {"-0", 0, true},
      {"007", 7, true},
      {"0000000000000000000000042", 42, true},
      {"abc", 0, true},
      {"0x1A", 0, true},
      {"+-5", 0, true},
      {"- 5", 0, true},
      {"2147483648abc", INT_MAX, false},
  };
  for (const Case& c : cases) {
    int value = -1;
    EXPECT_EQ(engine::readDecimalInt(c.text, value), c.withinInt) << '"' << c.text << '"';
    EXPECT_EQ(value, c.value) << '"' << c.text << '"';
  }
}

}  // namespace
