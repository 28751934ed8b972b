// One rebel city of the shown campaign chapter: its sprites on the map layer
// (the record only points to them; the layer owns them), the enemy officer
// guarding it and the values of its table entry.
//
// Rendering thread only.
#pragma once

#include <cstdint>
#include <string>

#include "host/engine/Object.h"
#include "model/dorvamodel.pb.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class DVOfficerSprite;

// City states.
constexpr int kCityNormal = 1;
constexpr int kCityHighlighted = 2;
constexpr int kCityLocked = 3;

class CityInfo : public engine::Object {
 public:
  static CityInfo* create();

  engine::Sprite* town = nullptr;
  engine::Sprite* plate = nullptr;
  engine::LabelTTF* label = nullptr;
  DVOfficerSprite* figure = nullptr;
  dorva_model::Officer officer;  // empty until an enemy is placed
  std::string name;
  int id = 0;
  int state = 0;  // 0 only while the record is built
  int level = 0;
  int type = 0;
  int officerLevel = 0;
  int64_t awardEquipment = 0;  // item id of the award; 0 or less: none
};
