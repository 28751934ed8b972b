// The battle display's tip box: a background picture and one text, shown by
// DVBattleInfoLayer beside a star badge or an enchantment icon.
//
// Rendering thread only.
#pragma once

#include <string>

#include "host/engine/Sprite.h"

namespace engine {
class LabelTTF;
}

class DVBattleInfoTip : public engine::Sprite {
 public:
  static constexpr int kBackgroundTag = 100;
  static constexpr int kTextTag = 101;

  // Built with init (autoreleased).
  static DVBattleInfoTip* create();
  bool init() override;

  // Replaces the text.
  void setTipInfo(const char* text);
  engine::LabelTTF* textLabel() const { return m_text; }
  engine::Sprite* background() const { return m_background; }

 private:
  engine::Sprite* m_background = nullptr;  // a child
  engine::LabelTTF* m_text = nullptr;      // a child
};
