// Settings of the resource archive code. The index key is shared with the
// tool that makes the index files, so it is a setting with a default rather
// than a constant; it is never logged.
#pragma once

#include <string>

namespace dorva_archive {

constexpr size_t kIndexKeyLength = 9;

// The key that scrambles the records of a resource index (".idx").
// Thread-safe; read by every index load.
std::string dvseckey();

// Replaces the key; it must be exactly 9 bytes (false and no change otherwise).
// Set it before the index is loaded.
bool setDvseckey(const std::string& key);

}  // namespace dorva_archive
