/*
 * Turns a texture, a rectangle and the flips into one quad: texture coordinates, corner positions
 * and colour. The creators and initialisers end in initWithTexture with a rectangle, which resets
 * the look; a frame is then laid over that by setDisplayFrame. Changes of rectangle, frame or flip
 * pass through setTextureRectInPixels, which recomputes coordinates and corners together. Pixels
 * are the working unit, and points are derived from them with the director's scale factor.
 */
#include "host/engine/Sprite.h"

#include <android/log.h>

#include <utility>

#include "host/engine/Director.h"
#include "host/engine/SpriteFrame.h"
#include "host/engine/SpriteFrameCache.h"
#include "host/engine/Texture2D.h"
#include "host/engine/TextureCache.h"

namespace engine {
namespace {

const char* const kTag = "sprite";

float contentScale() { return Director::sharedDirector()->getContentScaleFactor(); }

// The initialiser's result is not looked at, since the ones used here leave an empty sprite when
// there is no picture. Callers therefore get a sprite in either case.
template <class Init>
Sprite* createSprite(Init init) {
  Sprite* sprite = new Sprite();
  init(sprite);
  sprite->autorelease();
  return sprite;
}

}  // namespace

// --- Creation ---

Sprite* Sprite::sprite() {
  return createSprite([](Sprite* s) { s->init(); });
}

Sprite* Sprite::spriteWithFile(const std::string& file) {
  return createSprite([&](Sprite* s) { s->initWithFile(file); });
}

Sprite* Sprite::spriteWithFile(const std::string& file, const Rect& rect) {
  return createSprite([&](Sprite* s) { s->initWithFile(file, rect); });
}

Sprite* Sprite::spriteWithSpriteFrameName(const std::string& name) {
  return createSprite([&](Sprite* s) { s->initWithSpriteFrameName(name); });
}

Sprite* Sprite::spriteWithSpriteFrame(SpriteFrame* frame) {
  return createSprite([&](Sprite* s) { s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::spriteWithTexture(Texture2D* texture) {
  return createSprite([&](Sprite* s) { s->initWithTexture(texture); });
}

Sprite* Sprite::spriteWithTexture(Texture2D* texture, const Rect& rect) {
  return createSprite([&](Sprite* s) { s->initWithTexture(texture, rect); });
}

Sprite::Sprite() = default;

Sprite::~Sprite() {
  if (m_texture) m_texture->release();
  if (m_frame) m_frame->release();
}

// --- Initialisation ---

bool Sprite::init() { return initWithTexture(nullptr, Rect()); }

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
  // the look starts over; the place in the tree and the transform stay
  setIsRelativeAnchorPoint(true);
  setAnchorPoint(Point(0.5f, 0.5f));
  m_flipX = false;
  m_flipY = false;
  // The base versions are called by name, so no override runs during the reset; the quad gets its
  // colour once, from the line after them.
  Node::setOpacity(255);
  Node::setColor(Color3B());
  m_quad.setColor(Color3B(), 255);
  if (m_frame) m_frame->release();
  m_frame = nullptr;
  // Offset and rotation are cleared before the rectangle is set, because setTextureRect reads
  // both. A value left from an earlier frame would shift or turn the new picture.
  m_unflippedOffsetInPixels = Point();
  m_rectRotated = false;
  setTexture(texture);
  setTextureRect(texture ? rect : Rect());
  return true;
}

// The rectangle starts at the origin and has the texture's content size, so the whole picture is
// shown.
bool Sprite::initWithTexture(Texture2D* texture) {
  return initWithTexture(texture, texture ? Rect(Point(), texture->getContentSize()) : Rect());
}

bool Sprite::initWithFile(const std::string& file) {
  Texture2D* texture = TextureCache::sharedTextureCache()->addImage(file);
  if (!texture) {
    setEmpty("file " + file);
    return true;
  }
  return initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
  Texture2D* texture = TextureCache::sharedTextureCache()->addImage(file);
  if (!texture) {
    setEmpty("file " + file);
    return true;
  }
  return initWithTexture(texture, rect);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  if (!frame) {
    setEmpty("frame");
    return true;
  }
  // The order matters: initWithTexture drops the held frame and its offset, so the frame can only
  // be set after it. The rectangle given here is in points and is replaced at once by the frame's
  // pixel rectangle, rotation and untrimmed size.
  initWithTexture(frame->getTexture(), frame->getRect());
  setDisplayFrame(frame);
  return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
  SpriteFrame* frame = SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
  if (!frame) {
    setEmpty("frame " + name);
    return true;
  }
  return initWithSpriteFrame(frame);
}

void Sprite::setEmpty(const std::string& missing) {
  __android_log_print(ANDROID_LOG_ERROR, kTag, "no %s: the sprite is empty", missing.c_str());
  // The full reset also applies to a sprite that already shows something: when the new picture is
  // missing, the old one goes instead of staying on screen.
  initWithTexture(nullptr, Rect());
}

// --- Picture ---

void Sprite::setTexture(Texture2D* texture) {
  if (texture == m_texture) return;
  if (texture) texture->retain();
  if (m_texture) m_texture->release();
  m_texture = texture;
  // Texture coordinates are fractions of the texture's pixel size, so the same rectangle needs new
  // ones in another texture.
  updateTextureCoords();
}

std::string Sprite::getTextureFileName() const { return m_texture ? m_texture->getFileName() : std::string(); }

void Sprite::setTextureRect(const Rect& rect) {
  const float scale = contentScale();
  // With a scale factor of 2, a rectangle at (10, 20) of 30 x 40 points becomes (20, 40) of 60 x
  // 80 pixels. Its own size is passed on as the untrimmed size, and the rotated flag stays as it
  // was.
  const Rect pixels(rect.origin * scale, rect.size * scale);
  setTextureRectInPixels(pixels, m_rectRotated, pixels.size);
}

void Sprite::setTextureRectInPixels(const Rect& rect, bool rotated, const Size& untrimmedSize) {
  const float scale = contentScale();
  // The flip setters pass m_rectInPixels itself as rect, so the member must not be changed to
  // another value while rect is still read below.
  m_rectInPixels = rect;
  m_rect = Rect(rect.origin * (1 / scale), rect.size * (1 / scale));
  m_rectRotated = rotated;
  setContentSize(untrimmedSize * (1 / scale));
  updateTextureCoords();

  // the trimmed rectangle inside the untrimmed picture, mirrored with the sprite
  Point offset = m_unflippedOffsetInPixels;
  if (m_flipX) offset.x = -offset.x;
  if (m_flipY) offset.y = -offset.y;
  // The offset runs from centre to centre; adding half the trimmed margin turns it into the lower
  // left corner. For a 60 x 40 rectangle in a 100 x 80 picture with offset (5, -3) this gives (5 +
  // 20, -3 + 20) = (25, 17); flipped in x it gives (-5 + 20, 17) = (15, 17).
  m_offsetPositionInPixels = Point(offset.x + (untrimmedSize.width - rect.size.width) / 2,
                                   offset.y + (untrimmedSize.height - rect.size.height) / 2);
  updateVertices();
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
  if (!frame) return;
  // Retained before the old one is released, so setting the frame already held cannot destroy it
  // in between.
  frame->retain();
  if (m_frame) m_frame->release();
  m_frame = frame;
  m_unflippedOffsetInPixels = frame->getOffsetInPixels();
  // The offset must be stored before the rectangle is set, which computes the corners from it.
  setTexture(frame->getTexture());
  setTextureRectInPixels(frame->getRectInPixels(), frame->isRotated(), frame->getOriginalSizeInPixels());
}

// Compares what is shown, not which object was set: another frame with the same texture and pixel
// rectangle also counts. Offset and rotation are not compared.
bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
  return frame && frame->getTexture() == m_texture && frame->getRectInPixels() == m_rectInPixels;
}

std::string Sprite::getDisplayFrameName() const { return m_frame ? m_frame->getName() : std::string(); }

void Sprite::updateTextureCoords() {
  if (!m_texture) {
    for (TexturedVertex* corner : {&m_quad.bl, &m_quad.br, &m_quad.tl, &m_quad.tr}) corner->u = corner->v = 0;
    return;
  }
  const float wide = static_cast<float>(m_texture->getPixelsWide());
  const float high = static_cast<float>(m_texture->getPixelsHigh());
  const Rect& r = m_rectInPixels;
  if (m_rectRotated) {
    // the picture lies turned clockwise in the sheet: its x runs down the sheet
    float left = r.origin.x / wide;
    // The rectangle keeps the upright picture's size, so height is measured across the sheet and
    // width down it. In a 256 x 256 texture, a 64 x 32 picture at (64, 32) covers u from 0.25 to
    // 0.375 and v from 0.125 to 0.375. For the same reason a flip in x swaps top and bottom here.
    float right = (r.origin.x + r.size.height) / wide;
    float top = r.origin.y / high;
    float bottom = (r.origin.y + r.size.width) / high;
    if (m_flipX) std::swap(top, bottom);
    if (m_flipY) std::swap(left, right);
    m_quad.bl.u = left, m_quad.bl.v = top;
    m_quad.br.u = left, m_quad.br.v = bottom;
    m_quad.tl.u = right, m_quad.tl.v = top;
    m_quad.tr.u = right, m_quad.tr.v = bottom;
  } else {
    float left = r.origin.x / wide;
    float right = (r.origin.x + r.size.width) / wide;
    float top = r.origin.y / high;
    float bottom = (r.origin.y + r.size.height) / high;
    if (m_flipX) std::swap(left, right);
    if (m_flipY) std::swap(top, bottom);
    // v grows down the sheet while y grows up the sprite, so the lower corners take the larger v
    // unless flipped.
    m_quad.bl.u = left, m_quad.bl.v = bottom;
    m_quad.br.u = right, m_quad.br.v = bottom;
    m_quad.tl.u = left, m_quad.tl.v = top;
    m_quad.tr.u = right, m_quad.tr.v = top;
  }
}

// The corners use the upright size even for a rotated frame, as the turn is undone by the texture
// coordinates alone.
void Sprite::updateVertices() {
  const float x1 = m_offsetPositionInPixels.x;
  const float y1 = m_offsetPositionInPixels.y;
  const float x2 = x1 + m_rectInPixels.size.width;
  const float y2 = y1 + m_rectInPixels.size.height;
  m_quad.bl.x = x1, m_quad.bl.y = y1;
  m_quad.br.x = x2, m_quad.br.y = y1;
  m_quad.tl.x = x1, m_quad.tl.y = y2;
  m_quad.tr.x = x2, m_quad.tr.y = y2;
}

// --- Look ---

void Sprite::setFlipX(bool flip) {
  if (flip == m_flipX) return;
  m_flipX = flip;
  // Setting the same rectangle again mirrors both the coordinates and the offset. The content size
  // holds the untrimmed size, so passing it back leaves the sprite's size unchanged.
  setTextureRectInPixels(m_rectInPixels, m_rectRotated, getContentSizeInPixels());
}

void Sprite::setFlipY(bool flip) {
  if (flip == m_flipY) return;
  m_flipY = flip;
  setTextureRectInPixels(m_rectInPixels, m_rectRotated, getContentSizeInPixels());
}

void Sprite::setOpacity(uint8_t opacity) {
  Node::setOpacity(opacity);
  // The quad stores colour and opacity together, so each of the two setters takes the other value
  // from the node.
  m_quad.setColor(getColor(), opacity);
}

void Sprite::setColor(const Color3B& color) {
  Node::setColor(color);
  m_quad.setColor(color, getOpacity());
}

void Sprite::draw() { drawTexturedQuads(m_texture, &m_quad, 1); }

}  // namespace engine
