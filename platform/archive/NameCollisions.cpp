/*
 * Remembers the first name seen for each pair of hashes, so that a later name with that pair can
 * be reported against it.
 */
#include "platform/archive/NameCollisions.h"

#include "platform/archive/HashString.h"

namespace dorva_archive {

const std::string* NameCollisions::earlierNameOf(const std::string& name) {
  const auto hashes = std::make_pair(HashString(name.c_str(), kHashName1), HashString(name.c_str(), kHashName2));
  const auto [it, fresh] = names_.emplace(hashes, name);
  return fresh ? nullptr : &it->second;
}

}  // namespace dorva_archive
