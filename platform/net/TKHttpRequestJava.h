// The record of one synchronous POST for the shell's data provider: the
// fields of every exchange record, without delegate and not reference
// counted. TKNetworkJava owns it from queueing until the transfer ends.
#pragma once

#include "platform/net/TKHttpRecord.h"

class TKHttpRequestJava : public TKHttpRecord {};
