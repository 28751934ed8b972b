/*
 * Builds the node tree scene > holder > map and root layer, and passes a request to leave on to
 * the live root layer. The root layer sits at z 1, above the map, and receives the reply.
 */
#include "worldmaps/DVZhengZhanScene.h"

#include "citymap/DVRootLayer.h"
#include "host/engine/Layer.h"
#include "host/engine/Scene.h"
#include "worldmaps/DVWorldMapPassage.h"
#include "worldmaps/DVZhengZhanLayer.h"
#include "worldmaps/DVZhengZhanRootLayer.h"

bool isZhengZhanInStack = false;

engine::Scene* DVZhengZhanScene::scene(json_object* reply) {
  engine::Scene* scene = engine::Scene::node();
  engine::Layer* holder = engine::Layer::node();
  DVZhengZhanLayer* map = DVZhengZhanLayer::node();
  if (map) {
    zhengzhan = map;
    map->setPosition(engine::Point(screenSize.width / 2, screenSize.height / 2));
    holder->addChild(map);
  }
  auto* root = new DVZhengZhanRootLayer();
  root->autorelease();
  // When initialisation fails the root layer is not added, so the autorelease above frees it; the
  // scene is still returned.
  if (root->initRootLayer(reply)) {
    root->setAnchorPoint(engine::Point(0, 0));
    root->setPosition(engine::Point(0, 0));
    holder->addChild(root, 1);
  }
  scene->addChild(holder);
  DVWorldMapPassage::enterFromCity();
  isZhengZhanInStack = true;
  return scene;
}

void DVZhengZhanScene::back() {
  if (DVZhengZhanRootLayer* root = DVZhengZhanRootLayer::live()) root->leave();
}
