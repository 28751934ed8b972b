/*
 * Sends touches straight to the shared dispatcher and checks which delegates, layers and menu
 * items react, and in what order. The recording delegates and layers append a line per callback to
 * one global log, which SetUp empties, so the order of delivery can be read from a single list.
 * tap() plays a whole gesture with one Touch in one Set. MenuTest puts a menu item above a touch
 * layer, so a tap shows up either as a press on the item's target or as lines in the log.
 */
#include <string>
#include <vector>

#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

std::vector<std::string> touchLog;

// A targeted delegate that claims touches when told to.
class Targeted : public Node, public TouchDelegate {
 public:
  Targeted(std::string name, bool claims) : m_name(std::move(name)), m_claims(claims) {}
  // The answer decides what follows: in the cases below a delegate that returns false gets no
  // moved or ended call for that touch.
  bool ccTouchBegan(Touch*) override {
    touchLog.push_back(m_name + " began");
    return m_claims;
  }
  void ccTouchMoved(Touch*) override { touchLog.push_back(m_name + " moved"); }
  void ccTouchEnded(Touch*) override { touchLog.push_back(m_name + " ended"); }
  void ccTouchCancelled(Touch*) override { touchLog.push_back(m_name + " cancelled"); }

 private:
  std::string m_name;
  bool m_claims;
};

// A layer taking touch sets, as the map layers do.
class SetLayer : public Layer {
 public:
  static SetLayer* create() { return createWithInit<SetLayer>(); }
  void ccTouchesBegan(Set* touches) override { touchLog.push_back("layer began " + std::to_string(touches->count())); }
  void ccTouchesMoved(Set* touches) override { touchLog.push_back("layer moved " + std::to_string(touches->count())); }
  void ccTouchesEnded(Set* touches) override { touchLog.push_back("layer ended " + std::to_string(touches->count())); }
};

class Buttons : public Node {
 public:
  void pressed(Object* sender) { presses.push_back(sender); }
  std::vector<Object*> presses;
};

class TouchTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    touchLog.clear();
    scene = runScene();
  }
  static TouchDispatcher* dispatcher() { return TouchDispatcher::sharedDispatcher(); }

  // One finger going down, moving and lifting at a view point.
  static void tap(const Point& viewPoint, const Point& moveTo) {
    // One Touch and one Set serve all three phases. The touch is moved in place under the same id
    // 1, so the dispatcher sees a single finger, and it lifts where it was moved to.
    Touch* touch = Touch::create(1, viewPoint);
    Set* set = Set::create();
    set->addObject(touch);
    dispatcher()->touchesBegan(set);
    touch->setTouchInfo(1, moveTo);
    dispatcher()->touchesMoved(set);
    dispatcher()->touchesEnded(set);
  }
  static void tap(const Point& viewPoint) { tap(viewPoint, viewPoint); }

  Scene* scene = nullptr;
};

struct SwallowCase {
  const char* name;
  bool claims;
  bool swallows;
  std::vector<std::string> expected;
};

TEST_F(TouchTest, TargetedDelegatesComeBeforeStandardOnesAndSwallowWhatTheyClaim) {
  const std::vector<SwallowCase> cases = {
      {"claimed and swallowed",
       true,
       true,
       {"first began", "first moved", "first ended"}},
      {"claimed, not swallowed",
       true,
       false,
       {"first began", "layer began 1", "first moved", "layer moved 1", "first ended", "layer ended 1"}},
      {"not claimed", false, true, {"first began", "layer began 1", "layer moved 1", "layer ended 1"}},
  };
  for (const SwallowCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The log outlives a round and a failed EXPECT does not stop the loop, so each case has to
    // start with an empty log.
    touchLog.clear();
    SetLayer* layer = SetLayer::create();
    layer->setIsTouchEnabled(true);
    scene->addChild(layer);
    // The delegate lives on the stack for one round, so it must be taken out of the dispatcher
    // before the round ends.
    Targeted first("first", c.claims);
    // The layer is already on stage when this delegate is added, and still the delegate is
    // expected first.
    dispatcher()->addTargetedDelegate(&first, kLayerTouchPriority, c.swallows);
    tap(Point(10, 10));
    EXPECT_EQ(touchLog, c.expected);
    dispatcher()->removeDelegate(&first);
    layer->removeFromParentAndCleanup(true);
  }
}

TEST_F(TouchTest, PriorityThenRegistrationOrder) {
  // None of the four claims the touch, so the swallow flag passed below has nothing to act on and
  // one tap reaches them all.
  Targeted late("late", false), early("early", false), menuLike("menu", false), layerLike("layer", false);
  dispatcher()->addTargetedDelegate(&late, 5, true);
  dispatcher()->addTargetedDelegate(&layerLike, kLayerTouchPriority, true);
  dispatcher()->addTargetedDelegate(&early, kLayerTouchPriority, true);
  dispatcher()->addTargetedDelegate(&menuLike, kMenuTouchPriority, true);
  tap(Point(1, 1));
  // The menu delegate was added last yet leads, and the one at 5 was added first yet closes, so
  // priority decides before the order of adding. The two at the layer priority keep the order in
  // which they were added.
  EXPECT_EQ(touchLog, (std::vector<std::string>{"menu began", "layer began", "early began", "late began"}));
}

TEST_F(TouchTest, ALayerRegistersWhileOnStageWithTouchesOn) {
  SetLayer* layer = SetLayer::create();
  layer->setIsTouchEnabled(true);
  // Switching touches on does not register a layer that is off stage. The setting is kept and
  // takes effect when addChild puts the layer into the running scene.
  EXPECT_FALSE(dispatcher()->hasStandardDelegate(layer));
  scene->addChild(layer);
  EXPECT_TRUE(dispatcher()->hasStandardDelegate(layer));
  layer->setIsTouchEnabled(false);
  EXPECT_FALSE(dispatcher()->hasStandardDelegate(layer));
  layer->setIsTouchEnabled(true);
  EXPECT_TRUE(dispatcher()->hasStandardDelegate(layer));
  layer->removeFromParentAndCleanup(true);
  EXPECT_FALSE(dispatcher()->hasStandardDelegate(layer));
}

class MenuTest : public TouchTest {
 protected:
  void SetUp() override {
    TouchTest::SetUp();
    // The test holds the reference from new and gives it back in TearDown, so the target outlives
    // the taps that call it.
    buttons = new Buttons();
    layer = SetLayer::create();
    layer->setIsTouchEnabled(true);
    scene->addChild(layer);
    // A 60 x 40 item at scene point (200, 300): its box is (170..230, 280..320).
    Node* normal = Node::node();
    normal->setContentSize(Size(60, 40));
    Node* pressed = Node::node();
    pressed->setContentSize(Size(60, 40));
    item = MenuItemSprite::create(normal, pressed, buttons, selector(&Buttons::pressed));
    menu = Menu::create(item, nullptr);
    menu->setPosition(Point(0, 0));
    item->setPosition(Point(200, 300));
    scene->addChild(menu);
  }
  void TearDown() override {
    buttons->release();
    TouchTest::TearDown();
  }
  // Scene points to view points (y down in a 540 high window).
  static Point view(float x, float y) { return Point(x, 540 - y); }

  Buttons* buttons = nullptr;
  SetLayer* layer = nullptr;
  MenuItemSprite* item = nullptr;
  Menu* menu = nullptr;
};

TEST_F(MenuTest, TapOnAnItemActivatesItAndTheLayerBelowSeesNothing) {
  EXPECT_EQ(item->getContentSize(), Size(60, 40));
  // 230 is 200 + 30 and 320 is 300 + 20, so the tap lies exactly on the edges; view() turns it
  // into (230, 220).
  tap(view(230, 320));  // the box's corner counts
  ASSERT_EQ(buttons->presses.size(), 1u);
  EXPECT_EQ(buttons->presses[0], item);
  EXPECT_TRUE(touchLog.empty());
  EXPECT_FALSE(item->isSelected());
}

TEST_F(MenuTest, TapBesideTheItemsGoesToTheLayersBelow) {
  // One unit past the right edge at 230, so the menu leaves the touch to the layer.
  tap(view(231, 300));
  EXPECT_TRUE(buttons->presses.empty());
  EXPECT_EQ(touchLog, (std::vector<std::string>{"layer began 1", "layer moved 1", "layer ended 1"}));
}

TEST_F(MenuTest, HiddenMenuOrHiddenParentIgnoresTaps) {
  menu->setIsVisible(false);
  tap(view(200, 300));
  // Shown again before the scene is hidden, so that the second tap is stopped by the parent alone.
  menu->setIsVisible(true);
  scene->setIsVisible(false);
  tap(view(200, 300));
  EXPECT_TRUE(buttons->presses.empty());
}

TEST_F(MenuTest, FingerMovedOffTheItemDoesNotActivateIt) {
  // The phases are sent by hand instead of through tap(), because the item's state is checked
  // between them.
  Touch* touch = Touch::create(1, view(200, 300));
  Set* set = Set::create();
  set->addObject(touch);
  dispatcher()->touchesBegan(set);
  EXPECT_TRUE(item->isSelected());
  EXPECT_FALSE(item->getNormalImage()->isVisible());
  EXPECT_TRUE(item->getSelectedImage()->isVisible());
  touch->setTouchInfo(1, view(400, 300));
  dispatcher()->touchesMoved(set);
  EXPECT_FALSE(item->isSelected());
  EXPECT_TRUE(item->getNormalImage()->isVisible());
  dispatcher()->touchesEnded(set);
  EXPECT_TRUE(buttons->presses.empty());
}

class Closer : public Node {
 public:
  void close(Object*) { menu->removeFromParentAndCleanup(true); }
  Menu* menu = nullptr;
};

TEST_F(MenuTest, ItemCallBackMayRemoveItsMenu) {
  Closer* closer = new Closer();
  closer->menu = menu;
  // The callback takes the menu off the scene while a touch is still being delivered to it, so the
  // menu and the dispatcher both have to cope with a removal in the middle of a call.
  item->setTarget(closer, selector(&Closer::close));
  tap(view(200, 300));
  // The child that remains is the layer from SetUp.
  EXPECT_EQ(scene->getChildrenCount(), 1u);
  EXPECT_FALSE(dispatcher()->hasTargetedDelegate(menu));
  director()->step(0);
  closer->release();
}

TEST_F(MenuTest, ScaledItemIsHitTestedInItsOwnSpace) {
  item->setScaleX(2);
  item->setScaleY(0.5f);  // box: 140..260 by 290..310
  // 255 is outside the unscaled right edge at 230 but inside the scaled one at 260, so this tap
  // counts. The next, at y 315, is inside the unscaled top at 320 but beyond the scaled 310, so it
  // does not, which leaves one press.
  tap(view(255, 300));
  tap(view(200, 315));
  EXPECT_EQ(buttons->presses.size(), 1u);
}

}  // namespace
