/*
 * Builds the crusade scene around a new map layer, records that map in taoFa, and passes a later
 * request to leave on to whichever map taoFa holds.
 */
#include "worldmaps/DVTaofaScene.h"

#include "host/engine/Layer.h"
#include "host/engine/Scene.h"
#include "worldmaps/DVTaofaMapLayer.h"
#include "worldmaps/DVWorldMapPassage.h"

engine::Scene* DVTaofaScene::scene() {
  DVTaofaMapLayer* map = DVTaofaMapLayer::node();
  if (!map) return nullptr;
  engine::Scene* scene = engine::Scene::node();
  engine::Layer* holder = engine::Layer::node();
  taoFa = map;
  holder->addChild(map);
  scene->addChild(holder);
  DVWorldMapPassage::enterFromCity();
  return scene;
}

void DVTaofaScene::back() {
  if (taoFa) taoFa->leave(true);
}
