#include "cities/DVCityIncome.h"

#include "host/android/WallClock.h"

double elapsedSince(double timestamp) { return static_cast<double>(android_host::wallClockSeconds()) - timestamp; }

float officerFactor(int officerLevel, int level) {
  const float sum = static_cast<float>(level + officerLevel);
  return sum == 0 ? 0.0f : 2.0f * static_cast<float>(officerLevel) / sum;
}
