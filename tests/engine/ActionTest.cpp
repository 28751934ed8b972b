/*
 * Drives the engine's actions frame by frame and checks their order, timing and lifetime. Each
 * test attaches actions to a node in a running scene, advances time with step or steps, then reads
 * the node's properties or the shared actionLog. Logged actions write their start, updates and
 * stop into that log, so comparing it whole also catches extra or misplaced calls. Caller receives
 * call-backs, and Counted shows when a node is really destroyed.
 */
#include <string>
#include <vector>

#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

// Shared by all Logged actions so that the order between different actions is visible; the fixture
// empties it before each test.
std::vector<std::string> actionLog;

// An interval action as the screens subclass it: start, update(t), stop.
class Logged : public IntervalAction {
 public:
  // The result is autoreleased, so it lives on only if a node or a composite action takes it
  // before the pool drains.
  static Logged* create(const std::string& name, float duration) {
    Logged* action = new Logged(name);
    action->initWithDuration(duration);
    action->autorelease();
    return action;
  }
  explicit Logged(std::string name) : m_name(std::move(name)) {}
  // Built from name and duration only, so a copy begins unstarted whatever the progress of its
  // source.
  Logged* copy() const override { return create(m_name, m_duration); }
  void startWithTarget(Node* target) override {
    IntervalAction::startWithTarget(target);
    actionLog.push_back("start " + m_name);
  }
  // Here t is the share of the duration that has passed, not seconds: 0.25 s into a 0.5 s action
  // is logged as 0.50.
  void update(float t) override {
    char text[32];
    std::snprintf(text, sizeof text, "%s %.2f", m_name.c_str(), static_cast<double>(t));
    actionLog.push_back(text);
  }
  void stop() override {
    actionLog.push_back("stop " + m_name);
    IntervalAction::stop();
  }

 private:
  std::string m_name;
};

// A call-back target separate from the node running the action, so tests can tell the two apart.
class Caller : public Node {
 public:
  void plain() { actionLog.push_back("plain"); }
  void withNode(Node* node) { seenNode = node; }
  void withData(Node* node, void* data) {
    seenNode = node;
    seenData = data;
  }
  void removeNode(Node* node) { node->removeFromParentAndCleanup(true); }
  Node* seenNode = nullptr;
  void* seenData = nullptr;
};

// Adds one to an outside counter on destruction; the counter must outlive the node.
class Counted : public Node {
 public:
  explicit Counted(int* destroyed) : m_destroyed(destroyed) {}
  ~Counted() override { ++*m_destroyed; }

 private:
  int* m_destroyed;
};

class ActionTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    actionLog.clear();
    scene = runScene();
    // The scene's reference is what keeps this node alive, so a test that removes it should not
    // use it in later frames.
    node = Node::node();
    scene->addChild(node);
  }
  Scene* scene = nullptr;
  Node* node = nullptr;
};

TEST_F(ActionTest, SequenceStopsTheFirstActionBeforeStartingTheSecond) {
  node->runAction(Sequence::create(Logged::create("a", 0.5f), Logged::create("b", 0.5f), nullptr));
  // The second frame ends a at 0.5 s and already starts b, hence b 0.00 in the same frame; b then
  // needs two more frames to finish.
  steps(4, 0.25f);
  EXPECT_EQ(actionLog, (std::vector<std::string>{"start a", "a 0.50", "a 1.00", "stop a", "start b", "b 0.00", "b 0.50",
                                                 "b 1.00", "stop b"}));
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, OneLargeStepStillStartsAndStopsEveryAction) {
  node->runAction(Sequence::create(Logged::create("a", 0.5f), Logged::create("b", 0.5f), nullptr));
  // Two seconds overshoot the whole second the sequence lasts. Progress is held at 1.00, and b is
  // started and finished in the same frame without an update at 0.
  director()->step(2);
  EXPECT_EQ(actionLog,
            (std::vector<std::string>{"start a", "a 1.00", "stop a", "start b", "b 1.00", "stop b"}));
}

TEST_F(ActionTest, CompletionCallsStopButStopAllActionsDoesNot) {
  node->runAction(Logged::create("done", 0.25f));
  director()->step(0.25f);
  EXPECT_EQ(actionLog.back(), "stop done");

  actionLog.clear();
  node->runAction(Logged::create("cut", 1));
  director()->step(0.25f);
  // Cutting an action short skips stop, so clean-up placed there runs only on completion. Removing
  // the node behaves the same way below.
  node->stopAllActions();
  steps(4, 0.25f);
  EXPECT_EQ(actionLog, (std::vector<std::string>{"start cut", "cut 0.25"}));

  actionLog.clear();
  node->runAction(Logged::create("removed", 1));
  // No frame has passed yet, so the log shows that runAction starts the action at once and removal
  // ends it silently.
  node->removeFromParentAndCleanup(true);
  steps(4, 0.25f);
  EXPECT_EQ(actionLog, (std::vector<std::string>{"start removed"}));
}

TEST_F(ActionTest, MovesGoThroughSetPosition) {
  node->setPosition(Point(10, 10));
  node->runAction(MoveBy::create(1, Point(40, -20)));
  // Half of (40, -20) added to the start at (10, 10) gives (30, 0).
  director()->step(0.5f);
  EXPECT_EQ(node->getPosition(), Point(30, 0));
  director()->step(0.5f);
  EXPECT_EQ(node->getPosition(), Point(50, -10));
  EXPECT_TRUE(node->getRunningActions().empty());

  // The reverse moves by (-40, 20) from wherever the node stands, so (50, -10) returns to (10,
  // 10).
  node->runAction(static_cast<FiniteTimeAction*>(MoveBy::create(1, Point(40, -20))->reverse()));
  director()->step(1);
  EXPECT_EQ(node->getPosition(), Point(10, 10));

  node->runAction(MoveTo::create(0.5f, Point(0, 0)));
  director()->step(0.25f);
  EXPECT_EQ(node->getPosition(), Point(5, 5));
  // An absolute target says nothing about where the move began, so there is no reverse and callers
  // have to expect null.
  EXPECT_EQ(MoveTo::create(1, Point())->reverse(), nullptr);
}

TEST_F(ActionTest, RotateByAndFadeOut) {
  node->setRotation(10);
  node->runAction(Spawn::create(RotateBy::create(0.5f, -20), FadeOut::create(1), nullptr));
  director()->step(0.5f);
  EXPECT_FLOAT_EQ(node->getRotation(), -10);
  // Half of 255 is 127.5, and the fraction is cut off.
  EXPECT_EQ(node->getOpacity(), 127);
  director()->step(0.5f);
  EXPECT_EQ(node->getOpacity(), 0);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SpawnRunsTogetherAndStopsEachAtItsOwnEnd) {
  node->runAction(Spawn::create(Logged::create("long", 1), Logged::create("short", 0.5f), nullptr));
  steps(2, 0.25f);
  // Within a frame the actions update in the order given. The short one is stopped at its own end
  // after 0.5 s, while the long one still runs.
  EXPECT_EQ(actionLog, (std::vector<std::string>{"start long", "start short", "long 0.25", "short 0.50", "long 0.50",
                                                 "short 1.00", "stop short"}));
  steps(2, 0.25f);
  EXPECT_EQ(actionLog.back(), "stop long");
}

TEST_F(ActionTest, RepeatForeverRestartsItsActionEachCycle) {
  node->runAction(RepeatForever::create(
      Sequence::create(MoveBy::create(1, Point(10, 0)), MoveBy::create(1, Point(-10, 0)), nullptr)));
  // The first move reaches 10 after one second, and half of the way back leaves 5.
  director()->step(1.5f);
  EXPECT_FLOAT_EQ(node->getPosition().x, 5);
  director()->step(1);  // 2.5 s: the second cycle is half-way into its first move
  EXPECT_FLOAT_EQ(node->getPosition().x, 5);
  EXPECT_EQ(node->numberOfRunningActions(), 1u);

  actionLog.clear();
  node->stopAllActions();
  node->runAction(RepeatForever::create(Logged::create("loop", 0.5f)));
  // The second frame ends exactly on the cycle's end, so the action stops and starts again there,
  // but without an update at 0; the third frame continues at 0.50.
  steps(3, 0.25f);
  EXPECT_EQ(actionLog, (std::vector<std::string>{"start loop", "loop 0.50", "loop 1.00", "stop loop", "start loop",
                                                 "loop 0.50"}));
}

TEST_F(ActionTest, CallBacksReachTheirOwnTargetWithTheNodeAndData) {
  Caller* caller = new Caller();
  int data = 7;
  node->runAction(Sequence::create(CallFunc::create(caller, selector(&Caller::plain)),
                                   CallFuncND::create(caller, selector(&Caller::withData), &data), nullptr));
  // Call-backs take no time, so a zero-length frame runs both of them.
  director()->step(0);
  EXPECT_EQ(actionLog, std::vector<std::string>{"plain"});
  EXPECT_EQ(caller->seenNode, node);
  EXPECT_EQ(caller->seenData, &data);

  node->runAction(CallFuncN::create(caller, selector(&Caller::withNode)));
  // Cleared so that the next check cannot pass on the node left by the earlier call-back.
  caller->seenNode = nullptr;
  director()->step(0);
  EXPECT_EQ(caller->seenNode, node);
  EXPECT_EQ(CallFunc::create(nullptr, selector(&Caller::plain)), nullptr);
  // The caller belongs to no scene, so the test gives up its own reference, once no action needs
  // it any more.
  caller->release();
}

TEST_F(ActionTest, CallBackMayRemoveTheNodeRunningIt) {
  int destroyed = 0;
  Counted* doomed = new Counted(&destroyed);
  scene->addChild(doomed);
  // Leaves the scene as the node's owner, so removal by the call-back can really destroy it.
  doomed->release();
  Caller* caller = new Caller();
  doomed->runAction(Sequence::create(DelayTime::create(0.5f), CallFuncN::create(caller, selector(&Caller::removeNode)),
                                     MoveBy::create(1, Point(1, 1)), nullptr));
  // The delay ends in the second frame, and the call-back removes the node in the middle of its
  // own sequence. The MoveBy after it must not touch the node.
  steps(2, 0.25f);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(scene->getChildrenCount(), 1u);
  caller->release();
}

TEST_F(ActionTest, ActionsStartedWhileActionsStepBeginNextFrame) {
  Node* other = Node::node();
  scene->addChild(other);
  // The call-back starts a move on another node during the action tick.
  struct Starter : public Node {
    Node* target = nullptr;
    void start() { target->runAction(MoveBy::create(1, Point(100, 0))); }
  };
  Starter* starter = new Starter();
  starter->target = other;
  node->runAction(CallFunc::create(starter, selector(&Starter::start)));
  director()->step(0.5f);
  // Had the new move been stepped in the frame that started it, x would already be 50.
  EXPECT_EQ(other->getPosition().x, 0);
  director()->step(0.5f);
  EXPECT_EQ(other->getPosition().x, 50);
  starter->release();
}

// A scene of thousands of moving nodes torn down one by one, outside the
// action tick, then the rest stepped: each node that left is released once,
// when the frame's pool drains; the nodes that stayed step in the order they
// began, and a node that starts again after stopping steps last.
TEST_F(ActionTest, ThousandsOfNodesLeavingOneByOneAreReleasedAndTheRestKeepTheirOrder) {
  constexpr int kNodes = 3000;
  constexpr int kKeptEvery = 500;
  int destroyed = 0;
  std::vector<Node*> nodes;
  for (int i = 0; i < kNodes; ++i) {
    Counted* moving = new Counted(&destroyed);
    scene->addChild(moving);
    moving->release();
    // Keeps nodes 0, 500, 1000, 1500, 2000 and 2500; the other 2994 leave.
    if (i % kKeptEvery == 0) {
      moving->runAction(Logged::create(std::to_string(i), 1));
    } else {
      moving->runAction(MoveBy::create(1, Point(1, 0)));
      moving->runAction(RotateBy::create(1, 90));
    }
    // Plain pointers without a reference: once the removed nodes are destroyed, only the kept
    // entries may still be used.
    nodes.push_back(moving);
  }
  // Lets a frame's pool drain before the removals, so that references left from creating the nodes
  // do not blur the count; the log is then emptied of the starts.
  director()->step(0);
  actionLog.clear();
  ActionManager* manager = ActionManager::sharedManager();
  int left = 0;
  for (int i = 0; i < kNodes; ++i) {
    if (i % kKeptEvery == 0) continue;
    nodes[static_cast<size_t>(i)]->removeFromParentAndCleanup(true);
    ++left;
  }
  EXPECT_EQ(destroyed, 0);  // the manager's references wait for the pool
  // Stopping and starting again gives up the node's first place, so its entry comes after 2500 in
  // the next frame.
  nodes[0]->stopAllActions();
  nodes[0]->runAction(Logged::create("again", 1));
  director()->step(0.5f);
  EXPECT_EQ(destroyed, left);
  EXPECT_EQ(actionLog, (std::vector<std::string>{"start again", "500 0.50", "1000 0.50", "1500 0.50", "2000 0.50",
                                                 "2500 0.50", "again 0.50"}));
  EXPECT_EQ(manager->numberOfRunningActionsInTarget(nodes[500]), 1u);
  EXPECT_EQ(manager->numberOfRunningActionsInTarget(nodes[0]), 1u);

  // The rest leave as well, then a new node is stepped alone.
  for (int i = kKeptEvery; i < kNodes; i += kKeptEvery) nodes[static_cast<size_t>(i)]->removeFromParentAndCleanup(true);
  actionLog.clear();
  node->runAction(Logged::create("new", 1));
  director()->step(0.5f);
  // The 2994 from before and the five that left now; only node 0 remains.
  EXPECT_EQ(destroyed, kNodes - 1);
  // The older action is still stepped first and reaches its end, 0.5 s and 0.5 s, before the new
  // one gets its first update.
  EXPECT_EQ(actionLog, (std::vector<std::string>{"start new", "again 1.00", "stop again", "new 0.50"}));
}

TEST_F(ActionTest, CopiesAreIndependent) {
  MoveBy* move = MoveBy::create(1, Point(10, 0));
  Node* second = Node::node();
  scene->addChild(second);
  node->runAction(move);
  // Copied while the original is already running: each keeps its own target and progress, so both
  // nodes reach 5 after half a second.
  second->runAction(move->copy());
  director()->step(0.5f);
  EXPECT_FLOAT_EQ(node->getPosition().x, 5);
  EXPECT_FLOAT_EQ(second->getPosition().x, 5);
  // With nothing to run, both calls give null instead of an empty action.
  EXPECT_EQ(Sequence::create(nullptr), nullptr);
  EXPECT_EQ(node->runAction(nullptr), nullptr);
}

}  // namespace
