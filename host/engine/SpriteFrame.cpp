/*
 * Describes a picture inside a texture, storing its measures in pixels only. Values in points are
 * converted by the director's scale factor, on creation and again at each read, so what the
 * getters return follows the factor of that moment.
 */
#include "host/engine/SpriteFrame.h"

#include "host/engine/Director.h"
#include "host/engine/Texture2D.h"

namespace engine {
namespace {

float contentScale() { return Director::sharedDirector()->getContentScaleFactor(); }

}  // namespace

SpriteFrame* SpriteFrame::frameWithTexture(Texture2D* texture, const Rect& rect) {
  const float scale = contentScale();
  // With a factor of 2, a 30 x 40 point rectangle at (10, 20) is stored as 60 x 80 pixels at (40 /
  // 2, 40) = (20, 40).
  const Rect pixels(rect.origin * scale, rect.size * scale);
  return frameWithTexture(texture, pixels, false, Point(), pixels.size);
}

SpriteFrame* SpriteFrame::frameWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                           const Point& offsetInPixels, const Size& originalSizeInPixels) {
  SpriteFrame* frame = new SpriteFrame();
  frame->initWithTexture(texture, rectInPixels, rotated, offsetInPixels, originalSizeInPixels);
  frame->autorelease();
  return frame;
}

SpriteFrame::~SpriteFrame() {
  if (m_texture) m_texture->release();
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                  const Point& offsetInPixels, const Size& originalSizeInPixels) {
  // The new texture is retained before the old is released, so initialising again with the same
  // one cannot drop its last reference.
  if (texture) texture->retain();
  if (m_texture) m_texture->release();
  m_texture = texture;
  m_rectInPixels = rectInPixels;
  m_rotated = rotated;
  m_offsetInPixels = offsetInPixels;
  m_originalSizeInPixels = originalSizeInPixels;
  return true;
}

Rect SpriteFrame::getRect() const {
  const float scale = contentScale();
  return Rect(m_rectInPixels.origin * (1 / scale), m_rectInPixels.size * (1 / scale));
}

Size SpriteFrame::getOriginalSize() const { return m_originalSizeInPixels * (1 / contentScale()); }

}  // namespace engine
