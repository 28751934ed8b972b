// Parser of the user-information reply into the own account (in practice the
// global `userInfo`). The contract of UserParsers.h holds.
#pragma once

#include "model/dorvamodel.pb.h"

namespace dorva_model {

// Replaces the whole account from the reply's top-level object, and sets the
// global `isFirstPay` when the reply has "isFirstPay" (it keeps its value
// otherwise).
void parseUserInfo(UserInfo* info, const void* json);

}  // namespace dorva_model
