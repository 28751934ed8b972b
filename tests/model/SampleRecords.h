// A filled own account shared by the byte-form tests and the peer check.
#pragma once

#include "model/dorvamodel.pb.h"

// Every kind of field the schema uses: negative and UTF-8 values, doubles and
// floats, repeated scalars and records in a set order, nested records three
// deep. Some required fields stay unset (the officers' star grade, the
// barracks), as replies leave them.
dorva_model::UserInfo sampleUserInfo();

// The same account as protoc's text format prints it.
extern const char kSampleUserInfoText[];
