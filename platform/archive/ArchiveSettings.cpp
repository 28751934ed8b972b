/*
 * Keeps the index key in one process-wide string behind a mutex; callers get a copy, so a later
 * change never alters theirs.
 */
#include "platform/archive/ArchiveSettings.h"

#include <mutex>

namespace dorva_archive {
namespace {

std::mutex keyMutex;
std::string key = "dv#Tk0927";  // guarded by keyMutex

}  // namespace

std::string dvseckey() {
  std::lock_guard<std::mutex> lock(keyMutex);
  return key;
}

bool setDvseckey(const std::string& newKey) {
  if (newKey.size() != kIndexKeyLength) return false;
  std::lock_guard<std::mutex> lock(keyMutex);
  key = newKey;
  return true;
}

}  // namespace dorva_archive
