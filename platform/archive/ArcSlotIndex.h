// The archive's hash slots indexed by the hashes of names, so that a name is
// found with one hash-map probe instead of the format's walk from its start
// slot (the start slot is hash0 AND 5009, which leaves only 64 start slots).
// It answers exactly as the walk does for a name, whose three hashes are
// equal (the hash table's windows are alike): the first slot in probe order
// from the start slot whose hashes match and whose block index is below the
// block count, unless a never-used slot comes first. Each pair of hashes has
// one answer, worked out when the index is built.
//
// Threads: none of its own; the archive rebuilds and reads it under its lock.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/archive/ArcFormat.h"

namespace dorva_archive {

class ArcSlotIndex {
 public:
  // Indexes the answer for every pair of hashes that a lookup can find.
  void rebuild(const std::vector<TArcHash>& slots, uint32_t blockTableSize);
  // The slot of a name with these hashes, or kNotFound (a plain number:
  // lookups are hot, and an optional comes back through memory).
  uint32_t find(uint32_t hash1, uint32_t hash2) const;
  static constexpr uint32_t kNotFound = 0xFFFFFFFF;

 private:
  // 12 bytes, so that the whole map stays in the nearest caches.
  // All zero bytes make an empty place.
  struct Entry {
    uint32_t hash1;
    uint32_t hash2;
    uint16_t slotPlusOne;  // the slot + 1; 0 for an empty place
    uint16_t distance;     // of the slot from the walk's start
  };
  static constexpr uint32_t kPlaces = 8192;  // a power of two above the slot count
  static_assert(kHashTableEntries < 0xFFFF, "slot numbers + 1 fit 16 bits");

  // The map's place of a pair of hashes: the top 13 bits of a multiplicative hash.
  static uint32_t placeOf(uint32_t hash1, uint32_t hash2) {
    const uint64_t hashes = uint64_t(hash1) << 32 | hash2;
    return uint32_t((hashes * 0x9E3779B97F4A7C15ull) >> 51);
  }

  std::vector<Entry> places_ = std::vector<Entry>(kPlaces, Entry{0, 0, 0, 0});
};

// Inline: every resource read starts here.
inline uint32_t ArcSlotIndex::find(uint32_t hash1, uint32_t hash2) const {
  for (uint32_t place = placeOf(hash1, hash2); places_[place].slotPlusOne != 0; place = (place + 1) & (kPlaces - 1)) {
    const Entry& e = places_[place];
    if (e.hash1 == hash1 && e.hash2 == hash2) return e.slotPlusOne - 1u;
  }
  return kNotFound;
}

}  // namespace dorva_archive
