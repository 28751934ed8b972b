// Numbers from texts: whole numbers as strtol reads them, within int, the same
// on 32-bit and 64-bit targets (this suite runs in the ARM builds too), and
// fractions as strtod reads them in the C locale.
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

TEST(DecimalTextTest, ReadsTheLeadingFractionWithAPoint) {
  struct Case {
    const char* text;
    double value;
    size_t length;  // of the number read
  };
  const Case cases[] = {
      {"1.5", 1.5, 3},       {" -0.25}", -0.25, 6}, {"2,5", 2, 1},    {"1e3x", 1000, 3},
      {"", 0, 0},            {"abc", 0, 0},         {".5", 0.5, 2},   {"-7", -7, 2},
  };
  for (const Case& c : cases) {
    const char* end = nullptr;
    EXPECT_EQ(engine::readDecimalReal(c.text, &end), c.value) << '"' << c.text << '"';
    EXPECT_EQ(static_cast<size_t>(end - c.text), c.length) << '"' << c.text << '"';
  }
}

}  // namespace
