/*
 * Holds one token for the whole process, empty until setSessionToken first runs; each later call
 * replaces the whole text.
 */
#include "platform/requests/DVSessionToken.h"

#include <mutex>

namespace dorva_requests {
namespace {

std::mutex tokenMutex;
std::string token;  // guarded by tokenMutex

}  // namespace

std::string sessionToken() {
  std::lock_guard<std::mutex> lock(tokenMutex);
  // The copy is made before the lock is released, so a write that follows cannot disturb it.
  return token;
}

void setSessionToken(const std::string& newToken) {
  std::lock_guard<std::mutex> lock(tokenMutex);
  token = newToken;
}

}  // namespace dorva_requests
