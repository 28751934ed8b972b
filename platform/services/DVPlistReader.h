// How the property-list cache reaches the engine's file access: the full
// path of a list name, and the readers of a list whose root is a dictionary
// or an array (autoreleased objects, null when the list cannot be read).
//
// The cache reads through defaultPlistReader() unless a test installs its
// own (DVPlistFileCache::setReader) to count and script the reads.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

struct DVPlistReader {
  std::function<std::string(const std::string& name)> fullPath;
  std::function<engine::Dictionary*(const std::string& fullPath)> dictionaryWithContentsOfFile;
  std::function<engine::Array*(const std::string& fullPath)> arrayWithContentsOfFile;
};

// The engine's fullPathFromRelativePath, dictionaryWithContentsOfFile and
// arrayWithContentsOfFile.
DVPlistReader defaultPlistReader();
