/*
 * Each lookup turns the name into a full path through the replaceable reader, answers from one of
 * two engine dictionaries keyed by that path, and on a miss reads the list and stores it.
 * Dictionaries and arrays are kept apart, so a path asked for both ways is read and held once in
 * each. The reader lives outside the cache object, which is why a purge leaves it in place.
 */
#include "platform/services/DVPlistFileCache.h"

#include <android/log.h>

#include "host/engine/Array.h"
#include "host/engine/Dictionary.h"

namespace {

const char* const kTag = "plistfilecache";

DVPlistFileCache* sharedCache = nullptr;  // rendering thread

// Held through a pointer that is never deleted, so no destructor runs for it at exit. It is a
// reference, so setReader assigns straight into it.
DVPlistReader& reader() {
  static DVPlistReader* current = new DVPlistReader(defaultPlistReader());
  return *current;
}

}  // namespace

DVPlistFileCache* DVPlistFileCache::sharedPlistFileCache() {
  if (!sharedCache) {
    sharedCache = new DVPlistFileCache();
    // The lookups use both dictionaries without a null test, so init has to run before the cache
    // is handed out.
    sharedCache->init();
  }
  return sharedCache;
}

void DVPlistFileCache::purgeSharedPlistFileCache() {
  if (!sharedCache) return;
  sharedCache->release();
  sharedCache = nullptr;
}

void DVPlistFileCache::setReader(DVPlistReader replacement) { reader() = std::move(replacement); }

DVPlistFileCache::~DVPlistFileCache() {
  // Both are still null if init never ran.
  if (m_pPlists) m_pPlists->release();
  if (m_pArrays) m_pArrays->release();
}

bool DVPlistFileCache::init() {
  m_pPlists = engine::Dictionary::create();
  // Paired with the release in the destructor.
  m_pPlists->retain();
  m_pArrays = engine::Dictionary::create();
  m_pArrays->retain();
  return true;
}

engine::Dictionary* DVPlistFileCache::dictionaryFromPlistFile(const std::string& name) {
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "%s", name.c_str());
  const std::string fullPath = reader().fullPath(name);
  // The unchecked cast holds because only this method stores into m_pPlists, and it stores nothing
  // but dictionaries.
  if (auto* cached = static_cast<engine::Dictionary*>(m_pPlists->objectForKey(fullPath))) return cached;

  engine::Dictionary* dictionary = reader().dictionaryWithContentsOfFile(fullPath);
  if (!dictionary) return nullptr;  // not remembered: the next request reads again
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "dict ==%u, path == %s", dictionary->count(), fullPath.c_str());
  // The reader's object is autoreleased; being held here is what keeps it alive for later callers.
  m_pPlists->setObject(dictionary, fullPath);
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "m_pPlists->setObject");
  return dictionary;
}

engine::Array* DVPlistFileCache::arrayFromPlistFile(const std::string& name) {
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "arrayFromPlistFile: %s", name.c_str());
  const std::string fullPath = reader().fullPath(name);
  if (auto* cached = static_cast<engine::Array*>(m_pArrays->objectForKey(fullPath))) return cached;

  __android_log_print(ANDROID_LOG_DEBUG, kTag, "arrayFromPlistFile: ===no exist===");
  engine::Array* array = reader().arrayWithContentsOfFile(fullPath);
  if (!array) return nullptr;
  m_pArrays->setObject(array, fullPath);
  return array;
}

void DVPlistFileCache::removeArrayFromPlistFile(const std::string& name) {
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "removeArrayFromPlistFile: %s", name.c_str());
  // The key must be the same full path the lookup used. An array handed out earlier may be gone
  // after this unless its holder retained it.
  m_pArrays->removeObjectForKey(reader().fullPath(name));
}
