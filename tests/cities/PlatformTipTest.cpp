// The training platform's long-press tip stands on the control panel (tag 212,
// z -1) for 3.0 s, and a new touch on a building takes it down at once.
#include <gtest/gtest.h>

#include "cities/DVBuildingSprite.h"
#include "cities/DVTipBoxSprite.h"
#include "host/engine/Touch.h"
#include "model/dorvamodel.pb.h"
#include "tests/cities/CitySpriteTestSupport.h"

namespace {

// Fixture for the platform's long press. It puts one training platform on the map and leaves the
// touch calls to each test, which moves time on with run() and reads the result from the panel.
class PlatformTipTest : public cities_test::CitySpriteTest {
 protected:
  DVBuildingSprite* addPlatform() {
    dorva_model::Building model;
    model.set_id(8103);
    model.set_xmlid(DVBuildingSprite::kTrainingPlatform);
    auto* sprite = new DVBuildingSprite();
    sprite->autorelease();
    sprite->initWithModel(&model);
    sprite->setModelPosition(engine::Point(5, 3));
    map->addChild(sprite);
    sprite->setIsTouchEnabled(true);
    return sprite;
  }

  // Looked up by tag on each call, so it gives null as soon as the tip has left the panel.
  engine::Node* shownTip() const { return panel->getChildByTag(DVBuildingSprite::kPlatformTipTag); }
};

TEST_F(PlatformTipTest, HoldingThePlatformShowsItsTipOnThePanelForThreeSeconds) {
  ASSERT_NE(panel, nullptr);
  DVBuildingSprite* platform = addPlatform();
  const engine::Point centre = platform->convertToWorldSpace(
      engine::Point(platform->getContentSize().width / 2, platform->getContentSize().height / 2));
  engine::Touch* touch = touchAt(centre);
  ASSERT_TRUE(platform->ccTouchBegan(touch));
  // The two runs bracket the delay: no tip 0.4 s into the press, a tip by 0.6 s.
  run(0.4f);
  EXPECT_EQ(shownTip(), nullptr);
  run(0.2f);
  ASSERT_NE(shownTip(), nullptr);
  EXPECT_EQ(shownTip(), platform->getTipBox());
  EXPECT_EQ(shownTip()->getZOrder(), -1);
  platform->ccTouchEnded(touch);

  // This ends 3.4 s after the press began and the next run 3.7 s after it; a tip shown between 0.4
  // and 0.6 s that lasts 3.0 s must go in between.
  run(2.8f);
  EXPECT_NE(shownTip(), nullptr);
  run(0.3f);
  EXPECT_EQ(shownTip(), nullptr);
}

TEST_F(PlatformTipTest, ANewTouchTakesTheShownTipDown) {
  ASSERT_NE(panel, nullptr);
  DVBuildingSprite* platform = addPlatform();
  const engine::Point centre = platform->convertToWorldSpace(
      engine::Point(platform->getContentSize().width / 2, platform->getContentSize().height / 2));
  engine::Touch* touch = touchAt(centre);
  ASSERT_TRUE(platform->ccTouchBegan(touch));
  run(0.6f);
  platform->ccTouchEnded(touch);
  ASSERT_NE(shownTip(), nullptr);

  // No run() follows, so the tip has to go inside ccTouchBegan itself and not through its timer.
  platform->ccTouchBegan(touchAt(engine::Point(1, 1)));
  EXPECT_EQ(shownTip(), nullptr);
}

}  // namespace
