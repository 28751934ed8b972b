#include "host/engine/Scene.h"

#include "host/engine/Director.h"

namespace engine {

Scene* Scene::node() { return createWithInit<Scene>(); }

Scene::Scene() {
  setIsRelativeAnchorPoint(false);
  setAnchorPoint(Point(0.5f, 0.5f));
}

bool Scene::init() {
  setContentSize(Director::sharedDirector()->getWinSize());
  return true;
}

}  // namespace engine
