// The building sprite's set-up, placement, hit test and touch protocol, on the
// generated buildings' sheet, without a JVM.
#include <gtest/gtest.h>

#include "cities/DVBuildingSprite.h"
#include "cities/DVTipBoxSprite.h"
#include "citymap/DVGridMath.h"
#include "model/dorvamodel.pb.h"
#include "tests/cities/CitiesTestSupport.h"

namespace {

using cities_test::CityTest;
using cities_test::moveTouch;

// Builds the minimal server record the sprites are set up from. The cell defaults to (5, 3), so
// tests that only care about the kind can leave it out.
dorva_model::Building record(int id, int kind, int posX = 5, int posY = 3) {
  dorva_model::Building building;
  building.set_id(id);
  building.set_xmlid(kind);
  building.set_posx(posX);
  building.set_posy(posY);
  return building;
}

// A building that counts its taps instead of acting on them.
class CountingBuilding : public DVBuildingSprite {
 public:
  // Reached through ccTouchEnded when a touch counts as a tap, so the count shows the outcome of
  // the whole touch sequence rather than of a single call.
  void handleTapEvent() override { ++taps; }
  int taps = 0;
};

class BuildingSpriteTest : public CityTest {
 protected:
  // A building set up from a record, in the scene at (300, 300) unscaled: its
  // 112 x 100 picture spans (244, 250) to (356, 350).
  CountingBuilding* addBuilding(int kind) {
    auto* sprite = new CountingBuilding();
    // The pool takes over the reference from new, and addChild then makes the scene keep the
    // sprite. A test can therefore remove it from the scene without deleting it.
    sprite->autorelease();
    // This record dies when the helper returns. That is fine because the sprite works from its own
    // copy.
    const dorva_model::Building model = record(77, kind);
    sprite->initWithModel(&model);
    sprite->setPosition(engine::Point(300, 300));
    scene->addChild(sprite);
    // Initialising leaves touches off, so without this call ccTouchBegan would refuse every touch
    // in the tests below.
    sprite->setIsTouchEnabled(true);
    return sprite;
  }
};

// Pins the state before initWithModel: there is no record yet, so getModel is null, and both
// needTouch and the touch switch are off.
TEST_F(BuildingSpriteTest, StartsZeroed) {
  DVBuildingSprite sprite;
  EXPECT_EQ(sprite.getItemId(), 0);
  EXPECT_EQ(sprite.getItemXmlId(), 0);
  EXPECT_EQ(sprite.getCost(), 0);
  EXPECT_EQ(sprite.getHonorCost(), 0);
  EXPECT_EQ(sprite.getUngeneratedoutput(), 0);
  EXPECT_EQ(sprite.getUnharvestoutput(), 0);
  EXPECT_EQ(sprite.getModelSize(), engine::Size(0, 0));
  EXPECT_EQ(sprite.getGridPosition(), engine::Point(0, 0));
  EXPECT_EQ(sprite.getModelPosition(), engine::Point(0, 0));
  EXPECT_FALSE(sprite.needTouch());
  EXPECT_FALSE(sprite.isTouchEnabled());
  EXPECT_EQ(sprite.getModel(), nullptr);
}

TEST_F(BuildingSpriteTest, InitWithModelReadsTheKindsEntry) {
  DVBuildingSprite sprite;
  dorva_model::Building model = record(41, 801);
  sprite.initWithModel(&model);
  model.set_xmlid(802);  // the sprite keeps its own copy

  EXPECT_EQ(sprite.getItemId(), 41);
  EXPECT_EQ(sprite.getItemXmlId(), 801);
  ASSERT_NE(sprite.getModel(), nullptr);
  EXPECT_EQ(sprite.getModel()->xmlid(), 801);
  EXPECT_EQ(sprite.getDisplayFrameName(), "building_801.png");
  EXPECT_EQ(sprite.getContentSize(), engine::Size(112, 100));
  EXPECT_EQ(sprite.getModelSize(), engine::Size(2, 2));
  EXPECT_EQ(sprite.getCost(), 300);
  EXPECT_EQ(sprite.getHonorCost(), 5);
  // needTouch and isTouchEnabled are separate. Set-up turns on the first for a building with a
  // picture, while the second waits for setIsTouchEnabled.
  EXPECT_TRUE(sprite.needTouch());
  EXPECT_FALSE(sprite.isTouchEnabled());
}

// The offset from the kind's entry is multiplied by a factor that depends on the asset class.
// Class 32 gives 0.6 of what class 48 gives: 16 x 0.6 = 9.6 and 32 x 0.6 = 19.2.
TEST_F(BuildingSpriteTest, OffsetIsScaledByTheAssetClass) {
  struct Case {
    int assetClass;
    engine::Point offset;
  };
  for (const Case& c : {Case{48, {16, 32}}, Case{32, {9.6f, 19.2f}}}) {
    intVersion = c.assetClass;
    DVBuildingSprite sprite;
    const dorva_model::Building model = record(1, 801);
    sprite.initWithModel(&model);
    EXPECT_NEAR(sprite.getOffset().x, c.offset.x, 1e-4) << c.assetClass;
    EXPECT_NEAR(sprite.getOffset().y, c.offset.y, 1e-4) << c.assetClass;
  }
}

TEST_F(BuildingSpriteTest, SharedLookKindsBecome875) {
  struct Case {
    int kind;
    int shown;
  };
  // The replaced kinds are not one unbroken range: 862 and 867 lie between 860 and 879 yet keep
  // their own number, so a simple range check would fail here.
  for (const Case& c : {Case{860, 875}, Case{861, 875}, Case{868, 875}, Case{872, 875}, Case{875, 875},
                        Case{879, 875}, Case{867, 867}, Case{862, 862}, Case{880, 880}}) {
    DVBuildingSprite sprite;
    const dorva_model::Building model = record(1, c.kind);
    sprite.initWithModel(&model);
    EXPECT_EQ(sprite.getItemXmlId(), c.shown) << c.kind;
    // The replacement is written into the sprite's copy of the record too, so getItemXmlId and
    // getModel agree. The caller's record is const and stays as it was.
    EXPECT_EQ(sprite.getModel()->xmlid(), c.shown) << c.kind;
    EXPECT_TRUE(sprite.getModel()->has_xmlid());
    // Price, size, offset and picture must come from entry 875, which means the kind has to be
    // replaced before the table is looked up.
    if (c.shown == 875) {
      EXPECT_EQ(sprite.getCost(), 50) << c.kind;
      EXPECT_EQ(sprite.getHonorCost(), 1) << c.kind;
      EXPECT_EQ(sprite.getModelSize(), engine::Size(1, 1)) << c.kind;
      EXPECT_NEAR(sprite.getOffset().x, 8, 1e-4) << c.kind;
      EXPECT_EQ(sprite.getDisplayFrameName(), "building_875.png") << c.kind;
    }
  }
}

// Each missing value falls back on its own: offset (0, 0), footprint 1 x 1, empty picture, price
// 0. Offsets that are present are scaled by 1.6 here, so {4,4} becomes 6.4. Prices are read up to
// the first non-digit, so "12abc" gives 12 and "x" gives 0. Kind 999 has no entry and gets all the
// defaults.
TEST_F(BuildingSpriteTest, KindWithoutEntryOrValuesUsesSafeDefaults) {
  cities_test::setBuildingTable(cities_test::buildingTable({
      {901, nullptr, "{3,2}", "building_801.png", "10", "2"},  // no offset
      {902, "{4,4}", nullptr, nullptr, nullptr, nullptr},        // no size, picture, prices
      {903, "{1,1}", "{2,2}", "building_missing.png", "x", "12abc"},
  }));
  struct Case {
    int kind;
    engine::Point offset;
    engine::Size footprint;
    engine::Size picture;
    int cost;
    int honorCost;
  };
  for (const Case& c : {Case{901, {0, 0}, {3, 2}, {112, 100}, 10, 2},
                        Case{902, {6.4f, 6.4f}, {1, 1}, {0, 0}, 0, 0},
                        Case{903, {1.6f, 1.6f}, {2, 2}, {0, 0}, 0, 12},
                        Case{999, {0, 0}, {1, 1}, {0, 0}, 0, 0}}) {
    // Allocated on the heap, unlike the sprites that stay out of the scene, because the scene
    // holds and releases its children by reference count.
    auto* sprite = new CountingBuilding();
    sprite->autorelease();
    const dorva_model::Building model = record(5, c.kind);
    sprite->initWithModel(&model);
    EXPECT_NEAR(sprite->getOffset().x, c.offset.x, 1e-4) << c.kind;
    EXPECT_NEAR(sprite->getOffset().y, c.offset.y, 1e-4) << c.kind;
    EXPECT_EQ(sprite->getModelSize(), c.footprint) << c.kind;
    EXPECT_EQ(sprite->getContentSize(), c.picture) << c.kind;
    EXPECT_EQ(sprite->getCost(), c.cost) << c.kind;
    EXPECT_EQ(sprite->getHonorCost(), c.honorCost) << c.kind;
    // Without a picture the sprite is never touched.
    if (c.picture.width == 0) {
      sprite->setPosition(engine::Point(300, 300));
      scene->addChild(sprite);
      sprite->setIsTouchEnabled(true);
      // The touch lands exactly on the sprite's position with touches switched on, so only the
      // empty picture can make it refuse.
      EXPECT_FALSE(sprite->ccTouchBegan(touchAt({300, 300}))) << c.kind;
      sprite->removeFromParentAndCleanup();
    }
  }
}

// A null record is ignored by both initWithModel and refreshModel, so the sprite still looks as if
// it had not been set up.
TEST_F(BuildingSpriteTest, NullRecordLeavesTheSpriteAsItWas) {
  DVBuildingSprite sprite;
  sprite.initWithModel(nullptr);
  sprite.refreshModel(nullptr);
  EXPECT_EQ(sprite.getModel(), nullptr);
  EXPECT_FALSE(sprite.needTouch());
}

TEST_F(BuildingSpriteTest, ModelAndGridPositionsPlaceTheSpriteOnItsCell) {
  DVBuildingSprite sprite;
  const dorva_model::Building model = record(1, 801);
  sprite.initWithModel(&model);

  // Either setter updates all three values: the model cell, the grid cell and the position on
  // screen. The (16, 32) passed to positionFromGridPoint is the scaled offset of kind 801.
  sprite.setModelPosition(engine::Point(5, 3));
  const engine::Point grid = model2GridPoint(engine::Point(5, 3));
  EXPECT_EQ(sprite.getModelPosition(), engine::Point(5, 3));
  EXPECT_EQ(sprite.getGridPosition(), grid);
  EXPECT_EQ(sprite.getPosition(), positionFromGridPoint(sprite, grid, engine::Point(16, 32)));

  sprite.setGridPosition(engine::Point(2, 7));
  EXPECT_EQ(sprite.getGridPosition(), engine::Point(2, 7));
  EXPECT_EQ(sprite.getModelPosition(), grid2ModelPoint(engine::Point(2, 7)));
  // Fixes the conversion with literal numbers. The line above uses the same function for its
  // expected value, so it would not notice a change in the mapping.
  EXPECT_EQ(grid2ModelPoint(engine::Point(2, 7)), engine::Point(6, 1));
  EXPECT_EQ(sprite.getPosition(), positionFromGridPoint(sprite, engine::Point(2, 7), engine::Point(16, 32)));
}

TEST_F(BuildingSpriteTest, HitTestIsTheFootprintsDiamond) {
  CountingBuilding* sprite = addBuilding(801);
  // Corners in the picture: (56, 100), (0, 33), (56, 0), (112, 33).
  struct Case {
    engine::Point local;
    bool hit;
  };
  // At x = 20 the left edges of the diamond run at y = 33 - 20 x 33/56 = 21.2 and y = 33 + 20 x
  // 67/56 = 56.9, so (20, 40) hits. At x = 5 the upper edge is at y = 39, so (5, 95) misses
  // although it is inside the picture. The last three points lie outside the picture altogether.
  for (const Case& c : {Case{{56, 50}, true}, Case{{56, 95}, true}, Case{{20, 40}, true},
                        Case{{5, 95}, false}, Case{{107, 95}, false}, Case{{5, 5}, false},
                        Case{{-1, 50}, false}, Case{{56, 101}, false}, Case{{113, 30}, false}}) {
    // Moves the picture's local point to the screen by adding the lower left corner, (300 - 56,
    // 300 - 50) = (244, 250).
    const engine::Point screen(244 + c.local.x, 250 + c.local.y);
    EXPECT_EQ(sprite->isTouchInSprite(screen), c.hit) << c.local.x << ", " << c.local.y;
  }
}

TEST_F(BuildingSpriteTest, TouchProtocolDecidesTheTap) {
  struct Case {
    const char* what;
    bool enabled;
    engine::Point begin;
    std::vector<engine::Point> moves;
    engine::Point end;
    bool claimed;
    int taps;
  };
  const engine::Point centre(300, 300);
  // Both wobble points are 9 from the start, within the limit of ten, while 311 is 11 away and
  // loses the tap for good, even after coming back. The point (249, 345) is local (5, 95), inside
  // the picture but outside the diamond.
  const std::vector<Case> cases = {
      {"tap", true, centre, {}, centre, true, 1},
      {"small wobble", true, centre, {{309, 300}, {300, 309}}, centre, true, 1},
      {"past ten points and back", true, centre, {{311, 300}}, centre, true, 0},
      {"ends outside the diamond", true, centre, {}, {249, 345}, true, 0},
      {"begins outside the diamond", true, {249, 345}, {}, centre, false, 0},
      {"touch off", false, centre, {}, centre, false, 0},
  };
  for (const Case& c : cases) {
    CountingBuilding* sprite = addBuilding(801);
    sprite->setIsTouchEnabled(c.enabled);
    engine::Touch* touch = touchAt(c.begin);
    const bool claimed = sprite->ccTouchBegan(touch);
    EXPECT_EQ(claimed, c.claimed) << c.what;
    // A sprite that refuses the begin gets no further events for that touch, so the later calls
    // are made only after a claim.
    if (claimed) {
      for (const engine::Point& p : c.moves) {
        moveTouch(touch, p);
        sprite->ccTouchMoved(touch);
      }
      // ccTouchEnded judges the touch's current location, so the touch has to be moved to the end
      // point first. The row with no moves relies on this check alone.
      moveTouch(touch, c.end);
      sprite->ccTouchEnded(touch);
    }
    EXPECT_EQ(sprite->taps, c.taps) << c.what;
    sprite->removeFromParentAndCleanup();
  }
}

TEST_F(BuildingSpriteTest, HoldingTapsOnPlainBuildingsAndNotOnThePlatform) {
  CountingBuilding* plain = addBuilding(801);
  engine::Touch* touch = touchAt({300, 300});
  ASSERT_TRUE(plain->ccTouchBegan(touch));
  // A full second is well past the platform's hold time, yet a plain building ignores it and the
  // release still counts as a tap.
  run(1.0f);
  EXPECT_FALSE(plain->isLongPressed());
  plain->ccTouchEnded(touch);
  EXPECT_EQ(plain->taps, 1);
  plain->removeFromParentAndCleanup();

  CountingBuilding* platform = addBuilding(803);
  const engine::Point centre = platform->getPosition();
  touch = touchAt(centre);
  ASSERT_TRUE(platform->ccTouchBegan(touch));
  // The two runs bracket the hold time: not long-pressed after 0.4 s, long-pressed after 0.6 s in
  // total.
  run(0.4f);
  EXPECT_FALSE(platform->isLongPressed());
  run(0.2f);
  EXPECT_TRUE(platform->isLongPressed());
  platform->ccTouchEnded(touch);
  // Once the press has turned into a long one, the release must not also act as a tap.
  EXPECT_EQ(platform->taps, 0);
  // The platform's tip is filled and placed at the long-click point.
  DVTipBoxSprite* tip = platform->getTipBox();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->getMode(), DVTipBoxSprite::kTrainingPlatformMode);
  EXPECT_FLOAT_EQ(tip->getScale(), 0.8f);
  EXPECT_EQ(tip->getPosition(), platform->getLongClickPoint(centre));

  // A quick tap on the platform still taps.
  touch = touchAt(centre);
  ASSERT_TRUE(platform->ccTouchBegan(touch));
  run(0.2f);
  platform->ccTouchEnded(touch);
  EXPECT_EQ(platform->taps, 1);
  // By now 0.7 s have passed since the touch began, beyond the hold time. The release at 0.2 s
  // must have cancelled the pending long press, or it would fire here.
  run(0.5f);
  EXPECT_FALSE(platform->isLongPressed());
}

// The pressed look, for the classes that have one.
class PressedBuilding : public CountingBuilding {
 public:
  void usePressedLook() {
    auto* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    // The first frame is the normal look and the second the pressed one. Both must already be in
    // the shared frame cache.
    setPressedFrames(cache->spriteFrameByName("building_801.png"), cache->spriteFrameByName("building_802.png"));
  }
};

TEST_F(BuildingSpriteTest, PressedLookLastsWhileTheTouchStaysNear) {
  auto* sprite = new PressedBuilding();
  sprite->autorelease();
  const dorva_model::Building model = record(77, 801);
  sprite->initWithModel(&model);
  sprite->setPosition(engine::Point(300, 300));
  scene->addChild(sprite);
  sprite->setIsTouchEnabled(true);
  sprite->usePressedLook();

  engine::Touch* touch = touchAt({300, 300});
  ASSERT_TRUE(sprite->ccTouchBegan(touch));
  EXPECT_EQ(sprite->getDisplayFrameName(), "building_802.png");
  // Moving 20 points passes the ten-point limit, which both restores the normal look and gives up
  // the tap, before the touch ends.
  moveTouch(touch, {320, 300});
  sprite->ccTouchMoved(touch);
  EXPECT_EQ(sprite->getDisplayFrameName(), "building_801.png");
  sprite->ccTouchEnded(touch);
  EXPECT_EQ(sprite->taps, 0);

  touch = touchAt({300, 300});
  ASSERT_TRUE(sprite->ccTouchBegan(touch));
  EXPECT_EQ(sprite->getDisplayFrameName(), "building_802.png");
  // A cancelled touch gets no ccTouchEnded, so the cancel handler has to restore the normal frame
  // itself.
  sprite->ccTouchCancelled(touch);
  EXPECT_EQ(sprite->getDisplayFrameName(), "building_801.png");
}

TEST_F(BuildingSpriteTest, LongClickPointLeansAwayFromTheNearEdges) {
  struct Case {
    float scale;
    engine::Point press;
    engine::Point tip;
  };
  // The tip is the press minus a distance that grows with the scale: 180 or 580 across and 130 or
  // 320 up, the larger ones for presses further right or higher. At scale 0.6, (100, 400) gives
  // 100 - 108 = -8 and 400 - 192 = 208.
  for (const Case& c : {Case{1, {100, 100}, {-80, -30}}, Case{1, {800, 400}, {220, 80}},
                        Case{0.6f, {100, 400}, {-8, 208}}, Case{0.6f, {480, 270}, {132, 78}}}) {
    mulResolution = c.scale;
    DVBuildingSprite sprite;
    const engine::Point tip = sprite.getLongClickPoint(c.press);
    EXPECT_NEAR(tip.x, c.tip.x, 1e-3) << c.press.x << ", " << c.press.y;
    EXPECT_NEAR(tip.y, c.tip.y, 1e-3) << c.press.x << ", " << c.press.y;
  }
}

TEST_F(BuildingSpriteTest, TouchRemembersWhereTheTipGoes) {
  CountingBuilding* sprite = addBuilding(801);
  ASSERT_TRUE(sprite->ccTouchBegan(touchAt({300, 300})));
  EXPECT_EQ(sprite->getTouchStart(), engine::Point(300, 300));
  // Stored by ccTouchBegan at once, also for a building with no long press: 300 - 180 = 120 and
  // 300 - 320 = -20.
  EXPECT_EQ(sprite->longClickPoint(), engine::Point(120, -20));
}

TEST_F(BuildingSpriteTest, GuideArrowIsAddedOnce) {
  mulResolution = 0.6f;
  CountingBuilding* sprite = addBuilding(801);
  sprite->newComerGuide();
  sprite->newComerGuide();
  int arrows = 0;
  // Each comparison adds 0 or 1, which counts the tagged children. getChildByTag returns a single
  // node and would hide a second arrow.
  for (engine::Node* child : sprite->getChildren()) arrows += child->getTag() == DVBuildingSprite::kGuideArrowTag;
  EXPECT_EQ(arrows, 1);
  engine::Node* arrow = sprite->getChildByTag(DVBuildingSprite::kGuideArrowTag);
  ASSERT_NE(arrow, nullptr);
  EXPECT_NEAR(arrow->getPosition().x, 54, 1e-4);
  EXPECT_NEAR(arrow->getPosition().y, 60, 1e-4);
  EXPECT_FLOAT_EQ(arrow->getScale(), 0.9f);
  // The largest 32-bit int, which keeps the arrow drawn above the sprite's other children.
  EXPECT_EQ(arrow->getZOrder(), 2147483647);
  // It bobs 20 up in 0.3 s and back.
  run(0.3f, 0.05f);
  EXPECT_NEAR(arrow->getPosition().y, 80, 0.5);
  run(0.3f, 0.05f);
  EXPECT_NEAR(arrow->getPosition().y, 60, 0.5);
}

}  // namespace
