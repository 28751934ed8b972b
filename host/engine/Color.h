// Colours of drawing nodes: three bytes, opacity kept apart.
#pragma once

#include <cstdint>

namespace engine {

struct Color3B {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;

  bool operator==(const Color3B& other) const { return r == other.r && g == other.g && b == other.b; }
  bool operator!=(const Color3B& other) const { return !(*this == other); }
};

}  // namespace engine
