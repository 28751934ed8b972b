// The sums the city tips share: the seconds since a record was parsed and
// the officer's share of a city's defence salary.
//
// Thread: any (they read the wall clock only).
#pragma once

// Seconds of the wall clock since the record's parse time.
double elapsedSince(double timestamp);
// 2·o / (level + o) in single precision; 0 when both are 0.
float officerFactor(int officerLevel, int level);
