// Parser of the account's registration and e-mail activation reward events.
// The contract of UserParsers.h holds.
#pragma once

#include "model/dorvamodel.pb.h"

namespace dorva_model {

// Each event record is present exactly when the reply has its key.
void parseRegistrationEvents(RegistrationEvents* events, const void* json);

}  // namespace dorva_model
