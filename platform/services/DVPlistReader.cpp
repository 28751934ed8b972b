#include "platform/services/DVPlistReader.h"

#include <android/log.h>

// The engine's file utilities and property-list readers are not part of the
// stand-in engine yet: until they are, a name is its own full path and no
// list can be read.
DVPlistReader defaultPlistReader() {
  DVPlistReader reader;
  reader.fullPath = [](const std::string& name) { return name; };
  reader.dictionaryWithContentsOfFile = [](const std::string& path) -> engine::Dictionary* {
    __android_log_print(ANDROID_LOG_ERROR, "plistfilecache", "no property-list reader for %s", path.c_str());
    return nullptr;
  };
  reader.arrayWithContentsOfFile = [](const std::string& path) -> engine::Array* {
    __android_log_print(ANDROID_LOG_ERROR, "plistfilecache", "no property-list reader for %s", path.c_str());
    return nullptr;
  };
  return reader;
}
