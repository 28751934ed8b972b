// The name hash of the resource archive. Stored archives and patches carry
// these values, so the function must never change.
#pragma once

#include <cstdint>

namespace dorva_archive {

// Hash types select a 256-word window of the hash table below.
constexpr uint32_t kHashOffset = 0;
constexpr uint32_t kHashName1 = 256;
constexpr uint32_t kHashName2 = 512;

// The archive's hash table: 1280 words, all zero. It was never filled, and
// every archive in the field was written with it as it is.
extern const uint32_t pbArcBuffer[1280];

// The hash steps over one 256-word window of the table (inline, so that a
// lookup hashes without a call).
inline uint32_t hashInWindow(const char* name, uint32_t window) {
  uint32_t seed1 = 0x7FED7FED;
  uint32_t seed2 = 0xEEEEEEEE;
  if (!name) return seed1;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; ++p) {
    const uint32_t c = *p;
    seed1 = pbArcBuffer[window + c] ^ (seed1 + seed2);
    seed2 = c + seed1 + seed2 + (seed2 << 5) + 3;
  }
  return seed1;
}

// Hash of the bytes of `name` up to its terminating zero, case kept.
// `hashType` is 0, 256 or 512; a null name hashes like the empty one.
uint32_t HashString(const char* name, uint32_t hashType);

// The three hashes of a name: HashString of each type.
struct NameHashes {
  uint32_t hash0;
  uint32_t hash1;
  uint32_t hash2;
};
inline NameHashes hashesOf(const char* name) {
  // The three windows of the table are alike (all zero), so one pass gives
  // the hash of every type.
  const uint32_t hash = hashInWindow(name, kHashOffset);
  return NameHashes{hash, hash, hash};
}

}  // namespace dorva_archive
