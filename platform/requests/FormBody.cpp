/*
 * Builds the body in one pass: formBody numbers the values by position, and each text not marked
 * verbatim goes through percentEncodeFormValue, which asks mustEncode about each byte.
 */
#include "platform/requests/FormBody.h"

namespace dorva_requests {
namespace {

bool mustEncode(unsigned char c) {
  switch (c) {
    case '%':
    case '&':
    case '=':
    case '+':
    case '#':
      return true;
    default:
      return c < 0x21 || c >= 0x7f;
  }
}

}  // namespace

std::string percentEncodeFormValue(const std::string& value) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(value.size());
  // The unsigned type keeps UTF-8 bytes at 0x80 and above positive, as the shift and the table
  // index below need.
  for (unsigned char c : value) {
    if (!mustEncode(c)) {
      encoded.push_back(static_cast<char>(c));
      continue;
    }
    encoded.push_back('%');
    // The high four bits come first: "&" is 0x26 and becomes "%26".
    encoded.push_back(kDigits[c >> 4]);
    encoded.push_back(kDigits[c & 0x0f]);
  }
  return encoded;
}

std::string formBody(const std::vector<FormValue>& values) {
  std::string body;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) body += '&';
    body += 'p';
    body += std::to_string(i);
    body += '=';
    body += values[i].verbatim ? values[i].text : percentEncodeFormValue(values[i].text);
  }
  return body;
}

}  // namespace dorva_requests
