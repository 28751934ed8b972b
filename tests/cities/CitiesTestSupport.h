// What the city sprite tests share: the generated assets as the resource
// root, a 960 x 540 window with a running scene, the buildings' sheet in the
// frame cache, a building table of a few kinds, and the home screen's globals
// and records at their start values.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "citymap/DVDataDictionaries.h"
#include "citymap/DVGridMath.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Engine.h"
#include "host/engine/FileUtils.h"
#include "host/engine/SpriteFrameCache.h"
#include "model/ModelGlobals.h"

namespace cities_test {

// One entry of the building table: its texts as "jianzhu.plist" holds them.
struct KindEntry {
  int kind;
  const char* offset;  // null: no "offset"
  const char* size;    // null: no "size"
  const char* image;   // null: no "img"
  const char* cost;
  const char* honorCost;
};

inline engine::Dictionary* buildingTable(std::initializer_list<KindEntry> kinds) {
  engine::Dictionary* table = engine::Dictionary::create();
  for (const KindEntry& k : kinds) {
    engine::Dictionary* entry = engine::Dictionary::create();
    entry->setObject(engine::String::create(std::to_string(k.kind)), "id");
    if (k.offset) entry->setObject(engine::String::create(k.offset), "offset");
    if (k.size) entry->setObject(engine::String::create(k.size), "size");
    if (k.image) entry->setObject(engine::String::create(k.image), "img");
    if (k.cost) entry->setObject(engine::String::create(k.cost), "cost");
    if (k.honorCost) entry->setObject(engine::String::create(k.honorCost), "honorCost");
    table->setObject(entry, std::to_string(k.kind));
  }
  return table;
}

// The kinds the tests use: output buildings, the platform, the shared look.
inline engine::Dictionary* standardBuildingTable() {
  return buildingTable({
      {801, "{10,20}", "{2,2}", "building_801.png", "300", "5"},
      {802, "{0,10}", "{2,2}", "building_802.png", "200", "0"},
      {803, "{0,25}", "{4,4}", "building_803.png", "1000", "20"},
      {809, "{0,10}", "{2,2}", "building_809.png", "200", "0"},
      {810, "{0,10}", "{2,2}", "building_810.png", "100", "0"},
      {829, "{0,10}", "{2,2}", "building_810.png", "100", "0"},
      {875, "{5,5}", "{1,1}", "building_875.png", "50", "1"},
      {867, "{0,0}", "{1,1}", "building_875.png", "7", "0"},
  });
}

inline void setBuildingTable(engine::Dictionary* table) {
  if (buildinginfo) buildinginfo->release();
  buildinginfo = table;
  if (buildinginfo) buildinginfo->retain();
}

inline void resetCityGlobals() {
  intVersion = 48;
  intSolu = 0;
  mulResolution = 1.0f;
  griddiagonal = 112.0f;
  gridwidth = 19;
  gridheight = 20;
  setBuildingTable(nullptr);
  setOfficerDictionary(nullptr);
  userInfo.Clear();
  person.Clear();
  currentUser = 0;
}

class CityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::FileUtils::setResourcePath(DORVA_ASSETS_DIR "/");
    resetCityGlobals();
    setBuildingTable(standardBuildingTable());
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("building.plist");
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
    if (touches) touches->release();
    touches = nullptr;
    resetCityGlobals();
  }

  // A touch at a GL point of the 960 x 540 window, kept for the whole test
  // (frames drain the autorelease pool).
  engine::Touch* touchAt(const engine::Point& gl, int id = 1) {
    if (!touches) {
      touches = engine::Array::create();
      touches->retain();
    }
    engine::Touch* touch = engine::Touch::create(id, engine::Point(gl.x, 540 - gl.y));
    touches->addObject(touch);
    return touch;
  }

  static engine::Director* director() { return engine::Director::sharedDirector(); }

  // Frames of dt seconds.
  void run(float seconds, float dt = 0.1f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) director()->step(dt);
  }

  engine::Scene* scene = nullptr;
  engine::Array* touches = nullptr;
};

inline void moveTouch(engine::Touch* touch, const engine::Point& gl) {
  touch->setTouchInfo(touch->getId(), engine::Point(gl.x, 540 - gl.y));
}

}  // namespace cities_test
