// The session token that every request carries in its "authToken:" header.
// The request centre writes it (at login and from a user-information reply)
// on the rendering thread; the shell's synchronous POST reads it on shell
// threads. Every access copies under one mutex. Never logged.
#pragma once

#include <string>

namespace dorva_requests {

std::string sessionToken();
void setSessionToken(const std::string& token);

}  // namespace dorva_requests
