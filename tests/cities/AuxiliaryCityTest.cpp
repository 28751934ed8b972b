// The auxiliary city on the generated assets, with the real JVM's stand-in
// shell recording its calls: drawing, income, menus, amounts, replies, tips.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "cities/DVALLGainSprite.h"
#include "cities/DVAuxiliaryCitySprite.h"
#include "cities/DVMianZhanTimeTip.h"
#include "cities/DVTipBoxSprite.h"
#include "host/android/WallClock.h"
#include "host/engine/Engine.h"
#include "tests/cities/CitySpriteTestSupport.h"

namespace {

using cities_test::kOwnId;

// Fills an AuxiliaryCity record, gives it to a DVAuxiliaryCitySprite on the map and checks what
// the sprite draws, offers, credits or asks of the shell. addRecord and addCity set up this pair;
// the tests then change the record and refresh, deliver a reply by its tag, let time run or send
// touches. The sprite works on the record itself and writes results back into it, so the record
// has to outlive its use by the sprite. currentUser selects the list a new record joins and is
// therefore set before addRecord.
class AuxiliaryCityTest : public cities_test::CitySpriteTest {
 protected:
  void TearDown() override {
    // The clock offset is shared by the whole process, and a test that stops at a failed ASSERT
    // may leave it shifted. It is put back before the base class tears down.
    android_host::setWallClockOffset(0);
    CitySpriteTest::TearDown();
  }

  // A free city of the own player in the list of the shown city.
  dorva_model::AuxiliaryCity* addRecord(dorva_model::AuxiliaryCity* record = nullptr) {
    // A record passed in is filled where it stands, which lets a test choose the list or use a
    // local record. Otherwise a new one joins the own list or the visited person's, by
    // currentUser.
    if (!record) record = currentUser == kOwnId ? userInfo.add_auxiliarycitylist() : person.add_auxiliarycitylist();
    record->set_id(301);
    record->set_level(3);
    record->set_posx(10);
    record->set_posy(-2);
    // The value -1 stands for none in all three ids: no lord, no officer and no prop in force.
    record->set_lordid(-1);
    record->set_officerid(-1);
    record->set_propid(-1);
    record->set_generateincomelefttime(1000);
    record->set_leftupgradetime(100);
    // Times left are counted from this stamp. With the stamp at now, the income is 1000 seconds
    // away and the upgrade 100, so a fresh city has neither an ingot nor the upgrade item.
    record->set_timestamp(nowSeconds());
    return record;
  }

  // Refreshes the city before it joins the map, so it enters the scene already drawn, then enables
  // touch. The pointer returned is kept alive by the map, and a test that removes the city must
  // retain it first to go on using it.
  DVAuxiliaryCitySprite* addCity(dorva_model::AuxiliaryCity* record) {
    auto* city = new DVAuxiliaryCitySprite();
    city->autorelease();
    EXPECT_TRUE(city->init());
    city->refreshWithAuxiliaryCity(record);
    map->addChild(city);
    city->setIsTouchEnabled(true);
    // A step of no duration lets work due at the next frame happen, such as an ingot whose income
    // is already due, without moving the timers on.
    director()->step(0);
    return city;
  }

  int ingots(DVAuxiliaryCitySprite* city) {
    int count = 0;
    // Counts all children with the tag, because a lookup by tag would hide a second ingot.
    for (engine::Node* child : city->getChildren()) count += child->getTag() == DVAuxiliaryCitySprite::kIngotTag;
    return count;
  }
};

// Level 3 leads to the base name fc3 and its first picture. The offset of 13 by 23 is scaled by
// 1.6, which gives 20.8 by 36.8.
TEST_F(AuxiliaryCityTest, InitAndRefreshDrawTheLevelAtTheRecordsCell) {
  dorva_model::AuxiliaryCity* record = addRecord();
  DVAuxiliaryCitySprite* city = addCity(record);
  EXPECT_EQ(city->getItemXmlId(), -50);
  EXPECT_EQ(city->getItemId(), 301);
  EXPECT_EQ(city->getModelSize(), engine::Size(3, 3));
  EXPECT_EQ(city->getModelPosition(), engine::Point(10, -2));
  EXPECT_EQ(city->imageBaseName(), "fc3");
  EXPECT_EQ(city->getTextureFileName(), "fucheng/fc3_1.png");
  EXPECT_EQ(city->getOffset(), engine::Point(13 * 1.6f, 23 * 1.6f));
  EXPECT_TRUE(city->needTouch());
  EXPECT_FALSE(city->isOccupied());
  EXPECT_FALSE(city->isGarrisoned());
  EXPECT_EQ(city->getChildByTag(DVBuildingSprite::kOfficerTag), nullptr);
}

TEST_F(AuxiliaryCityTest, LevelWithoutDataKeepsThePicture) {
  dorva_model::AuxiliaryCity* record = addRecord();
  DVAuxiliaryCitySprite* city = addCity(record);
  // There is no data for level 77, so the refresh leaves the level 3 picture standing.
  record->set_level(77);
  city->refreshWithAuxiliaryCity(record);
  EXPECT_EQ(city->imageBaseName(), "fc3");
  EXPECT_EQ(city->getTextureFileName(), "fucheng/fc3_1.png");
}

// A lord other than the bandits counts as occupying only with an officer in place: 2002 with 7001
// is occupied, 2002 with -1 is not. The bandits, -200, need no officer. An officer without a lord
// makes a garrison, with a figure but neither flag nor avatar.
TEST_F(AuxiliaryCityTest, HoldersByRecord) {
  struct Case {
    int lord;
    int officer;
    bool occupied, garrisoned, flag, bandits, figure, avatar;
  };
  const Case cases[] = {
      {-1, -1, false, false, false, false, false, false},
      {-1, 7001, false, true, false, false, true, false},
      {-200, -1, true, false, true, true, false, true},
      {2002, 7001, true, false, true, false, true, true},
      {2002, -1, false, false, false, false, false, false},
  };
  dorva_model::AuxiliaryCity* record = addRecord();
  DVAuxiliaryCitySprite* city = addCity(record);
  // One city goes through all rows, so a refresh must also take away what the last row drew: from
  // the fourth row to the fifth, flag, figure and avatar all go.
  for (const Case& c : cases) {
    record->set_lordid(c.lord);
    record->set_officerid(c.officer);
    // Set in each row, so a missing avatar is due to the holder and not to a missing picture.
    record->mutable_lord()->set_image("http://127.0.0.1/lord.png");
    city->refreshWithAuxiliaryCity(record);
    SCOPED_TRACE(testing::Message() << c.lord << " " << c.officer);
    EXPECT_EQ(city->isOccupied(), c.occupied);
    EXPECT_EQ(city->isGarrisoned(), c.garrisoned);
    EXPECT_EQ(city->occupationFlag() != nullptr, c.flag);
    EXPECT_EQ(city->banditAnimation() != nullptr, c.bandits);
    EXPECT_EQ(city->getChildByTag(DVBuildingSprite::kOfficerTag) != nullptr, c.figure);
    EXPECT_EQ(city->getChildByTag(DVAuxiliaryCitySprite::kAvatarTag) != nullptr, c.avatar);
  }
  // The bandits' avatar is the robber picture.
  record->set_lordid(-200);
  shell_host::clearRecordedCalls();
  city->refreshWithAuxiliaryCity(record);
  bool robber = false;
  for (const shell_host::ShellCall& call : shell_host::recordedCalls()) {
    // The picture's name is looked for anywhere in the arguments, as the call passes more than the
    // name.
    robber = robber || (call.method == "getRemoteImage" && call.args.find("robber.png") != std::string::npos);
  }
  EXPECT_TRUE(robber);
}

// The pictures the shell was asked for since the calls were last cleared.
std::vector<std::string> avatarFetches() {
  std::vector<std::string> found;
  for (const shell_host::ShellCall& call : shell_host::recordedCalls()) {
    // The arguments are kept whole; the picture's address comes first in them, in quotes.
    if (call.method == "getRemoteImage") found.push_back(call.args);
  }
  return found;
}

// Gives the child's place in the parent's list, where a later child at the same depth is drawn
// above an earlier one. A node that is not in the list gives the list's size.
size_t childIndex(engine::Node* parent, engine::Node* child) {
  const std::vector<engine::Node*>& children = parent->getChildren();
  return static_cast<size_t>(std::find(children.begin(), children.end(), child) - children.begin());
}

// Keeping the nodes spares a rebuild and a new picture request at each refresh. The test compares
// pointers, since a rebuilt figure with the same looks would pass any check of its values.
TEST_F(AuxiliaryCityTest, RefreshFromAnUnchangedRecordKeepsTheFigureAndTheAvatar) {
  dorva_model::AuxiliaryCity* record = addRecord();
  record->set_lordid(2002);
  record->set_officerid(7001);
  record->mutable_lord()->set_image("http://127.0.0.1/lord.png");
  record->mutable_officer()->set_xmlid(101);
  dorva_model::Equip* armour = record->mutable_officer()->add_equiplist();
  armour->set_xmlid(2101);
  armour->set_level(3);
  DVAuxiliaryCitySprite* city = addCity(record);
  engine::Node* figure = city->getChildByTag(DVBuildingSprite::kOfficerTag);
  engine::Node* avatar = city->getChildByTag(DVAuxiliaryCitySprite::kAvatarTag);
  ASSERT_NE(figure, nullptr);
  ASSERT_NE(avatar, nullptr);
  // Copied before the refresh, because the avatar itself is expected to live on and may be placed
  // again.
  const engine::Point avatarAt = avatar->getPosition();

  // Timers and other fields of the officer change nothing of the figure.
  shell_host::clearRecordedCalls();
  record->mutable_officer()->set_tofreelefttime(500);
  record->set_timestamp(nowSeconds());
  city->refreshWithAuxiliaryCity(record);
  director()->step(0);
  EXPECT_EQ(city->getChildByTag(DVBuildingSprite::kOfficerTag), figure);
  // The exact place and scale show that a refresh does not add up on a kept figure: an offset
  // added again or a scale multiplied again would change these numbers.
  EXPECT_EQ(figure->getPosition(), engine::Point(176.96f, 33.92f));
  EXPECT_FLOAT_EQ(figure->getScale(), 0.8f);
  EXPECT_EQ(city->getChildByTag(DVAuxiliaryCitySprite::kAvatarTag), avatar);
  EXPECT_TRUE(avatarFetches().empty());
  // The avatar still stands above the new flag, where a new one would be.
  EXPECT_EQ(avatar->getPosition(), avatarAt);
  // The flag is built anew and would come to lie over the kept avatar if the order were not
  // restored.
  EXPECT_GT(childIndex(city, avatar), childIndex(city, city->occupationFlag()));
}

// Each row changes one thing and states which part must be replaced. The figure depends on the
// officer's kind and equipment, down to the level of a piece; the avatar depends on the picture's
// address and the asset class. A change to one must leave the other alone.
TEST_F(AuxiliaryCityTest, ChangedLooksOrAddressBuildAnew) {
  struct Case {
    const char* change;
    // A plain function pointer, so the lambdas in the table can capture nothing; intVersion can
    // still be set from them.
    void (*apply)(dorva_model::AuxiliaryCity*);
    bool newFigure, newAvatar;
    const char* fetched;  // the address asked for, or null
  };
  const Case cases[] = {
      {"armour level", [](dorva_model::AuxiliaryCity* r) { r->mutable_officer()->mutable_equiplist(0)->set_level(5); },
       true, false, nullptr},
      {"armour", [](dorva_model::AuxiliaryCity* r) { r->mutable_officer()->mutable_equiplist(0)->set_xmlid(2102); },
       true, false, nullptr},
      {"more equipment", [](dorva_model::AuxiliaryCity* r) { r->mutable_officer()->add_equiplist()->set_xmlid(2301); },
       true, false, nullptr},
      {"kind", [](dorva_model::AuxiliaryCity* r) { r->mutable_officer()->set_xmlid(5); }, true, false, nullptr},
      {"lord's picture", [](dorva_model::AuxiliaryCity* r) { r->mutable_lord()->set_image("http://127.0.0.1/b.png"); },
       false, true, "http://127.0.0.1/b.png"},
      {"small class", [](dorva_model::AuxiliaryCity*) { intVersion = 32; }, false, true, "http://127.0.0.1/lord.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // Set back in each round before the city is built, so a class changed by a row counts as a
    // change from 48.
    intVersion = 48;
    dorva_model::AuxiliaryCity* record = addRecord();
    record->set_lordid(2002);
    record->set_officerid(7001);
    record->mutable_lord()->set_image("http://127.0.0.1/lord.png");
    record->mutable_officer()->set_xmlid(101);
    record->mutable_officer()->add_equiplist()->set_xmlid(2101);
    DVAuxiliaryCitySprite* city = addCity(record);
    // Held, so that a new part cannot take the address of a freed one.
    engine::Node* figure = city->getChildByTag(DVBuildingSprite::kOfficerTag);
    engine::Node* avatar = city->getChildByTag(DVAuxiliaryCitySprite::kAvatarTag);
    figure->retain();
    avatar->retain();
    shell_host::clearRecordedCalls();
    c.apply(record);
    city->refreshWithAuxiliaryCity(record);
    engine::Node* newFigure = city->getChildByTag(DVBuildingSprite::kOfficerTag);
    ASSERT_NE(newFigure, nullptr);
    EXPECT_EQ(newFigure != figure, c.newFigure);
    // A replaced figure must also have left the city; otherwise old and new would be drawn
    // together.
    EXPECT_EQ(figure->getParent() == city, !c.newFigure);
    EXPECT_EQ(city->getChildByTag(DVAuxiliaryCitySprite::kAvatarTag) != avatar, c.newAvatar);
    const std::vector<std::string> fetches = avatarFetches();
    // Exactly one request goes out for a new avatar and none for a new figure. The size is
    // asserted because the first entry is read next.
    ASSERT_EQ(fetches.size(), c.fetched ? 1u : 0u);
    if (c.fetched) {
      // Searching backwards from position 0 makes this a test of the beginning: the quoted address
      // must come first, and the arguments after it are left open.
      EXPECT_EQ(fetches[0].rfind(std::string("\"") + c.fetched + "\"", 0), 0u) << fetches[0];
    }
    figure->release();
    avatar->release();
    city->removeFromParentAndCleanup(true);
  }
  intVersion = 48;
}

TEST_F(AuxiliaryCityTest, HoldersLeavingTakeTheKeptFigureAndAvatar) {
  dorva_model::AuxiliaryCity* record = addRecord();
  record->set_lordid(2002);
  record->set_officerid(7001);
  record->mutable_lord()->set_image("http://127.0.0.1/lord.png");
  DVAuxiliaryCitySprite* city = addCity(record);
  engine::Node* figure = city->getChildByTag(DVBuildingSprite::kOfficerTag);
  // Held so that its parent can still be asked for after the city has dropped it.
  figure->retain();
  // Bandits: no figure; the robber's picture is fetched.
  record->set_lordid(DVAuxiliaryCitySprite::kBanditLord);
  shell_host::clearRecordedCalls();
  // The record still names officer 7001 here, so it is the bandit lord alone that removes the
  // figure.
  city->refreshWithAuxiliaryCity(record);
  EXPECT_EQ(city->getChildByTag(DVBuildingSprite::kOfficerTag), nullptr);
  EXPECT_EQ(figure->getParent(), nullptr);
  figure->release();
  ASSERT_EQ(avatarFetches().size(), 1u);
  EXPECT_EQ(avatarFetches()[0].rfind("\"robber.png\"", 0), 0u);
  // Free again, then occupied by the same lord: a new avatar, fetched again.
  record->set_lordid(-1);
  record->set_officerid(-1);
  city->refreshWithAuxiliaryCity(record);
  EXPECT_EQ(city->getChildByTag(DVAuxiliaryCitySprite::kAvatarTag), nullptr);
  record->set_lordid(2002);
  record->set_officerid(7001);
  shell_host::clearRecordedCalls();
  city->refreshWithAuxiliaryCity(record);
  EXPECT_NE(city->getChildByTag(DVAuxiliaryCitySprite::kAvatarTag), nullptr);
  // The address is the same as at the start, but the avatar went when the city became free, so
  // there was nothing to keep and one request is due.
  EXPECT_EQ(avatarFetches().size(), 1u);
}

// Runs level 15 on both asset classes with their layout scales and expects one place for the
// plate, which shows that neither value enters into it at this level. Prop 2 shows the truce plate
// and prop 7 the protection plate.
TEST_F(AuxiliaryCityTest, TrucePlateOfLevel15StandsAt150By90OnEveryClass) {
  for (int assetClass : {32, 48}) {
    intVersion = assetClass;
    mulResolution = assetClass == 32 ? 0.6f : 1.0f;
    dorva_model::AuxiliaryCity* record = addRecord();
    record->set_level(15);
    record->set_propid(2);
    DVAuxiliaryCitySprite* city = addCity(record);
    ASSERT_NE(city->trucePlate(), nullptr);
    EXPECT_EQ(city->trucePlate()->getPosition(), engine::Point(150, 90));
    EXPECT_EQ(city->trucePlate()->getTextureFileName(), "itemicon/mianZhanPai01.png");
  }
  // A lower level: by class; protection has its own plate.
  intVersion = 48;
  mulResolution = 1;
  dorva_model::AuxiliaryCity* record = addRecord();
  record->set_propid(7);
  DVAuxiliaryCitySprite* city = addCity(record);
  EXPECT_EQ(city->trucePlate()->getPosition(), engine::Point(150, 130));
  EXPECT_EQ(city->trucePlate()->getTextureFileName(), "itemicon/aibingzhinu01.png");
  // Kept as it is: the plate goes ten hours after the refresh, whatever the prop's time.
  record->set_proplefttime(5);
  city->refreshWithAuxiliaryCity(record);
  // Ten seconds pass, twice the prop's time left, and the plate still stands.
  run(10, 1.0f);
  EXPECT_NE(city->getChildByTag(DVAuxiliaryCitySprite::kTrucePlateTag), nullptr);
  // Another 36000 seconds in steps of 600 complete the ten hours; the plate then goes and the
  // record's prop returns to -1.
  run(36000, 600.0f);
  EXPECT_EQ(city->getChildByTag(DVAuxiliaryCitySprite::kTrucePlateTag), nullptr);
  EXPECT_EQ(record->propid(), -1);
}

// Uses a record stamped an hour ago to tell two ways of counting apart. Six hours are 21600
// seconds; measured from the old stamp, the stored time has to be about 25200 for 21600 to remain
// now. Storing a plain 21600 would let the next income come an hour early.
TEST_F(AuxiliaryCityTest, IncomeDueShowsOneIngotAndCollectionWaitsSixHoursFromNow) {
  dorva_model::AuxiliaryCity* record = addRecord();
  record->set_generateincomelefttime(0);
  // The record was parsed an hour ago.
  record->set_timestamp(nowSeconds() - 3600);
  DVAuxiliaryCitySprite* city = addCity(record);
  EXPECT_EQ(ingots(city), 1);
  EXPECT_TRUE(city->isIngotReady());
  // A refresh with the income due keeps a single ingot.
  city->refreshWithAuxiliaryCity(record);
  EXPECT_EQ(ingots(city), 1);

  // The reply brings the income; the ingot must go at once and the record's generated income fall
  // to 0.
  deliver(city, DVAuxiliaryCitySprite::kCollectTag, R"({"status":2,"income":800,"fameAdd":4})");
  EXPECT_EQ(ingots(city), 0);
  EXPECT_EQ(city->ingot(), nullptr);
  EXPECT_EQ(record->hasgeneratedincome(), 0);
  // Six hours from now, counted in the record's clock.
  EXPECT_NEAR(timeLeft(record->generateincomelefttime(), record->timestamp()), 21600, 1);
  // The hour between the record's stamp and now, as a negative number.
  EXPECT_NEAR(record->hasdefendedtime(), -3600, 1);
  // The refresh would build the ingot again if the record still counted the income as due.
  city->refreshWithAuxiliaryCity(record);
  EXPECT_EQ(ingots(city), 0);
}

// Here the income falls due while the city is on screen, so the timer and not the refresh has to
// build the ingot.
TEST_F(AuxiliaryCityTest, IncomeTimerBuildsTheIngot) {
  dorva_model::AuxiliaryCity* record = addRecord();
  record->set_generateincomelefttime(5);
  DVAuxiliaryCitySprite* city = addCity(record);
  EXPECT_EQ(ingots(city), 0);
  // Half-second steps up to 5.5 pass the 5 seconds left on the record.
  run(5.5f, 0.5f);
  EXPECT_EQ(ingots(city), 1);
  // In a visited city there is no income.
  currentUser = 2002;
  dorva_model::AuxiliaryCity* visited = addRecord(person.add_auxiliarycitylist());
  // Due at once, which in an own city would show an ingot after addCity's step.
  visited->set_generateincomelefttime(0);
  EXPECT_EQ(ingots(addCity(visited)), 0);
}

// A reply can arrive when no ingot is shown. The animation started here carries no amount, so gold
// stays as it was until the reply credits its 300, and the six-hour wait starts as usual.
TEST_F(AuxiliaryCityTest, CollectionWithoutAnIngotStillCredits) {
  dorva_model::AuxiliaryCity* record = addRecord();
  DVAuxiliaryCitySprite* city = addCity(record);
  ASSERT_EQ(city->ingot(), nullptr);
  const int gold = userInfo.user().userproperty().gold();
  city->yuanbaoDoAnim();
  // Gives the pop-up time to finish, so a late credit would be seen in the next check.
  run(3);
  EXPECT_EQ(userInfo.user().userproperty().gold(), gold);  // the pop-up of 0 gold
  deliver(city, DVAuxiliaryCitySprite::kCollectTag, R"({"status":2,"income":300,"fameAdd":2})");
  EXPECT_EQ(userInfo.user().userproperty().gold(), gold + 300);
  EXPECT_NEAR(timeLeft(record->generateincomelefttime(), record->timestamp()), 21600, 1);
}

// The items depend on whose city is shown, the lord, the officer and, in the own city, whether an
// upgrade is possible. An officer of 0 is neither none nor a real one and gives an empty menu in
// both own rows that have it. In visited cities ShengJi never appears in these rows, though all of
// them are upgradable.
TEST_F(AuxiliaryCityTest, MenusByTable) {
  struct Case {
    bool own;
    int lord;
    int officer;
    bool isFriend;
    bool upgradable;
    const char* items;
  };
  const Case cases[] = {
      {true, 2002, 0, false, true, ""},
      {true, 2002, 7001, false, false, "ShouFu,JiMou"},
      {true, 2002, 7001, false, true, "ShouFu,ShengJi,JiMou"},
      {true, -200, -1, false, true, "ShouFu,ShengJi,JiMou"},
      {true, -1, -1, false, false, "ZhuFang,JiMou"},
      {true, -1, -1, false, true, "ZhuFang,ShengJi,JiMou"},
      {true, -1, 0, false, true, ""},
      {true, -1, 7001, false, true, "ShengJi,JiMou,CheFang,DiaoBing"},
      {true, -1, 7001, false, false, "JiMou,CheFang,DiaoBing"},
      {false, -1, -1, false, true, "ZhanLing,JiMou"},
      {false, -200, -1, false, true, "ZhanLing,JiMou"},
      {false, kOwnId, 7001, false, true, "YuanZhu,ZhengShui,ZhengBing"},
      {false, 3003, 7001, true, true, "ZhanLing,JieJiu,JiMou"},
      {false, 3003, 7001, false, true, "ZhanLing,JiMou"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.own << " " << c.lord << " " << c.officer << " " << c.isFriend);
    currentUser = c.own ? kOwnId : 2002;
    userInfo.clear_friendids();
    // The friend is 2002, the owner of the visited city, not the lord 3003 who holds it. That
    // friendship adds JieJiu between ZhanLing and JiMou.
    if (c.isFriend) userInfo.add_friendids(2002);
    // A local record, so the city built on it is removed before the round ends and the record
    // goes.
    dorva_model::AuxiliaryCity record;
    addRecord(&record);
    record.set_lordid(c.lord);
    record.set_officerid(c.officer);
    // Upgradable: the upgrade is over and the level below the rank (6).
    record.set_leftupgradetime(c.upgradable ? 0 : 100);
    DVAuxiliaryCitySprite* city = addCity(&record);
    EXPECT_EQ(joined(names(city->menuItems())), c.items);
    city->removeFromParentAndCleanup(true);
  }
  // A level at the rank is not upgradable.
  dorva_model::AuxiliaryCity* record = addRecord();
  record->set_leftupgradetime(0);
  // The upgrade time is over here as well, so the level alone forbids it: 6 is not below 6.
  record->set_level(6);
  EXPECT_FALSE(addCity(record)->isUpgradable());
}

// The levy comes to 650 and the soldiers to a tenth of that, 65. The three calls work out the
// amounts and open the confirmation dialogs, each with its amount as the last argument.
TEST_F(AuxiliaryCityTest, AmountsOfLevel3With250) {
  currentUser = 2002;
  dorva_model::AuxiliaryCity* record = addRecord(person.add_auxiliarycitylist());
  record->set_lordid(kOwnId);
  record->set_officerid(7001);
  record->set_hasgeneratedincome(250);
  DVAuxiliaryCitySprite* city = addCity(record);
  // The order of the three calls is the order of the dialogs in the recording compared below.
  city->callZhengShui(nullptr);
  city->callZhengBing(nullptr);
  city->callYuanZhu(nullptr);
  EXPECT_EQ(city->levyGold(), 650);
  EXPECT_EQ(city->conscriptSoldiers(), 65);
  EXPECT_EQ(city->helpExperience(), 3);
  const std::string handle = std::to_string(city->dialogHandle());
  EXPECT_EQ(shellCalls("showAlertDialog"),
            (std::vector<std::string>{handle + ", 26, 60014, 60017, 650", handle + ", 27, 60015, 60018, 65",
                                      handle + ", 25, 60013, 60016, 3"}));

  // The levy's reply credits the gold once (the pop-up credits nothing abroad).
  const int gold = userInfo.user().userproperty().gold();
  // The reply holds a status but no amount, so the credit comes from the sum worked out by
  // callZhengShui, which has to run before it.
  deliver(city, DVAuxiliaryCitySprite::kLevyTag, R"({"status":2})");
  // Waits for the pop-up; if it credited too, the gold would be up by 1300.
  run(3);
  EXPECT_EQ(userInfo.user().userproperty().gold(), gold + 650);
}

// Levels, incomes and gold at the ends of int: the amounts and the credit
// are held to the int range.
TEST_F(AuxiliaryCityTest, AmountsAtTheEndsOfIntAreHeld) {
  currentUser = 2002;
  struct Case {
    int value;
    int levy, soldiers, gold;
  };
  // One value serves as level, income and gold. For -1 the levy is 199, a tenth of it cut to 19,
  // and the gold goes from -1 to 198. For INT_MAX the soldiers are INT_MAX too, so the tenth is
  // taken before the amount is held; a tenth of the held levy would be 214748364.
  for (const Case& c : {Case{INT_MIN, INT_MIN, INT_MIN, INT_MIN}, Case{-1, 199, 19, 198}, Case{0, 300, 30, 300},
                        Case{INT_MAX, INT_MAX, INT_MAX, INT_MAX}}) {
    dorva_model::AuxiliaryCity* record = addRecord(person.add_auxiliarycitylist());
    record->set_lordid(kOwnId);
    record->set_officerid(7001);
    record->set_level(c.value);
    record->set_hasgeneratedincome(c.value);
    userInfo.mutable_user()->mutable_userproperty()->set_gold(c.value);
    DVAuxiliaryCitySprite* city = addCity(record);
    city->callZhengShui(nullptr);
    city->callZhengBing(nullptr);
    EXPECT_EQ(city->levyGold(), c.levy) << c.value;
    EXPECT_EQ(city->conscriptSoldiers(), c.soldiers) << c.value;
    // Adds the levy to gold that already stands at the end of the range in the first and last
    // rows, so the sum needs holding as well as the levy.
    deliver(city, DVAuxiliaryCitySprite::kLevyTag, R"({"status":2})");
    EXPECT_EQ(userInfo.user().userproperty().gold(), c.gold) << c.value;
    city->removeFromParentAndCleanup();
  }
}

// The truce countdown of a prop with the most seconds, on a clock five
// seconds behind the record's, is held to the int range.
TEST_F(AuxiliaryCityTest, TruceCountdownAtTheTopOfIntIsHeld) {
  ASSERT_NE(panel, nullptr);
  struct Case {
    int left;
    int shown;
  };
  // Five seconds are added to the time left, as the clock stands before the stamp: 0 becomes 5,
  // and INT_MAX would overflow and stays INT_MAX.
  for (const Case& c : {Case{0, 5}, Case{INT_MAX, INT_MAX}}) {
    dorva_model::AuxiliaryCity* record = addRecord();
    record->set_propid(2);
    record->set_proplefttime(c.left);
    DVAuxiliaryCitySprite* city = addCity(record);
    // Set after addRecord has stamped the record with the unshifted time; set earlier, both would
    // move together and no difference would remain.
    android_host::setWallClockOffset(-5);
    engine::Touch* touch = touchAt(city->convertToWorldSpace(engine::Point(city->getContentSize().width / 2, 20)));
    ASSERT_TRUE(city->ccTouchBegan(touch));
    // Long enough for the press to count as a long one and open the tips.
    run(0.6f);
    // Put back before the ASSERT, which may leave the test. The tip is already open and holds its
    // seconds.
    android_host::setWallClockOffset(0);
    ASSERT_NE(city->truceTip(), nullptr);
    EXPECT_EQ(city->truceTip()->getSeconds(), c.shown) << c.left;
    city->ccTouchEnded(touch);
    city->removeFromParentAndCleanup();
  }
}

// As with the levy, the reply holds no amount: the 3 comes from the help worked out by
// callYuanZhu. Nothing but the reply credits it.
TEST_F(AuxiliaryCityTest, HelpCreditsFameOnce) {
  currentUser = 2002;
  dorva_model::AuxiliaryCity* record = addRecord(person.add_auxiliarycitylist());
  record->set_lordid(kOwnId);
  record->set_officerid(7001);
  DVAuxiliaryCitySprite* city = addCity(record);
  city->callYuanZhu(nullptr);
  const int fame = userInfo.user().userproperty().fame();
  deliver(city, DVAuxiliaryCitySprite::kHelpTag, R"({"status":2})");
  EXPECT_EQ(userInfo.user().userproperty().fame(), fame + 3);
  // A refused reply changes nothing.
  deliver(city, DVAuxiliaryCitySprite::kHelpTag, R"({"status":3})");
  EXPECT_EQ(userInfo.user().userproperty().fame(), fame + 3);
}

// The same 600 seconds left give two results. Counted from the record's stamp, which is now, the
// officer is busy for 600 more; counted from his own, 1000 seconds old, he has been free for 400.
TEST_F(AuxiliaryCityTest, BusyOfficersAndRefusedOccupations) {
  dorva_model::AuxiliaryCity* record = addRecord();
  record->set_officerid(7001);
  record->mutable_officer()->set_tofreelefttime(600);
  record->mutable_officer()->set_timestamp(nowSeconds() - 1000);  // free by its own clock
  DVAuxiliaryCitySprite* city = addCity(record);
  city->callCheFang(nullptr);   // the record's clock: busy
  city->callDiaoBing(nullptr);  // the officer's clock: free
  city->callYuanZhu(nullptr);
  // callDiaoBing goes through and opens the transfer panel instead of a dialog, as the next line
  // checks.
  EXPECT_EQ(shellCalls("showDialogByCode"), (std::vector<std::string>{"10065", "10101"}));
  EXPECT_EQ(shellCalls("showTransfersoldiersActivity"), std::vector<std::string>{"7001, 301, \"a\", \"1001\""});

  shell_host::clearRecordedCalls();
  // A truce and protection refuse the occupation with codes of their own. Without a prop it still
  // fails with 200, as the player has no empty lot yet.
  for (int prop : {2, 7, -1}) {
    record->set_propid(prop);
    city->callZhanLing(nullptr);
  }
  EXPECT_EQ(shellCalls("showDialogByCode"), (std::vector<std::string>{"60026", "90003", "200"}));
  // With an empty lot of the own the panel opens with the lot.
  dorva_model::SubCity* lot = userInfo.add_subcitylist();
  lot->set_id(55);
  // An owner of -1 makes the lot an empty one.
  lot->set_ownerid(-1);
  record->set_propid(-1);
  city->callZhanLing(nullptr);
  ASSERT_EQ(shellCalls("showGeneralPanel").size(), 1u);
  // Compares the first 22 characters, which hold the four leading arguments, and leaves the rest
  // open.
  EXPECT_EQ(shellCalls("showGeneralPanel")[0].substr(0, 22), "13, 301, \"a\", \"1001\", ");
}

// A press has two possible targets, the ingot and the city's body. The hit test remembers the part
// that was touched, and the end of the touch acts on it.
TEST_F(AuxiliaryCityTest, HitTestAndTheDragThenTap) {
  dorva_model::AuxiliaryCity* record = addRecord();
  record->set_generateincomelefttime(0);
  DVAuxiliaryCitySprite* city = addCity(record);
  ASSERT_NE(city->ingot(), nullptr);
  const engine::Point ingot = city->convertToWorldSpace(city->ingot()->getPosition());
  EXPECT_TRUE(city->isTouchInSprite(ingot));
  EXPECT_EQ(city->touchedPart(), city->ingot());

  // Began on the ingot, dragged away: no tap; the next tap on the body opens the menu.
  engine::Touch* touch = touchAt(ingot);
  ASSERT_TRUE(city->ccTouchBegan(touch));
  // Forty points are far enough to turn the press into a drag.
  cities_test::moveTouch(touch, ingot + engine::Point(40, 0));
  city->ccTouchMoved(touch);
  city->ccTouchEnded(touch);
  EXPECT_EQ(map->menu(), nullptr);
  const engine::Point body = city->convertToWorldSpace(engine::Point(city->getContentSize().width / 2, 20));
  engine::Touch* tap = touchAt(body, 2);
  ASSERT_TRUE(city->ccTouchBegan(tap));
  // The part must be forgotten from the first touch; if the ingot were still remembered, this tap
  // would not open the menu.
  EXPECT_EQ(city->touchedPart(), nullptr);
  city->ccTouchEnded(tap);
  EXPECT_NE(map->menu(), nullptr);
  // One effect for two touches: the tap plays it and the drag does not.
  EXPECT_EQ(shellCalls("showEffect").size(), 1u);
  // Outside the picture: not claimed.
  EXPECT_FALSE(city->ccTouchBegan(touchAt(city->convertToWorldSpace(engine::Point(-5, -5)), 3)));
}

// Both tips hang on the panel, not on the city, and are found there by tag. The truce tip appears
// beside the tip box because prop 2 is in force.
TEST_F(AuxiliaryCityTest, LongPressShowsBothTipsAndTheyCloseAfterThreeSeconds) {
  ASSERT_NE(panel, nullptr);
  dorva_model::AuxiliaryCity* record = addRecord();
  record->set_propid(2);
  record->set_proplefttime(500);
  DVAuxiliaryCitySprite* city = addCity(record);
  const engine::Point body = city->convertToWorldSpace(engine::Point(city->getContentSize().width / 2, 20));
  engine::Touch* touch = touchAt(body);
  ASSERT_TRUE(city->ccTouchBegan(touch));
  run(0.6f);
  ASSERT_NE(city->tipBox(), nullptr);
  EXPECT_EQ(panel->getChildByTag(DVAuxiliaryCitySprite::kTipTag), city->tipBox());
  EXPECT_EQ(city->tipBox()->getZOrder(), -2);
  EXPECT_EQ(city->tipBox()->getPosition(), city->longClickPoint());
  ASSERT_NE(city->truceTip(), nullptr);
  EXPECT_EQ(panel->getChildByTag(DVAuxiliaryCitySprite::kTruceTipTag), city->truceTip());
  EXPECT_EQ(city->truceTip()->getPosition(), city->longClickPoint() + engine::Point(110, 35));
  // The tolerance of 2 allows for seconds that pass between stamping the record and opening the
  // tip.
  EXPECT_NEAR(city->truceTip()->getSeconds(), 500, 2);
  // The release does not tap.
  city->ccTouchEnded(touch);
  EXPECT_EQ(map->menu(), nullptr);
  // The tips still stand 2.8 seconds after the first check and are gone at 3.1, which brackets the
  // three seconds.
  run(2.8f);
  EXPECT_NE(panel->getChildByTag(DVAuxiliaryCitySprite::kTipTag), nullptr);
  run(0.3f);
  EXPECT_EQ(panel->getChildByTag(DVAuxiliaryCitySprite::kTipTag), nullptr);
  EXPECT_EQ(panel->getChildByTag(DVAuxiliaryCitySprite::kTruceTipTag), nullptr);
}

// The tips belong to the panel and would outlive a destroyed city unless it takes them along.
TEST_F(AuxiliaryCityTest, DestroyedCityTakesItsOwnTipsOnly) {
  ASSERT_NE(panel, nullptr);
  DVAuxiliaryCitySprite* city = addCity(addRecord());
  // Keeps the city alive through its removal from the map, so that the release below is what
  // destroys it.
  city->retain();
  // Called directly, which opens the tip without a touch or waiting.
  city->timerLongClick(0);
  ASSERT_EQ(panel->getChildByTag(DVAuxiliaryCitySprite::kTipTag), city->tipBox());
  city->removeFromParentAndCleanup(true);
  city->release();
  director()->step(0);
  EXPECT_EQ(panel->getChildByTag(DVAuxiliaryCitySprite::kTipTag), nullptr);

  // Kept as it is: one city's closing takes another's tip.
  DVAuxiliaryCitySprite* first = addCity(addRecord());
  DVAuxiliaryCitySprite* second = addCity(addRecord());
  first->timerLongClick(0);
  // Closing looks the tip up by its tag in the shared panel, so the second city removes the tip
  // that the first opened.
  second->closeTipPanl();
  EXPECT_EQ(panel->getChildByTag(DVAuxiliaryCitySprite::kTipTag), nullptr);
}

// The point depends on asset class, layout and scale, and on where the press falls. On class 48 a
// press at 100, 100 is moved by -180 and -130, one at 900, 500 by -580 and -320, so the tip lies
// to a different side of the finger.
TEST_F(AuxiliaryCityTest, LongClickPointsByClass) {
  struct Case {
    int version, solu;
    float m;
    engine::Point press, expected;
  };
  const Case cases[] = {
      {48, 0, 1.0f, {100, 100}, {-80, -30}},
      {48, 0, 1.0f, {900, 500}, {320, 180}},
      // Kept as it is: a low press on class 0 adds the layout scale itself to y.
      {32, 0, 0.6f, {100, 100}, {100 - 168, 100.6f}},
      {32, 0, 0.6f, {900, 500}, {900 - 300, 500 - 156}},
      {32, 2, 0.6f, {100, 100}, {100 - 210, 172}},
      {32, 2, 0.6f, {900, 500}, {900 - 480, 500 - 132}},
  };
  // One city serves all rows, since the values are read when the point is asked for and not when
  // the city is built.
  DVAuxiliaryCitySprite* city = addCity(addRecord());
  for (const Case& c : cases) {
    intVersion = c.version;
    intSolu = c.solu;
    mulResolution = c.m;
    const engine::Point p = city->getLongClickPoint(c.press);
    // Compared with a small tolerance because products with 0.6 are not exact in floating point.
    EXPECT_NEAR(p.x, c.expected.x, 1e-3) << c.version << " " << c.solu;
    EXPECT_NEAR(p.y, c.expected.y, 1e-3) << c.version << " " << c.solu;
  }
}

// Officer 7999 cannot be found for the reply. The record is cleared all the same, so the city does
// not stay garrisoned by an unknown officer, and dialog 60001 is shown.
TEST_F(AuxiliaryCityTest, WithdrawReplyWithTheOfficerMissing) {
  dorva_model::AuxiliaryCity* record = addRecord();
  record->set_officerid(7999);
  record->set_hasgeneratedincome(40);
  DVAuxiliaryCitySprite* city = addCity(record);
  deliver(city, DVAuxiliaryCitySprite::kWithdrawTag, R"({"status":2})");
  EXPECT_EQ(record->lordid(), -1);
  EXPECT_EQ(record->officerid(), -1);
  EXPECT_EQ(record->hasgeneratedincome(), 0);
  EXPECT_FALSE(city->isGarrisoned());
  EXPECT_EQ(shellCalls("showDialogByCode"), std::vector<std::string>{"60001"});
}

// Unusable input must pass without a dialog or a credit: numbers sent as texts, an unknown tag, a
// reply that is not JSON, and dialog codes the city does not act on here.
TEST_F(AuxiliaryCityTest, BadRepliesAndAnswers) {
  dorva_model::AuxiliaryCity* record = addRecord();
  record->set_generateincomelefttime(0);
  DVAuxiliaryCitySprite* city = addCity(record);
  const int fame = userInfo.user().userproperty().fame();
  // Texts for numbers read as absent.
  deliver(city, DVAuxiliaryCitySprite::kCollectTag, R"({"status":2,"income":"900","fameAdd":"7"})");
  EXPECT_EQ(userInfo.user().userproperty().fame(), fame);
  deliver(city, 99, R"({"status":2})");
  deliver(city, DVAuxiliaryCitySprite::kCollectTag, "not json");
  city->onConFirmOK(23);
  city->onConFirmOK(5);
  city->onCancel(21);
  EXPECT_TRUE(shellCalls("showDialogByCode").empty());
}

// The shell may rebuild the list between refreshes, so a kept pointer or index can lead to a
// different city. The id 301 is what leads to the new record.
TEST_F(AuxiliaryCityTest, NotificationFindsTheCityByItsId) {
  dorva_model::AuxiliaryCity* record = addRecord();
  DVAuxiliaryCitySprite* city = addCity(record);
  // The shell replaced the list: another city stands where the record was.
  userInfo.clear_auxiliarycitylist();
  dorva_model::AuxiliaryCity* other = addRecord();
  other->set_id(302);
  // Levels 5 and 7 differ so that the picture shows which record was taken: fc5 would mean the one
  // standing in the old place.
  other->set_level(5);
  dorva_model::AuxiliaryCity* same = addRecord();
  same->set_level(7);
  city->onNotification(DVAuxiliaryCitySprite::kChangedNotification);
  EXPECT_EQ(city->record(), same);
  EXPECT_EQ(city->imageBaseName(), "fc7");
  // A city no longer in the list: nothing.
  userInfo.clear_auxiliarycitylist();
  // With no record for the id there is nothing to draw from, and the last picture stays.
  city->onNotification(DVAuxiliaryCitySprite::kChangedNotification);
  EXPECT_EQ(city->imageBaseName(), "fc7");
}

}  // namespace
