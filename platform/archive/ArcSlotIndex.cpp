#include "platform/archive/ArcSlotIndex.h"

#include <cstring>

namespace dorva_archive {

// Every load runs this loop over all 5010 slots. In fuzzing builds its
// comparisons are not traced: that tracing was most of a fuzz input's time,
// and the fuzz target checks each answer against the traced walk instead.
#if defined(__clang__)
__attribute__((no_sanitize("coverage")))
#endif
void ArcSlotIndex::rebuild(const std::vector<TArcHash>& slots, uint32_t blockTableSize) {
  std::memset(static_cast<void*>(places_.data()), 0, places_.size() * sizeof(Entry));
  const uint32_t n = uint32_t(slots.size());
  if (n == 0) return;
  // A walk that starts d slots before slot s reaches it when the d slots in
  // between are all in use or deleted, so one pass counts the run of such
  // slots before each slot. The run at slot 0 is the one that ends the table.
  uint32_t lastNeverUsed = n;
  for (uint32_t s = n; s-- > 0;) {
    if (slots[s].bIdx == kSlotNeverUsed) {
      lastNeverUsed = s;
      break;
    }
  }
  const bool everyWalkGoesRound = lastNeverUsed == n;
  uint32_t run = everyWalkGoesRound ? n - 1 : n - 1 - lastNeverUsed;
  for (uint32_t s = 0; s < n; ++s) {
    const TArcHash& e = slots[s];
    const uint32_t reach = everyWalkGoesRound ? n - 1 : run;
    run = e.bIdx == kSlotNeverUsed ? 0 : run + 1;
    if (e.bIdx >= blockTableSize) continue;  // never found: unused, deleted or out of range
    const uint32_t distance = (s + n - startSlotOf(e.hash1)) % n;
    if (distance > reach) continue;  // a never-used slot ends every walk before it
    // Damaged tables may hold one pair of hashes in several slots: the walk
    // meets the nearest one first.
    uint32_t place = placeOf(e.hash1, e.hash2);
    while (places_[place].slotPlusOne != 0 && (places_[place].hash1 != e.hash1 || places_[place].hash2 != e.hash2)) {
      place = (place + 1) & (kPlaces - 1);
    }
    Entry& entry = places_[place];
    if (entry.slotPlusOne == 0 || distance < entry.distance) {
      entry = Entry{e.hash1, e.hash2, uint16_t(s + 1), uint16_t(distance)};
    }
  }
}

}  // namespace dorva_archive
