/*
 * Fills the three entries with lambdas that forward to the engine's FileUtils; they capture
 * nothing, so the returned reader can be copied or moved freely.
 */
#include "platform/services/DVPlistReader.h"

#include "host/engine/FileUtils.h"

DVPlistReader defaultPlistReader() {
  DVPlistReader reader;
  reader.fullPath = [](const std::string& name) { return engine::FileUtils::fullPathFromRelativePath(name); };
  reader.dictionaryWithContentsOfFile = [](const std::string& path) {
    return engine::FileUtils::dictionaryWithContentsOfFile(path);
  };
  reader.arrayWithContentsOfFile = [](const std::string& path) {
    return engine::FileUtils::arrayWithContentsOfFile(path);
  };
  return reader;
}
