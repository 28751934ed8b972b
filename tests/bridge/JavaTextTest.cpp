// UTF-8 and UTF-16 convert into each other without losing characters
// outside the basic plane; broken input becomes U+FFFD.
#include <gtest/gtest.h>

#include "platform/bridge/JavaText.h"

namespace {

using dorva_bridge::utf16ToUtf8;
using dorva_bridge::utf8ToUtf16;

TEST(JavaTextTest, TextsRoundTrip) {
  const char* cases[] = {"", "abc", "金币不足", "\xF0\x9F\x98\x80 ok", "\xF0\xA0\x80\x80"};
  for (const char* text : cases) EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(text)), text) << text;
  EXPECT_EQ(utf8ToUtf16("\xF0\x9F\x98\x80"), (std::u16string{0xD83D, 0xDE00}));
}

TEST(JavaTextTest, BrokenInputBecomesReplacementCharacters) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  };
  const Case cases[] = {
      {"\xC3", u"\uFFFD"},                 // cut short
      {"a\x80z", u"a\uFFFDz"},             // stray continuation byte
      {"\xC0\xAF", u"\uFFFD\uFFFD"},       // overlong
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // an encoded surrogate (modified UTF-8)
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
  };
  for (const Case& c : cases) EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
  EXPECT_EQ(utf16ToUtf8(std::u16string{0xD800, u'x'}), "\xEF\xBF\xBDx");  // lone surrogate
}

}  // namespace
