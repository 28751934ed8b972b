#include "platform/archive/HashString.h"

namespace dorva_archive {

const uint32_t pbArcBuffer[1280] = {};

uint32_t HashString(const char* name, uint32_t hashType) {
  uint32_t seed1 = 0x7FED7FED;
  uint32_t seed2 = 0xEEEEEEEE;
  if (!name) return seed1;
  // Only the three documented windows exist; anything else reads window 0.
  if (hashType != kHashName1 && hashType != kHashName2) hashType = kHashOffset;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; ++p) {
    const uint32_t c = *p;
    seed1 = pbArcBuffer[hashType + c] ^ (seed1 + seed2);
    seed2 = c + seed1 + seed2 + (seed2 << 5) + 3;
  }
  return seed1;
}

}  // namespace dorva_archive
