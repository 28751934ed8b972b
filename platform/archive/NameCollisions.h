// Names that an archive cannot tell apart. The archive stores no names, only
// their hashes (and the hash never reads a name's last byte), so two names
// with the same pair of hashes would both be served one file.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace dorva_archive {

class NameCollisions {
 public:
  // The earlier name with the same hashes, or null after taking `name` in.
  const std::string* earlierNameOf(const std::string& name);

 private:
  std::map<std::pair<uint32_t, uint32_t>, std::string> names_;
};

}  // namespace dorva_archive
