// The arena's long-press tip: the holder's officer name, the platform's best
// winning streak and the holder's lord points. It never counts down.
//
// Thread: rendering thread only.
#pragma once

#include "host/engine/Sprite.h"

namespace engine {
class LabelTTF;
}

class DVArenaTipSprite : public engine::Sprite {
 public:
  static constexpr int kPointsTag = 173;

  // A new autoreleased tip.
  static DVArenaTipSprite* initWarTip(const char* name, int maxWinStreak, double timeLeft, int lordPoints);
  ~DVArenaTipSprite() override;

  engine::LabelTTF* countdownLabel() const { return m_countdownLabel; }
  engine::LabelTTF* streakLabel() const { return m_streakLabel; }
  engine::LabelTTF* pointsLabel() const { return m_pointsLabel; }
  double remaining() const { return m_remaining; }

 private:
  engine::LabelTTF* m_countdownLabel = nullptr;  // children
  engine::LabelTTF* m_streakLabel = nullptr;
  engine::LabelTTF* m_pointsLabel = nullptr;
  double m_remaining = 0;  // kept; nothing counts it down
};
