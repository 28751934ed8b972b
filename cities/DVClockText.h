// The clock text of the city tips' countdowns.
#pragma once

#include <string>

// "%02d:%02d:%02d" of the truncated (t / 3600) mod 60, (t / 60) mod 60 and
// t mod 60, computed in floating point (so hours wrap at 60); a negative time
// gives "00:00:00".
std::string clockText(double seconds);
