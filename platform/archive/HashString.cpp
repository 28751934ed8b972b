#include "platform/archive/HashString.h"

namespace dorva_archive {

const uint32_t pbArcBuffer[1280] = {};

uint32_t HashString(const char* name, uint32_t hashType) {
  // Only the three documented windows exist; anything else reads window 0.
  if (hashType != kHashName1 && hashType != kHashName2) hashType = kHashOffset;
  return hashInWindow(name, hashType);
}

}  // namespace dorva_archive
