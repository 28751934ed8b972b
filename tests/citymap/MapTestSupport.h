// What the map layer tests share: the generated assets as the resource root,
// a 960 x 540 window, a running scene, and the home screen's globals at their
// start values (the data tables forgotten, so each test loads them afresh).
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "citymap/DVDataDictionaries.h"
#include "citymap/DVGridMath.h"
#include "citymap/DVMapLayer.h"
#include "citymap/DVRootLayer.h"
#include "citymap/DVSceneValues.h"
#include "host/engine/Engine.h"
#include "host/engine/FileUtils.h"
#include "host/engine/Sprite.h"
#include "host/engine/SpriteFrameCache.h"
#include "host/engine/TextureCache.h"
#include "platform/services/DVPlistFileCache.h"

namespace map_test {

inline void forget(engine::Dictionary*& table) {
  if (table) table->release();
  table = nullptr;
}

inline void resetHomeScreenGlobals() {
  intVersion = 48;
  intSolu = 0;
  mulResolution = 1.0f;
  griddiagonal = 112.0f;
  gridwidth = 19;
  gridheight = 20;
  resetSceneValues();
  forget(buildinginfo);
  setItemDictionary(nullptr);
  setOfficerDictionary(nullptr);
  DVPlistFileCache::setReader(defaultPlistReader());
  DVPlistFileCache::purgeSharedPlistFileCache();
}

// The texture files of the tiles on the map.
inline std::multiset<std::string> tileFiles(const DVMapLayer* map) {
  std::multiset<std::string> files;
  for (engine::Object* tile : *map->tiles()) files.insert(static_cast<engine::Sprite*>(tile)->getTextureFileName());
  return files;
}

class MapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::FileUtils::setResourcePath(DORVA_ASSETS_DIR "/");
    resetHomeScreenGlobals();
    director()->setWinSize(engine::Size(960, 540));
    director()->end();
    director()->step(0);
    scene = engine::Scene::node();
    director()->runWithScene(scene);
    director()->step(0);
  }

  void TearDown() override {
    director()->end();
    director()->step(0);
    resetHomeScreenGlobals();
  }

  static engine::Director* director() { return engine::Director::sharedDirector(); }

  // A map layer placed as the root layer places it.
  DVMapLayer* addMap(const engine::Point& position = engine::Point(-100, -200)) {
    DVMapLayer* map = DVMapLayer::node();
    EXPECT_NE(map, nullptr);
    map->setAnchorPoint(engine::Point(0, 0));
    scene->addChild(map);
    map->setPosition(position);
    return map;
  }

  engine::Scene* scene = nullptr;
};

}  // namespace map_test
