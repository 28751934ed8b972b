// Property lists loaded once and handed out again: every screen that looks
// up a building, an officer or an item reads the same few lists.
//
// Lists are kept by the full path of their name. A list that cannot be read
// gives null and is not remembered, so the next request reads it again. The
// objects handed out belong to the cache (callers neither retain nor release
// them for its sake); after a purge, callers fetch them again.
//
// Rendering thread only; no lock.
#pragma once

#include <string>

#include "host/engine/Object.h"
#include "platform/services/DVPlistReader.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

class DVPlistFileCache : public engine::Object {
 public:
  // Created (and init) on first use.
  static DVPlistFileCache* sharedPlistFileCache();
  // Releases the cache and every list it holds; the next use starts empty.
  static void purgeSharedPlistFileCache();
  // Test seam: the reads the cache makes from now on (also after a purge).
  static void setReader(DVPlistReader reader);

  ~DVPlistFileCache() override;
  bool init();

  engine::Dictionary* dictionaryFromPlistFile(const std::string& name);
  engine::Array* arrayFromPlistFile(const std::string& name);
  // Forgets one array; there is no removal of single dictionaries.
  void removeArrayFromPlistFile(const std::string& name);

 private:
  engine::Dictionary* m_pPlists = nullptr;  // full path -> dictionary, retained
  engine::Dictionary* m_pArrays = nullptr;  // full path -> array, retained
};
