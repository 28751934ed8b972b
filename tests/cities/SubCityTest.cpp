// The sub-city lot on the generated assets, with the real JVM's stand-in
// shell recording its calls: states, menus, taps, bubble, income, replies.
#include <gtest/gtest.h>

#include "cities/DVSubCitySprite.h"
#include "cities/DVTipBoxSprite.h"
#include "citymap/DVDataDictionaries.h"
#include "host/engine/Engine.h"
#include "platform/services/DVNotificationCenter.h"
#include "tests/cities/CitySpriteTestSupport.h"

namespace {

using cities_test::kOwnId;

// Fixture for one lot on the map. A test writes a record, builds a lot from it, then changes the
// record and refreshes the lot, touches it or hands it a reply, and checks the lot's children, the
// record, the player's totals and the shell's recorded calls. The records live in the lists of
// userInfo or person, so the lot and the test work on the same object.
class SubCityTest : public cities_test::CitySpriteTest {
 protected:
  void TearDown() override {
    // The map's own catalogue comes back before the map goes.
    if (catalogue) {
      // Balances the retain in useCatalogue. The global still points at the test's dictionary
      // here, so this releases that one and leaves the map's own untouched.
      dic_collectItems->release();
      dic_collectItems = mapCatalogue;
    }
    // Has to come last, since the base class takes down the map whose catalogue was just put back.
    CitySpriteTest::TearDown();
  }

  // A catalogue of item names in place of the map's.
  void useCatalogue(const char* id, const char* name) {
    // Call this once per test: a second call would store the test's own dictionary as the map's,
    // and TearDown would then put back the wrong one.
    mapCatalogue = dic_collectItems;
    catalogue = engine::Dictionary::create();
    catalogue->retain();
    catalogue->setObject(engine::String::create(name), id);
    dic_collectItems = catalogue;
  }

  // Null unless useCatalogue ran, which is how TearDown knows whether there is anything to
  // restore.
  engine::Dictionary* catalogue = nullptr;
  engine::Dictionary* mapCatalogue = nullptr;

  // An owned lot of the own player with an officer, in the shown list.
  dorva_model::SubCity* addRecord(bool visited = false) {
    // The visited player's lots are kept in person, the own ones in userInfo; a test that goes
    // abroad also changes currentUser.
    dorva_model::SubCity* record = visited ? person.add_subcitylist() : userInfo.add_subcitylist();
    record->set_id(401);
    record->set_posx(12);
    record->set_posy(-4);
    record->set_level(3);
    record->set_ownerid(kOwnId);
    record->set_ownercityid(-1);
    record->set_officerid(7001);
    // Seconds counted from the timestamp below. With 1000 left no income is due yet; tests that
    // want an ingot set it to 0.
    record->set_nextcollectlefttime(1000);
    record->set_timestamp(nowSeconds());
    return record;
  }

  // The lot is filled from the record before it joins the map, and step(0) then runs one frame
  // without letting time pass, so the countdowns are still at their start.
  DVSubCitySprite* addLot(dorva_model::SubCity* record) {
    auto* lot = new DVSubCitySprite();
    lot->autorelease();
    EXPECT_TRUE(lot->init());
    lot->refreshWithSubCity(record);
    map->addChild(lot);
    director()->step(0);
    return lot;
  }

  // Counts by tag instead of asking for the child, because getChildByTag would hide a second
  // ingot. Each comparison adds 0 or 1.
  static int ingots(DVSubCitySprite* lot) {
    int count = 0;
    for (engine::Node* child : lot->getChildren()) count += child->getTag() == DVSubCitySprite::kIngotTag;
    return count;
  }

  // Gives -1 when there is no filling, to tell a missing bubble from a ripe one, whose filling has
  // height 0.
  static float fillingHeight(DVSubCitySprite* lot) {
    auto* filling = dynamic_cast<engine::Sprite*>(lot->getChildByTag(DVSubCitySprite::kBubbleFillingTag));
    return filling ? filling->getContentSize().height : -1;
  }
};

TEST_F(SubCityTest, LotStatesByOwnerAndRank) {
  struct Case {
    int owner;
    int rank;
    const char* frame;
    engine::Point offset;
    bool bandits, pressed;
  };
  // Negative owners are states: -1 is an empty lot, -2 ruins, -3 bandits. Rank matters for the
  // empty ground, which bandits also stand on: 6 gives the first picture, 7 the second. Owner 0
  // already gets the owned picture.
  const Case cases[] = {
      {-1, 6, "YiJiKongDi.png", {95.44f, -5.12f}, false, false},
      {-1, 7, "ErJiKongDi.png", {97.04f, 8.32f}, false, false},
      {-2, 6, "FeiXu.png", {99.2f, -5.44f}, false, false},
      {-3, 6, "YiJiKongDi.png", {95.44f, -5.12f}, true, false},
      {-3, 7, "ErJiKongDi.png", {97.04f, 8.32f}, true, false},
      {0, 6, "guandi1_1.png", {53 * 1.6f, 5 * 1.6f}, false, true},
      {2002, 7, "guandi1_1.png", {53 * 1.6f, 5 * 1.6f}, false, true},
  };
  dorva_model::SubCity* record = addRecord();
  DVSubCitySprite* lot = addLot(record);
  // One lot goes through all the cases, so a figure or offset left over from the case before would
  // show up in the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.owner << " rank " << c.rank);
    userInfo.mutable_user()->mutable_userproperty()->set_rank(c.rank);
    record->set_ownerid(c.owner);
    lot->refreshWithSubCity(record);
    EXPECT_EQ(lot->getDisplayFrameName(), c.frame);
    EXPECT_NEAR(lot->getOffset().x, c.offset.x, 1e-3);
    EXPECT_NEAR(lot->getOffset().y, c.offset.y, 1e-3);
    EXPECT_EQ(lot->banditFigure() != nullptr, c.bandits);
    // The record keeps officer 7001 throughout, so the owner alone decides here: the figure needs
    // an owner above 0, and owner 0 has none in spite of the owned picture.
    EXPECT_EQ(lot->getChildByTag(DVBuildingSprite::kOfficerTag) != nullptr, c.owner > 0);
    EXPECT_EQ(lot->getItemXmlId(), -25);
    EXPECT_EQ(lot->getModelSize(), engine::Size(2, 2));
    EXPECT_EQ(lot->getModelPosition(), engine::Point(12, -4));
    EXPECT_TRUE(lot->isTouchEnabled());
  }
  // The bandits start at a frame from 1 to 73.
  record->set_ownerid(-3);
  // Only the range is checked, over 20 refreshes, so the test does not depend on which frame is
  // picked.
  for (int i = 0; i < 20; ++i) {
    lot->refreshWithSubCity(record);
    EXPECT_GE(lot->banditFirstFrame(), 1);
    EXPECT_LE(lot->banditFirstFrame(), 73);
  }
}

// The figure depends on what it shows, the officer and the horse. A change to another field of the
// officer must keep the same node, while a change of horse must replace it.
TEST_F(SubCityTest, FigureStaysWhileTheRecordShowsTheSameOfficer) {
  dorva_model::SubCity* record = addRecord();
  record->mutable_officer()->set_xmlid(101);
  record->mutable_officer()->add_equiplist()->set_xmlid(2201);
  DVSubCitySprite* lot = addLot(record);
  // Held, so that a new figure cannot take the address of a freed one.
  engine::Node* figure = lot->getChildByTag(DVBuildingSprite::kOfficerTag);
  ASSERT_NE(figure, nullptr);
  figure->retain();
  const engine::Point at = figure->getPosition();

  // The notification after the shell replaced the record with an equal one.
  record->mutable_officer()->set_tofreelefttime(100);
  // Goes through the notification centre, so this also checks that the lot is subscribed and not
  // only that its refresh works.
  DVNotificationCenter::defaultCenter()->postNotificationNative(DVSubCitySprite::kChangedNotification);
  EXPECT_EQ(lot->getChildByTag(DVBuildingSprite::kOfficerTag), figure);
  EXPECT_EQ(figure->getPosition(), at);
  EXPECT_FLOAT_EQ(figure->getScale(), 0.8f);

  // Another horse: another figure.
  record->mutable_officer()->mutable_equiplist(0)->set_xmlid(2202);
  lot->refreshWithSubCity(record);
  engine::Node* rebuilt = lot->getChildByTag(DVBuildingSprite::kOfficerTag);
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_NE(rebuilt, figure);
  // The old figure can still be read because the test holds it; a null parent shows that the lot
  // let it go.
  EXPECT_EQ(figure->getParent(), nullptr);
  // Balances the retain above. The pointer must not be used after this.
  figure->release();

  // No officer stationed: no figure.
  record->set_officerid(-1);
  lot->refreshWithSubCity(record);
  EXPECT_EQ(lot->getChildByTag(DVBuildingSprite::kOfficerTag), nullptr);
}

// With no entry for level 99 the lot falls back to the empty ground's frame and offset, though its
// owner is still set.
TEST_F(SubCityTest, OwnedLotWithoutItsPicturesLooksEmpty) {
  dorva_model::SubCity* record = addRecord();
  record->set_level(99);  // no entry for the level
  DVSubCitySprite* lot = addLot(record);
  EXPECT_EQ(lot->getDisplayFrameName(), "YiJiKongDi.png");
  EXPECT_NEAR(lot->getOffset().x, 95.44f, 1e-3);
  // No pressed look: a touch shows the same frame.
  engine::Touch* touch = touchAt(lot->convertToWorldSpace(engine::Point(lot->getContentSize().width / 2, 30)));
  ASSERT_TRUE(lot->ccTouchBegan(touch));
  EXPECT_EQ(lot->getDisplayFrameName(), "YiJiKongDi.png");
}

// The menu is worked out from the record and currentUser at each call, so no refresh is needed
// between the changes. An own lot gives four items with an officer and one without.
TEST_F(SubCityTest, ThreeMenus) {
  dorva_model::SubCity* record = addRecord();
  DVSubCitySprite* lot = addLot(record);
  EXPECT_EQ(joined(names(lot->menuItems())), "QiCheng,JinRu,JiMou,DiaoBing");
  record->set_officerid(-1);
  EXPECT_EQ(joined(names(lot->menuItems())), "JiMou");
  record->set_ownerid(2002);
  EXPECT_EQ(joined(names(lot->menuItems())), "ZhanLing,JinRu,JiMou");
  // Another owner's lot with the viewer's officer, abroad: occupy, enter, stratagem.
  currentUser = 2002;
  record->set_officerid(7001);
  EXPECT_EQ(joined(names(lot->menuItems())), "ZhanLing,JinRu,JiMou");
}

TEST_F(SubCityTest, CollectChapters) {
  // From 10 upwards the pairs fit a fifth rounded up, with 13 as the top: 11 and 15 give 3, 65
  // gives 13 and so does 200. Below that 9 gives 1, where rounding up alone would give 2, and -5
  // gives -1 while -4 gives 1.
  const std::pair<int, int> cases[] = {{3, 1}, {9, 1}, {10, 2}, {11, 3}, {15, 3}, {65, 13}, {200, 13}, {-5, -1},
                                       {-4, 1}};
  for (const auto& c : cases) EXPECT_EQ(DVSubCitySprite::collectChapterOf(c.first), c.second) << c.first;
}

TEST_F(SubCityTest, BubbleFillsOverThreeHundredSeconds) {
  dorva_model::SubCity* record = addRecord();
  record->mutable_robbingitem()->set_id(11);
  // In milliseconds, unlike the other times of the record. Of 300 s, 150 are left, so
  // bubbleSeconds() is 300 - 150 = 150 and the filling stands at half height.
  record->mutable_robbingitem()->set_lefttime(150000);
  DVSubCitySprite* lot = addLot(record);
  ASSERT_NE(lot->getChildByTag(DVSubCitySprite::kBubbleFrameTag), nullptr);
  EXPECT_EQ(lot->bubbleSeconds(), 150);
  EXPECT_NEAR(fillingHeight(lot), lot->bubbleFullHeight() / 2.0f, 0.5f);
  EXPECT_FALSE(lot->isBubbleRipe());
  // Slightly more than the 150 s left, so that rounding in the summed steps cannot leave the
  // bubble just short of ripe.
  run(150.05f, 1.0f);
  EXPECT_TRUE(lot->isBubbleRipe());
  EXPECT_NEAR(fillingHeight(lot), 0, 1e-3);

  // 400 s left is more than the whole 300 s span. The elapsed time stays at 0 instead of going to
  // -100, and the filling is at full height, not above it.
  record->mutable_robbingitem()->set_lefttime(400000);
  lot->refreshWithSubCity(record);
  EXPECT_EQ(lot->bubbleSeconds(), 0);
  EXPECT_NEAR(fillingHeight(lot), lot->bubbleFullHeight(), 1e-3);
  // Without the item's id there is no bubble.
  record->mutable_robbingitem()->clear_id();
  lot->refreshWithSubCity(record);
  EXPECT_EQ(lot->getChildByTag(DVSubCitySprite::kBubbleFrameTag), nullptr);
  EXPECT_EQ(lot->getChildByTag(DVSubCitySprite::kBubbleFillingTag), nullptr);
}

// The point is moved by a shift that depends on where it lies. In class 32 (100, 100) moves by
// (-110, -80) and (900, 500) by (-360, -200); in class 48 the same points move by (-180, -130) and
// (-580, -320).
TEST_F(SubCityTest, LongClickPointsOfClasses32And48) {
  DVSubCitySprite* lot = addLot(addRecord());
  intVersion = 32;
  EXPECT_EQ(lot->getLongClickPoint(engine::Point(100, 100)), engine::Point(-10, 20));
  EXPECT_EQ(lot->getLongClickPoint(engine::Point(900, 500)), engine::Point(540, 300));
  // A tie takes the larger shift.
  EXPECT_EQ(lot->getLongClickPoint(engine::Point(480, 270)), engine::Point(120, 70));
  intVersion = 48;
  EXPECT_EQ(lot->getLongClickPoint(engine::Point(100, 100)), engine::Point(-80, -30));
  EXPECT_EQ(lot->getLongClickPoint(engine::Point(900, 500)), engine::Point(320, 180));
}

TEST_F(SubCityTest, TipOnlyOnOwnedLots) {
  ASSERT_NE(panel, nullptr);
  dorva_model::SubCity* record = addRecord();
  DVSubCitySprite* lot = addLot(record);
  for (int owner : {-1, -2, -3}) {
    record->set_ownerid(owner);
    lot->refreshWithSubCity(record);
    engine::Touch* touch = touchAt(lot->convertToWorldSpace(engine::Point(lot->getContentSize().width / 2, 30)));
    ASSERT_TRUE(lot->ccTouchBegan(touch)) << owner;
    // Longer than the 0.6 s that brings up the tip on an owned lot below, so a missing tip is not
    // due to a short press.
    run(0.7f);
    EXPECT_EQ(panel->getChildByTag(DVSubCitySprite::kTipTag), nullptr) << owner;
    // Ends this touch so that the next owner's press starts from a clean state.
    lot->ccTouchCancelled(touch);
  }
  record->set_ownerid(kOwnId);
  lot->refreshWithSubCity(record);
  engine::Touch* touch = touchAt(lot->convertToWorldSpace(engine::Point(lot->getContentSize().width / 2, 30)), 9);
  ASSERT_TRUE(lot->ccTouchBegan(touch));
  run(0.6f);
  ASSERT_NE(lot->tipBox(), nullptr);
  EXPECT_EQ(panel->getChildByTag(DVSubCitySprite::kTipTag), lot->tipBox());
  EXPECT_EQ(lot->tipBox()->getZOrder(), -1);
  EXPECT_FLOAT_EQ(lot->tipBox()->getScale(), 0.8f);
  lot->ccTouchEnded(touch);
  EXPECT_EQ(map->menu(), nullptr);  // the release does not tap
  // The tip outlives the release: it is still up 2.8 s later and gone at 3.1 s.
  run(2.8f);
  EXPECT_NE(panel->getChildByTag(DVSubCitySprite::kTipTag), nullptr);
  run(0.3f);
  EXPECT_EQ(panel->getChildByTag(DVSubCitySprite::kTipTag), nullptr);

  // Any movement cancels the long press, even within the drag threshold.
  engine::Touch* moved = touchAt(lot->convertToWorldSpace(engine::Point(lot->getContentSize().width / 2, 30)), 10);
  ASSERT_TRUE(lot->ccTouchBegan(moved));
  // The touch has not changed its position, so even a move of zero length has to stop the long
  // press.
  lot->ccTouchMoved(moved);
  run(0.7f);
  EXPECT_EQ(panel->getChildByTag(DVSubCitySprite::kTipTag), nullptr);
}

// The first touch picks the ingot and ends as a drag. The second must not inherit that pick, or
// the tap would collect income instead of opening the menu.
TEST_F(SubCityTest, DragFromTheIngotThenTapOnTheLotOpensTheMenu) {
  dorva_model::SubCity* record = addRecord();
  record->set_nextcollectlefttime(0);
  DVSubCitySprite* lot = addLot(record);
  ASSERT_NE(lot->ingot(), nullptr);
  const engine::Point ingot = lot->convertToWorldSpace(lot->ingot()->getPosition());
  engine::Touch* drag = touchAt(ingot);
  ASSERT_TRUE(lot->ccTouchBegan(drag));
  EXPECT_EQ(lot->touchedChild(), lot->ingot());
  // Far enough to count as a drag, so the release neither collects nor opens the menu.
  cities_test::moveTouch(drag, ingot + engine::Point(50, 0));
  lot->ccTouchMoved(drag);
  lot->ccTouchEnded(drag);
  // Close to the lower edge of the lot, clear of the ingot, which the null touchedChild() below
  // confirms.
  const engine::Point body = lot->convertToWorldSpace(engine::Point(lot->getContentSize().width / 2, 8));
  engine::Touch* tap = touchAt(body, 2);
  ASSERT_TRUE(lot->ccTouchBegan(tap));
  EXPECT_EQ(lot->touchedChild(), nullptr);
  lot->ccTouchEnded(tap);
  EXPECT_NE(map->menu(), nullptr);
}

TEST_F(SubCityTest, RefreshForgetsTheTouchedIngot) {
  dorva_model::SubCity* record = addRecord();
  record->set_nextcollectlefttime(0);
  DVSubCitySprite* lot = addLot(record);
  // The hit test has a side effect: it stores the child it hit, and handleTapEvent later acts on
  // it.
  ASSERT_TRUE(lot->isTouchInSprite(lot->convertToWorldSpace(lot->ingot()->getPosition())));
  ASSERT_NE(lot->touchedChild(), nullptr);
  // Without an officer the lot has no ingot, so the refresh removes the node that touchedChild()
  // points at and must clear that pointer too.
  record->set_officerid(-1);
  lot->refreshWithSubCity(record);
  EXPECT_EQ(lot->ingot(), nullptr);
  EXPECT_EQ(lot->touchedChild(), nullptr);
  lot->handleTapEvent();  // the menu, not a collection of a freed ingot
  EXPECT_NE(map->menu(), nullptr);
}

// The first refresh starts a 5 s wait for income. The second finds the lot without owner and
// officer and has to stop that wait.
TEST_F(SubCityTest, GivenUpLotKeepsNoIncomeTimer) {
  dorva_model::SubCity* record = addRecord();
  record->set_nextcollectlefttime(5);
  DVSubCitySprite* lot = addLot(record);
  record->set_ownerid(-1);
  record->set_officerid(-1);
  lot->refreshWithSubCity(record);
  // One second past the 5 s, when a timer still running would have put up an ingot.
  run(6, 1.0f);
  EXPECT_EQ(ingots(lot), 0);
}

TEST_F(SubCityTest, CollectionWaitsTwoHoursFromNow) {
  dorva_model::SubCity* record = addRecord();
  record->set_nextcollectlefttime(0);
  // An old timestamp shows whether the collection renews it. With 7200 s written against this one,
  // only 7200 - 3000 = 4200 would be left and the check below would fail.
  record->set_timestamp(nowSeconds() - 3000);
  DVSubCitySprite* lot = addLot(record);
  EXPECT_EQ(ingots(lot), 1);
  // Building again while an ingot is there must not add a second one.
  lot->buildYuanBao();
  EXPECT_EQ(ingots(lot), 1);
  const int gold = userInfo.user().userproperty().gold();
  deliver(lot, DVSubCitySprite::kCollectTag, R"({"status":2,"income":120,"fameAdd":3})");
  EXPECT_EQ(ingots(lot), 0);
  EXPECT_EQ(lot->collectedIncome(), 120);
  EXPECT_EQ(userInfo.user().userproperty().gold(), gold + 120);
  EXPECT_EQ(record->hasgeneratedincometime(), 0);
  EXPECT_NEAR(timeLeft(record->nextcollectlefttime(), record->timestamp()), 7200, 1);
  // The record now has two hours left, so a rebuild from it must not bring the ingot back.
  lot->refreshWithSubCity(record);
  EXPECT_EQ(ingots(lot), 0);
  // Without an ingot the collection still credits.
  deliver(lot, DVSubCitySprite::kCollectTag, R"({"status":2,"income":30,"fameAdd":0})");
  // Both incomes count: 120 + 30 = 150.
  EXPECT_EQ(userInfo.user().userproperty().gold(), gold + 150);
}

TEST_F(SubCityTest, CleaningRepliesWithAndWithoutTheirSprites) {
  dorva_model::SubCity* record = addRecord();
  record->set_ownerid(-3);
  DVSubCitySprite* lot = addLot(record);
  const int fame = userInfo.user().userproperty().fame();
  deliver(lot, DVSubCitySprite::kCleanBanditsTag, R"({"status":2,"addFame":5})");
  EXPECT_EQ(record->ownerid(), -1);
  // The figure is given up with the reply itself, before any time has passed.
  EXPECT_EQ(lot->banditFigure(), nullptr);
  EXPECT_EQ(userInfo.user().userproperty().fame(), fame + 5);
  run(2.5f);
  // A second reply, the bandits long gone: the credit alone.
  record->set_ownerid(-3);
  // The record says bandits again but the lot was not refreshed, so it has no figure to remove.
  // The reply must cope with that and still add its fame: 5 + 4 = 9.
  deliver(lot, DVSubCitySprite::kCleanBanditsTag, R"({"status":2,"addFame":4})");
  EXPECT_EQ(userInfo.user().userproperty().fame(), fame + 9);

  record->set_ownerid(-2);
  lot->refreshWithSubCity(record);
  deliver(lot, DVSubCitySprite::kCleanRuinsTag, R"({"status":2,"addFame":6})");
  EXPECT_EQ(record->ownerid(), -1);
  EXPECT_EQ(lot->getDisplayFrameName(), "YiJiKongDi.png");
  // The three replies add up: 5 + 4 + 6 = 15.
  EXPECT_EQ(userInfo.user().userproperty().fame(), fame + 15);
  // Time for the clearing effect to play out, since its frames leave the cache only when it ends.
  run(3.5f);
  // The clearing effect is gone with its frames.
  EXPECT_EQ(engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("QingSaoFeiXu0001.png"), nullptr);
}

TEST_F(SubCityTest, ClaimByStatusAndTheItemsName) {
  // The key is the item's id as text, so it matches id 11 of the record below.
  useCatalogue("11", "Jade Seal");
  dorva_model::SubCity* record = addRecord();
  record->mutable_robbingitem()->set_id(11);
  record->mutable_robbingitem()->set_lefttime(0);
  DVSubCitySprite* lot = addLot(record);
  ASSERT_TRUE(lot->isBubbleRipe());
  deliver(lot, DVSubCitySprite::kClaimTag, R"({"status":2,"collectItem":{"status":"Fake"}})");
  deliver(lot, DVSubCitySprite::kClaimTag, R"({"status":2,"collectItem":{"status":"Robbed"}})");
  deliver(lot, DVSubCitySprite::kClaimTag, R"({"status":2,"collectItem":{"status":"Collected"}})");
  // Wrong kinds read as absent.
  deliver(lot, DVSubCitySprite::kClaimTag, R"({"status":2,"collectItem":"Collected","collectAward":[1]})");
  // Changed without a refresh: the claim reads the item's id from the record when the reply
  // arrives.
  record->mutable_robbingitem()->set_id(12);  // no name in the catalogue
  deliver(lot, DVSubCitySprite::kClaimTag, R"({"status":2,"collectItem":{"status":"Collected"}})");
  // Five replies open three dialogs. The one with the wrong kinds opens none, and item 12, which
  // has no name, is shown by its id.
  EXPECT_EQ(shellCalls("collectResultDialog"),
            (std::vector<std::string>{"\"Jade Seal\", 0", "\"Jade Seal\", 1", "\"12\", 1"}));
  EXPECT_TRUE(shellCalls("showCollectAward").empty());
  EXPECT_EQ(lot->getChildByTag(DVSubCitySprite::kBubbleFrameTag), nullptr);
  // The chapters' reply with "categorys" of the wrong kind changes nothing.
  deliver(lot, DVSubCitySprite::kChapterTag, R"({"status":2,"categorys":{"id":3}})");
  // A proper list with one id that is not a number. The test asks only that both replies are read
  // through without a failure.
  deliver(lot, DVSubCitySprite::kChapterTag, R"({"status":2,"categorys":[{"id":3},{"id":"x"}]})");
}

TEST_F(SubCityTest, EmptyLotTapsByCity) {
  dorva_model::SubCity* record = addRecord();
  record->set_ownerid(-1);
  DVSubCitySprite* lot = addLot(record);
  lot->handleTapEvent();
  // At home a tap on an empty lot opens the friends dialog.
  EXPECT_EQ(shellCalls("showNetFriendsDialog").size(), 1u);
  // Abroad without an empty lot of the own: the arrow goes, dialog 200.
  userInfo.clear_subcitylist();
  currentUser = 2002;
  // The own list is empty now and this record goes to the visited player, so the tap finds no
  // empty lot of the player's own.
  record = addRecord(true);
  record->set_ownerid(-1);
  lot = addLot(record);
  lot->newComerGuide();
  lot->handleTapEvent();
  EXPECT_EQ(lot->getChildByTag(DVBuildingSprite::kGuideArrowTag), nullptr);
  EXPECT_EQ(shellCalls("showDialogByCode"), std::vector<std::string>{"200"});
  // Ruins and bandits abroad: a notice, no request.
  record->set_ownerid(-2);
  lot->handleTapEvent();
  record->set_ownerid(-3);
  lot->handleTapEvent();
  // Still the single call from the tap at home; nothing abroad added another.
  EXPECT_EQ(shellCalls("showNetFriendsDialog").size(), 1u);
}

TEST_F(SubCityTest, BusyOfficerAndGiveUpDialog) {
  dorva_model::SubCity* record = addRecord();
  record->mutable_officer()->set_tofreelefttime(600);
  // Sets the two clocks apart. Counted from the lot's fresh timestamp the officer has 600 s to go;
  // counted from his own, 1000 s old, the 600 s are long over.
  record->mutable_officer()->set_timestamp(nowSeconds() - 1000);
  DVSubCitySprite* lot = addLot(record);
  lot->callQiCheng(nullptr);   // the lot's clock: busy
  lot->callDiaoBing(nullptr);  // the officer's clock: free
  EXPECT_EQ(shellCalls("showDialogByCode"), std::vector<std::string>{"10065"});
  EXPECT_EQ(shellCalls("showTransfersoldiersActivity"), std::vector<std::string>{"7001, 401, \"s\", \"1001\""});
  // With nothing left he is free by either clock, so the same call now reaches the confirmation
  // dialog.
  record->mutable_officer()->set_tofreelefttime(0);
  lot->callQiCheng(nullptr);
  // The lot passes its own dialog handle first, so that the answer can find its way back to it.
  EXPECT_EQ(shellCalls("showAlertDialog"),
            std::vector<std::string>{std::to_string(lot->dialogHandle()) + ", 22, 60008, 60009"});
  // The give-up reply empties the lot.
  deliver(lot, DVSubCitySprite::kGiveUpTag, R"({"status":2})");
  EXPECT_EQ(record->ownerid(), -1);
  EXPECT_EQ(record->officerid(), -1);
  EXPECT_EQ(record->ownercityid(), -1);
  EXPECT_EQ(lot->getChildByTag(DVBuildingSprite::kOfficerTag), nullptr);
  // The list holds the whole test's calls: 10065 from the busy officer, then 60003 from giving up.
  EXPECT_EQ(shellCalls("showDialogByCode"), (std::vector<std::string>{"10065", "60003"}));
}

TEST_F(SubCityTest, NotificationsAndDestruction) {
  ASSERT_NE(panel, nullptr);
  dorva_model::SubCity* record = addRecord();
  DVSubCitySprite* lot = addLot(record);
  userInfo.clear_subcitylist();
  // Same id 401 in a rebuilt list, as after new data from the shell. A cleared protobuf list may
  // hand out the same element again, so the picture is checked below as well as the pointer.
  dorva_model::SubCity* same = addRecord();
  same->set_ownerid(-2);
  lot->onNotification(DVSubCitySprite::kChangedNotification);
  EXPECT_EQ(lot->record(), same);
  EXPECT_EQ(lot->getDisplayFrameName(), "FeiXu.png");
  userInfo.clear_subcitylist();
  // With no record of its id in the list, the lot keeps the look it had.
  lot->onNotification(DVSubCitySprite::kChangedNotification);
  EXPECT_EQ(lot->getDisplayFrameName(), "FeiXu.png");

  dorva_model::SubCity* owned = addRecord();
  DVSubCitySprite* other = addLot(owned);
  // Calls the long-press timer directly, which puts up the tip without a touch or a wait.
  other->timerLongClick(0);
  ASSERT_EQ(panel->getChildByTag(DVSubCitySprite::kTipTag), other->tipBox());
  other->removeFromParentAndCleanup(true);
  // A frame of zero length: the tip cannot have run out, so it is gone because its lot is.
  director()->step(0);
  EXPECT_EQ(panel->getChildByTag(DVSubCitySprite::kTipTag), nullptr);
}

}  // namespace
