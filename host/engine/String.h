// A text as an engine object (property-list scalars, dictionary keys).
#pragma once

#include <string>

#include "host/engine/Object.h"

namespace engine {

class String : public Object {
 public:
  static String* create(const std::string& text);
  static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

  explicit String(const std::string& text);

  const std::string& getString() const { return m_text; }
  const char* getCString() const { return m_text.c_str(); }
  unsigned length() const { return static_cast<unsigned>(m_text.size()); }
  // The leading decimal number, clamped to int (readDecimalInt); 0 when there is none.
  int intValue() const;
  double doubleValue() const;
  float floatValue() const;
  bool isEqual(const String* other) const;

 private:
  std::string m_text;
};

}  // namespace engine
