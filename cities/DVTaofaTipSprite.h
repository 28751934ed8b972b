// The long-press box of a rebel city on the crusade map: the city's name and
// level, the provisions an attack costs, two numbers of the level and the two
// victory rewards. Everything follows from the name and the level.
//
// Ownership: initWithTaofaTip hands the box over autoreleased; the crusade map
// scales, places, adds and later removes it.
// Thread: rendering thread only.
#pragma once

#include <string>

#include "host/engine/Sprite.h"

class DVTaofaTipSprite : public engine::Sprite {
 public:
  // Child tags: the picture, then the eight texts.
  static constexpr int kPictureTag = 170;
  static constexpr int kNameTag = 171;
  static constexpr int kLevelTag = 172;
  static constexpr int kProvisionsTag = 173;
  static constexpr int kFirstNumberTag = 174;
  static constexpr int kSecondNumberTag = 175;
  static constexpr int kRewardCaptionTag = 176;
  static constexpr int kFirstRewardTag = 177;
  static constexpr int kSecondRewardTag = 178;

  // A filled box, autoreleased; a null name reads as an empty one.
  static DVTaofaTipSprite* initWithTaofaTip(const char* name, int level);
  ~DVTaofaTipSprite() override = default;

  // The first victory reward: 4 x level x (level^2 + 125), to the nearest 100.
  static int firstReward(int level);
  // The texts of tags 171 to 178 for a name and level, in tag order.
  static std::string text(int tag, const std::string& name, int level);
};
