/*
 * Turns seconds into clock text: 3725.9 is cut to 3725 and shows "01:02:05", by either hour rule.
 */
#include "citymap/DVClockText.h"

#include <algorithm>
#include <cstdio>

#include "model/IntRange.h"

std::string clockText(double seconds, DVClockHours hours) {
  const int t = std::max(0, clampToInt(seconds));  // NaN shows zero
  const int h = hours == DVClockHours::kWrapAt60 ? t / 3600 % 60 : t / 3600;
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", h, t % 3600 / 60, t % 60);
  return text;
}
