#include "citymap/DVClockText.h"

#include <climits>
#include <cstdio>

std::string clockText(double seconds, DVClockHours hours) {
  // NaN fails the first comparison and shows zero.
  const int t = !(seconds >= 1) ? 0 : seconds >= INT_MAX ? INT_MAX : static_cast<int>(seconds);
  const int h = hours == DVClockHours::kWrapAt60 ? t / 3600 % 60 : t / 3600;
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", h, t % 3600 / 60, t % 60);
  return text;
}
