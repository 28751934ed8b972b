// What the control panel tests share: the real JVM with the stand-in shell,
// the generated assets, the root scene launched in a window of a chosen size
// with the shell's device answers, and a panel made the way the root layer
// makes it (refreshGame). The home screen's globals start at their start
// values.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "citymap/DVDataDictionaries.h"
#include "citymap/DVPanelLayer.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Engine.h"
#include "host/engine/FileUtils.h"
#include "host/engine/Menu.h"
#include "host/engine/MenuItem.h"
#include "host/shell/JvmHost.h"
#include "model/ModelGlobals.h"
#include "platform/bridge/DVRenderThread.h"
#include "platform/requests/CommonReplyHandling.h"
#include "platform/services/DVPlistFileCache.h"

namespace panel_test {

// The recorded arguments of every call of one shell method, in order.
inline std::vector<std::string> callsOf(const std::string& method) {
  std::vector<std::string> found;
  for (const shell_host::ShellCall& call : shell_host::recordedCalls()) {
    if (call.method == method) found.push_back(call.args);
  }
  return found;
}

inline size_t textDrawings() { return callsOf("createTextBitmap").size(); }

// The one item of a menu the panel holds under the tag.
inline engine::MenuItem* menuItem(DVPanelLayer* panel, int tag) {
  auto* menu = dynamic_cast<engine::Menu*>(panel->getChildByTag(tag));
  if (!menu || menu->getChildren().empty()) return nullptr;
  return dynamic_cast<engine::MenuItem*>(menu->getChildren()[0]);
}

inline bool childVisible(DVPanelLayer* panel, int tag) {
  engine::Node* child = panel->getChildByTag(tag);
  return child && child->isVisible();
}

// The resource root, with the caches that hold what was read from the last one dropped.
inline void useResources(const std::string& root) {
  engine::FileUtils::setResourcePath(root.c_str());
  engine::SpriteFrameCache::purgeSharedSpriteFrameCache();
  engine::TextureCache::purgeSharedTextureCache();
  DVPlistFileCache::purgeSharedPlistFileCache();
}

class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(shell_host::startJvm(), nullptr);
    DVRenderThread::setCurrentThread();
    useResources(DORVA_ASSETS_DIR "/");
    shell_host::clearAnswers();
    intSolu = 0;
    intVersion = 48;
    mulResolution = 1.0f;
    isHighScreen = false;
    isHasZhuanpan = false;
    userInfo.Clear();
    person.Clear();
    currentUser = 0;
    DVRootLayer::logout();
    director()->end();
    director()->step(0);
    shell_host::clearRecordedCalls();
  }

  void TearDown() override {
    director()->end();
    director()->step(0);
    DVRootLayer::logout();
    setItemDictionary(nullptr);
  }

  static engine::Director* director() { return engine::Director::sharedDirector(); }

  // The root scene in a window of that size, the shell answering the asset
  // class, and the first refresh, which makes the map and the panel.
  DVPanelLayer* launch(int assetClass, float width, float height) {
    shell_host::setAnswer("getSCKARDPath", std::to_string(assetClass));
    director()->setWinSize(engine::Size(width, height));
    director()->runWithScene(DVRootLayer::scene());
    director()->step(0);
    DVRootLayer::refreshGame();
    return DVRootLayer::getPanelLayer();
  }
};

}  // namespace panel_test
