/*
 * Formats a number of seconds as three two-digit fields.
 */
#include "cities/DVClockText.h"

#include <cmath>
#include <cstdio>

std::string clockText(double seconds) {
  // The negated test also catches NaN, which seconds < 0 would let through.
  if (!(seconds >= 0)) return "00:00:00";
  // 3725 seconds give 1, 2 and 5: "01:02:05".
  const int hours = static_cast<int>(std::fmod(seconds / 3600, 60));
  const int minutes = static_cast<int>(std::fmod(seconds / 60, 60));
  const int rest = static_cast<int>(std::fmod(seconds, 60));
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, rest);
  return text;
}
