/*
 * Draws one layer of a battle figure: the flash number decides between the sprite's own frame and
 * a gradient disc drawn in its place.
 */
#include "officers/DVEffectSprite.h"

#include "host/engine/DrawingPrimitives.h"

namespace {

constexpr float kDiscRadius = 800;
// 2 pi, a full turn, so the circle starts where angle 0 would.
constexpr float kDiscStartAngle = 6.2831855f;
constexpr int kDiscSegments = 360;
constexpr float kDiscCentreX = 500;
constexpr float kDiscCentreY = 230;

}  // namespace

DVEffectSprite* DVEffectSprite::create() {
  DVEffectSprite* layer = new DVEffectSprite();
  layer->init();
  layer->autorelease();
  return layer;
}

DVEffectSprite::~DVEffectSprite() = default;

bool DVEffectSprite::isDiscNumber(int number) {
  if (number >= 162 && number <= 179) return true;
  // 180 falls between the two ranges and 184 is even, so both show the frame.
  return number >= 181 && number <= 189 && number % 2 == 1;
}

void DVEffectSprite::draw() {
  if (!isDiscNumber(m_flashNumber)) {
    engine::Sprite::draw();
    return;
  }
  const engine::Point centre(isFlipX() ? -kDiscCentreX : kDiscCentreX, kDiscCentreY);
  engine::ccDrawCircleGradient(centre, kDiscRadius, kDiscStartAngle, kDiscSegments);
}
