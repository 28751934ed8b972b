// The lower effect layer of a battle figure: a sprite that shows the
// numbered effect frames behind the rider, or, for some effect numbers, a
// large dark disc instead of its picture.
//
// The flash number is the last effect frame number for which no lower frame
// picture existed (the figure's animation sets it; some skills' end set it
// back to 0). Owned by its figure as a child.
//
// Rendering thread only.
#pragma once

#include "host/engine/Sprite.h"

class DVEffectSprite : public engine::Sprite {
 public:
  // An empty layer (autoreleased).
  static DVEffectSprite* create();

  ~DVEffectSprite() override;
  // For the flash numbers 162 to 179, 181, 183, 185, 187 and 189 only the
  // disc: opaque black at (500, 230) of the layer ((-500, 230) while
  // flipped), transparent at the radius of 800. Otherwise its frame.
  void draw() override;

  void setFlashNumber(int number) { m_flashNumber = number; }
  int getFlashNumber() const { return m_flashNumber; }
  // Whether this number draws the disc.
  static bool isDiscNumber(int number);

 private:
  int m_flashNumber = 0;
};
