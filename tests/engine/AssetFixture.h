// An engine test that reads the generated assets: the resource path is the
// assets folder, and every cache starts and ends empty.
#pragma once

#include <string>

#include "host/android/LogCapture.h"
#include "host/engine/Engine.h"
#include "tests/engine/EngineFixture.h"

class AssetTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::FileUtils::setFileAccess(nullptr);
    engine::FileUtils::setResourcePath(assetsDir().c_str());
    purgeCaches();
    android_host::startLogCapture();
  }
  void TearDown() override {
    android_host::stopLogCapture();
    purgeCaches();
    EngineTest::TearDown();
  }

  // With the trailing "/".
  static std::string assetsDir() { return DORVA_ASSETS_DIR "/"; }
  static engine::SpriteFrameCache* frames() { return engine::SpriteFrameCache::sharedSpriteFrameCache(); }
  static engine::TextureCache* textures() { return engine::TextureCache::sharedTextureCache(); }

 private:
  static void purgeCaches() {
    engine::SpriteFrameCache::purgeSharedSpriteFrameCache();
    engine::TextureCache::purgeSharedTextureCache();
    engine::AutoreleasePool::sharedPool()->drain();
  }
};
