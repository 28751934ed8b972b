/*
 * Reads the status and numbers out of JSON replies and converts a record's stored seconds between
 * its parse time and now.
 */
#include "cities/DVCityReplies.h"

#include "host/android/WallClock.h"
#include "model/parsers/JsonReaders.h"

namespace json = dorva_model::json;

bool replyNumber(const json_object* reply, const char* key, int* value) {
  const json_object* member = json::member(json::asObject(reply), key);
  if (!member) return false;
  if (!json_object_is_type(member, json_type_int) && !json_object_is_type(member, json_type_double)) return false;
  *value = json::readInteger(member);
  return true;
}

bool isSuccessReply(const json_object* reply) {
  return json::readInteger(json::member(json::asObject(reply), "status")) == 2;
}

double nowSeconds() { return static_cast<double>(android_host::wallClockSeconds()); }

// 60 seconds stored and 45 elapsed leave 15; once the time has run out the result is negative.
double timeLeft(double stored, double timestamp) { return stored - (nowSeconds() - timestamp); }

// Inverse of timeLeft: with 45 seconds elapsed, a wait of 60 is stored as 105.
double waitFromNow(double wait, double timestamp) { return wait + (nowSeconds() - timestamp); }
