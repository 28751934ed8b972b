// One part of an officer figure (an arm, the helmet, a hoof): a sprite that
// also carries a pose matrix, applied in the part's own space between the
// anchor step and the scale step of its transform.
//
// The part has no flip flag of its own: it uses the sprite's horizontal flip
// (which also mirrors the texture). While flipped it stores its pose matrix
// with b and c negated and its position with x negated, and its anchor is
// mirrored, so that it draws the exact mirror image of the unflipped part
// about the figure's vertical axis.
//
// Only the figure creates parts; each lives as the figure's child.
//
// Rendering thread only.
#pragma once

#include "host/engine/AffineTransform.h"
#include "host/engine/Sprite.h"

class DVCCSpriteExtend : public engine::Sprite {
 public:
  // A new empty part (autoreleased), ready for one of the sprite's init calls.
  static DVCCSpriteExtend* create();

  // Stores (x, y) or, while flipped, (-x, y).
  void setPosition(const engine::Point& position) override;
  ~DVCCSpriteExtend() override;
  engine::AffineTransform nodeToParentTransform() override;
  // Nothing when unchanged. Otherwise mirrors the anchor's x, sets the
  // position again through setPosition and rebuilds the texture rectangle.
  void setFlipX(bool flip) override;

  // Stores the pose matrix; b and c negated while flipped. Marks the cached
  // transform changed.
  void setTransformMatrix(float a, float b, float c, float d, float tx, float ty);
  const engine::AffineTransform& getTransformMatrix() const { return m_poseMatrix; }

 private:
  engine::AffineTransform m_poseMatrix = engine::affineTransformIdentity();
};
