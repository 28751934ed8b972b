/*
 * Steps the director by hand, with chosen frame times, to pin down when scene changes take effect.
 * Pushes and pops alter the scene stack at once, but the running scene is exchanged only in the
 * next step, after that frame's timers have run. Screen records what it sees from inside a timer
 * and counts its destruction, which tells a scene that is merely covered from one that was cleaned
 * up. The later tests cover pausing, view coordinates, the autorelease pool and the application's
 * start.
 */
#include <vector>

#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

// A layer that counts its timer and pops its scene from it, like a screen
// that leaves itself.
class Screen : public Layer {
 public:
  static Screen* create() { return createWithInit<Screen>(); }
  ~Screen() override {
    // The counter is optional; screens made by create() alone leave it null.
    if (destroyed) ++*destroyed;
  }
  void tick(float) { ++ticks; }
  void leave(float) {
    Director::sharedDirector()->popScene();
    // Still on stage and alive after the pop in the same call.
    runningAfterPop = isRunning();
    sceneAfterPop = Director::sharedDirector()->getRunningScene();
    // Uses the tree after the pop, so the pop must not tear it down in the middle of a callback. A
    // child with tag 1 has to be there, as the result is not checked.
    getChildByTag(1)->setPosition(Point(3, 3));
  }
  int ticks = 0;
  int* destroyed = nullptr;
  bool runningAfterPop = false;
  Scene* sceneAfterPop = nullptr;
};

using DirectorTest = EngineTest;

TEST_F(DirectorTest, FirstSceneRunsFromTheNextFrame) {
  Scene* scene = Scene::node();
  director()->runWithScene(scene);
  EXPECT_EQ(director()->getRunningScene(), nullptr);
  director()->step(0);
  EXPECT_EQ(director()->getRunningScene(), scene);
  EXPECT_TRUE(scene->isRunning());
  EXPECT_EQ(scene->getContentSize(), Size(960, 540));
}

TEST_F(DirectorTest, CoveredSceneKeepsItsTimersPausedAndResumesThemWhenUncovered) {
  Scene* city = runScene();
  Screen* map = Screen::create();
  city->addChild(map);
  map->schedule(selector(&Screen::tick), 1.0f);
  // The first step only starts the timer's clock, so three steps of 0.5 reach 1.0 and give one
  // tick.
  steps(3, 0.5f);  // 0, 0.5, 1.0
  EXPECT_EQ(map->ticks, 1);

  Scene* battle = Scene::node();
  director()->pushScene(battle);
  director()->step(0.5f);  // the push happens after this frame's timers
  int ticksWhenCovered = map->ticks;
  steps(10, 0.5f);
  EXPECT_EQ(map->ticks, ticksWhenCovered);
  EXPECT_FALSE(map->isRunning());
  // The timer is still registered while covered, which is what lets it go on later.
  ASSERT_EQ(map->getScheduledTimers().size(), 1u);

  director()->popScene();
  director()->step(0.5f);
  EXPECT_EQ(director()->getRunningScene(), city);
  EXPECT_TRUE(map->isRunning());
  // Two steps of 0.5 make up one interval of 1.0, so one tick is due. Had the ten covered steps
  // counted, there would be more.
  steps(2, 0.5f);
  EXPECT_EQ(map->ticks, ticksWhenCovered + 1);
}

TEST_F(DirectorTest, PopTakesEffectAtTheNextFrameAndCleansThePoppedScene) {
  Scene* city = runScene();
  Scene* battle = Scene::node();
  Screen* screen = Screen::create();
  screen->addChild(Node::node(), 0, 1);
  battle->addChild(screen);
  director()->pushScene(battle);
  director()->step(0);
  ASSERT_EQ(director()->getRunningScene(), battle);
  // Keeps the screen readable after its scene has gone; the release at the end balances it.
  screen->retain();

  // Interval 0 fires in every frame, so the pop happens inside the next step. The 10 second timer
  // cannot come due in a step of 0.1, so only the cleanup can have removed it from the list
  // checked below.
  screen->schedule(selector(&Screen::leave), 0);
  screen->schedule(selector(&Screen::tick), 10);
  director()->step(0.1f);
  EXPECT_TRUE(screen->runningAfterPop);
  EXPECT_EQ(screen->sceneAfterPop, battle);
  EXPECT_EQ(screen->getChildByTag(1)->getPosition(), Point(3, 3));

  EXPECT_EQ(director()->getRunningScene(), city);
  EXPECT_EQ(director()->getSceneStackSize(), 1u);
  EXPECT_FALSE(screen->isRunning());
  EXPECT_TRUE(screen->getScheduledTimers().empty());  // cleaned up, not just paused
  screen->release();
}

// A scene pushed with a screen whose timer would keep it alive unless it is
// cleaned up; `destroyed` counts the screens that went.
Screen* pushTimedScreen(int* destroyed) {
  Scene* scene = Scene::node();
  Screen* screen = Screen::create();
  screen->destroyed = destroyed;
  screen->schedule(selector(&Screen::tick), 10);
  scene->addChild(screen);
  Director::sharedDirector()->pushScene(scene);
  // The returned pointer carries no reference for the caller: it may be used only until the scene
  // goes.
  return screen;
}

// Two screens that ran (the lower one covered) and one pushed in the same
// frame all go at one switch: each is cleaned up, so no timer keeps it.
TEST_F(DirectorTest, PopToRootSceneEndsEveryPushedSceneAtTheNextFrame) {
  Scene* city = runScene();
  int destroyed = 0;
  std::vector<Screen*> screens;
  for (int i = 0; i < 3; ++i) {
    screens.push_back(pushTimedScreen(&destroyed));
    // The third push gets no step, so it is still waiting for its switch when the stack is cut
    // back to the root.
    if (i < 2) director()->step(0);
  }

  director()->popToRootScene();
  // The stack shrinks at once, while the covering scene runs on until the step below.
  EXPECT_EQ(director()->getSceneStackSize(), 1u);
  EXPECT_TRUE(screens[1]->isRunning());  // until the next frame
  EXPECT_EQ(destroyed, 0);
  director()->step(0);
  EXPECT_EQ(director()->getRunningScene(), city);
  EXPECT_TRUE(city->isRunning());
  EXPECT_EQ(destroyed, 3);

  // With the first scene alone nothing changes.
  director()->popToRootScene();
  director()->step(0);
  EXPECT_EQ(director()->getRunningScene(), city);
  EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

TEST_F(DirectorTest, TwoPopsInOneFrameEndBothScenes) {
  Scene* city = runScene();
  int destroyed = 0;
  for (int i = 0; i < 2; ++i) {
    pushTimedScreen(&destroyed);
    director()->step(0);
  }

  // Both pops come before any step, so the scene in the middle never runs again and still has to
  // be cleaned up.
  director()->popScene();
  director()->popScene();
  director()->step(0);
  EXPECT_EQ(director()->getRunningScene(), city);
  EXPECT_TRUE(city->isRunning());
  EXPECT_EQ(destroyed, 2);
}

TEST_F(DirectorTest, PushAndPopInOneFrameLeaveTheRunningSceneAlone) {
  Scene* city = runScene();
  Screen* map = Screen::create();
  city->addChild(map);
  map->schedule(selector(&Screen::tick), 0);
  director()->pushScene(Scene::node());
  director()->popScene();
  // The push and the pop cancel out before the switch, so the city is never left and its timer
  // ticks in both frames.
  director()->step(0.1f);
  director()->step(0.1f);
  EXPECT_EQ(director()->getRunningScene(), city);
  EXPECT_TRUE(map->isRunning());
  EXPECT_EQ(map->ticks, 2);
}

TEST_F(DirectorTest, PauseStopsTimersAndActionsAndHandOffsWait) {
  Scene* scene = runScene();
  Screen* layer = Screen::create();
  scene->addChild(layer);
  layer->schedule(selector(&Screen::tick), 0);
  layer->runAction(MoveBy::create(1, Point(10, 0)));
  director()->pause();
  // Pausing twice needs only one resume: the calls are not counted.
  director()->pause();
  steps(5, 0.25f);
  EXPECT_EQ(layer->ticks, 0);
  EXPECT_EQ(layer->getPosition().x, 0);
  director()->resume();
  director()->step(0.25f);
  EXPECT_EQ(layer->ticks, 1);
  // A quarter of a one second move by 10 is 2.5, so the 1.25 seconds stepped while paused did not
  // count.
  EXPECT_FLOAT_EQ(layer->getPosition().x, 2.5f);
}

TEST_F(DirectorTest, ViewPointsAreFlippedIntoTheScene) {
  // The view's y runs downwards and the scene's upwards: 540 - 40 = 500, with x unchanged.
  EXPECT_EQ(director()->convertToGL(Point(10, 40)), Point(10, 500));
  director()->setWinSize(Size(1280, 720));
  EXPECT_EQ(director()->getWinSize(), Size(1280, 720));
  EXPECT_EQ(director()->convertToGL(Point(0, 0)), Point(0, 720));

  GLView view;
  view.setFrameSize(800, 480);
  director()->setOpenGLView(&view);
  EXPECT_EQ(director()->getWinSize(), Size(800, 480));
  director()->step(0);  // a view without a context draws nothing
  // The view is a local object, so the director has to let go of it before the test returns.
  director()->setOpenGLView(nullptr);
}

TEST_F(DirectorTest, AutoreleasedObjectsLiveUntilTheEndOfTheFrame) {
  int destroyed = 0;
  Probe* probe = new Probe(&destroyed);
  // Hands the creation reference to the pool, which gives it up at the end of the step below.
  probe->autorelease();
  EXPECT_EQ(destroyed, 0);
  director()->step(0);
  EXPECT_EQ(destroyed, 1);
}

class Lifecycle : public Application {
 public:
  bool applicationDidFinishLaunching() override {
    calls.push_back("launch");
    return true;
  }
  bool initInstance() override {
    calls.push_back("instance");
    return true;
  }
  std::vector<const char*> calls;
};

TEST_F(DirectorTest, ApplicationRunCallsTheInstanceThenTheLaunchHook) {
  Lifecycle app;
  // Constructing an Application is enough to make it the shared one.
  EXPECT_EQ(Application::sharedApplication(), &app);
  EXPECT_EQ(app.run(), 0);
  EXPECT_EQ(app.calls, (std::vector<const char*>{"instance", "launch"}));
}

}  // namespace
