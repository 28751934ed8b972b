/*
 * Builds a small box with a caption and a time label and counts the label down by scheduler ticks.
 * create chooses the caption through its flag and returns the box only if init succeeds. setTime
 * writes the starting value and schedules shengyuTime, which lowers the shared seconds and
 * rewrites the label.
 */
#include "cities/DVMianZhanTimeTip.h"

#include "citymap/DVClockText.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/LabelTTF.h"
#include "host/engine/Scheduler.h"

namespace {

const char* const kFont = "ArialRoundedMTBold";

engine::LabelTTF* blackLabel(const char* text, float width) {
  engine::LabelTTF* label = engine::LabelTTF::textLabelWithRenderFlags(
      text, engine::Size(width, 30), engine::TextAlignment::Left, kFont, 22, false, 0);
  label->setColor(engine::Color3B{0, 0, 0});
  if (intVersion == kSmallAssetClass) label->setScale(0.7f);
  return label;
}

}  // namespace

DVMianZhanTimeTip* DVMianZhanTimeTip::create(bool protection) {
  auto* tip = new DVMianZhanTimeTip(protection);
  if (!tip->init()) {
    delete tip;
    return nullptr;
  }
  tip->autorelease();
  return tip;
}

// The scheduler is told to drop this target so that no tick can reach a destroyed box.
DVMianZhanTimeTip::~DVMianZhanTimeTip() { engine::Scheduler::sharedScheduler()->unscheduleAllSelectorsForTarget(this); }

bool DVMianZhanTimeTip::init() {
  if (!engine::Sprite::init()) return false;
  const float m = mulResolution;
  engine::Sprite* background = engine::Sprite::spriteWithFile("tipbox/mianzhantime.png");
  background->setAnchorPoint(engine::Point(0, 1));
  background->setPosition(engine::Point(200, 150) * m);
  addChild(background);
  m_caption = blackLabel(m_protection ? "剩余保护时间：" : "剩余免战时间：", 260);
  m_caption->setAnchorPoint(engine::Point(0, 1));
  m_caption->setPosition(engine::Point(220, 130) * m);
  addChild(m_caption);
  m_timeLabel = blackLabel("", 100);
  m_timeLabel->setPosition(engine::Point(450, 120) * m);
  addChild(m_timeLabel);
  return true;
}

void DVMianZhanTimeTip::setTime(int seconds) {
  if (!m_timeLabel) return;
  engine::Scheduler* scheduler = engine::Scheduler::sharedScheduler();
  const engine::FloatSelector tick = engine::selector(&DVMianZhanTimeTip::shengyuTime);
  m_timeLabel->setString(clockText(seconds, DVClockHours::kWrapAt60));
  if (seconds < 0) return;  // shown as zero, without a countdown
  m_seconds = seconds;
  // Unscheduled first, so a repeated setTime restarts the full second instead of keeping the old
  // rhythm.
  scheduler->unscheduleSelector(tick, this);
  // Scheduled paused while the box is not yet running on a scene.
  scheduler->scheduleSelector(tick, this, 1.0f, !isRunning(), true);
}

void DVMianZhanTimeTip::shengyuTime(float elapsed) {
  (void)elapsed;
  // Counts ticks and ignores the elapsed time: after setTime(90), the third tick shows 87.
  --m_seconds;
  if (m_timeLabel) m_timeLabel->setString(clockText(m_seconds, DVClockHours::kWrapAt60));
}
