// The small box beside a city's long-press tip that counts down how long the
// city's truce (propId 2) or protection (propId 7) still lasts.
//
// The countdown keeps running below zero (the label then shows "00:00:00").
//
// Ownership: its creator keeps one per city sprite, adds it next to the
// city's tip and removes it with that tip; it never removes itself.
// Thread: rendering thread only.
#pragma once

#include "host/engine/Sprite.h"

namespace engine {
class LabelTTF;
}

class DVMianZhanTimeTip : public engine::Sprite {
 public:
  // The truce box, autoreleased; with `protection` the protection box.
  static DVMianZhanTimeTip* create(bool protection = false);
  DVMianZhanTimeTip() = default;
  explicit DVMianZhanTimeTip(bool protection) : m_protection(protection) {}
  ~DVMianZhanTimeTip() override;
  // The empty sprite with its background, caption and time label.
  bool init() override;

  // Shows the seconds and starts the countdown; a negative value shows
  // "00:00:00" and starts none.
  void setTime(int seconds);
  // The one-second tick.
  void shengyuTime(float elapsed);

  int getSeconds() const { return m_seconds; }
  engine::LabelTTF* timeLabel() const { return m_timeLabel; }
  engine::LabelTTF* captionLabel() const { return m_caption; }

 private:
  bool m_protection = false;
  engine::LabelTTF* m_caption = nullptr;    // a child
  engine::LabelTTF* m_timeLabel = nullptr;  // a child
  int m_seconds = 0;
};
