#include "citymap/DVGridLayer.h"

#include <GLES/gl.h>

#include <algorithm>

#include "citymap/DVGridMath.h"
#include "citymap/DVGridOccupancy.h"
#include "citymap/DVRootLayer.h"
#include "citymap/DVSceneValues.h"
#include "host/engine/Director.h"
#include "host/engine/GLState.h"

namespace {

constexpr GLfloat kLineColor[4] = {0.43f, 0.58f, 0.30f, 1.0f};

// The cell of the grid (column, row) lies in the footprint (model cells).
bool inFootprint(const engine::Point& cell, const engine::Point& footprintOrigin, const engine::Size& footprintSize) {
  const engine::Point model = grid2ModelPoint(cell);
  return footprintOrigin.x <= model.x && model.x < footprintOrigin.x + footprintSize.width &&
         footprintOrigin.y <= model.y && model.y < footprintOrigin.y + footprintSize.height;
}

}  // namespace

DVGridLayer* DVGridLayer::node() { return engine::createWithInit<DVGridLayer>(); }

bool DVGridLayer::init() {
  if (!engine::Layer::init()) return false;
  // The cells of the small-screen assets are smaller.
  if (intVersion == kSmallAssetClass) griddiagonal = static_cast<float>(griddiagonal * kSmallAssetFactor);
  highlightRect_ = engine::Rect();
  update();
  return true;
}

void DVGridLayer::update() {
  const float d = griddiagonal;
  gridBounds_ = engine::Rect(GRID_OFFSET_X, GRID_OFFSET_Y - d / 2 * gridheight, gridwidth * d, d / 2 * gridheight);
}

void DVGridLayer::setRect(const engine::Rect& rect) { highlightRect_ = rect; }

std::vector<DVGridCellQuad> DVGridLayer::cells() const {
  std::vector<DVGridCellQuad> quads;
  const int rows = 2 * gridheight - 1;
  if (rows <= 0) return quads;
  const float d = griddiagonal;
  const engine::Point footprintOrigin = grid2ModelPoint(highlightRect_.origin);
  const DVGridColor footprintColor =
      canPutInGrid(highlightRect_.size, highlightRect_.origin) ? kOkColor : kBadColor;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < gridwidth - row % 2; ++column) {
      const engine::Point cell(column, row);
      const engine::Point m = grid2MapPoint(cell);
      DVGridCellQuad quad;
      // The diamond, its left corner one unit right and its top and bottom
      // corners one unit down, so that neighbours leave a seam for the lines.
      quad.vertices[0] = engine::Point(m.x + 1, m.y);
      quad.vertices[1] = engine::Point(m.x + d / 2, m.y + d / 4 - 1);
      quad.vertices[2] = engine::Point(m.x + d / 2, m.y - d / 4 - 1);
      quad.vertices[3] = engine::Point(m.x + d, m.y);
      quad.color = inFootprint(cell, footprintOrigin, highlightRect_.size) ? footprintColor : kFreeColor;
      quads.push_back(quad);
    }
  }
  return quads;
}

std::vector<DVGridLine> DVGridLayer::lines() const {
  std::vector<DVGridLine> segments;
  if (gridwidth > gridheight) return segments;
  // In grid units u = (x - left) / d and v = (y - bottom) / (d / 4) the
  // lines are v - 2u = k and v + 2u = k for odd k; each runs between its
  // crossings with the box u in [0, width], v in [0, 2 * height].
  const float d = griddiagonal;
  const float width = static_cast<float>(gridwidth);
  const float top = 2.0f * gridheight;
  auto toMap = [&](float u, float v) {
    return engine::Point(gridBounds_.origin.x + u * d, gridBounds_.origin.y + v * d / 4);
  };
  for (int i = 0; i < gridwidth + gridheight; ++i) {
    // Falling: v = k - 2u.
    const float falling = static_cast<float>(2 * i + 1);
    float from = std::max(0.0f, (falling - top) / 2);
    float to = std::min(width, falling / 2);
    if (from < to) segments.push_back({toMap(from, falling - 2 * from), toMap(to, falling - 2 * to)});
    // Rising: v = k + 2u.
    const float rising = static_cast<float>(2 * i + 1 - 2 * gridwidth);
    from = std::max(0.0f, -rising / 2);
    to = std::min(width, (top - rising) / 2);
    if (from < to) segments.push_back({toMap(from, rising + 2 * from), toMap(to, rising + 2 * to)});
  }
  return segments;
}

void DVGridLayer::draw() {
  if (!engine::GLState::isDrawing()) return;
  const float scale = engine::Director::sharedDirector()->getContentScaleFactor();

  // Untextured, blended by alpha.
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisable(GL_TEXTURE_2D);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  // The cells.
  for (const DVGridCellQuad& quad : cells()) {
    GLfloat vertices[8];
    GLubyte colors[16];
    for (int i = 0; i < 4; ++i) {
      vertices[2 * i] = quad.vertices[i].x * scale;
      vertices[2 * i + 1] = quad.vertices[i].y * scale;
      colors[4 * i] = quad.color.r;
      colors[4 * i + 1] = quad.color.g;
      colors[4 * i + 2] = quad.color.b;
      colors[4 * i + 3] = quad.color.a;
    }
    glVertexPointer(2, GL_FLOAT, 0, vertices);
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, colors);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }

  // The lines over them, in one colour.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisableClientState(GL_COLOR_ARRAY);
  glColor4f(kLineColor[0], kLineColor[1], kLineColor[2], kLineColor[3]);
  glLineWidth(1.0f);
  for (const DVGridLine& line : lines()) {
    const GLfloat vertices[4] = {line.from.x * scale, line.from.y * scale, line.to.x * scale, line.to.y * scale};
    glVertexPointer(2, GL_FLOAT, 0, vertices);
    glDrawArrays(GL_LINES, 0, 2);
  }

  // The engine's drawing defaults again.
  glColor4f(1, 1, 1, 1);
  glEnableClientState(GL_COLOR_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnable(GL_TEXTURE_2D);
}
