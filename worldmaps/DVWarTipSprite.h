// The war room's long-press tip: the holder's officer name, a countdown to
// the time the officer may leave, and the stronghold's winning streak, on
// the tip picture. The countdown goes down once a second and disappears at 0.
//
// Thread: rendering thread only.
#pragma once

#include <string>

#include "host/engine/Geometry.h"
#include "host/engine/Sprite.h"

namespace engine {
class LabelTTF;
}

class DVWarTipSprite : public engine::Sprite {
 public:
  // Tags and places of the children.
  static constexpr int kPictureTag = 10;
  static constexpr int kLineTag = 172;

  // A new autoreleased tip; time left in seconds.
  static DVWarTipSprite* initWarTip(const char* name, int winStreak, double timeLeft);
  ~DVWarTipSprite() override;

  // Shows the remaining seconds as "hh:mm:ss" while some are left.
  void formatTime();
  // Once a second: one second less, or the countdown removed at the end.
  void timer(float dt);
  // Starts the countdown.
  void officerLeftTime();

  // A black, left-aligned line of the tips (250 x 30) at a place.
  static engine::LabelTTF* addLine(engine::Node* tip, const std::string& text, float fontSize,
                                   const engine::Point& at, int tag);
  // The tip picture (1.5 times in the small asset class when `small` is set).
  static void addPicture(engine::Node* tip, bool scaleSmall);

  engine::LabelTTF* countdownLabel() const { return m_countdownLabel; }
  engine::LabelTTF* streakLabel() const { return m_streakLabel; }
  double remaining() const { return m_remaining; }

 private:
  engine::LabelTTF* m_countdownLabel = nullptr;  // a child until the countdown ends
  engine::LabelTTF* m_streakLabel = nullptr;     // a child
  double m_remaining = 0;
};
