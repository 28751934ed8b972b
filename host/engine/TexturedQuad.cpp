#include "host/engine/TexturedQuad.h"

#include <GLES/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/engine/AffineTransform.h"
#include "host/engine/Director.h"
#include "host/engine/GLState.h"
#include "host/engine/Texture2D.h"

namespace engine {
namespace {

constexpr GLsizei kStride = sizeof(TexturedVertex);

// Two triangles a quad, for drawing many quads in one call.
const std::vector<GLushort>& quadIndices(size_t count) {
  static std::vector<GLushort> indices;
  for (size_t quad = indices.size() / 6; quad < count; ++quad) {
    const GLushort first = static_cast<GLushort>(quad * 4);
    for (GLushort corner : {0, 1, 2, 1, 3, 2}) indices.push_back(static_cast<GLushort>(first + corner));
  }
  return indices;
}

// Whether every corner lies beyond one edge of the window, by more than a
// pixel: such quads cover no pixel centre, so GL would draw nothing of them.
// Corners are in the drawing node's pixels; the transform takes them to the
// window's, which the director's projection maps one to one.
bool outsideWindow(const TexturedQuad* quads, size_t count) {
  constexpr float kMargin = 1;
  const AffineTransform& t = GLState::currentTransform();
  const Size window = Director::sharedDirector()->getWinSizeInPixels();
  float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
  for (size_t i = 0; i < count; ++i) {
    for (const TexturedVertex* corner : {&quads[i].bl, &quads[i].br, &quads[i].tl, &quads[i].tr}) {
      const Point p = pointApplyAffineTransform(Point(corner->x, corner->y), t);
      left = std::min(left, p.x);
      right = std::max(right, p.x);
      bottom = std::min(bottom, p.y);
      top = std::max(top, p.y);
    }
  }
  return right < -kMargin || top < -kMargin || left > window.width + kMargin || bottom > window.height + kMargin;
}

}  // namespace

void TexturedQuad::setColor(const Color3B& color, uint8_t opacity) {
  TexturedVertex premultiplied;
  premultiplied.r = static_cast<uint8_t>(color.r * opacity / 255);
  premultiplied.g = static_cast<uint8_t>(color.g * opacity / 255);
  premultiplied.b = static_cast<uint8_t>(color.b * opacity / 255);
  premultiplied.a = opacity;
  for (TexturedVertex* corner : {&bl, &br, &tl, &tr}) {
    corner->r = premultiplied.r;
    corner->g = premultiplied.g;
    corner->b = premultiplied.b;
    corner->a = premultiplied.a;
  }
}

void drawTexturedQuads(Texture2D* texture, const TexturedQuad* quads, size_t count) {
  // GLushort indices reach 16384 quads a call
  constexpr size_t kMaxQuads = 16384;
  if (!GLState::isDrawing() || !texture || !quads || count == 0) return;
  // What lies wholly outside the window costs no GL call.
  if (outsideWindow(quads, count)) return;
  glBindTexture(GL_TEXTURE_2D, texture->getName());
  for (size_t first = 0; first < count; first += kMaxQuads) {
    const size_t n = count - first < kMaxQuads ? count - first : kMaxQuads;
    const TexturedVertex* vertices = &quads[first].bl;
    glVertexPointer(2, GL_FLOAT, kStride, &vertices->x);
    glColorPointer(4, GL_UNSIGNED_BYTE, kStride, &vertices->r);
    glTexCoordPointer(2, GL_FLOAT, kStride, &vertices->u);
    if (n == 1) {
      glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    } else {
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(n * 6), GL_UNSIGNED_SHORT, quadIndices(n).data());
    }
  }
}

}  // namespace engine
