/*
 * Generates a city in the model globals and puts it on show in a running scene. makeCity uses the
 * occupancy grid only as scratch space for finding free cells; runCity then loads a map, and
 * endScene stops the director.
 */
#include "bench/BenchCity.h"

#include "citymap/DVGridMath.h"
#include "citymap/DVGridOccupancy.h"
#include "citymap/DVMapLayer.h"
#include "host/engine/Engine.h"
#include "model/ModelGlobals.h"

namespace bench_city {

void makeCity(int firstId) {
  // Starts from an empty model, so a second call does not add its buildings to the first call's.
  userInfo.Clear();
  userInfo.mutable_user()->set_id(kOwnId);
  currentUser = kOwnId;
  // The grid size must be set first: the loops below take their bounds from it.
  setGridSizeFromRank(40);
  clearGridMap();
  const int kinds[] = {801, 802, 804, 805, 806, 807};
  const int decorations[] = {830, 835, 840, 862, 865, 875, 880};
  int placed = 0;
  for (int row = 0; row < 2 * gridheight - 1 && placed < kOutputBuildings + kDecorations; ++row) {
    for (int column = 0; column < gridwidth && placed < kOutputBuildings + kDecorations; ++column) {
      const bool output = placed < kOutputBuildings;
      const engine::Size size = output ? engine::Size(2, 2) : engine::Size(1, 1);
      const engine::Point cell(static_cast<float>(column), static_cast<float>(row));
      if (!canPutInGrid(size, cell)) continue;
      // Marks the cells as taken, so canPutInGrid refuses them to later buildings.
      putInGrid(size, placed, cell);
      const engine::Point model = grid2ModelPoint(cell);
      dorva_model::Building* building = userInfo.add_buildinglist();
      building->set_id(firstId + placed);
      // placed runs on from the output buildings, so the first decoration is entry 60 % 7 = 4,
      // kind 865.
      building->set_xmlid(output ? kinds[placed % 6] : decorations[placed % 7]);
      building->set_posx(static_cast<int>(model.x));
      building->set_posy(static_cast<int>(model.y));
      ++placed;
    }
  }
  clearGridMap();
}

DVMapLayer* runCity() {
  engine::Director* director = engine::Director::sharedDirector();
  engine::Scene* scene = engine::Scene::node();
  director->runWithScene(scene);
  director->step(0);
  DVMapLayer* map = DVMapLayer::node();
  map->setAnchorPoint(engine::Point(0, 0));
  scene->addChild(map);
  map->setPosition(kStart);
  map->loadMapInfo();
  director->step(0);
  return map;
}

void endScene() {
  engine::Director::sharedDirector()->end();
  engine::Director::sharedDirector()->step(0);
}

}  // namespace bench_city
