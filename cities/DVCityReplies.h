// Reading the city sprites' server replies and the records' clocks.
//
// A number of a reply is taken only when the JSON value is a number: a text,
// an object or a list in its place reads as absent, so a handler changes
// nothing it cannot read.
//
// Thread: no state; the callers run on the rendering thread.
#pragma once

#include <json-c/json.h>

// "status" reads 2 (as every reply handler of the core reads it).
bool isSuccessReply(const json_object* reply);
// The number under key; false (value untouched) when absent or not a number.
bool replyNumber(const json_object* reply, const char* key, int* value);
// The local clock in seconds.
double nowSeconds();
// A record's time left now: the stored seconds minus the time since its parse.
double timeLeft(double stored, double timestamp);
// The stored value that leaves `wait` seconds from now in a record parsed at timestamp.
double waitFromNow(double wait, double timestamp);
