// DVTipBoxSprite: the box's fixed parts, its bars, its ticks and clock texts.
#include "cities/DVTipBoxSprite.h"

#include <algorithm>

#include "citymap/DVClockText.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/LabelTTF.h"
#include "host/engine/Scheduler.h"

namespace {

const char* const kFont = "ArialRoundedMTBold";
const char* const kBarImage = "tipbox/jingyantiao.png";
constexpr float kSmallLabelScale = 0.7f;
const engine::Color3B kBlack{0, 0, 0};
const engine::Color3B kOrange{255, 127, 0};
const engine::Color3B kBlue{0, 0, 255};
// The longest income the boxes count up to.
constexpr double kIncomeLimit = 21600;

// The labels of modes 1 and 2; positions in design units, (0, 0) where the
// mode has no such label.
enum class Slot { Title, Level, Salary, SecondSalary, FirstPercent, Caption, FirstTime, SecondPercent,
                  SecondCaption, SecondTime };
struct LabelRow {
  Slot slot;
  const char* text;
  float width;
  engine::TextAlignment alignment;
  engine::Color3B colour;
  engine::Point subCity;
  engine::Point auxiliaryCity;
  engine::Point smallSubCity;        // small screens, where the place differs
  engine::Point smallAuxiliaryCity;  // small screens, where the place differs
  bool centred;                      // anchor (0.5, 0.5) instead of (0, 1)
};
using A = engine::TextAlignment;
// Mode 2 uses all ten rows, mode 1 the six whose subCity place is set. No label can be placed at
// (0, 0), since that reads as missing.
const LabelRow kLabelRows[] = {
    {Slot::Title, "", 230, A::Left, kBlack, {350, 375}, {350, 390}, {}, {}, false},
    {Slot::Level, "", 120, A::Center, kBlack, {560, 375}, {550, 390}, {}, {}, false},
    {Slot::Salary, "", 200, A::Left, kOrange, {450, 325}, {470, 355}, {}, {}, false},
    {Slot::SecondSalary, "", 300, A::Left, kBlue, {}, {550, 355}, {}, {}, false},
    {Slot::FirstPercent, "100%", 80, A::Center, kBlack, {500, 270}, {500, 305}, {}, {}, true},
    {Slot::Caption, "收益剩余时间:", 150, A::Left, kBlack, {320, 240}, {335, 290}, {310, 240}, {}, false},
    {Slot::FirstTime, "00:00:00", 150, A::Center, kBlack, {525, 240}, {550, 290}, {}, {530, 290}, false},
    {Slot::SecondPercent, "100%", 80, A::Center, kBlack, {}, {500, 245}, {}, {}, true},
    {Slot::SecondCaption, "升级剩余时间:", 150, A::Left, kBlack, {}, {335, 235}, {}, {}, false},
    {Slot::SecondTime, "00:00:00", 150, A::Center, kBlack, {}, {550, 235}, {}, {530, 235}, false},
};

bool isSmallScreen() { return intVersion == kSmallAssetClass; }

bool isSet(const engine::Point& p) { return p.x != 0 || p.y != 0; }

engine::Scheduler* scheduler() { return engine::Scheduler::sharedScheduler(); }

}  // namespace

// The fixed parts stand when the box is handed out, but no tick runs until setCityData has filled
// it from a record.
DVTipBoxSprite* DVTipBoxSprite::create(int mode) {
  auto* tip = new DVTipBoxSprite(mode);
  if (!tip->init()) {
    delete tip;
    return nullptr;
  }
  tip->autorelease();
  return tip;
}

// The ticks are registered with the shared scheduler under this pointer, so they must go before
// the object does.
DVTipBoxSprite::~DVTipBoxSprite() { scheduler()->unscheduleAllSelectorsForTarget(this); }

bool DVTipBoxSprite::init() {
  if (!engine::Sprite::init()) return false;
  setCityUi();
  return true;
}

// Called from init; a second call would stack another set of children over the first. Modes 1 and
// 2 add background, bars and labels at the same default z, so the order of adding is the drawing
// order and the background has to come first.
void DVTipBoxSprite::setCityUi() {
  const float m = mulResolution;
  if (m_mode == kTrainingPlatformMode) {
    // Mode 3 makes its background and labels on the first fill; only the bar is fixed.
    m_firstBar = engine::Sprite::spriteWithFile(kBarImage);
    // The full width is read before any fill, because fillBar narrows the sprite and multiplies
    // this value, not the current width.
    m_barWidth = m_firstBar->getContentSize().width;
    m_firstBar->setScale(0.9f);
    m_firstBar->setAnchorPoint(engine::Point(0, 1));
    m_firstBar->setPosition(engine::Point(399, 279) * m);
    addChild(m_firstBar, 1, kBarTag);
    return;
  }
  const bool subCity = m_mode == kSubCityMode;

  // The background.
  engine::Sprite* background =
      engine::Sprite::spriteWithFile(subCity ? "tipbox/ZhuFuShuCheng.png" : "tipbox/FuChengTip.png");
  background->setPosition(engine::Point(500, 300) * m);
  addChild(background);

  // The bars.
  m_firstBar = engine::Sprite::spriteWithFile(kBarImage);
  m_barWidth = m_firstBar->getContentSize().width;
  // With the anchor on the left edge a narrowed bar keeps its left end and loses width on the
  // right.
  m_firstBar->setAnchorPoint(engine::Point(0, 0));
  m_firstBar->setPosition((subCity ? engine::Point(380, 260) : engine::Point(410, 295)) * m);
  if (!subCity) m_firstBar->setScale(0.8f);
  addChild(m_firstBar);
  if (!subCity) {
    // Same image as the first bar, so m_barWidth serves both.
    m_secondBar = engine::Sprite::spriteWithFile(kBarImage);
    m_secondBar->setAnchorPoint(engine::Point(0, 0));
    m_secondBar->setPosition(engine::Point(410, 238) * m);
    m_secondBar->setScale(0.8f);
    addChild(m_secondBar);
  }

  // The labels of the mode.
  for (const LabelRow& row : kLabelRows) {
    // A row without a place is skipped and its member stays null, which formatTime and the fills'
    // show accept.
    engine::Point place = subCity ? row.subCity : row.auxiliaryCity;
    if (!isSet(place)) continue;
    // A small-screen place wins only where the row has one: in mode 1 the caption starts at x 310
    // instead of 320, while the title stays at 350.
    const engine::Point small = subCity ? row.smallSubCity : row.smallAuxiliaryCity;
    if (isSmallScreen() && isSet(small)) place = small;
    engine::LabelTTF* label = engine::LabelTTF::textLabelWithRenderFlags(row.text, engine::Size(row.width, 30),
                                                                         row.alignment, kFont, 22, false, 0);
    label->setColor(row.colour);
    label->setAnchorPoint(row.centred ? engine::Point(0.5f, 0.5f) : engine::Point(0, 1));
    label->setPosition(place * m);
    if (isSmallScreen()) label->setScale(kSmallLabelScale);
    addChild(label);
    switch (row.slot) {
      case Slot::Title: m_title = label; break;
      case Slot::Level: m_level = label; break;
      case Slot::Salary: m_salary = label; break;
      case Slot::SecondSalary: m_secondSalary = label; break;
      case Slot::FirstPercent: m_firstPercent = label; break;
      case Slot::Caption: m_caption = label; break;
      case Slot::FirstTime: m_firstTime = label; break;
      case Slot::SecondPercent: m_secondPercent = label; break;
      case Slot::SecondCaption: m_secondCaption = label; break;
      case Slot::SecondTime: m_secondTime = label; break;
    }
  }
}

// The record must be handed over first, through the setter of the box's own mode: each fill reads
// only that one and returns early when it is null.
void DVTipBoxSprite::setCityData() {
  switch (m_mode) {
    case kSubCityMode: fillSubCity(); break;
    case kAuxiliaryCityMode: fillAuxiliaryCity(); break;
    case kTrainingPlatformMode: fillTrainingPlatform(); break;
    default: break;
  }
}

// The picture is cropped, not squeezed: a bar 200 wide at 0.25 shows its left 50. The held
// fraction is stored before the null check, so it is known even without a bar.
void DVTipBoxSprite::fillBar(engine::Sprite* bar, float fraction, float* shown) {
  const float held = std::clamp(fraction, 0.0f, 1.0f);
  if (shown) *shown = held;
  if (!bar) return;
  const engine::Rect rect = bar->getTextureRect();
  bar->setTextureRect(engine::Rect(rect.origin.x, rect.origin.y, m_barWidth * held, rect.size.height));
}

void DVTipBoxSprite::formatTime(engine::LabelTTF* label, int seconds) {
  if (label) label->setString(clockText(seconds, DVClockHours::kWrapAt60));
}

// --- Ticks ---

void DVTipBoxSprite::startCountdown() {
  // Dropping its own selector first keeps a refill from leaving two ticks, which would count two
  // seconds at a time. The box may be filled before it is on a running scene; !isRunning() then
  // registers the tick as paused.
  const engine::FloatSelector down = engine::selector(&DVTipBoxSprite::shengyuTime);
  scheduler()->unscheduleSelector(engine::selector(&DVTipBoxSprite::increaseTime), this);
  scheduler()->unscheduleSelector(down, this);
  scheduler()->scheduleSelector(down, this, 1.0f, !isRunning(), true);
}

void DVTipBoxSprite::startCountUp() {
  const engine::FloatSelector up = engine::selector(&DVTipBoxSprite::increaseTime);
  // Both ticks move m_incomeTime in mode 1, so with the other one still running the clock would
  // stand still.
  scheduler()->unscheduleSelector(engine::selector(&DVTipBoxSprite::shengyuTime), this);
  scheduler()->unscheduleSelector(up, this);
  scheduler()->scheduleSelector(up, this, 1.0f, !isRunning(), true);
}

// Counts one second per call and ignores the measured time. Only the clocks move: bars,
// percentages and the training status keep their values until the next fill, which works the time
// out afresh from the record.
void DVTipBoxSprite::shengyuTime(float elapsed) {
  (void)elapsed;
  switch (m_mode) {
    case kSubCityMode:
      // This member holds the seconds left while counting down, but the seconds gathered while
      // counting up.
      m_incomeTime = std::max(0.0, m_incomeTime - 1);
      formatTime(m_firstTime, static_cast<int>(m_incomeTime));
      break;
    case kAuxiliaryCityMode:
      m_incomeCountdown = std::max(0, m_incomeCountdown - 1);
      // The two clocks of mode 2 run out independently; one stays at 0 while the other goes on.
      m_upgradeCountdown = std::max(0, m_upgradeCountdown - 1);
      formatTime(m_firstTime, m_incomeCountdown);
      formatTime(m_secondTime, m_upgradeCountdown);
      break;
    case kTrainingPlatformMode:
      m_trainingCountdown = std::max(0, m_trainingCountdown - 1);
      formatTime(m_trainingTime, m_trainingCountdown);
      break;
    default:
      break;
  }
}

void DVTipBoxSprite::increaseTime(float elapsed) {
  (void)elapsed;
  if (m_mode != kSubCityMode) return;
  // Stops at 21600 s, six hours, the same limit to which fillSubCity holds the gathered time.
  m_incomeTime = std::min(kIncomeLimit, m_incomeTime + 1);
  formatTime(m_firstTime, static_cast<int>(m_incomeTime));
}
