// The sums the city tips share: the seconds since a record was parsed, a
// city's salary and the officer's share of a city's defence salary. The
// levels are the server's, so the sums are worked out in 64 bits (or in
// floating point) and no level overflows them.
//
// Thread: any (they read the wall clock only).
#pragma once

// Seconds of the wall clock since the record's parse time.
double elapsedSince(double timestamp);
// A city's salary: level × 500 + 1500.
long long citySalary(int level);
// 2·o / (level + o) in single precision; 0 when the sum is 0.
float officerFactor(int officerLevel, int level);
