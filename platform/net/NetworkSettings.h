// Settings of the HTTP transfers. The production time-out is 30 seconds; a
// test lowers it instead of waiting half a minute for a stalled server.
#pragma once

namespace dorva_net {

constexpr long kDefaultTransferTimeoutMs = 30000;

// The total time-out of every transfer of both paths (the queued worker and
// the shell's synchronous POST), in milliseconds. Any thread.
long transferTimeoutMs();
// Values below 1 ms are ignored. Takes effect from the next transfer on.
void setTransferTimeoutMs(long milliseconds);

}  // namespace dorva_net
