/*
 * Computes elapsed seconds, a city's salary and an officer's share without keeping any state.
 */
#include "cities/DVCityIncome.h"

#include "host/android/WallClock.h"

double elapsedSince(double timestamp) { return static_cast<double>(android_host::wallClockSeconds()) - timestamp; }

long long citySalary(int level) { return 500LL * level + 1500; }

float officerFactor(int officerLevel, int level) {
  const float sum = static_cast<float>(static_cast<long long>(level) + officerLevel);
  // Officer 10 in a level 30 city gives 20 / 40 = 0.5.
  return sum == 0 ? 0.0f : 2.0f * static_cast<float>(officerLevel) / sum;
}
