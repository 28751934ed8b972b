/*
 * Builds the arena's tip in one call, as a picture with text lines laid over it. The time passed
 * in only picks the streak line's place and is stored, less one.
 */
#include "worldmaps/DVArenaTipSprite.h"

#include <cstdio>

#include "host/engine/LabelTTF.h"
#include "worldmaps/DVWarTipSprite.h"

namespace {

constexpr float kFontSize = 20;
const engine::Point kNameAt(40, 25);
const engine::Point kCountdownAt(40, 0);
const engine::Point kStreakWithTime(40, -25);
const engine::Point kStreakAlone(40, -5);
const engine::Point kPointsAt(40, -30);

}  // namespace

DVArenaTipSprite* DVArenaTipSprite::initWarTip(const char* name, int maxWinStreak, double timeLeft, int lordPoints) {
  auto* tip = new DVArenaTipSprite();
  tip->init();
  tip->autorelease();
  tip->m_remaining = timeLeft - 1;
  DVWarTipSprite::addPicture(tip, true);
  const int line = DVWarTipSprite::kLineTag;
  // A null name gives an empty line.
  DVWarTipSprite::addLine(tip, name ? name : "", kFontSize, kNameAt, line);
  tip->m_countdownLabel = DVWarTipSprite::addLine(tip, "", kFontSize, kCountdownAt, line);
  // The longer text fits: six characters of 3 bytes in UTF-8, 2 for colon and space, up to 11 for
  // the number and the closing zero make 32.
  char text[64];
  std::snprintf(text, sizeof text, "最大连胜次数: %d", maxWinStreak);
  tip->m_streakLabel = DVWarTipSprite::addLine(tip, text, kFontSize, timeLeft > 0 ? kStreakWithTime : kStreakAlone, line);
  std::snprintf(text, sizeof text, "君主积分: %d", lordPoints);
  tip->m_pointsLabel = DVWarTipSprite::addLine(tip, text, kFontSize, kPointsAt, kPointsTag);
  return tip;
}

DVArenaTipSprite::~DVArenaTipSprite() = default;
