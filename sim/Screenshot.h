// The sim's pictures: frames of RGBA pixels, top row first, in PNG files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes, top row first
};

// rgba holds width * height pixels, top row first. Creates the file's folder
// when it is missing. On failure returns false and says why in error.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, std::string& error);
// Any PNG, as 8-bit RGBA. On failure returns false and says why in error.
bool readPng(const std::string& path, Picture& picture, std::string& error);

// dorva-sim-<name>.png in the folder of outPath (the --out option).
std::string picturePathFor(const std::string& outPath, const std::string& name);

}  // namespace sim
