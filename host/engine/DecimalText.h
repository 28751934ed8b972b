// Numbers read from texts (property-list scalars, dictionary keys).
//
// The C library's atoi reads a number outside int differently on 32-bit and
// 64-bit targets, and its readers may follow the locale. This reader is the
// same on every target and reads in the C locale. Any thread.
#pragma once

#include <string_view>

namespace engine {

// The decimal number that starts the text, as strtol reads it: white space
// first, an optional sign, digits; what follows them is ignored, and a text
// that starts with no number reads as 0. The number goes to `value`, clamped
// to int; false when it lay outside int.
bool readDecimalInt(std::string_view text, int& value);

// The decimal number that starts the text, as strtod reads it, but in the C
// locale whatever locale the process runs in (the shell's VM may set one
// whose decimal point is a comma). `end`, when given, points past the number,
// or at the text when it starts with no number (which reads as 0).
double readDecimalReal(const char* text, const char** end = nullptr);

}  // namespace engine
