// Test access to the log: every line written through __android_log_print is
// kept while a capture is active, as "P/tag: text".
#pragma once

#include <string>
#include <vector>

namespace android_host {

struct LogLine {
  int priority;
  std::string tag;
  std::string text;
};

// Starts keeping lines (clearing what was kept before). Thread-safe.
void startLogCapture();
void stopLogCapture();
std::vector<LogLine> capturedLogLines();
// True when some captured line has this tag and contains the text.
bool logContains(const std::string& tag, const std::string& text);
// Silences stderr output (the capture still sees the lines).
void setLogEcho(bool echo);

}  // namespace android_host
