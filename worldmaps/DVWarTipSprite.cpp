/*
 * Builds the tip from a picture and three text lines, then counts down with its own timer.
 * initWarTip sets m_remaining and makes the lines before it starts the timer, since formatTime
 * writes into the countdown line. When the time is up the timer stops itself, removes that line
 * and moves the streak line from y -25 to y -15 to close the gap.
 */
#include "worldmaps/DVWarTipSprite.h"

#include <climits>
#include <cstdio>

#include "citymap/DVClockText.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/LabelTTF.h"

namespace {

const char* const kPicture = "ZhuangBeiHeJiNengXinXiTip.png";
const char* const kFont = "ArialRoundedMTBold";
constexpr float kFontSize = 22;
constexpr int kPictureZ = 1000;
// Keeps the text above the picture, which sits at kPictureZ among the same children.
constexpr int kLineZ = INT_MAX;
const engine::Point kNameAt(40, 25);
const engine::Point kCountdownAt(40, 0);
const engine::Point kStreakWithCountdown(40, -25);
const engine::Point kStreakAlone(40, -15);

}  // namespace

DVWarTipSprite* DVWarTipSprite::initWarTip(const char* name, int winStreak, double timeLeft) {
  auto* tip = new DVWarTipSprite();
  tip->init();
  tip->autorelease();
  // The second taken off here is given back at the end. With 10 seconds left the line starts at 9;
  // the ninth tick reaches 0, where formatTime leaves the text alone, and the tenth removes the
  // line, 10 seconds after the start.
  tip->m_remaining = timeLeft - 1;
  addPicture(tip, false);
  addLine(tip, name ? name : "", kFontSize, kNameAt, kLineTag);
  tip->m_countdownLabel = addLine(tip, "", kFontSize, kCountdownAt, kLineTag);
  char streak[64];
  std::snprintf(streak, sizeof streak, "已连胜：%d场", winStreak);
  tip->m_streakLabel = addLine(tip, streak, kFontSize, timeLeft > 0 ? kStreakWithCountdown : kStreakAlone, kLineTag);
  if (tip->m_remaining > 0) {
    tip->formatTime();
    tip->officerLeftTime();
  }
  return tip;
}

DVWarTipSprite::~DVWarTipSprite() = default;

engine::LabelTTF* DVWarTipSprite::addLine(engine::Node* tip, const std::string& text, float fontSize,
                                         const engine::Point& at, int tag) {
  engine::LabelTTF* line = engine::LabelTTF::textLabelWithRenderFlags(text, engine::Size(250, 30),
                                                                      engine::TextAlignment::Left, kFont, fontSize,
                                                                      false, 0);
  line->setColor(engine::Color3B{0, 0, 0});
  line->setPosition(at);
  tip->addChild(line, kLineZ, tag);
  return line;
}

void DVWarTipSprite::addPicture(engine::Node* tip, bool scaleSmall) {
  engine::Sprite* picture = engine::Sprite::spriteWithFile(kPicture);
  picture->setPosition(engine::Point(0, 0));
  if (scaleSmall && intVersion == kSmallAssetClass) picture->setScale(1.5f);
  tip->addChild(picture, kPictureZ, kPictureTag);
}

void DVWarTipSprite::formatTime() {
  if (m_remaining <= 0 || !m_countdownLabel) return;
  m_countdownLabel->setString(clockText(m_remaining, DVClockHours::kWhole));
}

void DVWarTipSprite::officerLeftTime() { schedule(engine::selector(&DVWarTipSprite::timer), 1.0f); }

void DVWarTipSprite::timer(float) {
  if (m_remaining > 0) {
    m_remaining -= 1.0;
    formatTime();
    return;
  }
  unschedule(engine::selector(&DVWarTipSprite::timer));
  if (m_countdownLabel) {
    m_countdownLabel->removeFromParentAndCleanup(true);
    // The removed label may be freed, so the pointer is cleared; formatTime checks it before
    // writing.
    m_countdownLabel = nullptr;
  }
  m_streakLabel->setPosition(kStreakAlone);
}
