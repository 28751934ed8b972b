// The user-information reply into the own account.
#include <json-c/json.h>

#include "fuzz/FuzzSupport.h"
#include "model/parsers/UserInfoParser.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  dorva_fuzz::startFuzzTarget();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  json_object* reply = dorva_fuzz::parseReply(data, size);
  dorva_model::UserInfo info;
  dorva_model::parseUserInfo(&info, reply);
  // Reached on every input, since nothing above returns early; json_object_put accepts null, so a
  // null reply would need no branch here.
  json_object_put(reply);
  return 0;
}
