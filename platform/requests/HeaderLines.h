// The device-parameter text of the shell holds several header lines joined
// by ";": the requests send each non-empty piece as one line, in order.
#pragma once

#include <string>
#include <vector>

namespace dorva_requests {

std::vector<std::string> headerPieces(const std::string& text);

}  // namespace dorva_requests
