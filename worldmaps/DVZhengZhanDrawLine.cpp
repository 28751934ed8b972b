/*
 * Walks the shared city list on every draw and joins neighbouring entries with a line. States and
 * town positions are read afresh each time, so a change to the records shows without telling the
 * drawer.
 */
#include "worldmaps/DVZhengZhanDrawLine.h"

#include <GLES/gl.h>

#include "citymap/DVRootLayer.h"
#include "host/engine/Array.h"
#include "host/engine/DrawingPrimitives.h"
#include "host/engine/GLState.h"
#include "worldmaps/CityInfo.h"

DVZhengZhanDrawLine* DVZhengZhanDrawLine::create(engine::Array* cities) {
  auto* line = new DVZhengZhanDrawLine(cities);
  line->init();
  line->autorelease();
  return line;
}

DVZhengZhanDrawLine::DVZhengZhanDrawLine(engine::Array* cities) : m_cities(cities) {}

void DVZhengZhanDrawLine::draw() {
  if (!engine::GLState::isDrawing() || !m_cities) return;
  // Starts at 1 because each step looks back one entry; a list of no or one city draws nothing.
  for (unsigned i = 1; i < m_cities->count(); ++i) {
    const auto* from = static_cast<const CityInfo*>(m_cities->objectAtIndex(i - 1));
    const auto* to = static_cast<const CityInfo*>(m_cities->objectAtIndex(i));
    // A locked city breaks the chain on both sides: with the first two cities open and the third
    // locked, only the line between the first two is drawn.
    if (from->state == kCityLocked || to->state == kCityLocked || !from->town || !to->town) continue;
    drawAWidthLineStarAt(from->town->getPosition(), to->town->getPosition());
  }
}

void DVZhengZhanDrawLine::drawAWidthLineStarAt(const engine::Point& from, const engine::Point& to) {
  glDisable(GL_LINE_SMOOTH);
  glLineWidth(intVersion == kSmallAssetClass ? 4.5f : 6.0f);
  glColor4f(1, 1, 0, 0.8f);
  engine::ccDrawLine(from, to);
}
