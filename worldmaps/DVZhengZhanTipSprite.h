// The box a long press on an open campaign city shows: the city's name and
// level, the provisions an attack costs (level + 4), the guard's level, the
// two victory rewards and, when the city awards an equipment the item table
// knows with an icon, that equipment's icon.
//
// Rendering thread only.
#pragma once

#include "host/engine/Sprite.h"

class CityInfo;

// Tags of the tip's children.
constexpr int kTipBackgroundTag = 170;
constexpr int kTipNameTag = 171;
constexpr int kTipLevelTag = 172;
constexpr int kTipCostTag = 173;
constexpr int kTipOfficerLevelTag = 174;
constexpr int kTipRewardCaptionTag = 176;
constexpr int kTipFirstRewardTag = 177;
constexpr int kTipSecondRewardTag = 178;
constexpr int kTipIconTag = 10000;

class DVZhengZhanTipSprite : public engine::Sprite {
 public:
  // A new autoreleased tip for the city; null for a null city.
  static DVZhengZhanTipSprite* initWithZhengZhanTip(CityInfo* city);
  ~DVZhengZhanTipSprite() override;

  // The numbers of a city level.
  static int provisionsNeeded(int level) { return level + 4; }
  static int firstReward(int level);
  static int secondReward(int level) { return 2 * level + 4; }
};
