/*
 * Keeps one table from ids to object pointers, each with the type it was registered as, behind one
 * mutex. The table does not own the objects; an entry stays until remove is called with its id.
 */
#include "platform/bridge/DVHandleRegistry.h"

#include <android/log.h>

#include <climits>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace {

const char* const kTag = "handles";

struct Entry {
  void* object;
  std::type_index type;
};

struct Registry {
  std::mutex mutex;
  std::unordered_map<int, Entry> entries;  // guarded by mutex
  int lastId = 0;                          // guarded by mutex
};

// Never destroyed: objects with handles may outlive static destruction.
Registry& registry() {
  static Registry* instance = new Registry;
  return *instance;
}

}  // namespace

int DVHandleRegistry::addEntry(void* object, const std::type_info& type) {
  if (!object) return 0;
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  // Tested before the increment, which would overflow at INT_MAX. The object then gets 0, which
  // findEntry answers with null and remove ignores.
  if (r.lastId == INT_MAX) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "no handle left for a new object");
    return 0;
  }
  const int id = ++r.lastId;
  r.entries.emplace(id, Entry{object, std::type_index(type)});
  return id;
}

void DVHandleRegistry::remove(int id) {
  if (id == 0) return;
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.entries.erase(id);
}

void* DVHandleRegistry::findEntry(int id, const std::type_info& type) {
  if (id == 0) return nullptr;
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  auto it = r.entries.find(id);
  // find<T> casts the void pointer straight to T, so an entry of another type must count as not
  // found.
  if (it == r.entries.end() || it->second.type != std::type_index(type)) return nullptr;
  return it->second.object;
}
