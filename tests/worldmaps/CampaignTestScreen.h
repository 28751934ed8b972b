// The headless campaign suites' screen: the large phone (asset class 48, no
// high screen, 960x540) with the generated assets, and a fresh scene running
// in place of whatever the last test left.
#pragma once

#include "host/engine/Engine.h"
#include "host/engine/FileUtils.h"
#include "model/ModelGlobals.h"

namespace campaign_test {

inline engine::Scene* runFreshScene() {
  engine::FileUtils::setResourcePath(DORVA_ASSETS_DIR "/");
  intVersion = 48;
  intSolu = 0;
  mulResolution = 1.0f;
  isHighScreen = false;
  engine::Director* director = engine::Director::sharedDirector();
  director->setWinSize(engine::Size(960, 540));
  director->end();
  director->step(0);
  engine::Scene* scene = engine::Scene::node();
  director->runWithScene(scene);
  director->step(0);
  return scene;
}

}  // namespace campaign_test
