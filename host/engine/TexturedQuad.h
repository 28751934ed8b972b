// The drawing of textured quads with GL ES 1.1 client arrays: the one place
// where sprites and atlas labels hand their vertices to GL. A quad's corners
// are kept in triangle-strip order (bottom left, bottom right, top left, top
// right); positions are in the drawing node's pixels, colours premultiplied
// by opacity, texture coordinates in the texture's 0..1 space.
//
// Expects the director's default state (2D texturing, the vertex, colour and
// texture-coordinate arrays on, premultiplied blending) and draws nothing
// outside a frame (GLState::isDrawing). Quads that lie wholly outside the
// window (by more than a pixel, under the node's current transform) are not
// handed to GL: they would draw no pixel. Rendering thread only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/engine/Color.h"

namespace engine {

class Texture2D;

struct TexturedVertex {
  float x = 0;
  float y = 0;
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;
  float u = 0;
  float v = 0;
};

struct TexturedQuad {
  TexturedVertex bl;
  TexturedVertex br;
  TexturedVertex tl;
  TexturedVertex tr;

  // Every corner's colour: the colour times the opacity, and the opacity.
  void setColor(const Color3B& color, uint8_t opacity);
};

void drawTexturedQuads(Texture2D* texture, const TexturedQuad* quads, size_t count);

}  // namespace engine
