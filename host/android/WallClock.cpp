/*
 * Reads the system clock plus an atomic offset; each set replaces the offset rather than adding to
 * it.
 */
#include "host/android/WallClock.h"

#include <atomic>

namespace android_host {
namespace {
std::atomic<long> offsetSeconds{0};
}

time_t wallClockSeconds() { return std::time(nullptr) + offsetSeconds.load(); }

void setWallClockOffset(long seconds) { offsetSeconds.store(seconds); }

}  // namespace android_host
