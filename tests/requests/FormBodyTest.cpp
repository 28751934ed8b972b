// The form body of the game requests: positions, empty values, and the
// percent-encoding that keeps a value from turning into further parameters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/requests/FormBody.h"

namespace {

using dorva_requests::formBody;
using dorva_requests::FormValue;
using dorva_requests::percentEncodeFormValue;

// A value's name is "p" plus its zero-based place in the list, and an empty value keeps its place:
// in the fifth case "77" stays p1 although p0 is empty. No values at all give an empty body.
TEST(FormBodyTest, ValuesFollowTheirPositions) {
  struct Case {
    std::vector<FormValue> values;
    std::string body;
  };
  const std::vector<Case> cases = {
      {{}, ""},
      {{{"1001"}}, "p0=1001"},
      {{{"1001"}, {"7"}}, "p0=1001&p1=7"},
      {{{"a"}, {"b"}, {"c"}, {"d"}, {"e"}}, "p0=a&p1=b&p2=c&p3=d&p4=e"},
      {{{""}, {"77"}, {""}, {"1.0"}}, "p0=&p1=77&p2=&p3=1.0"},
      {{{"0"}, {"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"7"}, {"8"}, {"9"}, {"10"}, {"11"}},
       "p0=0&p1=1&p2=2&p3=3&p4=4&p5=5&p6=6&p7=7&p8=8&p9=9&p10=10&p11=11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    EXPECT_EQ(formBody(c.values), c.body);
  }
}

TEST(FormBodyTest, EncodesExactlyTheUnsafeBytes) {
  struct Case {
    std::string value;
    std::string encoded;
  };
  // The percent sign is encoded too, so "100%" becomes "100%25". The control bytes need the
  // explicit length 5, as a plain literal would end at its \0.
  const std::vector<Case> cases = {
      {"a&p9=x", "a%26p9%3Dx"},
      {"100%", "100%25"},
      {"1+1", "1%2B1"},
      {"#top", "%23top"},
      {"a b", "a%20b"},
      {std::string("\t\r\n\0x", 5), "%09%0D%0A%00x"},
      {"\x7f", "%7F"},
      {"\xe5\x85\xb3", "%E5%85%B3"},  // UTF-8 of one Chinese character
      // the game's own values stay byte-identical
      {"1001,1002;3:4-5.6_7", "1001,1002;3:4-5.6_7"},
      {"abcXYZ019", "abcXYZ019"},
      {"-12", "-12"},
      {"?/!*'()[]{}|~$@", "?/!*'()[]{}|~$@"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.encoded);
    EXPECT_EQ(percentEncodeFormValue(c.value), c.encoded);
  }
}

// The flag true skips the encoding, so "%20" does not turn into "%2520". Places count list
// entries, not ampersands: the second value is still p1 although the first already contains a p1.
TEST(FormBodyTest, AVerbatimValueIsWrittenAsItStands) {
  EXPECT_EQ(formBody({{"?p0=1&p1=6&p2=a%20b", true}, {"x&y"}}), "p0=?p0=1&p1=6&p2=a%20b&p1=x%26y");
}

}  // namespace
