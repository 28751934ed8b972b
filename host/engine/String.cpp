/*
 * Makes autoreleased text objects, either directly or through printf formatting, and reads them as
 * numbers. The numeric getters parse m_text afresh on each call, and floatValue narrows the result
 * of doubleValue.
 */
#include "host/engine/String.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "host/engine/DecimalText.h"

namespace engine {

String* String::create(const std::string& text) {
  String* string = new String(text);
  string->autorelease();
  return string;
}

String* String::createWithFormat(const char* format, ...) {
  if (!format) return create(std::string());
  va_list args;
  va_start(args, format);
  // Measuring uses up its argument list, so it runs on a copy and args stays unread for the
  // writing pass.
  va_list measure;
  va_copy(measure, args);
  int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  std::string text;
  if (length > 0) {
    // One char more for the terminating zero: "%d" with 42 measures 2 and needs 3, of which text
    // takes 2.
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    text.assign(buffer.data(), static_cast<std::size_t>(length));
  }
  va_end(args);
  return create(text);
}

String::String(const std::string& text) : m_text(text) {}

int String::intValue() const {
  int value = 0;
  readDecimalInt(m_text, value);
  return value;
}

double String::doubleValue() const { return readDecimalReal(m_text.c_str()); }

float String::floatValue() const { return static_cast<float>(doubleValue()); }

bool String::isEqual(const String* other) const { return other && other->m_text == m_text; }

}  // namespace engine
