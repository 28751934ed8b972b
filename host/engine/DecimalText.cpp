#include "host/engine/DecimalText.h"

#include <locale.h>
#include <stdlib.h>

#include <charconv>
#include <climits>
#include <cstdint>

namespace engine {
namespace {

// The white space of the C locale.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The C locale, made once and never freed.
locale_t cLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

}  // namespace

bool readDecimalInt(std::string_view text, int& value) {
  value = 0;
  // white space, then at most one sign, then the digits
  size_t at = 0;
  while (at < text.size() && isSpace(text[at])) ++at;
  const bool negative = at < text.size() && text[at] == '-';
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
  if (at == text.size() || !isDigit(text[at])) return true;

  // the digits' value, then its sign, within int
  const uint64_t limit = negative ? uint64_t{1} << 31 : uint64_t{INT_MAX};
  uint64_t magnitude = 0;
  const std::from_chars_result read = std::from_chars(text.data() + at, text.data() + text.size(), magnitude);
  if (read.ec == std::errc::result_out_of_range || magnitude > limit) {
    value = negative ? INT_MIN : INT_MAX;
    return false;
  }
  value = negative ? static_cast<int>(-static_cast<int64_t>(magnitude)) : static_cast<int>(magnitude);
  return true;
}

double readDecimalReal(const char* text, const char** end) {
  char* past = nullptr;
  const double value = strtod_l(text, &past, cLocale());
  if (end) *end = past;
  return value;
}

}  // namespace engine
