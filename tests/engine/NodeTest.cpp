/*
 * Checks the node tree: child order, tags, drawing order, entering and leaving the stage, timers,
 * actions and coordinate conversion. Most tests build a small tree and ask it directly; those
 * about running nodes put it under a running scene and move time on through the director's steps.
 * Named nodes log their draws in a shared list and count their ticks, which makes order and
 * pausing visible.
 */
#include <string>
#include <vector>

#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

// Shared by the Named nodes of the whole process, so a test that reads it must clear it first.
std::vector<std::string> drawLog;

class Named : public Node {
 public:
  static Named* create(const std::string& name) {
    Named* node = new Named(name);
    // Hands the creating reference to the autorelease pool: callers do not release the node, and
    // must retain it to keep it beyond the pool's next drain unless a parent holds it.
    node->autorelease();
    return node;
  }
  explicit Named(std::string name) : m_name(std::move(name)) {}
  void draw() override { drawLog.push_back(m_name); }
  void tick(float) { ++ticks; }
  int ticks = 0;

 private:
  std::string m_name;
};

std::vector<int> tagsOf(Node* parent) {
  std::vector<int> tags;
  for (Node* child : parent->getChildren()) tags.push_back(child->getTag());
  return tags;
}

using NodeTest = EngineTest;

TEST_F(NodeTest, ChildrenAreOrderedByZThenInsertion) {
  struct Add {
    int z;
    int tag;
  };
  const std::vector<Add> adds = {{0, 1}, {-1, 2}, {5, 3}, {0, 4}, {-1, 5}, {2147483647, 6}, {0, 7}, {-2147483647, 8}};
  Node* parent = Node::node();
  for (const Add& add : adds) parent->addChild(Node::node(), add.z, add.tag);
  // By z the tags fall into 8 | 2, 5 | 1, 4, 7 | 3 | 6, with insertion order kept inside a group.
  // The extreme z values would expose a comparison by subtraction, which overflows.
  EXPECT_EQ(tagsOf(parent), (std::vector<int>{8, 2, 5, 1, 4, 7, 3, 6}));

  // A reordered child goes after those already at its new z order.
  parent->reorderChild(parent->getChildByTag(1), 0);
  EXPECT_EQ(tagsOf(parent), (std::vector<int>{8, 2, 5, 4, 7, 1, 3, 6}));
  // Tag 6 moves from the highest z to -1 and lands behind 2 and 5, which were there before it.
  parent->reorderChild(parent->getChildByTag(6), -1);
  EXPECT_EQ(tagsOf(parent), (std::vector<int>{8, 2, 5, 6, 4, 7, 1, 3}));
}

TEST_F(NodeTest, TagsDefaultNegativeAndMayRepeat) {
  Node* parent = Node::node();
  Node* first = Node::node();
  Node* second = Node::node();
  EXPECT_LT(first->getTag(), 0);
  parent->addChild(first, 0, 9);
  parent->addChild(second, 0, 9);
  EXPECT_EQ(parent->getChildByTag(9), first);
  // Removing by a repeated tag takes away just the first match, so the second child becomes the
  // one found.
  parent->removeChildByTag(9);
  EXPECT_EQ(parent->getChildByTag(9), second);
  EXPECT_EQ(parent->getChildByTag(10), nullptr);
  parent->removeChildByTag(10);  // nothing to remove
  EXPECT_EQ(parent->getChildrenCount(), 1u);
}

TEST_F(NodeTest, ChildWithAParentIsNotAddedTwice) {
  Node* a = Node::node();
  Node* b = Node::node();
  Node* child = Node::node();
  a->addChild(child);
  // The second parent must refuse the child: it stays with a, and b remains empty.
  b->addChild(child);
  EXPECT_EQ(child->getParent(), a);
  EXPECT_EQ(b->getChildrenCount(), 0u);
}

TEST_F(NodeTest, VisitDrawsNegativeZThenSelfThenTheRest) {
  drawLog.clear();
  Named* root = Named::create("root");
  root->addChild(Named::create("above"), 1);
  root->addChild(Named::create("below"), -1);
  root->addChild(Named::create("level"), 0);
  Named* hidden = Named::create("hidden");
  hidden->addChild(Named::create("under hidden"));
  // Hiding a node also hides its subtree, so neither "hidden" nor "under hidden" may appear in the
  // log.
  hidden->setIsVisible(false);
  root->addChild(hidden, 2);
  root->visit();
  EXPECT_EQ(drawLog, (std::vector<std::string>{"below", "root", "level", "above"}));
}

TEST_F(NodeTest, AddingToARunningParentEntersAtOnceAndRemovingExits) {
  Scene* scene = runScene();
  Node* child = Node::node();
  Node* grandchild = Node::node();
  child->addChild(grandchild);
  EXPECT_FALSE(grandchild->isRunning());
  scene->addChild(child);
  EXPECT_TRUE(child->isRunning());
  EXPECT_TRUE(grandchild->isRunning());
  // The test's own reference keeps the child valid for the checks after its removal, whatever the
  // parent lets go of.
  child->retain();
  child->removeFromParentAndCleanup(false);
  EXPECT_FALSE(child->isRunning());
  EXPECT_FALSE(grandchild->isRunning());
  child->release();
}

TEST_F(NodeTest, ExitPausesTimersAndActionsAndEnterResumesThem) {
  Scene* scene = runScene();
  Named* node = Named::create("n");
  scene->addChild(node);
  // An interval of 0 fires once in each step, so the tick count equals the number of steps spent
  // on the stage.
  node->schedule(selector(&Named::tick), 0);
  node->runAction(MoveBy::create(1, Point(100, 0)));
  // A quarter of the one-second move by 100 puts the node at x = 25.
  director()->step(0.25f);
  EXPECT_EQ(node->ticks, 1);
  EXPECT_FLOAT_EQ(node->getPosition().x, 25);

  node->retain();
  node->removeFromParentAndCleanup(false);
  // Three steps pass while the node is off the stage; neither the tick count nor the position may
  // move. Removal without cleanup keeps the timer and the action, merely paused.
  steps(3, 0.25f);
  EXPECT_EQ(node->ticks, 1);
  EXPECT_FLOAT_EQ(node->getPosition().x, 25);
  ASSERT_EQ(node->getScheduledTimers().size(), 1u);
  EXPECT_TRUE(node->getScheduledTimers()[0].paused);
  EXPECT_EQ(node->numberOfRunningActions(), 1u);

  scene->addChild(node);
  node->release();
  // Both go on from where they stopped: x is 25 + 25 = 50, without the 0.75 seconds spent outside.
  director()->step(0.25f);
  EXPECT_EQ(node->ticks, 2);
  EXPECT_FLOAT_EQ(node->getPosition().x, 50);
}

TEST_F(NodeTest, TimersOfANodeOffTheStageWaitForItToEnter) {
  Scene* scene = runScene();
  Named* node = Named::create("n");
  // Scheduled before the node has entered, so the timer is held and the two steps below do not
  // reach it.
  node->schedule(selector(&Named::tick), 0);
  steps(2, 0.1f);
  EXPECT_EQ(node->ticks, 0);
  scene->addChild(node);
  director()->step(0.1f);
  EXPECT_EQ(node->ticks, 1);
}

TEST_F(NodeTest, CleanupStopsActionsAndTimersOfTheWholeSubtree) {
  Scene* scene = runScene();
  Named* parent = Named::create("p");
  Named* child = Named::create("c");
  parent->addChild(child);
  scene->addChild(parent);
  child->schedule(selector(&Named::tick), 1);
  child->runAction(MoveBy::create(1, Point(1, 1)));
  // Removal with cleanup, unlike the removal with false above, discards timers and actions, here
  // those of a child that was not itself removed from its parent.
  parent->removeFromParentAndCleanup(true);
  EXPECT_TRUE(child->getScheduledTimers().empty());
  EXPECT_EQ(child->numberOfRunningActions(), 0u);
}

// One node setup with a pair of points that must map to each other: local to world and world back
// to local. The content size is 40 x 20 in all cases.
struct SpaceCase {
  const char* name;
  Point position;
  Point anchor;
  bool relativeAnchor;
  float scaleX, scaleY, rotation;
  Point local;
  Point world;
};

TEST_F(NodeTest, TransformConvertsBothWays) {
  const std::vector<SpaceCase> cases = {
      {"anchor at the position, scale x 2 y 0.5", {100, 50}, {0.5f, 0.5f}, true, 2, 0.5f, 0, {0, 0}, {60, 45}},
      {"far corner", {100, 50}, {0.5f, 0.5f}, true, 2, 0.5f, 0, {40, 20}, {140, 55}},
      {"layer: origin at the position, scaled about the anchor", {0, 0}, {0.5f, 0.5f}, false, 2, 2, 0, {0, 0},
       {-20, -10}},
      {"layer pivot stays", {0, 0}, {0.5f, 0.5f}, false, 2, 2, 0, {20, 10}, {20, 10}},
      {"rotation is clockwise", {10, 0}, {0, 0}, true, 1, 1, 90, {1, 0}, {10, -1}},
  };
  for (const SpaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    Node* node = Node::node();
    node->setContentSize(Size(40, 20));
    node->setAnchorPoint(c.anchor);
    node->setIsRelativeAnchorPoint(c.relativeAnchor);
    node->setPosition(c.position);
    node->setScaleX(c.scaleX);
    node->setScaleY(c.scaleY);
    node->setRotation(c.rotation);
    // With a relative anchor, local (0, 0) in the first case gives (0 - 20) * 2 + 100 = 60 and (0
    // - 10) * 0.5 + 50 = 45. Without it, the position places the unscaled origin and the anchor is
    // only the pivot: 20 + (0 - 20) * 2 = -20.
    Point world = node->convertToWorldSpace(c.local);
    EXPECT_NEAR(world.x, c.world.x, 1e-4);
    EXPECT_NEAR(world.y, c.world.y, 1e-4);
    Point back = node->convertToNodeSpace(c.world);
    EXPECT_NEAR(back.x, c.local.x, 1e-4);
    EXPECT_NEAR(back.y, c.local.y, 1e-4);
  }
}

TEST_F(NodeTest, ConversionGoesThroughEveryParentAndFollowsSetters) {
  Node* parent = Node::node();
  parent->setPosition(Point(100, 100));
  parent->setScale(2);
  Node* child = Node::node();
  child->setPosition(Point(10, 0));
  parent->addChild(child);
  // The parent is undone first: (130 - 100) / 2 = 15 and (110 - 100) / 2 = 5. Taking off the
  // child's own position leaves (5, 5).
  Point local = child->convertToNodeSpace(Point(130, 110));
  EXPECT_FLOAT_EQ(local.x, 5);
  EXPECT_FLOAT_EQ(local.y, 5);

  child->setPosition(Point(0, 0));  // the cached transform is rebuilt
  local = child->convertToNodeSpace(Point(130, 110));
  EXPECT_FLOAT_EQ(local.x, 15);

  child->setContentSize(Size(10, 10));
  Rect box = child->boundingBox();
  EXPECT_EQ(box, Rect(0, 0, 10, 10));
}

// A subclass with its own matrix: the conversions use it, like drawing does.
class Sheared : public Node {
 public:
  // Follows the caching rule of the base fields: rebuild while the dirty flag is set, then clear
  // it. The shear goes into makeTransform as the inner matrix, so it applies before scale and
  // position.
  AffineTransform nodeToParentTransform() override {
    if (m_isTransformDirty) {
      AffineTransform inner = affineTransformMake(1, 0, 1, 1, 0, 0);  // x += y
      m_transform = makeTransform(&inner);
      m_isTransformDirty = false;
    }
    return m_transform;
  }
};

TEST_F(NodeTest, OverriddenTransformIsUsedByConversions) {
  // Created with plain new and not autoreleased, so the test owns the reference and releases it at
  // the end.
  Sheared* node = new Sheared();
  node->setPosition(Point(10, 0));
  node->setScale(2);
  Point world = node->convertToWorldSpace(Point(1, 1));
  EXPECT_FLOAT_EQ(world.x, 14);  // (1 + 1) * 2 + 10
  EXPECT_FLOAT_EQ(world.y, 2);
  Point back = node->convertToNodeSpace(world);
  EXPECT_FLOAT_EQ(back.x, 1);
  EXPECT_FLOAT_EQ(back.y, 1);
  node->release();
}

TEST_F(NodeTest, ZeroScaleNodeContainsNoPoint) {
  Node* node = Node::node();
  node->setContentSize(Size(10, 10));
  node->setScale(0);
  // A zero scale has no inverse, so no meaningful local point exists. The test fixes no value for
  // it, only that it falls outside the content rectangle; otherwise a vanished node could be hit.
  Point local = node->convertToNodeSpace(Point(0, 0));
  EXPECT_FALSE(Rect(0, 0, 10, 10).containsPoint(local));
}

}  // namespace
