// Wall-clock seconds for the core (the phone's time()). Tests move it with an
// offset instead of sleeping.
#pragma once

#include <ctime>

namespace android_host {

time_t wallClockSeconds();
// Adds seconds to every later reading; thread-safe.
void setWallClockOffset(long seconds);

}  // namespace android_host
