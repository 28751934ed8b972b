#include "android/log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "host/android/LogCapture.h"

namespace android_host {
namespace {

// Any thread may log; the capture is shared, so one lock guards it.
std::mutex logMutex;
bool capturing = false;
bool echo = true;
std::vector<LogLine> lines;
// echo || capturing, written under the lock; read without it, so that a line
// nobody reads costs no lock.
std::atomic<bool> anyReader{true};

void noteReaders() { anyReader.store(echo || capturing, std::memory_order_relaxed); }

char priorityLetter(int prio) {
  static const char letters[] = "??VDIWEFS";
  return (prio >= 0 && prio <= ANDROID_LOG_SILENT) ? letters[prio] : '?';
}

}  // namespace

void startLogCapture() {
  std::lock_guard<std::mutex> lock(logMutex);
  lines.clear();
  capturing = true;
  noteReaders();
}

void stopLogCapture() {
  std::lock_guard<std::mutex> lock(logMutex);
  capturing = false;
  noteReaders();
}

std::vector<LogLine> capturedLogLines() {
  std::lock_guard<std::mutex> lock(logMutex);
  return lines;
}

bool logContains(const std::string& tag, const std::string& text) {
  std::lock_guard<std::mutex> lock(logMutex);
  for (const LogLine& line : lines) {
    if (line.tag == tag && line.text.find(text) != std::string::npos) return true;
  }
  return false;
}

void setLogEcho(bool on) {
  std::lock_guard<std::mutex> lock(logMutex);
  echo = on;
  noteReaders();
}

}  // namespace android_host

extern "C" int __android_log_write(int prio, const char* tag, const char* text) {
  using namespace android_host;
  const char* safeTag = tag ? tag : "";
  const char* safeText = text ? text : "";
  std::lock_guard<std::mutex> lock(logMutex);
  if (echo) std::fprintf(stderr, "%c/%s: %s\n", priorityLetter(prio), safeTag, safeText);
  if (capturing) lines.push_back(LogLine{prio, safeTag, safeText});
  return 1;
}

extern "C" int __android_log_print(int prio, const char* tag, const char* fmt, ...) {
  // A line that nobody reads is not formatted (the fuzz targets log quietly).
  if (!android_host::anyReader.load(std::memory_order_relaxed)) return 1;
  char buffer[1024] = "";
  if (fmt) {
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buffer, sizeof buffer, fmt, args);
    va_end(args);
  }
  return __android_log_write(prio, tag, buffer);
}
