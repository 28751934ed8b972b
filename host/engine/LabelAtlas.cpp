/*
 * Builds one textured quad per drawable character from a grid of equal cells in the atlas picture.
 * setString stores the text, sets the content size in points and rebuilds the quads in pixels;
 * draw then only hands them over. Changes of colour or opacity recolour the existing quads without
 * a rebuild.
 */
#include "host/engine/LabelAtlas.h"

#include <android/log.h>

#include "host/engine/Director.h"
#include "host/engine/Texture2D.h"
#include "host/engine/TextureCache.h"

namespace engine {

LabelAtlas* LabelAtlas::labelWithString(const std::string& text, const std::string& charMapFile, unsigned itemWidth,
                                        unsigned itemHeight, char startChar) {
  LabelAtlas* label = new LabelAtlas();
  label->initWithString(text, charMapFile, itemWidth, itemHeight, startChar);
  label->autorelease();
  return label;
}

LabelAtlas::~LabelAtlas() {
  if (m_texture) m_texture->release();
}

bool LabelAtlas::initWithString(const std::string& text, const std::string& charMapFile, unsigned itemWidth,
                                unsigned itemHeight, char startChar) {
  Texture2D* texture = TextureCache::sharedTextureCache()->addImage(charMapFile);
  if (!texture) __android_log_print(ANDROID_LOG_ERROR, "labelatlas", "no atlas %s", charMapFile.c_str());
  // The new texture is retained before the old one is released, as both may be the same object.
  if (texture) texture->retain();
  if (m_texture) m_texture->release();
  m_texture = texture;
  m_itemWidth = itemWidth;
  m_itemHeight = itemHeight;
  m_startChar = static_cast<unsigned char>(startChar);
  // Comes last because the quads are computed from the texture, cell size and start character set
  // above.
  setString(text);
  return true;
}

void LabelAtlas::setString(const std::string& text) {
  m_text = text;
  // Counts bytes, including those that show no cell, so a character of several bytes in UTF-8
  // takes several places.
  setContentSize(Size(static_cast<float>(text.size() * m_itemWidth), static_cast<float>(m_itemHeight)));
  updateAtlasValues();
}

void LabelAtlas::updateAtlasValues() {
  // Emptied before the checks, so without a texture or a cell size no old quads remain to be
  // drawn.
  m_quads.clear();
  if (!m_texture || m_itemWidth == 0 || m_itemHeight == 0) return;

  // the grid of cells, in pixels
  const float scale = Director::sharedDirector()->getContentScaleFactor();
  const float cellWidth = static_cast<float>(m_itemWidth) * scale;
  const float cellHeight = static_cast<float>(m_itemHeight) * scale;
  const Size& picture = m_texture->getContentSizeInPixels();
  // Rounded down, so a partial cell at the right or bottom edge is not used: a picture 100 pixels
  // wide with cells of 32 has 3 columns.
  const unsigned columns = static_cast<unsigned>(picture.width / cellWidth);
  const unsigned rows = static_cast<unsigned>(picture.height / cellHeight);
  // Texture coordinates are fractions of the whole texture, while the grid covers only the
  // picture's content size, which may be smaller.
  const float wide = static_cast<float>(m_texture->getPixelsWide());
  const float high = static_cast<float>(m_texture->getPixelsHigh());

  for (size_t i = 0; i < m_text.size(); ++i) {
    // With '0' as start character, '3' is 51 - 48 = cell 3. The unsigned cast keeps bytes above
    // 127 from turning negative.
    const int cell = static_cast<unsigned char>(m_text[i]) - m_startChar;
    if (cell < 0 || columns == 0 || static_cast<unsigned>(cell) >= columns * rows) continue;
    // The remainder gives the column and the quotient the row: with 5 columns, cell 7 is column 2
    // of row 1, both counted from 0.
    const float left = static_cast<float>(static_cast<unsigned>(cell) % columns) * cellWidth / wide;
    const float top = static_cast<float>(static_cast<unsigned>(cell) / columns) * cellHeight / high;
    const float right = left + cellWidth / wide;
    const float bottom = top + cellHeight / high;
    // Placed by the index in the text, not by the number of quads, so a skipped character leaves a
    // gap one cell wide.
    const float x = static_cast<float>(i) * cellWidth;

    TexturedQuad quad;
    // The lower corners take the larger v, since v grows downwards in the picture while y grows
    // upwards.
    quad.bl.x = x, quad.bl.y = 0, quad.bl.u = left, quad.bl.v = bottom;
    quad.br.x = x + cellWidth, quad.br.y = 0, quad.br.u = right, quad.br.v = bottom;
    quad.tl.x = x, quad.tl.y = cellHeight, quad.tl.u = left, quad.tl.v = top;
    quad.tr.x = x + cellWidth, quad.tr.y = cellHeight, quad.tr.u = right, quad.tr.v = top;
    // New quads take the node's present colour and opacity, so a new text keeps them.
    quad.setColor(getColor(), getOpacity());
    m_quads.push_back(quad);
  }
}

void LabelAtlas::setOpacity(uint8_t opacity) {
  // The node's value is set too, as a later setString reads it back for its new quads.
  Node::setOpacity(opacity);
  for (TexturedQuad& quad : m_quads) quad.setColor(getColor(), opacity);
}

void LabelAtlas::setColor(const Color3B& color) {
  Node::setColor(color);
  for (TexturedQuad& quad : m_quads) quad.setColor(color, getOpacity());
}

void LabelAtlas::draw() { drawTexturedQuads(m_texture, m_quads.data(), m_quads.size()); }

}  // namespace engine
