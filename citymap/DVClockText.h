// The clock text of every countdown on the screens: "hh:mm:ss" of whole
// seconds, computed in whole numbers (h = t / 3600, m = t % 3600 / 60,
// s = t % 60), so that no second is lost to a rounded fraction.
//
// Any thread (a pure function).
#pragma once

#include <string>

// How a clock text shows 60 hours and more.
enum class DVClockHours {
  kWhole,     // every hour counts: 60 hours show "60:00:00", 100 hours "100:00:00"
  kWrapAt60,  // hours modulo 60: 60 hours show "00:00:00"
};

// The clock text of a time in seconds, its fraction dropped. A time below one
// second (negative ones and NaN too) shows "00:00:00"; a time past the int
// range shows as the largest int, which only a clock set back can give from
// the int fields the countdowns start from.
std::string clockText(double seconds, DVClockHours hours);
