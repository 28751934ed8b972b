/*
 * Draws a line and a shaded disc from client-side vertex arrays, without textures. Both scale
 * points to pixels by the director's factor, and both rely on finding the director's default GL
 * state, which they change only around the draw call and then put back.
 */
#include "host/engine/DrawingPrimitives.h"

#include <GLES/gl.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <new>

#include "host/engine/Director.h"
#include "host/engine/GLState.h"

namespace engine {
namespace {

float contentScale() { return Director::sharedDirector()->getContentScaleFactor(); }

}  // namespace

void ccDrawLine(const Point& origin, const Point& destination) {
  if (!GLState::hasCurrentContext()) return;
  const float scale = contentScale();
  const GLfloat vertices[] = {origin.x * scale, origin.y * scale, destination.x * scale, destination.y * scale};

  // one colour for the line: no texture, no per-vertex colours
  glDisable(GL_TEXTURE_2D);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  // With the colour array off, GL takes the current glColor4f colour for both ends.
  glDisableClientState(GL_COLOR_ARRAY);
  glVertexPointer(2, GL_FLOAT, 0, vertices);
  glDrawArrays(GL_LINES, 0, 2);
  glEnableClientState(GL_COLOR_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnable(GL_TEXTURE_2D);
}

void ccDrawCircleGradient(const Point& center, float radius, float angle, int segments) {
  // The upper bound keeps segments + 2 within int, and so within the GLsizei that glDrawArrays
  // takes.
  if (segments < 1 || segments > INT_MAX - 2 || !GLState::hasCurrentContext()) return;
  const size_t count = static_cast<size_t>(segments) + 2;

  // the arrays, zeroed
  std::unique_ptr<GLfloat[]> vertices(new (std::nothrow) GLfloat[count * 2]());
  if (!vertices) return;
  std::unique_ptr<GLubyte[]> colors(new (std::nothrow) GLubyte[count * 4]());
  if (!colors) return;

  // the centre, opaque; the rim, transparent
  const float scale = contentScale();
  vertices[0] = center.x * scale;
  vertices[1] = center.y * scale;
  // Only the centre's alpha is set; the zeroed rest makes the centre black and the rim
  // transparent, and GL blends between them.
  colors[3] = 255;
  const float step = 6.2831855f / static_cast<float>(segments);
  // With 4 segments there are 6 vertices and a step of about 1.5708: k runs from 1 to 5, and k = 5
  // lies one full turn past k = 1, which closes the disc.
  for (size_t k = 1; k < count; ++k) {
    const float a = static_cast<float>(k) * step + angle;
    vertices[k * 2] = (center.x + radius * std::cos(a)) * scale;
    vertices[k * 2 + 1] = (center.y + radius * std::sin(a)) * scale;
  }

  // draw the fan untextured, then restore the texture state
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisable(GL_TEXTURE_2D);
  // The colour array is not enabled here: it is already on by default. Both buffers must live
  // until glDrawArrays returns, since GL reads them during that call.
  glColorPointer(4, GL_UNSIGNED_BYTE, 0, colors.get());
  glVertexPointer(2, GL_FLOAT, 0, vertices.get());
  glDrawArrays(GL_TRIANGLE_FAN, 0, static_cast<GLsizei>(count));
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnable(GL_TEXTURE_2D);
}

}  // namespace engine
