// The build natives as the shell calls them: from a thread of its own, the
// work running on the rendering thread with the next frame; before the home
// screen exists they do nothing.
#include <gtest/gtest.h>
#include <jni.h>

#include <thread>

#include "citymap/DVGridLayer.h"
#include "host/shell/JvmHost.h"
#include "tests/citymap/BuildModeSupport.h"
#include "tests/net/NetTestSupport.h"
#include "model/ModelGlobals.h"
#include "tests/support/JniCalls.h"

namespace {

using build_test::BuildModeTest;

// Calls a static native on a thread attached to the JVM, as the shell's UI thread does.
void callFromShellThread(const char* className, const char* method, const char* signature,
                         std::initializer_list<jvalue> args = {}) {
  std::thread shell([&] {
    JNIEnv* env = nullptr;
    ASSERT_EQ(shell_host::jvm()->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr), JNI_OK);
    jni_test::callStatic(env, className, method, signature, args);
    shell_host::jvm()->DetachCurrentThread();
  });
  shell.join();
}

constexpr char kMain[] = "com/talmek/dorva/dorva";
constexpr char kBuildView[] = "com/talmek/dorva/view/DorvaBuildView";

TEST_F(BuildModeTest, TheBuildNativesRunOnTheRenderingThread) {
  callFromShellThread(kMain, "enterBuildingModeNative", "()V");
  EXPECT_FALSE(map()->isBuildMode());  // not before the next frame
  ASSERT_TRUE(net_test::pumpFramesUntil([] { return mapLayer->isBuildMode(); }));
  EXPECT_TRUE(map()->gridLayer()->isVisible());
  EXPECT_EQ(net_test::shellCallsOf({"showBuild"}).size(), 1u);

  callFromShellThread(kBuildView, "buildingSelectedNative", "(I)V", {jni_test::intArg(875)});
  ASSERT_TRUE(net_test::pumpFramesUntil([] { return mapLayer->selectedBuilding() != nullptr; }));
  EXPECT_EQ(map()->selectedBuilding()->getItemXmlId(), 875);
  EXPECT_EQ(map()->newBuildingModel()->id(), -1);

  callFromShellThread(kBuildView, "buildingButtonSelectedNative", "(I)V", {jni_test::intArg(4)});
  ASSERT_TRUE(net_test::pumpFramesUntil([] { return mapLayer->isMoveMode(); }));
  EXPECT_EQ(map()->selectedBuilding(), nullptr);
}

TEST_F(BuildModeTest, TheBuildNativesDoNothingBeforeTheHomeScreen) {
  DVMapLayer* home = mapLayer;
  mapLayer = nullptr;
  callFromShellThread(kMain, "enterBuildingModeNative", "()V");
  callFromShellThread(kBuildView, "buildingSelectedNative", "(I)V", {jni_test::intArg(875)});
  callFromShellThread(kBuildView, "buildingButtonSelectedNative", "(I)V", {jni_test::intArg(4)});
  net_test::pumpFramesFor(50);
  mapLayer = home;
  EXPECT_FALSE(home->isBuildMode());
  EXPECT_FALSE(home->isMoveMode());
  EXPECT_EQ(home->selectedBuilding(), nullptr);
  EXPECT_TRUE(net_test::shellCallsOf({"showBuild"}).empty());
}

}  // namespace
