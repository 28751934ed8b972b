// One picture inside a texture: the rectangle it covers, whether it lies
// rotated 90 degrees clockwise in the sheet, its offset from the centre of
// the untrimmed picture and the untrimmed size. The frame holds one
// reference to its texture. Frames of a sprite sheet are named by the frame
// cache ("Hu0001.png").
#pragma once

#include <string>

#include "host/engine/Geometry.h"
#include "host/engine/Object.h"

namespace engine {

class Texture2D;

class SpriteFrame : public Object {
 public:
  // The rectangle in points; not rotated, no offset, untrimmed size = rectangle size.
  static SpriteFrame* frameWithTexture(Texture2D* texture, const Rect& rect);
  // Everything in pixels.
  static SpriteFrame* frameWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                       const Point& offsetInPixels, const Size& originalSizeInPixels);
  ~SpriteFrame() override;

  bool initWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated, const Point& offsetInPixels,
                       const Size& originalSizeInPixels);

  Texture2D* getTexture() const { return m_texture; }
  const Rect& getRectInPixels() const { return m_rectInPixels; }
  Rect getRect() const;
  bool isRotated() const { return m_rotated; }
  const Point& getOffsetInPixels() const { return m_offsetInPixels; }
  const Size& getOriginalSizeInPixels() const { return m_originalSizeInPixels; }
  Size getOriginalSize() const;

  // The name it is kept under in the frame cache; empty for others.
  const std::string& getName() const { return m_name; }
  void setName(const std::string& name) { m_name = name; }

 private:
  Texture2D* m_texture = nullptr;  // retained
  Rect m_rectInPixels;
  bool m_rotated = false;
  Point m_offsetInPixels;
  Size m_originalSizeInPixels;
  std::string m_name;
};

}  // namespace engine
