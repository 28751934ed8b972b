// The blinking star over an output building: the harvestable look while
// output can be generated, the not-harvestable look after one generation.
//
// Its frames ("KeShouHuoXingXing0001.png" to 6, "BuKeShouHuoXingXing0001.png"
// to 6) come from the effect sheets that the root layer loads; missing frames
// are skipped, and without any the star is an empty sprite.
//
// Ownership: created autoreleased for the building sprite, which adds it as
// its child 101. Rendering thread only.
#pragma once

#include "host/engine/Sprite.h"

// The star's look: 1 is the not-harvestable look, any other value the harvestable one.
using StarStyleType = int;

class DVStarSprite : public engine::Sprite {
 public:
  static constexpr StarStyleType kNotHarvestable = 1;
  static constexpr float kBlinkDuration = 0.8f;

  // A new star already blinking in the look of the style.
  static DVStarSprite* initWithStyle(StarStyleType style);

  // Start the harvestable and the not-harvestable blinking.
  void keShouHuoStar();
  void buKeShouHuoStar();

  StarStyleType getStyle() const { return m_style; }

 private:
  void blink(const char* format);

  StarStyleType m_style = 0;
};
