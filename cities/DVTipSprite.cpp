/*
 * Builds the tip in one pass, then counts its time down. initWithMainCityTip creates the labels
 * and the bar and takes the gained amount from gotCitySalary; initProgressBar, run last, derives
 * the time left, sets the bar and starts the leftTime tick if time remains. The tick works on
 * m_left and the time label alone, so the gained amount is the one worked out at creation.
 */
#include "cities/DVTipSprite.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "cities/DVCityIncome.h"
#include "cities/DVCityViewer.h"
#include "citymap/DVClockText.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/LabelTTF.h"
#include "host/engine/Scheduler.h"
#include "model/IntRange.h"
#include "model/ModelGlobals.h"

namespace {

const char* const kFont = "ArialRoundedMTBold";
constexpr int kTop = INT_MAX;
constexpr double kIncomePeriod = 21600;

// The pattern must take exactly one int; a result past 63 characters is cut.
std::string format(const char* pattern, int value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

}  // namespace

// With limit 12, two ASCII letters followed by four three-byte characters (14 bytes) would be cut
// inside the last character; the cut moves back from 12 to 11, where that character starts, and 11
// bytes are returned.
std::string utf8Prefix(const std::string& text, unsigned limit) {
  if (text.size() <= limit) return text;
  unsigned end = limit;
  // Back to the first byte of the character the cut would split.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

DVTipSprite* DVTipSprite::initWithMainCityTip(dorva_model::MainCity* city) {
  if (!city) return nullptr;
  auto* tip = new DVTipSprite();
  if (!tip->init()) {
    delete tip;
    return nullptr;
  }
  tip->autorelease();
  // Set before the labels are made, because gotCitySalary and initProgressBar read the record
  // through it.
  tip->m_city = city;

  const float m = mulResolution;
  const bool small = intVersion == kSmallAssetClass;
  engine::Sprite* background = engine::Sprite::spriteWithFile("ZhuChengHeFuShuChengTip.png");
  tip->addChild(background, 1000, kBackgroundTag);

  auto add = [&](engine::LabelTTF* label, const engine::Color3B& colour, const engine::Point& at, int tag) {
    label->setColor(colour);
    if (small) label->setScale(0.7f);
    label->setPosition(at);
    tip->addChild(label, kTop, tag);
    return label;
  };
  const engine::Color3B black{0, 0, 0};

  const dorva_model::User& owner = isOwnCityShown() ? userInfo.user() : person.user();
  const std::string name = utf8Prefix(owner.name(), kNameBytes) + " 的主城";
  engine::LabelTTF* nameLabel =
      engine::LabelTTF::labelWithString(name, engine::Size(230, 30), engine::TextAlignment::Left, kFont, 25);
  nameLabel->setAnchorPoint(engine::Point(0, 1));
  add(nameLabel, black, engine::Point(-150 * m, (small ? 79 : 77.5f) * m), kNameTag);
  add(engine::LabelTTF::labelWithString(format("%d 级", city->level()), kFont, 25), black,
      engine::Point(120 * m, (small ? 60 : 61) * m), kLevelTag);
  engine::LabelTTF* salary = add(engine::LabelTTF::labelWithString(format("%d ", heldToInt(citySalary(city->level()))), kFont, 22),
                                 engine::Color3B{255, 127, 0}, engine::Point(5 * m, 13 * m), kSalaryTag);
  add(engine::LabelTTF::labelWithString(format("+ %d", tip->gotCitySalary()), kFont, 22), engine::Color3B{0, 0, 255},
      engine::Point(salary->getPosition().x + 60 * m, 13 * m), kGainedTag);
  tip->m_caption = add(engine::LabelTTF::labelWithString("收益剩余时间：", kFont, 22), black,
                       engine::Point(-70 * m, -72 * m), kCaptionTag);
  tip->m_time = add(engine::LabelTTF::labelWithString("00:00:00", kFont, 22), black, engine::Point(100 * m, -72 * m),
                    kTimeTag);
  tip->m_bar = engine::Sprite::spriteWithFile("jingyantiao.png");
  // Anchored at its left edge, so narrowing the texture rect shortens the bar from the right.
  tip->m_bar->setAnchorPoint(engine::Point(0, 0.5f));
  tip->m_bar->setPosition(engine::Point(-120 * m, -28.5f * m));
  tip->addChild(tip->m_bar, kTop, kBarTag);
  // The full width has to be taken now: initProgressBar overwrites the rect's width with the
  // filled part.
  tip->m_barWidth = static_cast<int>(tip->m_bar->getTextureRect().size.width);
  tip->m_percent = add(engine::LabelTTF::labelWithString("0%", kFont, 22), black, engine::Point(-5.5f * m, -28.5f * m),
                       kPercentTag);

  // Needs m_city, the bar with its full width, and the caption, time and percentage labels, so it
  // comes after all of them.
  tip->initProgressBar();
  return tip;
}

// With 5400 seconds left, progress is 1 - 5400 / 21600 = 0.75: the label shows 75% and a bar 200
// wide is cut to 150.
void DVTipSprite::initProgressBar() {
  // The cap at one period keeps progress from going below 0 when the record's time left exceeds
  // six hours.
  m_left = std::min(m_city->generateincomelefttime() - elapsedSince(m_city->timestamp()), kIncomePeriod);
  float progress = 1;
  // With nothing left, progress stays 1, no tick is scheduled, and the caption switches from time
  // remaining to time accumulated.
  if (m_left > 0) {
    formatTime();
    progress = static_cast<float>(1 - m_left / kIncomePeriod);
    schedule(engine::selector(&DVTipSprite::leftTime), 1.0f);
  } else {
    m_caption->setString("已累计时间：");
    m_time->setString("06:00:00");
  }
  const int percent = static_cast<int>(progress * 100);
  engine::Rect rect = m_bar->getTextureRect();
  rect.size.width = static_cast<float>(m_barWidth) * progress;
  m_bar->setTextureRect(rect);
  m_percent->setString(format("%d%%", percent));
}

void DVTipSprite::leftTime(float) {
  // Each tick takes off one whole second, whatever time really passed.
  if (m_left > 0) {
    m_left -= 1;
    formatTime();
  } else {
    unschedule(engine::selector(&DVTipSprite::leftTime));
  }
}

void DVTipSprite::formatTime() {
  // at most six hours are left, so the hours never reach a wrap
  if (m_left > 0) m_time->setString(clockText(m_left, DVClockHours::kWhole));
}

// The income already generated plus what the current stretch earned. A full period gives t / 60 *
// 0.003 = 1.08, so a salary of 1000 with no income bonus earns 1080 before the officer's factor.
int DVTipSprite::gotCitySalary() {
  dorva_model::MainCity* city = m_city;
  // Defended time counts as elapsed time, but the sum stays within one period: 20000 + 3000
  // seconds count as 21600.
  const float t = static_cast<float>(std::clamp(elapsedSince(city->timestamp()) + city->hasdefendedtime(), 0.0, kIncomePeriod));
  const int officerLevel = city->officerid() > 0 ? city->mutable_officer()->level() : 0;
  // With such a lord id nothing is added for the elapsed time; only the stored income is shown.
  if (city->lordid() > 0 || city->lordid() == -100) return city->hasgeneratedincome();
  const int rank = userInfo.user().userproperty().rank();
  const float scale = static_cast<float>(clampToInt(userInfo.incomeaddscale()));
  const float salary = static_cast<float>(citySalary(rank)) * (1 + scale * 0.01f) * (t / 60 * 0.003f) *
                       officerFactor(officerLevel, rank);
  return clampToInt(salary + static_cast<float>(city->hasgeneratedincome()));
}
