// The main city's long-press tip: the owner's name, the city's level, its
// salary, the income gained so far, the time left of the six-hour income
// period with its countdown, and a bar and percentage of the period.
//
// The countdown stops on the tick that finds no time left; the time label
// then keeps its last text (00:00:01), and the bar and the percentage keep
// the values of the creation.
//
// Ownership: the main city creates it (autoreleased), scales, places and
// shows it, and removes it; the tip never removes itself. It reads the
// record it shows (not owned) only while it is created.
// Thread: rendering thread only.
#pragma once

#include <string>

#include "host/engine/Sprite.h"

namespace dorva_model {
class MainCity;
}
namespace engine {
class LabelTTF;
}

class DVTipSprite : public engine::Sprite {
 public:
  static constexpr int kBackgroundTag = 170;
  static constexpr int kBarTag = 171;
  static constexpr int kNameTag = 172;
  static constexpr int kPercentTag = 172;
  static constexpr int kLevelTag = 173;
  static constexpr int kSalaryTag = 174;
  static constexpr int kCaptionTag = 175;
  static constexpr int kTimeTag = 176;
  static constexpr int kGainedTag = 168;
  // Bytes of the owner's name shown, cut before a character that does not fit.
  static constexpr unsigned kNameBytes = 12;

  // The finished tip, autoreleased, its countdown running; null without a record.
  static DVTipSprite* initWithMainCityTip(dorva_model::MainCity* city);

  void initProgressBar();
  // The income gained so far.
  int gotCitySalary();
  // Writes the time left; nothing when none is left.
  void formatTime();
  // The one-second tick.
  void leftTime(float elapsed);

  double secondsLeft() const { return m_left; }
  engine::LabelTTF* timeLabel() const { return m_time; }
  engine::LabelTTF* captionLabel() const { return m_caption; }
  engine::LabelTTF* percentLabel() const { return m_percent; }
  engine::Sprite* bar() const { return m_bar; }
  int barWidth() const { return m_barWidth; }

 private:
  dorva_model::MainCity* m_city = nullptr;  // not owned
  double m_left = 0;
  engine::LabelTTF* m_time = nullptr;     // children
  engine::LabelTTF* m_caption = nullptr;
  engine::Sprite* m_bar = nullptr;
  engine::LabelTTF* m_percent = nullptr;
  int m_barWidth = 0;
};

// The name's first bytes up to `limit`, never ending inside a UTF-8 character.
std::string utf8Prefix(const std::string& text, unsigned limit);
