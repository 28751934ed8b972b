// The archive's hash slots indexed by their hashes, so that a name is found
// with one hash-map probe instead of the format's walk from its start slot
// (the start slot is hash0 AND 5009, which leaves only 64 start slots).
// It answers exactly as the walk does: the first slot in probe order from
// the start slot whose hashes match and whose block index is below the block
// count, unless a never-used slot comes first.
//
// Threads: none of its own; the archive rebuilds and reads it under its lock.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/archive/ArcFormat.h"

namespace dorva_archive {

class ArcSlotIndex {
 public:
  // Indexes every slot that a lookup can answer with.
  void rebuild(const std::vector<TArcHash>& slots, uint32_t blockTableSize);
  // The slot, or kNotFound (a plain number: lookups are hot, and an optional
  // comes back through memory).
  uint32_t find(uint32_t hash0, uint32_t hash1, uint32_t hash2) const;
  static constexpr uint32_t kNotFound = 0xFFFFFFFF;

 private:
  // 12 bytes, so that the whole map stays in the nearest caches.
  struct Entry {
    uint32_t hash1 = 0;
    uint32_t hash2 = 0;
    uint16_t slot = kNoSlot;  // kNoSlot: an empty place of the map
    uint16_t reach = 0;       // how many slots before this one a walk can start
  };
  static constexpr uint16_t kNoSlot = 0xFFFF;
  static constexpr uint32_t kPlaces = 8192;  // a power of two above the slot count
  static_assert(kHashTableEntries < kNoSlot, "slot numbers fit 16 bits");

  // The map's place of a pair of hashes: the top 13 bits of a multiplicative hash.
  static uint32_t placeOf(uint32_t hash1, uint32_t hash2) {
    const uint64_t hashes = uint64_t(hash1) << 32 | hash2;
    return uint32_t((hashes * 0x9E3779B97F4A7C15ull) >> 51);
  }

  std::vector<Entry> places_ = std::vector<Entry>(kPlaces);
};

// Inline: every resource read starts here.
inline uint32_t ArcSlotIndex::find(uint32_t hash0, uint32_t hash1, uint32_t hash2) const {
  const uint32_t start = startSlotOf(hash0);
  // Damaged tables may hold one pair of hashes in several slots: the walk
  // would meet the nearest reachable one first.
  uint32_t best = kNotFound;
  uint32_t bestDistance = kHashTableEntries;
  for (uint32_t place = placeOf(hash1, hash2); places_[place].slot != kNoSlot; place = (place + 1) & (kPlaces - 1)) {
    const Entry& e = places_[place];
    if (e.hash1 != hash1 || e.hash2 != hash2) continue;
    const uint32_t distance = (e.slot + kHashTableEntries - start) % kHashTableEntries;
    if (distance > e.reach || distance >= bestDistance) continue;
    best = e.slot;
    bestDistance = distance;
  }
  return best;
}

}  // namespace dorva_archive
