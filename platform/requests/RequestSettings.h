// The salts of the request signatures, shared with the game server. They are
// settings with defaults rather than constants, so a deployment whose server
// uses other values sets them once at load, before the first request. Never
// logged.
//
// Threads: any thread; every read copies under one mutex.
#pragma once

#include <cstddef>
#include <string>

namespace dorva_requests {

constexpr size_t kSignatureSaltLength = 18;
constexpr size_t kUidTokenFirstSaltLength = 12;
constexpr size_t kUidTokenSecondSaltLength = 16;

// Put before the own account's secret key in the signature of the output
// and harvest requests.
std::string signatureSalt();
// Put around "<uid>_<hour>" in the time-bound token of a user id.
std::string uidTokenFirstSalt();
std::string uidTokenSecondSalt();

// Each replaces its salt when the new one has exactly the salt's length in
// printable ASCII (0x20 to 0x7e); otherwise false and nothing changes.
bool setSignatureSalt(const std::string& salt);
bool setUidTokenFirstSalt(const std::string& salt);
bool setUidTokenSecondSalt(const std::string& salt);

}  // namespace dorva_requests
