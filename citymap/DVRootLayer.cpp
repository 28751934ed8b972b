/*
 * Builds and keeps the home screen and settles the screen variant that its layout reads. A login
 * runs refreshGame with isFirstLoad set: the variant comes first, then the map, then the panel,
 * and the flag is cleared at the end so that later refreshes just reload the two children. logout
 * sets the flag again but leaves the map and the panel in place. The screens are shared through
 * globals, which the destructor clears when they name this layer or its children. The loading
 * screen is separate and can set the asset class before any refresh has run.
 */
#include "citymap/DVRootLayer.h"

#include <android/log.h>

#include <climits>
#include <cstdio>
#include <string>

#include "citymap/DVMapLayer.h"
#include "citymap/DVPanelLayer.h"
#include "citymap/DVScreenClassTable.h"
#include "citymap/DVSceneValues.h"
#include "host/engine/Animate.h"
#include "host/engine/Animation.h"
#include "host/engine/CallFunc.h"
#include "host/engine/DelayTime.h"
#include "host/engine/Director.h"
#include "host/engine/RepeatForever.h"
#include "host/engine/Scene.h"
#include "host/engine/Sequence.h"
#include "host/engine/Sprite.h"
#include "host/engine/SpriteFrameCache.h"
#include "host/engine/TextureCache.h"
#include "model/ModelGlobals.h"
#include "platform/bridge/DVShellCalls.h"
#include "platform/requests/CommonReplyHandling.h"
#include "platform/requests/DVRequestCenter.h"

DVRootLayer* rootLayer = nullptr;
DVMapLayer* mapLayer = nullptr;
DVPanelLayer* panelLayer = nullptr;
engine::Size screenSize;
bool isHighScreen = false;
int intVersion = 48;
// Zero matches no row of the class tables, so with small assets it leaves the root scale alone
// until a listed window is found.
int intSolu = 0;
float mulResolution = 1.0f;
engine::Sprite* loadingbg = nullptr;
engine::Sprite* loadinganim = nullptr;

namespace {

const char* const kTag = "rootlayer";

constexpr float kSmallAssetRootScale = 1.55f;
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

// The same window can give different classes: 1280 x 720 is 4 with asset class 32 and 104 with 48.
// An unlisted 800 x 600 gives 48 for asset class 48, but returns current for 32.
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
  // A small-asset window that was never listed still has screen class 0 and gets no scaling, while
  // classes 1 to 4 all get 1.55.
  if (assetClass == kSmallAssetClass) return screenClass > 0 ? kSmallAssetRootScale : 0;
  return screenClass == kLargeScreenClass ? kLargeScreenRootScale : 0;
}

// The shared effect frames, in the order each asset class loads them.
const char* const kSmallEffectSheets[] = {
    "animation32/GuanDi.plist",   "animation32/ShouHuo.plist",        "animation32/BuKeShouHuoXingXing.plist",
    "animation32/KeShouHuoXingXing.plist", "animation32/ShuoHuoYuanBao.plist", "animation32/ShouShui.plist",
    "animation32/LiuKou.plist",   "animation32/wavingflag.plist",
};
const char* const kEffectSheets[] = {
    "animation/GuanDi.plist",     "animation/BuKeShouHuoXingXing.plist", "animation/KeShouHuoXingXing.plist",
    "animation/LiuKou.plist",     "animation/wavingflag.plist",          "animation/ShuoHuoYuanBao.plist",
    "animation/ShouHuo.plist",    "animation/ShouShui.plist",
};

template <size_t N>
void addSheets(const char* const (&sheets)[N]) {
  engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
  for (const char* sheet : sheets) cache->addSpriteFramesWithFile(sheet);
}

// Chooses by intVersion, so it has to run after the asset class is settled.
void loadEffectSheets() {
  if (intVersion == kSmallAssetClass) {
    addSheets(kSmallEffectSheets);
  } else {
    addSheets(kEffectSheets);
  }
}

// Where the map starts: its origin below and left of the window.
const engine::Point kMapStart(-100, -200);

// Where the panel stands, by screen class; other classes at (0, 0).
struct PanelPlace {
  int screenClass;
  engine::Point position;
};
const PanelPlace kPanelPlaces[] = {
    {1, engine::Point(170, -90)}, {2, engine::Point(150, -80)}, {3, engine::Point(140, -80)},
    {104, engine::Point(165, -90)},
};

// Classes without a row, such as 4, 48 and 96, get the origin.
engine::Point panelPositionFor(int screenClass) {
  const PanelPlace* place = screenClassEntry(kPanelPlaces, screenClass);
  return place ? place->position : engine::Point(0, 0);
}

constexpr int kTopZOrder = INT_MAX;
constexpr int kLoadingFrames = 8;
constexpr float kLoadingDuration = 0.8f;

// Small-screen assets: a smaller scene and layout.
void useSmallAssetLayout() {
  // Multiplies the current scene values, whereas mulResolution is assigned and stays 0.6 however
  // often this runs.
  scaleSceneValues(kSmallAssetFactor);
  mulResolution = static_cast<float>(kSmallAssetFactor);
}

// The first refresh of a login: the screen-size variant of the whole system.
void settleScreenVariant() {
  // The order matters: the window size and the asset class are both inputs of the screen class,
  // the root scale needs both classes, and the sheets are picked by asset class. intSolu is passed
  // in as well, as the answer for an unlisted small-asset window.
  screenSize = engine::Director::sharedDirector()->getWinSize();
  isHighScreen = ishigh_ScreenJNI();
  intVersion = mulResolutionJNI();
  intSolu = screenClassFor(intVersion, screenSize, intSolu);
  if (intVersion == kSmallAssetClass) useSmallAssetLayout();
  const float scale = rootScaleFor(intVersion, intSolu);
  if (scale > 0) rootLayer->setScale(scale);
  loadEffectSheets();
}

}  // namespace

engine::Scene* DVRootLayer::scene() {
  engine::Scene* scene = engine::Scene::node();
  rootLayer = DVRootLayer::node();
  scene->addChild(rootLayer);
  return scene;
}

DVRootLayer* DVRootLayer::node() { return engine::createWithInit<DVRootLayer>(); }

template <typename Child>
void DVRootLayer::forgetChild(Child*& global) const {
  // Reads the parent through the global, so a global that is not null must still name a live node
  // when the layer is destroyed.
  if (global && global->getParent() == this) global = nullptr;
}

DVRootLayer::~DVRootLayer() {
  // Only what names this layer or one of its children (the map, the panel,
  // the loading screen's sprites) is forgotten: another root layer's stay.
  if (rootLayer == this) rootLayer = nullptr;
  forgetChild(mapLayer);
  forgetChild(panelLayer);
  forgetChild(loadingbg);
  forgetChild(loadinganim);
}

bool DVRootLayer::init() { return engine::Layer::init(); }

void DVRootLayer::menuCloseCallback(engine::Object*) { engine::Director::sharedDirector()->end(); }

DVMapLayer* DVRootLayer::getMapLayer() { return mapLayer; }

DVPanelLayer* DVRootLayer::getPanelLayer() { return panelLayer; }

void DVRootLayer::refreshGame() {
  // Returning here leaves isFirstLoad set, so the next refresh still settles the variant and can
  // offer the turntable.
  if (!rootLayer) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "refreshGame before the root scene exists");
    return;
  }
  // Has to come before the children are made, since the panel's place below is looked up by
  // intSolu.
  if (isFirstLoad) settleScreenVariant();

  // The map is made once and kept across logins.
  if (!mapLayer) {
    mapLayer = DVMapLayer::node();
    mapLayer->setAnchorPoint(engine::Point(0, 0));
    rootLayer->addChild(mapLayer);
    mapLayer->setPosition(kMapStart);
  }
  // Runs on every refresh, not just when the map has been made, so a kept map is loaded again for
  // the player now shown.
  mapLayer->loadMapInfo();

  // The panel too, drawn over the map; it shows the player of every refresh.
  if (!panelLayer) {
    panelLayer = DVPanelLayer::node();
    panelLayer->setAnchorPoint(engine::Point(0, 0));
    // Set once, when the panel is made; later refreshes do not move it.
    panelLayer->setPosition(panelPositionFor(intSolu));
    rootLayer->addChild(panelLayer);
  }
  panelLayer->loadUserInfo();

  // The turntable is offered once per login.
  if (isFirstLoad && userInfo.continuousloginawardcount() > 0) isHasZhuanpan = true;
  showFriendList(true);
  // Cleared only after the turntable test above, which would otherwise never pass.
  isFirstLoad = false;
  panelLayer->refreshMeiGuiJNI();
}

// Restoring the full scene values lets the next login's scaling start from 3214 x 1982 again, and
// setting isFirstLoad makes the next refresh go through settleScreenVariant.
void DVRootLayer::logout() {
  resetSceneValues();
  isFirstLoad = true;
  showFriendList(false);
}

void DVRootLayer::openJunJiYing() {
  // The map stays visible and merely stops taking touches. Both globals are tested because they
  // are null until the first refresh.
  if (mapLayer) mapLayer->setIsTouchEnabled(false);
  if (panelLayer) {
    panelLayer->setIsTouchEnabled(false);
    panelLayer->setIsVisible(false);
  }
}

void DVRootLayer::closeJunJiYing() {
  if (mapLayer) mapLayer->setIsTouchEnabled(true);
  if (panelLayer) {
    panelLayer->setIsTouchEnabled(true);
    panelLayer->setIsVisible(true);
  }
}

void DVRootLayer::showLoading() {
  // The background's global doubles as the mark that the loading screen exists, so a repeated call
  // returns before it can scale the scene values or add the sprites again.
  if (loadingbg) return;

  // The asset class that the window suggests.
  screenSize = engine::Director::sharedDirector()->getWinSize();
  const float width = screenSize.width;
  const float height = screenSize.height;
  // 480 x 320 gives 32, 1280 x 720 gives 72 and 1280 x 800 gives 80; other windows keep the value
  // already set. The first refresh of a login replaces this guess with the shell's answer.
  if (width <= 480 && height <= 320) intVersion = kSmallAssetClass;
  if (width >= 1280) {
    if (height == 690 || height == 720) intVersion = 72;
    if (height == 800) intVersion = 80;
  }
  std::string picture = "loading.png";
  // Tests the asset class and not the window, so a 32 kept from an earlier refresh also selects
  // loading32.png.
  if (intVersion == kSmallAssetClass) {
    useSmallAssetLayout();
    char name[32];
    std::snprintf(name, sizeof name, "loading%d.png", kSmallAssetClass);
    picture = name;
  }

  // The background, stretched over a larger window.
  loadingbg = engine::Sprite::spriteWithFile(picture);
  const engine::Size& pictureSize = loadingbg->getContentSize();
  if (!(width == 800 && height == 480)) {
    // The axes are scaled independently, so proportions may change: a 640 x 480 picture in a 1280
    // x 720 window gets 2 and 1.5. A picture larger than the window is not shrunk, and the tests
    // for zero keep the division defined.
    if (pictureSize.width > 0 && pictureSize.width < width) loadingbg->setScaleX(width / pictureSize.width);
    if (pictureSize.height > 0 && pictureSize.height < height) loadingbg->setScaleY(height / pictureSize.height);
  }
  loadingbg->setPosition(engine::Point(width / 2, height / 2));
  addChild(loadingbg, kTopZOrder);

  // The turning indicator in the corner.
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
  frames->addSpriteFramesWithFile("loadingtxt.plist");
  loadinganim = engine::Sprite::spriteWithSpriteFrameName("XiaoLoading0001.png");
  loadinganim->setPosition(engine::Point(width - 150, 40));
  engine::Animation* animation = engine::Animation::animation();
  for (int number = 1; number <= kLoadingFrames; ++number) {
    char name[32];
    // The three zeros are fixed text, so the names fit the four-digit pattern just for numbers 1
    // to 9. A frame missing from the cache is skipped and the animation gets shorter.
    std::snprintf(name, sizeof name, "XiaoLoading000%d.png", number);
    if (frames->hasSpriteFrame(name)) animation->addFrame(frames->spriteFrameByName(name));
  }
  loadinganim->runAction(engine::RepeatForever::create(engine::Animate::create(kLoadingDuration, animation, false)));
  if (intVersion == kSmallAssetClass) {
    loadinganim->setScale(0.5f);
    // Replaces the place set above, since the halved indicator stands closer to the corner.
    loadinganim->setPosition(engine::Point(width - 120, 25));
  }
  addChild(loadinganim, kTopZOrder);
}

void DVRootLayer::againLogin() {
  if (!rootLayer) return;
  rootLayer->showLoading();
  // The reload is queued behind a short delay instead of running inside this call. It is queued
  // even when showLoading returned early because the loading screen already exists.
  rootLayer->runAction(engine::Sequence::createWithTwoActions(
      engine::DelayTime::create(0.01f),
      engine::CallFunc::create(rootLayer, engine::selector(&DVRootLayer::reloadAllTextures))));
}

void DVRootLayer::reloadAllTextures() {
  engine::TextureCache::reloadAllTextures();
  engine::Director::sharedDirector()->setGLDefaultValues();
}

void DVRootLayer::loadRes(float) {
  if (intVersion != kSmallAssetClass) addSheets(kEffectSheets);
  // Removes its own schedule after one run, also for class 32, where nothing is loaded.
  unschedule(engine::selector(&DVRootLayer::loadRes));
}
