// A node that shows a rectangle of a texture: a whole picture file, a frame
// of a sprite sheet, or any rectangle of a texture.
//
// A missing file or frame never fails: the sprite is left empty (no
// texture, zero size) and the miss is logged, so screens use what they get.
// Initialising a live sprite again (initWithFile on a sprite in the tree)
// changes its picture, rectangle, anchor (the centre), flips, opacity and
// colour, and keeps its children, position, scale, rotation and tag.
//
// The content size follows the texture rectangle: the rectangle's size when
// it is set in points, the untrimmed size when set in pixels with a frame's
// offset. A sprite tells which texture file and which named frame it shows.
//
// Rendering thread only.
#pragma once

#include <string>

#include "host/engine/Node.h"
#include "host/engine/TexturedQuad.h"

namespace engine {

class SpriteFrame;
class Texture2D;

class Sprite : public Node {
 public:
  // --- Creation (autoreleased; empty when the picture is missing) ---
  static Sprite* sprite();
  static Sprite* spriteWithFile(const std::string& file);
  static Sprite* spriteWithFile(const std::string& file, const Rect& rect);
  static Sprite* spriteWithSpriteFrameName(const std::string& name);
  static Sprite* spriteWithSpriteFrame(SpriteFrame* frame);
  static Sprite* spriteWithTexture(Texture2D* texture);
  static Sprite* spriteWithTexture(Texture2D* texture, const Rect& rect);

  Sprite();
  ~Sprite() override;

  // An empty sprite.
  bool init() override;
  // The rectangle in points; a null texture gives an empty sprite.
  virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
  bool initWithTexture(Texture2D* texture);
  bool initWithFile(const std::string& file);
  bool initWithFile(const std::string& file, const Rect& rect);
  bool initWithSpriteFrame(SpriteFrame* frame);
  bool initWithSpriteFrameName(const std::string& name);

  // --- Picture ---
  void setTexture(Texture2D* texture);
  Texture2D* getTexture() const { return m_texture; }
  // The file of the texture, as it was asked for; empty when there is none.
  std::string getTextureFileName() const;
  // The rectangle in points: the content size becomes its size.
  void setTextureRect(const Rect& rect);
  // In pixels, with the rotated flag of a sheet and the untrimmed size,
  // which becomes the content size.
  void setTextureRectInPixels(const Rect& rect, bool rotated, const Size& untrimmedSize);
  const Rect& getTextureRect() const { return m_rect; }
  const Rect& getTextureRectInPixels() const { return m_rectInPixels; }
  bool isTextureRectRotated() const { return m_rectRotated; }
  // The frame's texture, rectangle, rotation and offset; a null frame changes nothing.
  void setDisplayFrame(SpriteFrame* frame);
  bool isFrameDisplayed(const SpriteFrame* frame) const;
  // The frame last set (null when the picture came another way).
  SpriteFrame* displayedFrame() const { return m_frame; }
  // Its name in the frame cache; empty when none.
  std::string getDisplayFrameName() const;
  // The offset of the rectangle inside the untrimmed picture, in pixels.
  const Point& getOffsetPositionInPixels() const { return m_offsetPositionInPixels; }
  const TexturedQuad& getQuad() const { return m_quad; }

  // --- Look ---
  // Mirrors the texture coordinates and the frame's offset.
  virtual void setFlipX(bool flip);
  bool isFlipX() const { return m_flipX; }
  virtual void setFlipY(bool flip);
  bool isFlipY() const { return m_flipY; }
  void setOpacity(uint8_t opacity) override;
  void setColor(const Color3B& color) override;

  void draw() override;

 protected:
  bool m_flipX = false;
  bool m_flipY = false;

 private:
  void setEmpty(const std::string& missing);
  void updateTextureCoords();
  void updateVertices();

  Texture2D* m_texture = nullptr;  // retained
  SpriteFrame* m_frame = nullptr;  // retained
  Rect m_rect;
  Rect m_rectInPixels;
  bool m_rectRotated = false;
  // The frame's offset from the untrimmed centre, before flipping.
  Point m_unflippedOffsetInPixels;
  Point m_offsetPositionInPixels;
  TexturedQuad m_quad;
};

}  // namespace engine
