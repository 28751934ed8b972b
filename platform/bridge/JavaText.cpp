/*
 * Converts text between UTF-8 and UTF-16 and moves it in and out of Java strings. Outgoing text is
 * decoded to code points, written as UTF-16 units and given to NewString; incoming text is copied
 * out as units, has its surrogate pairs joined and is encoded as UTF-8. Both directions replace
 * bad input and carry on, and no state is kept between calls.
 */
#include "platform/bridge/JavaText.h"

namespace dorva_bridge {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes one code point at text[i], advancing i; a malformed, overlong or
// surrogate sequence gives U+FFFD and skips one byte.
char32_t decodeUtf8(const std::string& text, size_t& i) {
  const unsigned char lead = static_cast<unsigned char>(text[i]);
  size_t length;
  char32_t value;
  char32_t minimum;
  if (lead < 0x80) {
    ++i;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, value = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07, minimum = 0x10000;
  } else {
    ++i;
    return kReplacement;
  }
  // Checked before the continuation bytes are read, so a sequence cut off by the end of the text
  // is never read past it.
  if (i + length > text.size()) {
    ++i;
    return kReplacement;
  }
  for (size_t k = 1; k < length; ++k) {
    const unsigned char byte = static_cast<unsigned char>(text[i + k]);
    // Only the lead byte is skipped, so the byte that broke the sequence is decoded afresh: C3 41
    // gives U+FFFD and then "A".
    if (!isContinuation(byte)) {
      ++i;
      return kReplacement;
    }
    value = (value << 6) | (byte & 0x3F);
  }
  // The minimum catches overlong forms: C0 80 decodes to 0, below 0x80, and is refused.
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    ++i;
    return kReplacement;
  }
  i += length;
  return value;
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::u16string utf8ToUtf16(const std::string& text) {
  std::u16string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    char32_t c = decodeUtf8(text, i);
    if (c >= 0x10000) {
      // U+1F600 becomes 0xF600 here; its upper ten bits give D83D and its lower ten DE00.
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

std::string utf16ToUtf8(const std::u16string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = kReplacement;  // a lone surrogate
    }
    appendUtf8(out, c);
  }
  return out;
}

// The text ends at its first zero byte. The caller owns the returned local reference.
jstring newJavaString(JNIEnv* env, const char* text) {
  if (!env || !text) return nullptr;
  const std::u16string utf16 = utf8ToUtf16(text);
  jstring result = env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()));
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return nullptr;
  }
  return result;
}

std::string javaStringToUtf8(JNIEnv* env, jstring text) {
  if (!env || !text) return {};
  const jsize length = env->GetStringLength(text);
  // The length counts UTF-16 units, not characters. GetStringRegion copies into this buffer, so
  // nothing has to be released afterwards.
  std::u16string utf16(static_cast<size_t>(length), u'\0');
  env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(utf16.data()));
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return {};
  }
  return utf16ToUtf8(utf16);
}

}  // namespace dorva_bridge
