// The clock text every countdown must show for whole seconds t >= 0, written
// out in whole numbers as the tests' reference: h = t / 3600 (modulo 60 where
// the hours wrap), m = t % 3600 / 60, s = t % 60.
//
// Header only, for the suites of every screen folder.
#pragma once

#include <cstdio>
#include <string>

namespace clock_test {

inline std::string clockFormula(int t, bool hoursWrapAt60) {
  const int h = hoursWrapAt60 ? t / 3600 % 60 : t / 3600;
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", h, t % 3600 / 60, t % 60);
  return text;
}

}  // namespace clock_test
