/*
 * Keeps a figure part's position, anchor and pose matrix in line with the sprite's flip, and
 * caches the resulting transform until it is marked dirty.
 */
#include "officers/DVCCSpriteExtend.h"

DVCCSpriteExtend* DVCCSpriteExtend::create() {
  DVCCSpriteExtend* part = new DVCCSpriteExtend();
  part->autorelease();
  return part;
}

DVCCSpriteExtend::~DVCCSpriteExtend() = default;

void DVCCSpriteExtend::setPosition(const engine::Point& position) {
  engine::Sprite::setPosition(m_flipX ? engine::Point(-position.x, position.y) : position);
}

engine::AffineTransform DVCCSpriteExtend::nodeToParentTransform() {
  if (m_isTransformDirty) {
    m_transform = makeTransform(&m_poseMatrix);
    m_isTransformDirty = false;
  }
  return m_transform;
}

void DVCCSpriteExtend::setFlipX(bool flip) {
  if (flip == m_flipX) return;
  // Changed first, because setPosition reads it.
  m_flipX = flip;
  const engine::Point anchor = getAnchorPoint();
  // An anchor x of 0.25 becomes 0.75; a second flip brings it back.
  setAnchorPoint(engine::Point(1 - anchor.x, anchor.y));
  setPosition(getPosition());
  // the texture coordinates, mirrored or not, as the sprite's own flip rebuilds them
  setTextureRectInPixels(getTextureRectInPixels(), isTextureRectRotated(), getContentSizeInPixels());
}

void DVCCSpriteExtend::setTransformMatrix(float a, float b, float c, float d, float tx, float ty) {
  // The signs follow the flip at the time of the call, and setFlipX does not rework a stored
  // matrix, so set the flip before the pose.
  m_poseMatrix = m_flipX ? engine::affineTransformMake(a, -b, -c, d, tx, ty) : engine::affineTransformMake(a, b, c, d, tx, ty);
  markTransformDirty();
}
