#include "platform/archive/ArcSlotIndex.h"

namespace dorva_archive {

void ArcSlotIndex::rebuild(const std::vector<TArcHash>& slots, uint32_t blockTableSize) {
  places_.assign(kPlaces, Entry());
  const uint32_t n = uint32_t(slots.size());
  if (n == 0) return;
  // A walk that starts d slots before slot s reaches it when the d slots in
  // between are all in use or deleted: reach is the length of that run.
  std::vector<uint32_t> reach(n, n - 1);
  uint32_t firstNeverUsed = n;
  for (uint32_t s = 0; s < n && firstNeverUsed == n; ++s) {
    if (slots[s].bIdx == kSlotNeverUsed) firstNeverUsed = s;
  }
  if (firstNeverUsed < n) {
    uint32_t run = 0;
    for (uint32_t step = 1; step <= n; ++step) {
      const uint32_t s = (firstNeverUsed + step) % n;
      reach[s] = run;
      run = slots[s].bIdx == kSlotNeverUsed ? 0 : run + 1;
    }
  }
  for (uint32_t s = 0; s < n; ++s) {
    const TArcHash& e = slots[s];
    if (e.bIdx >= blockTableSize) continue;  // never found: unused, deleted or out of range
    uint32_t place = placeOf(e.hash1, e.hash2);
    while (places_[place].slot != kNoSlot) place = (place + 1) & (kPlaces - 1);
    places_[place] = Entry{e.hash1, e.hash2, uint16_t(s), uint16_t(reach[s])};
  }
}

}  // namespace dorva_archive
