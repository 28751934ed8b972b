// The form body of a game request: "p0=<v0>&p1=<v1>...", the values
// percent-encoded, so a text holding "&" or "=" stays one value.
//
// The encoded bytes are "%", "&", "=", "+", "#", and every byte below 0x21 or
// from 0x7f up (as "%" and two upper-case hexadecimal digits). Digits,
// letters and the punctuation of the game's own values (",", ";", ":", "-",
// ".", "_") stay as they are, so the bodies the server knows are unchanged.
//
// Threads: no state; any thread.
#pragma once

#include <string>
#include <vector>

namespace dorva_requests {

// One body value. A verbatim value is written as it stands: for the one
// request whose value is itself a query text built by the core.
struct FormValue {
  std::string text;
  bool verbatim = false;
};

std::string percentEncodeFormValue(const std::string& value);

// "" for no values; otherwise p0 to pN joined by "&", an empty value giving
// "pN=" with nothing after it.
std::string formBody(const std::vector<FormValue>& values);

}  // namespace dorva_requests
