/*
 * Makes autoreleased city records; whoever keeps one must retain it.
 */
#include "worldmaps/CityInfo.h"

CityInfo* CityInfo::create() {
  auto* city = new CityInfo();
  city->autorelease();
  return city;
}
