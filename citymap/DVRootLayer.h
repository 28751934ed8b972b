// The only layer of the game's one scene. It holds the city map and the
// control panel, and its class functions are how the rest of the core reaches
// the home screen: refreshGame (re)builds it after a login, a visit or the
// shell's country choice, logout resets it.
//
// The first refresh after a login also settles the screen-size variant that
// every layout reads (intVersion, intSolu, mulResolution, isHighScreen), the
// root layer's scale and the scene values of citymap/DVSceneValues.h.
//
// Thread: rendering thread only; nothing here is locked. Natives that reach
// these functions from the shell's threads hand the work over first.
#pragma once

#include "host/engine/Geometry.h"
#include "host/engine/Layer.h"

namespace engine {
class Object;
class Scene;
class Sprite;
}  // namespace engine

class DVMapLayer;
class DVPanelLayer;

class DVRootLayer : public engine::Layer {
 public:
  // The game's scene holding a new root layer, which becomes rootLayer.
  static engine::Scene* scene();
  static DVRootLayer* node();
  ~DVRootLayer() override;
  bool init() override;
  // Ends the director.
  virtual void menuCloseCallback(engine::Object* sender);

  // Null until the first refreshGame.
  static DVMapLayer* getMapLayer();
  static DVPanelLayer* getPanelLayer();

  // Builds the home screen for the account or the visited player just parsed:
  // the map and the panel are made once, the panel shows the player each time.
  static void refreshGame();
  // Back to the state before the first refresh of a login.
  static void logout();

  // The war-room plan covers the home screen: the map and the panel stop
  // taking touches and the panel hides (and back).
  static void openJunJiYing();
  static void closeJunJiYing();

  // The loading screen over everything (once).
  void showLoading();
  // The loading screen, then every texture reloaded.
  static void againLogin();
  void reloadAllTextures();
  // A scheduled selector: the shared effect sheets for the larger asset
  // classes, once.
  void loadRes(float dt);

 private:
  // Clears a global that names a child of this layer.
  template <typename Child>
  void forgetChild(Child*& global) const;
};

// The screens, reached from everywhere. Cleared by the destructor of the root
// layer that holds them.
extern DVRootLayer* rootLayer;
extern DVMapLayer* mapLayer;
extern DVPanelLayer* panelLayer;

// The screen-size variant, written by the first refresh after a login (and by
// the loading screen).
extern engine::Size screenSize;
extern bool isHighScreen;
extern int intVersion;       // asset class: 32 small-screen assets, else 48 (72, 80 by the loading screen)
// The asset class of small screens, and the factor of its smaller scene and layout.
constexpr int kSmallAssetClass = 32;
constexpr double kSmallAssetFactor = 0.6;
extern int intSolu;          // screen class
extern float mulResolution;  // layout scale: 0.6 for class 32, else 1

// The loading screen's background and animation.
extern engine::Sprite* loadingbg;
extern engine::Sprite* loadinganim;
