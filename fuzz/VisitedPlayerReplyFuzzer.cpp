// The visited player's reply into a Person.
#include <json-c/json.h>

#include "fuzz/FuzzSupport.h"
#include "model/parsers/PersonParser.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  dorva_fuzz::startFuzzTarget();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  json_object* reply = dorva_fuzz::parseReply(data, size);
  // The record is built anew for each input, so no field filled from one reply is still set when
  // the next is parsed.
  dorva_model::Person person;
  dorva_model::parsePerson(&person, reply);
  json_object_put(reply);
  return 0;
}
