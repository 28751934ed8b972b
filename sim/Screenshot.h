// The sim's screenshot: a frame of RGBA pixels written as a PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

// rgba holds width * height pixels, top row first. Creates the file's folder
// when it is missing. On failure returns false and says why in error.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, std::string& error);

}  // namespace sim
