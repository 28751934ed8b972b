/*
 * Keeps three salts behind one mutex. The public functions only choose a variable and its length;
 * read and replace do the locking and checking. Each salt is guarded separately, so two successive
 * reads may straddle a change.
 */
#include "platform/requests/RequestSettings.h"

#include <mutex>

namespace dorva_requests {
namespace {

std::mutex saltMutex;
// guarded by saltMutex
std::string signature = "dv$Sign@Tk-2012-mz";
std::string uidFirst = "tk#UidHour:0";
std::string uidSecond = "dv~Token!Salt-16";

// An empty text passes here; the length test in replace is what refuses it.
bool isPrintableAscii(const std::string& text) {
  for (unsigned char c : text) {
    if (c < 0x20 || c > 0x7e) return false;
  }
  return true;
}

// The salt comes by reference so that it is copied under the lock; by value, the copy would be
// made before locking.
std::string read(const std::string& salt) {
  std::lock_guard<std::mutex> lock(saltMutex);
  return salt;
}

bool replace(std::string* salt, size_t length, const std::string& value) {
  // Tests only the caller's text, so no lock is needed yet and a refused value leaves the salt
  // untouched.
  if (value.size() != length || !isPrintableAscii(value)) return false;
  std::lock_guard<std::mutex> lock(saltMutex);
  *salt = value;
  return true;
}

}  // namespace

std::string signatureSalt() { return read(signature); }
std::string uidTokenFirstSalt() { return read(uidFirst); }
std::string uidTokenSecondSalt() { return read(uidSecond); }

bool setSignatureSalt(const std::string& salt) { return replace(&signature, kSignatureSaltLength, salt); }
bool setUidTokenFirstSalt(const std::string& salt) { return replace(&uidFirst, kUidTokenFirstSaltLength, salt); }
bool setUidTokenSecondSalt(const std::string& salt) { return replace(&uidSecond, kUidTokenSecondSaltLength, salt); }

}  // namespace dorva_requests
