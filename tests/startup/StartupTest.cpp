// The renderer's start and the lost GL context, through nativeInit as the
// shell's renderer calls it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "citymap/DVMapLayer.h"
#include "citymap/DVRootLayer.h"
#include "host/android/EGLView.h"
#include "host/engine/Engine.h"
#include "host/engine/TextureCache.h"
#include "model/ModelGlobals.h"
#include "platform/requests/DVRequestCenter.h"
#include "tests/startup/StartupTestSupport.h"

namespace {

using startup_test::StartupTest;

// The pixel of the frame at a window point (origin bottom left).
std::vector<uint8_t> pixelAt(int x, int y) {
  android_host::EGLView* view = android_host::EGLView::sharedOpenGLView();
  const std::vector<uint8_t> frame = view->readPixels();
  const int width = static_cast<int>(view->getFrameSize().width);
  const int height = static_cast<int>(view->getFrameSize().height);
  // The frame's rows run from the top down with four bytes a pixel, so y is turned over. In a 960
  // by 540 frame the point (480, 270) lies in row 269 and starts at byte (269 * 960 + 480) * 4 =
  // 1034880.
  const size_t at = (static_cast<size_t>(height - 1 - y) * width + x) * 4;
  if (frame.size() < at + 4) return {};
  return {frame[at], frame[at + 1], frame[at + 2], frame[at + 3]};
}

bool isBlack(const std::vector<uint8_t>& pixel) {
  // The fourth byte, alpha, plays no part.
  return pixel.size() == 4 && pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0;
}

TEST_F(StartupTest, FirstSurfaceStartsTheApplicationWithTheRootScene) {
  nativeInit(960, 540);
  engine::Director* director = engine::Director::sharedDirector();
  EXPECT_EQ(director->getOpenGLView(), android_host::EGLView::sharedOpenGLView());
  EXPECT_EQ(director->getWinSize(), engine::Size(960, 540));
  // One sixtieth of a second, that is 60 frames a second.
  EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 0.016666666666666666);
  EXPECT_FALSE(director->isDepthTestOn());
  EXPECT_EQ(director->getDeviceOrientation(), 0);
  ASSERT_NE(engine::Application::sharedApplication(), nullptr);

  frames(1);
  ASSERT_NE(rootLayer, nullptr);
  EXPECT_EQ(rootLayer->getParent(), director->getRunningScene());
  // The root layer has no screens yet; in the next test the map is there after refreshGame().
  EXPECT_EQ(rootLayer->getChildrenCount(), 0u);
  // The exact list tells a first start from a restart, which logs "nativeInit" and "nativeREInit"
  // instead.
  EXPECT_EQ(startup_test::StartupTest::logTexts("main"),
            (std::vector<std::string>{"nativeInit", "nativeInit1", "nativeInit2", "nativeInit3"}));
}

TEST_F(StartupTest, LostContextReloadsAndKeepsTheSceneThePlayerAndTheApplication) {
  shell_host::setAnswer("getSCKARDPath", "48");
  nativeInit(960, 540);
  frames(1);
  // An id of its own marks the player, so user data that was reset or made anew would show.
  userInfo.mutable_user()->set_id(4711);
  DVRootLayer::refreshGame();
  frames(1);
  // The map's tiles cover the window.
  ASSERT_FALSE(isBlack(pixelAt(480, 270)));
  // The addresses and the texture count are noted before the loss, so the checks can tell kept
  // objects from rebuilt ones.
  engine::Application* application = engine::Application::sharedApplication();
  engine::Scene* scene = engine::Director::sharedDirector()->getRunningScene();
  DVMapLayer* map = mapLayer;
  const unsigned textures = engine::TextureCache::sharedTextureCache()->count();

  // The surface goes and comes back with a new, empty context.
  android_host::EGLView* view = android_host::EGLView::sharedOpenGLView();
  // GL textures die with their context. The later pixel check can therefore pass only if the
  // images are uploaded again, even though the scene objects live on.
  view->destroyContext();
  ASSERT_TRUE(view->createContext());
  // Begins a new capture so that the lines of the first start don't mix with those of the second.
  android_host::startLogCapture();
  nativeInit(960, 540);
  frames(1);

  EXPECT_EQ(startup_test::StartupTest::logTexts("main"), (std::vector<std::string>{"nativeInit", "nativeREInit"}));
  EXPECT_EQ(engine::Application::sharedApplication(), application);
  EXPECT_EQ(engine::Director::sharedDirector()->getRunningScene(), scene);
  EXPECT_EQ(mapLayer, map);
  EXPECT_EQ(userInfo.user().id(), 4711);
  EXPECT_FALSE(isFirstLoad);
  // An equal count means the reload neither lost a texture nor added a second entry for one.
  EXPECT_EQ(engine::TextureCache::sharedTextureCache()->count(), textures);
  EXPECT_FALSE(isBlack(pixelAt(480, 270)));
}

TEST_F(StartupTest, BackgroundPausesAndForegroundResumesTheDirector) {
  nativeInit(960, 540);
  bridge_test::callStatic(env, startup_test::kRenderer, "nativeOnPause", "()V");
  // The director's state is read only after a render call, here and after the resume, so the core
  // has had a frame in which to act.
  bridge_test::callStatic(env, startup_test::kRenderer, "nativeRender", "()V");
  // Seeing the pause first gives the last check its worth: it then proves a change and not just
  // the starting state.
  EXPECT_TRUE(engine::Director::sharedDirector()->isPaused());
  bridge_test::callStatic(env, startup_test::kRenderer, "nativeOnResume", "()V");
  bridge_test::callStatic(env, startup_test::kRenderer, "nativeRender", "()V");
  EXPECT_FALSE(engine::Director::sharedDirector()->isPaused());
}

}  // namespace
