// What the auxiliary-city and sub-city tests share: the city fixture with the
// real JVM and the stand-in shell (its calls are recorded), a map layer and a
// control panel of the running scene, the own player 1001, and helpers for
// replies, menu items and shell calls.
#pragma once

#include <json-c/json.h>

#include <string>
#include <vector>

#include "cities/DVCityReplies.h"
#include "citymap/DVMapLayer.h"
#include "citymap/DVPanelLayer.h"
#include "host/engine/MenuItemSprite.h"
#include "host/shell/JvmHost.h"
#include "platform/net/TKHttpRequest.h"
#include "tests/cities/CitiesTestSupport.h"

namespace cities_test {

constexpr int kOwnId = 1001;
constexpr const char* kShellClass = "com/talmek/dorva/dorva";

class CitySpriteTest : public CityTest {
 protected:
  void SetUp() override {
    ASSERT_NE(shell_host::startJvm(), nullptr);
    CityTest::SetUp();
    engine::FileUtils::setResourcePath(DORVA_ASSETS_DIR "/");
    // The bandits' frames, which the root layer loads with the effect sheets.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("animation/LiuKou.plist");
    userInfo.mutable_user()->set_id(kOwnId);
    userInfo.mutable_user()->mutable_userproperty()->set_rank(6);
    currentUser = kOwnId;
    map = DVMapLayer::node();
    map->setAnchorPoint(engine::Point(0, 0));
    map->setPosition(engine::Point(0, 0));
    scene->addChild(map);
    mapLayer = map;
    panel = DVPanelLayer::node();
    if (panel) scene->addChild(panel);
    panelLayer = panel;
    director()->step(0);
    shell_host::clearRecordedCalls();
    shell_host::clearAnswers();
  }

  void TearDown() override {
    map->removeFromParentAndCleanup(true);
    if (panel) panel->removeFromParentAndCleanup(true);
    mapLayer = nullptr;
    panelLayer = nullptr;
    CityTest::TearDown();
  }

  // Each call's arguments of one shell method, in order.
  static std::vector<std::string> shellCalls(const std::string& method) {
    std::vector<std::string> found;
    for (const shell_host::ShellCall& call : shell_host::recordedCalls()) {
      if (call.className == kShellClass && call.method == method) found.push_back(call.args);
    }
    return found;
  }

  // A reply of the server handed to a sprite under a tag.
  static void deliver(TKHttpRequestDelegate* target, int tag, const char* text) {
    auto* request = new TKHttpRequest();
    request->autorelease();
    request->setTag(tag);
    json_object* reply = json_tokener_parse(text);
    target->onHttpRequestResponse(request, reply);
    if (reply) json_object_put(reply);
  }

  // The action names of menu items ("menu/<name>Button.png").
  static std::vector<std::string> names(const std::vector<engine::MenuItem*>& items) {
    std::vector<std::string> found;
    for (engine::MenuItem* item : items) {
      auto* image = dynamic_cast<engine::Sprite*>(static_cast<engine::MenuItemSprite*>(item)->getNormalImage());
      std::string file = image ? image->getTextureFileName() : "";
      const size_t start = file.find("menu/");
      const size_t end = file.find("Button.png");
      found.push_back(start == std::string::npos || end == std::string::npos ? file
                                                                             : file.substr(start + 5, end - start - 5));
    }
    return found;
  }

  static std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ",") + part;
    return text;
  }

  DVMapLayer* map = nullptr;
  DVPanelLayer* panel = nullptr;
};

}  // namespace cities_test
