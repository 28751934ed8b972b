// The newcomer guide's arrows on the map: the steps against the sprites of the
// own city, the take-down of old ones, and the shell's native from a thread of
// its own.
#include <gtest/gtest.h>
#include <jni.h>

#include <array>
#include <thread>
#include <vector>

#include "citymap/DVPanelLayer.h"
#include "host/engine/Array.h"
#include "host/engine/Sprite.h"
#include "host/shell/JvmHost.h"
#include "model/ModelGlobals.h"
#include "tests/citymap/BuildModeSupport.h"
#include "tests/citymap/GLReadBack.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/JniCalls.h"

namespace {

using build_test::BuildModeTest;
using request_test::kCannedFriendId;
using request_test::kCannedId;

constexpr int kArrowTag = 100001;

class GuideTest : public BuildModeTest {
 protected:
  // The own city with a plot of item id 2 at row `plotRow` and buildings
  // {2, 804} and {3, 801}, the first at row `buildingRow`.
  void loadCity(int plotRow, int buildingRow) {
    auto* lots = userInfo.mutable_subcitylist();
    lots->Clear();
    dorva_model::SubCity* lot = lots->Add();
    lot->set_id(2);
    lot->set_posx(4);
    lot->set_posy(plotRow);
    auto* buildings = userInfo.mutable_buildinglist();
    buildings->Clear();
    for (const auto& [id, kind, x, y] : std::vector<std::array<int, 4>>{{2, 804, 12, buildingRow}, {3, 801, 16, 8}}) {
      dorva_model::Building* b = buildings->Add();
      b->set_id(id);
      b->set_xmlid(kind);
      b->set_posx(x);
      b->set_posy(y);
    }
    map()->loadMapInfo();
  }
  static DVBuildingSprite* plot() {
    for (engine::Object* object : *map()->buildingSprites()) {
      auto* sprite = static_cast<DVBuildingSprite*>(object);
      if (sprite->getItemId() == 2 && sprite->getItemXmlId() < 0) return sprite;
    }
    return nullptr;
  }
  static DVBuildingSprite* building() { return map()->firstSpriteInDrawingOrder(2, 804); }
  static int arrows(const DVBuildingSprite* sprite) {
    int count = 0;
    for (engine::Node* child : sprite->getChildren()) count += child->getTag() == kArrowTag ? 1 : 0;
    return count;
  }
  static void guide(std::vector<int> steps) { map()->newComerGuide(steps.data(), static_cast<int>(steps.size())); }
};

TEST_F(GuideTest, TheStepsPutOneArrowOnTheirSprite) {
  struct Case {
    const char* name;
    std::vector<int> steps;
    int plotArrows;
    int buildingArrows;
  };
  const std::vector<Case> cases = {
      {"10: the building of kind 804", {10}, 0, 1},
      // The take-down reaches only the first sprite of item id 2, here the
      // plot: the building's arrow stays up from now on.
      {"13: the plot", {13}, 1, 1},
      {"both", {10, 13}, 1, 1},
      {"twice: one arrow", {10, 10, 13, 13}, 1, 1},
      {"steps outside 6 to 13 are logged only", {0, 5, 14, -1}, 0, 1},
      {"nothing", {}, 0, 1},
  };
  loadCity(2, 8);  // the plot drawn first
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    guide(c.steps);
    EXPECT_EQ(arrows(plot()), c.plotArrows);
    EXPECT_EQ(arrows(building()), c.buildingArrows);
  }
}

// Drawn into a real GL context with building 2 in the window's middle: step
// 10's yellow arrow stands over the building's picture; without it the
// building shows there.
TEST_F(GuideTest, TheArrowIsDrawnOverBuildingTwo) {
  map_test::GLReadBack gl;
  ASSERT_TRUE(gl.ok());
  loadCity(2, 8);
  DVBuildingSprite* kiln = building();
  ASSERT_NE(kiln, nullptr);
  const engine::Size size = kiln->getContentSize();
  const engine::Point middle(480, 270);
  map()->setPosition(map()->getPosition() + middle -
                     kiln->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2)));
  guide({10});
  engine::Node* arrow = kiln->getChildByTag(kArrowTag);
  ASSERT_NE(arrow, nullptr);
  // The arrow's shaft in its picture (40 x 48, y up), inside the building's.
  const engine::Point shaft = arrow->convertToWorldSpace(engine::Point(20, 21));
  const engine::Point local = kiln->convertToNodeSpace(shaft);
  ASSERT_TRUE(local.x > 0 && local.y > 0 && local.x < size.width && local.y < size.height);
  const map_test::Rgb yellow{250, 230, 40};  // the generated tishijiantou.png
  gl.draw();
  EXPECT_TRUE(gl.at(shaft).near(yellow)) << gl.at(shaft);

  arrow->setIsVisible(false);
  gl.draw();
  EXPECT_FALSE(gl.at(shaft).near(yellow)) << gl.at(shaft);
  EXPECT_GE(gl.at(shaft).r, 0);
}

TEST_F(GuideTest, TheMainCityAndThePanelTakeTheirSteps) {
  loadCity(2, 8);
  DVBuildingSprite* mainCity = map()->firstSpriteOfKind(-100);
  ASSERT_NE(mainCity, nullptr);
  const auto tagged = [](const engine::Node* node, int tag) {
    int count = 0;
    for (engine::Node* child : node->getChildren()) count += child->getTag() == tag ? 1 : 0;
    return count;
  };
  // 11 and 12 share the first arrow; 6 adds the second.
  guide({11, 12});
  EXPECT_EQ(tagged(mainCity, kArrowTag), 1);
  EXPECT_EQ(tagged(mainCity, 100002), 0);
  guide({11, 6});
  EXPECT_EQ(tagged(mainCity, kArrowTag), 1);
  EXPECT_EQ(tagged(mainCity, 100002), 1);

  // 7 to 9: the panel's guide flag and its own marker; the next call takes both down.
  ASSERT_NE(panelLayer, nullptr);
  guide({8});
  EXPECT_TRUE(panelLayer->getIsNewGuide());
  EXPECT_NE(panelLayer->getChildByTag(kArrowTag), nullptr);
  EXPECT_EQ(tagged(mainCity, kArrowTag) + tagged(mainCity, 100002), 0);
  guide({});
  EXPECT_FALSE(panelLayer->getIsNewGuide());
  EXPECT_EQ(panelLayer->getChildByTag(kArrowTag), nullptr);
}

TEST_F(GuideTest, ABuildingOfIdTwoDrawnFirstTakesStepThirteen) {
  loadCity(12, 1);
  ASSERT_LT(building()->getZOrder(), plot()->getZOrder());
  guide({13});
  EXPECT_EQ(arrows(building()), 1);  // the arrow of every sprite, never a plot's cast
  EXPECT_EQ(arrows(plot()), 0);
  guide({});
  EXPECT_EQ(arrows(building()), 0);
}

TEST_F(GuideTest, AVisitedCityOnlyTakesTheMarkersDown) {
  loadCity(2, 8);
  guide({13});
  ASSERT_EQ(arrows(plot()), 1);
  currentUser = kCannedFriendId;
  guide({13, 10});
  EXPECT_EQ(arrows(plot()), 0);
  EXPECT_EQ(arrows(building()), 0);
  currentUser = kCannedId;
}

TEST_F(GuideTest, TheShellsNativeCopiesTheStepsAndHandsThemToTheMap) {
  loadCity(2, 8);
  auto callNative = [](std::vector<int> steps, bool null) {
    std::thread shell([&] {
      JNIEnv* env = nullptr;
      ASSERT_EQ(shell_host::jvm()->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr), JNI_OK);
      jintArray array = nullptr;
      if (!null) {
        array = env->NewIntArray(static_cast<jsize>(steps.size()));
        env->SetIntArrayRegion(array, 0, static_cast<jsize>(steps.size()), steps.data());
      }
      jvalue arg;
      arg.l = array;
      jni_test::callStatic(env, "com/talmek/dorva/dorva", "showNewGuide", "([I)V", {arg});
      if (array) env->DeleteLocalRef(array);
      shell_host::jvm()->DetachCurrentThread();
    });
    shell.join();
  };
  callNative({10, 11}, false);
  ASSERT_TRUE(net_test::pumpFramesUntil([] { return arrows(building()) == 1; }));
  guide({13});
  callNative({}, true);  // a null array: the take-down only
  ASSERT_TRUE(net_test::pumpFramesUntil([] { return arrows(plot()) == 0; }));
}

}  // namespace
