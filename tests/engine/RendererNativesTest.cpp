/*
 * Calls the renderer's native methods through JNI, as the Java side does, and checks what reaches
 * the engine. Touch, pause and resume calls only queue work; nativeRender then runs the queue and
 * one frame, so the tests make their calls, render, and read what was logged. TouchLayer logs
 * touches and Lifecycle logs application hooks, while the fixture's helpers build the Java
 * arguments and make the static calls.
 */
#include <string>
#include <vector>

#include "host/android/EGLView.h"
#include "host/android/RendererQueue.h"
#include "tests/engine/JvmFixture.h"

using namespace engine;

namespace {

using jni_test::objectArg;

// A layer claiming every touch, as the map layer does; it notes where each one is, in scene coordinates.
class TouchLayer : public Layer {
 public:
  static TouchLayer* create() { return createWithInit<TouchLayer>(); }
  void registerWithTouchDispatcher() override {
    TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, kLayerTouchPriority, true);
  }
  bool ccTouchBegan(Touch* touch) override { return note("began", touch); }
  void ccTouchMoved(Touch* touch) override { note("moved", touch); }
  void ccTouchEnded(Touch* touch) override { note("ended", touch); }
  void ccTouchCancelled(Touch* touch) override { note("cancelled", touch); }

  std::vector<std::string> log;
  std::vector<Touch*> touches;

 private:
  // Returning true is what makes ccTouchBegan claim the touch, so that its later phases come to
  // this layer too; the other three callers ignore the result.
  bool note(const std::string& phase, Touch* touch) {
    const Point p = Director::sharedDirector()->convertToGL(touch->locationInView());
    // The casts drop fractions, so the log holds whole points: a touch at view y 40 in a 540-high
    // window reads 500.
    log.push_back(phase + " " + std::to_string(touch->getId()) + " " + std::to_string(static_cast<int>(p.x)) + "," +
                  std::to_string(static_cast<int>(p.y)));
    // The pointers are not retained, so they serve only to compare identity and must not be
    // dereferenced once the touch has ended.
    touches.push_back(touch);
    return true;
  }
};

// Constructing one is enough for the pause and resume calls to find its hooks; the test passes it
// to nobody.
class Lifecycle : public Application {
 public:
  void applicationDidEnterBackground() override { log.push_back("background"); }
  void applicationWillEnterForeground() override { log.push_back("foreground"); }
  std::vector<std::string> log;
};

class RendererNativesTest : public JvmTest {
 protected:
  // Each array takes the length of its own vector, so a test can pass lists that differ in length.
  // The argument order must match the signature: ints, then two float arrays.
  void touches(const char* method, const std::vector<jint>& ids, const std::vector<jfloat>& xs,
               const std::vector<jfloat>& ys) {
    jintArray javaIds = env->NewIntArray(static_cast<jsize>(ids.size()));
    env->SetIntArrayRegion(javaIds, 0, static_cast<jsize>(ids.size()), ids.data());
    jfloatArray javaXs = env->NewFloatArray(static_cast<jsize>(xs.size()));
    env->SetFloatArrayRegion(javaXs, 0, static_cast<jsize>(xs.size()), xs.data());
    jfloatArray javaYs = env->NewFloatArray(static_cast<jsize>(ys.size()));
    env->SetFloatArrayRegion(javaYs, 0, static_cast<jsize>(ys.size()), ys.data());
    callStatic(kRendererClass, method, "([I[F[F)V", {objectArg(javaIds), objectArg(javaXs), objectArg(javaYs)});
    // This is not a method called from Java, so no return frees these local references; deleting
    // them keeps them from piling up.
    env->DeleteLocalRef(javaIds);
    env->DeleteLocalRef(javaXs);
    env->DeleteLocalRef(javaYs);
  }
  void render() { callStatic(kRendererClass, "nativeRender", "()V", {}); }
  void noArguments(const char* method) { callStatic(kRendererClass, method, "()V", {}); }
};

TEST_F(RendererNativesTest, TouchesRunOnTheNextFrameWithTheirIdsAndPoints) {
  Scene* scene = runScene();
  TouchLayer* layer = TouchLayer::create();
  layer->setIsTouchEnabled(true);
  scene->addChild(layer);

  touches("nativeTouchesBegin", {7, 9}, {100, 300}, {40, 500});
  EXPECT_TRUE(layer->log.empty());  // queued for the rendering thread
  // One call makes one queued event, however many fingers it carries.
  EXPECT_EQ(android_host::RendererQueue::queuedEventCount(), 1u);
  render();
  touches("nativeTouchesMove", {7, 4}, {110, 1}, {50, 1});  // finger 4 never began
  touches("nativeTouchesEnd", {7}, {120}, {60});
  // There are two ids but one y, so only finger 9 is cancelled, at y 540 - 501 = 39.
  touches("nativeTouchesCancel", {9, 5}, {301, 2}, {501});  // the shortest array sets the count
  render();

  // view coordinates (y down) become the scene's (y up) in a 960 x 540 window
  EXPECT_EQ(layer->log, (std::vector<std::string>{"began 7 100,500", "began 9 300,40", "moved 7 110,490",
                                                  "ended 7 120,480", "cancelled 9 301,39"}));
  // a finger keeps one touch object from its begin to its end
  ASSERT_EQ(layer->touches.size(), 5u);
  // Entries 0, 2 and 3 are finger 7's begin, move and end; 1 and 4 are finger 9's begin and
  // cancel.
  EXPECT_EQ(layer->touches[0], layer->touches[2]);
  EXPECT_EQ(layer->touches[0], layer->touches[3]);
  EXPECT_EQ(layer->touches[1], layer->touches[4]);

  // a finger that begins again without an end: its old touch is cancelled first
  layer->log.clear();
  touches("nativeTouchesBegin", {3}, {10}, {10});
  touches("nativeTouchesBegin", {3}, {20}, {20});
  render();
  EXPECT_EQ(layer->log, (std::vector<std::string>{"began 3 10,530", "cancelled 3 10,530", "began 3 20,520"}));
}

TEST_F(RendererNativesTest, PauseAndResumeReachTheApplicationHooks) {
  Lifecycle application;
  noArguments("nativeOnPause");
  EXPECT_TRUE(application.log.empty());
  render();
  EXPECT_EQ(application.log, std::vector<std::string>{"background"});

  // resuming without a GL view does nothing
  noArguments("nativeOnResume");
  render();
  EXPECT_EQ(application.log, std::vector<std::string>{"background"});

  director()->setOpenGLView(android_host::EGLView::sharedOpenGLView());
  noArguments("nativeOnResume");
  render();
  director()->setOpenGLView(nullptr);
  director()->setWinSize(Size(960, 540));
  EXPECT_EQ(application.log, (std::vector<std::string>{"background", "foreground"}));
}

TEST_F(RendererNativesTest, RenderRunsOneFrame) {
  runScene();
  const unsigned frames = director()->getTotalFrames();
  render();
  render();
  EXPECT_EQ(director()->getTotalFrames(), frames + 2);
}

TEST_F(RendererNativesTest, ResourcePathIsStored) {
  jstring path = env->NewStringUTF("/data/app/dorva/");
  callStatic(kRendererClass, "nativeSetResourcePath", "(Ljava/lang/String;)V", {objectArg(path)});
  env->DeleteLocalRef(path);
  EXPECT_EQ(FileUtils::getResourcePath(), "/data/app/dorva/");
  // A null string leaves the stored path as it was.
  callStatic(kRendererClass, "nativeSetResourcePath", "(Ljava/lang/String;)V", {objectArg(nullptr)});
  EXPECT_EQ(FileUtils::getResourcePath(), "/data/app/dorva/");
}

}  // namespace
