#include "platform/archive/ArcSlotIndex.h"

#include <cstring>

namespace dorva_archive {

// Every load runs this loop over all 5010 slots. Built by clang it is
// neither traced for fuzzing nor checked per access by the sanitizers: that
// was most of a fuzz input's time, every index it uses is in range by
// construction (slots below n, places masked), and the archive fuzz target
// checks each answer against the traced, checked walk instead.
#if defined(__clang__)
__attribute__((no_sanitize("coverage", "address", "undefined")))
#endif
void ArcSlotIndex::rebuild(const std::vector<TArcHash>& slots, uint32_t blockTableSize) {
  // Plain pointers: the vectors' own operators would be calls, traced and checked.
  Entry* const places = places_.data();
  const TArcHash* const table = slots.data();
  std::memset(static_cast<void*>(places), 0, kPlaces * sizeof(Entry));
  const uint32_t n = uint32_t(slots.size());
  if (n == 0) return;
  // A walk that starts d slots before slot s reaches it when the d slots in
  // between are all in use or deleted, so one pass counts the run of such
  // slots before each slot. The run at slot 0 is the one that ends the table.
  uint32_t lastNeverUsed = n;
  for (uint32_t s = n; s-- > 0;) {
    if (table[s].bIdx == kSlotNeverUsed) {
      lastNeverUsed = s;
      break;
    }
  }
  const bool everyWalkGoesRound = lastNeverUsed == n;
  uint32_t run = everyWalkGoesRound ? n - 1 : n - 1 - lastNeverUsed;
  for (uint32_t s = 0; s < n; ++s) {
    const TArcHash& e = table[s];
    const uint32_t reach = everyWalkGoesRound ? n - 1 : run;
    run = e.bIdx == kSlotNeverUsed ? 0 : run + 1;
    if (e.bIdx >= blockTableSize) continue;  // never found: unused, deleted or out of range
    // The table always has all 5010 slots and start slots lie below 5010:
    // one subtraction instead of a division.
    uint32_t distance = s + n - startSlotOf(e.hash1);
    if (distance >= n) distance -= n;
    if (distance > reach) continue;  // a never-used slot ends every walk before it
    // Damaged tables may hold one pair of hashes in several slots: the walk
    // meets the nearest one first.
    uint32_t place = placeOf(e.hash1, e.hash2);
    while (places[place].slotPlusOne != 0 && (places[place].hash1 != e.hash1 || places[place].hash2 != e.hash2)) {
      place = (place + 1) & (kPlaces - 1);
    }
    Entry& entry = places[place];
    if (entry.slotPlusOne == 0 || distance < entry.distance) {
      entry = Entry{e.hash1, e.hash2, uint16_t(s + 1), uint16_t(distance)};
    }
  }
}

}  // namespace dorva_archive
