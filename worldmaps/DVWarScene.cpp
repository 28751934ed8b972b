/*
 * Keeps one live war map behind the global warMapLayer. init makes the map, records it and hands
 * it to holdMap; a layer made while a map is live stays empty. back finds the scene to leave
 * through the map's parent, and forgetGlobal clears the global only for the layer whose own map it
 * is.
 */
#include "worldmaps/DVWarScene.h"

#include "host/engine/Scene.h"
#include "worldmaps/DVWarMapLayer.h"

DVWarMapLayer* warMapLayer = nullptr;
int warLevel = 0;
bool isFirstLoadWar = false;

engine::Scene* DVWarScene::scene() {
  DVWarScene* layer = node();
  if (!layer) return nullptr;
  engine::Scene* scene = engine::Scene::node();
  scene->addChild(layer);
  return scene;
}

DVWarScene* DVWarScene::node() { return engine::createWithInit<DVWarScene>(&DVWarScene::init); }

// Called here because a virtual call made in the base destructor would no longer reach this
// class's override.
DVWarScene::~DVWarScene() { forgetGlobal(); }

bool DVWarScene::init() {
  if (!engine::Layer::init()) return false;
  if (warMapLayer) return true;
  DVWarMapLayer* map = DVWarMapLayer::node();
  if (!map) return false;
  warMapLayer = map;
  holdMap(map);
  return true;
}

DVWarMapLayer* DVWarScene::getWarMapLayer() { return warMapLayer; }

void DVWarScene::back() {
  if (!warMapLayer) return;
  if (auto* scene = dynamic_cast<DVWarScene*>(warMapLayer->getParent())) scene->leave();
}

void DVWarScene::endAtLogout() {
  if (m_map) isFirstLoadWar = false;
  DVRoomScene::endAtLogout();
}

void DVWarScene::forgetGlobal() {
  if (m_map && warMapLayer == m_map) warMapLayer = nullptr;
}

DVRoomMapLayer* DVWarScene::liveMap() const { return warMapLayer; }
