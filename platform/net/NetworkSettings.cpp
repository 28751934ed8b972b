/*
 * Holds the time-out as one atomic, so setting it while a transfer starts on another thread needs
 * no lock.
 */
#include "platform/net/NetworkSettings.h"

#include <atomic>

namespace dorva_net {
namespace {

std::atomic<long> timeoutMs{kDefaultTransferTimeoutMs};

}  // namespace

long transferTimeoutMs() { return timeoutMs.load(); }

void setTransferTimeoutMs(long milliseconds) {
  if (milliseconds < 1) return;
  timeoutMs.store(milliseconds);
}

}  // namespace dorva_net
