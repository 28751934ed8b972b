// Sums on numbers from the server. A reply may carry any int (json-c holds
// what lies beyond to INT_MIN or INT_MAX), so an int sum of them can leave
// the int range: the screens work such a sum out in 64 bits (or in double
// precision) and hold the result to the int range here, never wrapping it.
//
// Pure functions; any thread.
#pragma once

#include <climits>

// The int nearest to a 64-bit value.
constexpr int heldToInt(long long value) {
  return value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

// a + b held to the int range.
constexpr int heldSum(int a, int b) { return heldToInt(static_cast<long long>(a) + b); }

// a - b held to the int range.
constexpr int heldDifference(int a, int b) { return heldToInt(static_cast<long long>(a) - b); }

// A double truncated toward 0 and held to the int range; NaN gives 0.
constexpr int clampToInt(double value) {
  if (value != value) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}
