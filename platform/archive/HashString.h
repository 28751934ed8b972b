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

// Hash of the bytes of `name` up to its terminating zero, case kept.
// `hashType` is 0, 256 or 512; a null name hashes like the empty one.
uint32_t HashString(const char* name, uint32_t hashType);

}  // namespace dorva_archive
