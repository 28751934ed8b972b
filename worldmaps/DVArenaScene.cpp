/*
 * Keeps the one live arena map behind a global pointer. init fills it, back goes through it to the
 * scene to leave, and forgetGlobal empties it, from the destructor at the latest.
 */
#include "worldmaps/DVArenaScene.h"

#include "host/engine/Scene.h"
#include "worldmaps/DVArenaMapLayer.h"

DVArenaMapLayer* arenaMapLayer = nullptr;

engine::Scene* DVArenaScene::scene() {
  DVArenaScene* layer = node();
  if (!layer) return nullptr;
  engine::Scene* scene = engine::Scene::node();
  scene->addChild(layer);
  return scene;
}

DVArenaScene* DVArenaScene::node() { return engine::createWithInit<DVArenaScene>(&DVArenaScene::init); }

// Called here because a base destructor no longer reaches this override.
DVArenaScene::~DVArenaScene() { forgetGlobal(); }

bool DVArenaScene::init() {
  if (!engine::Layer::init()) return false;
  if (arenaMapLayer) return true;
  DVArenaMapLayer* map = DVArenaMapLayer::node();
  if (!map) return false;
  arenaMapLayer = map;
  holdMap(map);
  return true;
}

DVArenaMapLayer* DVArenaScene::getArenaMapLayer() { return arenaMapLayer; }

void DVArenaScene::back() {
  if (!arenaMapLayer) return;
  if (auto* scene = dynamic_cast<DVArenaScene*>(arenaMapLayer->getParent())) scene->leave();
}

void DVArenaScene::forgetGlobal() {
  // A scene whose init found a live map built none, so it must not clear another scene's pointer.
  if (m_map && arenaMapLayer == m_map) arenaMapLayer = nullptr;
}

DVRoomMapLayer* DVArenaScene::liveMap() const { return arenaMapLayer; }
