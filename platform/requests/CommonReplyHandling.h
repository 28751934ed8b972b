// What every successful game reply ends with, after its delegate's call and
// whatever the request was: award notices of completed daily tasks, daily
// missions and missions, the server's error code for a failed action, and the
// turntable panel once after a login. Delegates handle only their own success
// paths and leave these to it.
//
// Threads: rendering thread only, like the flag below.
#pragma once

#include <json-c/json.h>

// The turntable panel is due: set by the root layer's first build after a
// login when the account has a consecutive-login award, cleared when the
// panel opens and at logout.
extern bool isHasZhuanpan;

// Reads the reply envelope and calls the shell, in this order: daily-task
// awards, daily-mission awards, the error dialog when "status" is not 2, at
// most one mission award, the turntable panel. Does not release `reply`.
void handleCommonReply(json_object* reply);
