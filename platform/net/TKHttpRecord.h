// The fields and accessors that every HTTP exchange record carries: the queued
// game requests (TKHttpRequest) and the shell's synchronous POSTs
// (TKHttpRequestJava) both derive from it.
//
// Threads: the sender fills a record on its own thread; once it is queued only
// the thread performing the transfer writes response and error, and the
// sender reads them only after it has been handed the outcome. Not locked.
#pragma once

#include <optional>
#include <string>
#include <vector>

class TKHttpRecord {
 public:
  TKHttpRecord() = default;
  TKHttpRecord(const TKHttpRecord&) = delete;
  TKHttpRecord& operator=(const TKHttpRecord&) = delete;

  // Private copies; null until set.
  void setUrl(const char* url);
  const char* getUrl() const;
  void setBody(const char* body);
  const char* getBody() const;

  void setTag(int tag) { m_tag = tag; }
  int getTag() const { return m_tag; }

  // Keeps the pointer itself: callers pass literals.
  void setMethod(const char* method) { m_method = method; }
  const char* getMethod() const { return m_method; }

  // Kept on the record only: transfers use the network's own time-out.
  void setTimeoutInterval(int seconds) { m_timeoutInterval = seconds; }
  int getTimeoutInterval() const { return m_timeoutInterval; }

  // The reply body and the failure text, written by the transfer; "" at first.
  void setResponse(const char* text);
  const char* getResponse() const { return m_response.c_str(); }
  void setError(const char* text);
  const char* getError() const { return m_error.c_str(); }

  // Appends a copy of a "Name:value" line. A line holding CR or LF is dropped
  // (logged without its text): it would smuggle further header lines in.
  void addHeader(const char* line);
  const std::vector<std::string>& getHeaders() const { return m_headers; }

  void setShowHint(bool showHint) { m_showHint = showHint; }
  bool getShowHint() const { return m_showHint; }

 private:
  std::optional<std::string> m_url;
  std::optional<std::string> m_body;
  int m_tag = 0;
  const char* m_method = "GET";
  int m_timeoutInterval = 30;
  std::string m_response;
  std::string m_error;
  std::vector<std::string> m_headers;
  bool m_showHint = true;
};
