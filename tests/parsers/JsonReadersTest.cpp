#include "model/parsers/JsonReaders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/parsers/ParserTestSupport.h"

using namespace dorva_model::json;
using parser_test::Json;

namespace {

struct ReadCase {
  const char* value;  // JSON text of the value under key "v"
  int32_t integer;
  double number;
  bool boolean;
  const char* text;  // null: the text read gives nothing
};

const ReadCase kReadCases[] = {
    {"7", 7, 7.0, true, "7"},
    {"0", 0, 0.0, false, "0"},
    {"3.9", 3, 3.9, true, "3.9"},
    {"-3.9", -3, -3.9, true, "-3.9"},
    {"12.50", 12, 12.5, true, "12.50"},
    {"99999999999", INT32_MAX, 99999999999.0, true, "99999999999"},
    {"-99999999999", INT32_MIN, -99999999999.0, true, "-99999999999"},
    // Past 32 bits: clamped, never wrapped, wherever long is 32 bits.
    {"2147483648", INT32_MAX, 2147483648.0, true, "2147483648"},
    {"4294967303", INT32_MAX, 4294967303.0, true, "4294967303"},
    {"-4294967303", INT32_MIN, -4294967303.0, true, "-4294967303"},
    {"9223372036854775807", INT32_MAX, 9223372036854775807.0, true, "9223372036854775807"},
    {"18446744073709551615", INT32_MAX, 18446744073709551615.0, true, "18446744073709551615"},
    {"\"4294967303\"", INT32_MAX, 4294967303.0, true, "4294967303"},
    {"1e400", INT32_MAX, std::numeric_limits<double>::infinity(), true, "1e400"},
    {"true", 1, 1.0, true, "true"},
    {"false", 0, 0.0, false, "false"},
    {"\"12\"", 12, 12.0, true, "12"},
    {"\"12abc\"", 12, 12.0, true, "12abc"},
    {"\" 2.5x\"", 2, 2.5, true, " 2.5x"},
    {"\"-0.75\"", 0, -0.75, true, "-0.75"},
    {"\"+4\"", 4, 4.0, true, "+4"},
    {"\"+-5\"", 0, 0.0, true, "+-5"},
    {"\"+-.5\"", 0, 0.0, true, "+-.5"},
    {"\"1,5\"", 1, 1.0, true, "1,5"},
    {"\"abc\"", 0, 0.0, true, "abc"},
    {"\"nan\"", 0, 0.0, true, "nan"},
    {"\"0\"", 0, 0.0, true, "0"},
    {"\"\"", 0, 0.0, false, ""},
    {"{}", 0, 0.0, false, "{ }"},
    {"{\"a\": 1}", 0, 0.0, false, "{ \"a\": 1 }"},
    {"[1, 2]", 0, 0.0, false, "[ 1, 2 ]"},
    {"null", 0, 0.0, false, nullptr},
};

TEST(JsonReaders, EachReadConvertsEveryKind) {
  for (const ReadCase& c : kReadCases) {
    SCOPED_TRACE(c.value);
    Json json(std::string("{\"v\": ") + c.value + "}");
    const json_object* value = member(json.get(), "v");
    EXPECT_EQ(readInteger(value), c.integer);
    EXPECT_DOUBLE_EQ(readDouble(value), c.number);
    EXPECT_EQ(readBoolean(value), c.boolean);
    std::string text = "untouched";
    EXPECT_EQ(readText(value, &text), c.text != nullptr);
    EXPECT_EQ(text, c.text ? c.text : "untouched");
  }
}

TEST(JsonReaders, NotANumberReadsZeroAsInteger) {
  Json json(R"({"v": NaN})");
  EXPECT_EQ(readInteger(member(json.get(), "v")), 0);
  EXPECT_TRUE(std::isnan(readDouble(member(json.get(), "v"))));
}

TEST(JsonReaders, TextKeepsEmbeddedNulAndUtf8) {
  Json json(R"({"v": "关\u0000羽"})");
  std::string text;
  ASSERT_TRUE(readText(member(json.get(), "v"), &text));
  EXPECT_EQ(text, std::string("关\0羽", 7));
}

TEST(JsonReaders, MissingKeyNullValueAndNonObjectAllReadAbsent) {
  Json json(R"({"null": null, "n": 1, "o": {}, "a": []})");
  EXPECT_EQ(member(json.get(), "missing"), nullptr);
  EXPECT_EQ(member(json.get(), "null"), nullptr);
  EXPECT_NE(member(json.get(), "n"), nullptr);
  // Looking inside something that is not an object finds nothing.
  EXPECT_EQ(member(member(json.get(), "n"), "x"), nullptr);
  EXPECT_EQ(member(member(json.get(), "a"), "x"), nullptr);
  EXPECT_EQ(member(nullptr, "x"), nullptr);
  EXPECT_EQ(asObject(member(json.get(), "a")), nullptr);
  EXPECT_EQ(asObject(nullptr), nullptr);
  EXPECT_NE(asObject(json.get()), nullptr);
}

TEST(JsonReaders, ContainerOfTheWrongKindReadsAbsent) {
  Json json(R"({"o": {"k": 1}, "a": [1], "n": 5, "s": "[1]"})");
  EXPECT_NE(objectMember(json.get(), "o"), nullptr);
  EXPECT_EQ(objectMember(json.get(), "a"), nullptr);
  EXPECT_EQ(objectMember(json.get(), "n"), nullptr);
  EXPECT_NE(arrayMember(json.get(), "a"), nullptr);
  EXPECT_EQ(arrayMember(json.get(), "o"), nullptr);
  EXPECT_EQ(arrayMember(json.get(), "s"), nullptr);
}

TEST(JsonReaders, ListAccessChecksTheKindFirst) {
  Json json(R"({"a": [3, null, "x"], "o": {"k": 1}, "n": 2})");
  const json_object* array = member(json.get(), "a");
  ASSERT_EQ(arrayLength(array), 3u);
  EXPECT_EQ(readInteger(arrayElement(array, 0)), 3);
  EXPECT_EQ(arrayElement(array, 1), nullptr);
  EXPECT_EQ(arrayElement(array, 3), nullptr);  // past the end
  // json-c would assert on these.
  EXPECT_EQ(arrayLength(member(json.get(), "o")), 0u);
  EXPECT_EQ(arrayLength(member(json.get(), "n")), 0u);
  EXPECT_EQ(arrayLength(nullptr), 0u);
  EXPECT_EQ(arrayElement(member(json.get(), "o"), 0), nullptr);
}

TEST(JsonReaders, FloatNarrowingKeepsTheNearestFloatAndSaturates) {
  EXPECT_EQ(narrowToFloat(0.1), 0.1f);
  EXPECT_EQ(narrowToFloat(1e300), std::numeric_limits<float>::infinity());
  EXPECT_EQ(narrowToFloat(-1e300), -std::numeric_limits<float>::infinity());
}

TEST(JsonReaders, TimestampIsTheHostClockInWholeSeconds) {
  android_host::setWallClockOffset(1000);
  double stamp = localTimestamp();
  android_host::setWallClockOffset(0);
  double now = static_cast<double>(android_host::wallClockSeconds());
  EXPECT_GE(stamp, now + 999);
  EXPECT_LE(stamp, now + 1000);
  EXPECT_EQ(stamp, std::floor(stamp));
}

}  // namespace
