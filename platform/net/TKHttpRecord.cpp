/*
 * The text setters here copy their input, so callers may pass temporaries; a getter's pointer
 * lasts until the same field is set again or the record goes.
 */
#include "platform/net/TKHttpRecord.h"

#include <android/log.h>

#include <cstring>

namespace {

// Keeps null apart from empty text: setBody("") makes getBody() return "", while setBody(nullptr)
// makes it return null again.
std::optional<std::string> copyOf(const char* text) {
  if (!text) return std::nullopt;
  return std::string(text);
}

}  // namespace

void TKHttpRecord::setUrl(const char* url) { m_url = copyOf(url); }

const char* TKHttpRecord::getUrl() const { return m_url ? m_url->c_str() : nullptr; }

void TKHttpRecord::setBody(const char* body) { m_body = copyOf(body); }

const char* TKHttpRecord::getBody() const { return m_body ? m_body->c_str() : nullptr; }

void TKHttpRecord::setResponse(const char* text) { m_response = text ? text : ""; }

void TKHttpRecord::setError(const char* text) { m_error = text ? text : ""; }

void TKHttpRecord::addHeader(const char* line) {
  if (!line) return;
  if (std::strpbrk(line, "\r\n")) {
    __android_log_print(ANDROID_LOG_WARN, "TKHttpRequest", "header line with a line break dropped");
    return;
  }
  m_headers.emplace_back(line);
}
