#include "citymap/DVRootLayer.h"

#include <android/log.h>

#include "citymap/DVSceneValues.h"
#include "host/engine/Director.h"
#include "host/engine/Scene.h"
#include "model/ModelGlobals.h"
#include "platform/bridge/DVShellCalls.h"
#include "platform/requests/CommonReplyHandling.h"

DVRootLayer* rootLayer = nullptr;
DVMapLayer* mapLayer = nullptr;
DVPanelLayer* panelLayer = nullptr;
bool isFirstLoad = true;
engine::Size screenSize;
bool isHighScreen = false;
int intVersion = 48;
int intSolu = 0;
float mulResolution = 1.0f;
engine::Sprite* loadingbg = nullptr;
engine::Sprite* loadinganim = nullptr;

namespace {

const char* const kTag = "rootlayer";

constexpr int kSmallAssets = 32;
constexpr double kSmallAssetsFactor = 0.6;
constexpr float kSmallAssetsRootScale = 1.55f;
constexpr float kLargeScreenRootScale = 1.35f;
constexpr int kLargeScreenClass = 104;

// Screen classes by asset class and window size (exact comparisons). A window
// of class 48 that is not listed is class 48; one of class 32 that is not
// listed keeps the class it had.
struct ScreenClass {
  int assetClass;
  float width;
  float height;
  int screenClass;
};

constexpr ScreenClass kScreenClasses[] = {
    {32, 960, 540, 1},    {32, 854, 480, 2},    {32, 800, 480, 3},    {32, 1280, 720, 4},
    {48, 1280, 720, 104}, {48, 1280, 800, 104}, {48, 1196, 720, 104}, {48, 1184, 720, 104},
    {48, 960, 540, 96},
};

int screenClassFor(int assetClass, const engine::Size& window, int current) {
  for (const ScreenClass& entry : kScreenClasses) {
    if (entry.assetClass == assetClass && entry.width == window.width && entry.height == window.height) {
      return entry.screenClass;
    }
  }
  return assetClass == 48 ? 48 : current;
}

// The scale of the whole home screen; 0 leaves it as it is.
float rootScaleFor(int assetClass, int screenClass) {
  if (assetClass == kSmallAssets) return screenClass > 0 ? kSmallAssetsRootScale : 0;
  return screenClass == kLargeScreenClass ? kLargeScreenRootScale : 0;
}

// The first refresh of a login: the screen-size variant of the whole system.
void settleScreenVariant() {
  screenSize = engine::Director::sharedDirector()->getWinSize();
  isHighScreen = ishigh_ScreenJNI();
  intVersion = mulResolutionJNI();
  intSolu = screenClassFor(intVersion, screenSize, intSolu);
  if (intVersion == kSmallAssets) {
    scaleSceneValues(kSmallAssetsFactor);
    mulResolution = static_cast<float>(kSmallAssetsFactor);
  }
  const float scale = rootScaleFor(intVersion, intSolu);
  if (scale > 0) rootLayer->setScale(scale);
}

}  // namespace

engine::Scene* DVRootLayer::scene() {
  engine::Scene* scene = engine::Scene::node();
  rootLayer = DVRootLayer::node();
  scene->addChild(rootLayer);
  return scene;
}

DVRootLayer* DVRootLayer::node() { return engine::createWithInit<DVRootLayer>(); }

DVRootLayer::~DVRootLayer() {
  mapLayer = nullptr;
  panelLayer = nullptr;
  rootLayer = nullptr;
}

bool DVRootLayer::init() { return engine::Layer::init(); }

void DVRootLayer::menuCloseCallback(engine::Object*) { engine::Director::sharedDirector()->end(); }

DVMapLayer* DVRootLayer::getMapLayer() { return mapLayer; }

DVPanelLayer* DVRootLayer::getPanelLayer() { return panelLayer; }

void DVRootLayer::refreshGame() {
  if (!rootLayer) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "refreshGame before the root scene exists");
    return;
  }
  if (isFirstLoad) settleScreenVariant();

  // The turntable is offered once per login.
  if (isFirstLoad && userInfo.continuousloginawardcount() > 0) isHasZhuanpan = true;
  showFriendList(true);
  isFirstLoad = false;
}

void DVRootLayer::logout() {
  resetSceneValues();
  isFirstLoad = true;
  showFriendList(false);
}
