// The officer figure built from records and the generated assets: the
// equipment worn, the parts' pictures and anchors, the stacking order,
// mirroring, the rest pose, malformed assets, and the lower effect layer.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "host/engine/Engine.h"
#include "officers/DVCCSpriteExtend.h"
#include "officers/DVEffectSprite.h"
#include "officers/DVOfficerSprite.h"
#include "tests/officers/FigureTestSupport.h"

namespace {

using engine::Point;
using figure_test::entryOf;
using figure_test::officerWith;
using figure_test::setText;

// Helpers that reduce a figure to comparable values. A part that was left out reads as "absent",
// so a test that names a picture fails with a readable text instead of going through a null
// pointer.
class OfficerSpriteTest : public figure_test::FigureTest {
 protected:
  // The figure becomes a child of the running scene and stays there unless the test removes it, so
  // a test may build several and go on using the earlier ones. battle also decides whether the two
  // effect layers exist.
  DVOfficerSprite* build(const dorva_model::Officer& officer, bool battle = false) {
    DVOfficerSprite* figure = DVOfficerSprite::create(officer, battle);
    EXPECT_NE(figure, nullptr);
    scene->addChild(figure);
    return figure;
  }
  // Gives the texture's file. For a horse part that is the sheet shared with other horse parts,
  // such as equips/80/horse_black_2.png, so it cannot tell a body from a bell; frame() does that.
  static std::string picture(DVOfficerSprite* figure, OfficerPart slot) {
    DVCCSpriteExtend* part = figure->part(slot);
    return part ? part->getTextureFileName() : "absent";
  }
  // Gives the name of the frame within the sheet, for parts cut from one: the horse body and the
  // horse bell of one horse read brown_body.png and brown_bell.png.
  static std::string frame(DVOfficerSprite* figure, OfficerPart slot) {
    DVCCSpriteExtend* part = figure->part(slot);
    return part ? part->getDisplayFrameName() : "absent";
  }
  // Every child by name, in drawing order.
  static std::vector<std::string> childNames(DVOfficerSprite* figure) {
    // Children are recognised by pointer, not by a name they carry. One that is neither an effect
    // layer nor a part stays "other", so an unexpected child shows up in the compared list.
    std::vector<std::string> names;
    for (engine::Node* child : figure->getChildren()) {
      std::string name = "other";
      if (child == figure->lowerEffectLayer()) name = "lower";
      if (child == figure->upperEffectLayer()) name = "upper";
      // The loop index serves both as the slot and as the index into kOfficerPartKeys, so the keys
      // must stand in the order of the enum. An absent part is null and matches no child.
      for (int i = 0; i < kOfficerPartCount; ++i) {
        if (child == figure->part(static_cast<OfficerPart>(i))) name = kOfficerPartKeys[i];
      }
      names.push_back(name);
    }
    return names;
  }
  // An anchor is made by dividing by the picture's size, so a picture of size zero could turn it
  // into infinity or NaN. This looks at the children that exist; a part left out is not noticed
  // here.
  static void expectNoBadAnchor(DVOfficerSprite* figure) {
    for (engine::Node* child : figure->getChildren()) {
      EXPECT_TRUE(figure_test::isFinite(child->getAnchorPoint()));
      EXPECT_TRUE(figure_test::isFinite(child->getPosition()));
    }
  }
};

// With an empty equipment list the figure falls back to armour 2100, helmet 2300, weapon 2000 and
// the brown horse at level 0. Both legs use one picture, while the arms have near (right) and far
// (left) ones.
TEST_F(OfficerSpriteTest, OfficerWithoutEquipmentWearsTheDefaults) {
  DVOfficerSprite* figure = build(officerWith(101));
  EXPECT_EQ(picture(figure, OfficerPart::Helmet), "equips/80/h2300_80.png");
  EXPECT_EQ(picture(figure, OfficerPart::Body), "equips/80/a2100_body_80.png");
  EXPECT_EQ(picture(figure, OfficerPart::LegLeft), "equips/80/a2100_leg_80.png");
  EXPECT_EQ(picture(figure, OfficerPart::LegRight), "equips/80/a2100_leg_80.png");
  EXPECT_EQ(picture(figure, OfficerPart::ArmTopRight), "equips/80/a2100_nearup_80.png");
  EXPECT_EQ(picture(figure, OfficerPart::ArmBottomLeft), "equips/80/a2100_farlow_80.png");
  EXPECT_EQ(picture(figure, OfficerPart::Weapon), "equips/80/w2000_80.png");
  EXPECT_EQ(picture(figure, OfficerPart::Head), "equips/80/head101_80.png");
  EXPECT_EQ(picture(figure, OfficerPart::Shadow), "equips/80/shadow.png");
  EXPECT_EQ(figure->horseImagePrefix(), "horse_brown");
  EXPECT_EQ(figure->horseLevel(), 0);
  EXPECT_EQ(frame(figure, OfficerPart::HorseBody), "brown_body.png");
  EXPECT_EQ(frame(figure, OfficerPart::HorseBell), "brown_bell.png");
  EXPECT_EQ(frame(figure, OfficerPart::HorseLfFoot), "brown_foot.png");
  EXPECT_FALSE(figure->isBattle());
  EXPECT_EQ(figure->lowerEffectLayer(), nullptr);
  EXPECT_FALSE(figure->isDead());
  // The rest pose is laid out directly, so a new figure has no action running.
  EXPECT_EQ(figure->numberOfRunningActions(), 0u);
  expectNoBadAnchor(figure);
}

// isBuiltFrom lets a caller keep a figure while its looks still fit the record. Kind, equipment
// ids, levels, list order and the battle flag count; remaining time and soldiers do not.
TEST_F(OfficerSpriteTest, BuiltFromTellsWhetherTheLooksAreTheRecords) {
  const dorva_model::Officer built = officerWith(101, {{2101, 3}, {2201, 1}});
  DVOfficerSprite* figure = build(built);
  struct Case {
    const char* change;
    dorva_model::Officer officer;
    bool battle;
    bool same;
  };
  // A copy that differs from the built record just in fields that do not show on the figure, so it
  // must still match.
  dorva_model::Officer timed = built;
  timed.set_tofreelefttime(300);
  timed.set_footmannum(20);
  // Order is compared strictly: swapping 2101 and 2201 makes a difference although one is armour
  // and the other a horse, because order decides which item is worn when two share a slot.
  const Case cases[] = {
      {"the record itself", built, false, true},
      {"times and soldiers", timed, false, true},
      {"for battle", built, true, false},
      {"another kind", officerWith(5, {{2101, 3}, {2201, 1}}), false, false},
      {"another level", officerWith(101, {{2101, 4}, {2201, 1}}), false, false},
      {"another order", officerWith(101, {{2201, 1}, {2101, 3}}), false, false},
      {"one more", officerWith(101, {{2101, 3}, {2201, 1}, {2301, 0}}), false, false},
      {"one less", officerWith(101, {{2101, 3}}), false, false},
  };
  for (const Case& c : cases) EXPECT_EQ(figure->isBuiltFrom(c.officer, c.battle), c.same) << c.change;
  // Another officer table: the kind may read otherwise.
  setOfficerDictionary(engine::Dictionary::create());
  // The same record and flag matched in the first case. Now the answer is no, so a figure also
  // depends on the officer table that was set when it was built.
  EXPECT_FALSE(figure->isBuiltFrom(built, false));
}

// An armour level ends up in the picture's file name, after the size: level 3 of 2101 gives
// a2101_body_80_1.png and level 5 gives a2101_body_80_2.png.
TEST_F(OfficerSpriteTest, LevelsPickThePictureSuffix) {
  struct Case {
    int armourLevel;
    const char* body;
  };
  // Levels 0 and 2 share the plain picture; 3 and 5 are the first levels of the next two steps,
  // where an error of one in the limits would show.
  for (const Case& c : {Case{0, "equips/80/a2101_body_80.png"}, Case{2, "equips/80/a2101_body_80.png"},
                        Case{3, "equips/80/a2101_body_80_1.png"}, Case{5, "equips/80/a2101_body_80_2.png"}}) {
    DVOfficerSprite* figure = build(officerWith(101, {{2101, c.armourLevel}}));
    EXPECT_EQ(picture(figure, OfficerPart::Body), c.body) << c.armourLevel;
  }
  DVOfficerSprite* figure = build(officerWith(101, {{2202, 5}}));
  EXPECT_EQ(figure->horseImagePrefix(), "horse_black");
  EXPECT_EQ(figure->horseLevel(), 5);
  // For a horse the suffix goes into two names that have to agree, the sheet that is loaded and
  // the frame looked up in it: horse_black_2.png and black_body_2.png.
  EXPECT_EQ(frame(figure, OfficerPart::HorseBody), "black_body_2.png");
  EXPECT_EQ(figure->part(OfficerPart::HorseBody)->getTextureFileName(), "equips/80/horse_black_2.png");
}

TEST_F(OfficerSpriteTest, LevelSuffixTable) {
  // From level 1 on, two levels share a step, which fits (level - 1) / 2 in whole numbers: 3 and 4
  // give 1, 5 and 6 give 2, 7 gives 3. Level 0 belongs to the lowest step.
  const std::map<int, std::string> suffixes = {{0, ""}, {1, ""}, {2, ""}, {3, "_1"}, {4, "_1"}, {5, "_2"}, {6, "_2"}, {7, "_3"}};
  for (const auto& [level, suffix] : suffixes) EXPECT_EQ(DVOfficerSprite::getLevelStr(level), suffix) << level;
}

// Two horses are in the list, 2201 at level 1 and then 2202 at level 3. The later one wins with
// its own level, hence black_head_1.png. Items for other slots in between do not disturb this, and
// 2400 changes none of the slots checked.
TEST_F(OfficerSpriteTest, LaterEquipmentOfASlotIsWorn) {
  DVOfficerSprite* figure = build(officerWith(101, {{2201, 1}, {2301, 0}, {2202, 3}, {2400, 1}, {2001, 2}}));
  EXPECT_EQ(figure->horseImagePrefix(), "horse_black");
  EXPECT_EQ(figure->horseLevel(), 3);
  EXPECT_EQ(frame(figure, OfficerPart::HorseHead), "black_head_1.png");
  EXPECT_EQ(picture(figure, OfficerPart::Helmet), "equips/80/h2301_80.png");
  EXPECT_EQ(picture(figure, OfficerPart::Weapon), "equips/80/w2001_80.png");
}

// The same equipment is put on a man (kind 101) and a woman (kind 5), so differences come from the
// cut. Picture and anchor fall back separately: the robe has a women's picture but no women's
// anchor.
TEST_F(OfficerSpriteTest, WomenWearTheWomensCutWithTheCommonAnchorsWhenThereIsNoOther) {
  DVOfficerSprite* man = build(officerWith(101, {{2102, 0}, {2301, 0}}));
  DVOfficerSprite* woman = build(officerWith(5, {{2102, 0}, {2301, 0}}));
  EXPECT_EQ(picture(man, OfficerPart::Body), "equips/80/a2102_body_80.png");
  EXPECT_EQ(picture(woman, OfficerPart::Body), "equips/80/a2102f_body_80.png");
  // the robe has no "anchor1": the women's cut uses "anchor"
  for (OfficerPart slot : {OfficerPart::Body, OfficerPart::ArmTopRight, OfficerPart::LegLeft}) {
    // The final anchors are equal just because the two cuts also have equal picture sizes; the
    // same anchor text over another size would give another value.
    EXPECT_EQ(woman->part(slot)->getAnchorPoint(), man->part(slot)->getAnchorPoint());
  }
  // the helm has both: its women's form with its own anchor
  EXPECT_EQ(picture(woman, OfficerPart::Helmet), "equips/80/h2301f_80.png");
  EXPECT_NE(woman->part(OfficerPart::Helmet)->getAnchorPoint(), man->part(OfficerPart::Helmet)->getAnchorPoint());
  // the weapon has no women's form
  EXPECT_EQ(picture(woman, OfficerPart::Weapon), "equips/80/w2000_80.png");
}

TEST_F(OfficerSpriteTest, AnchorsComeFromTheListsAtThePictureScale) {
  DVOfficerSprite* figure = build(officerWith(101));
  // the body: 36 x 56, anchor text {22.5,65}: (0.8 * 22.5 / 36, 1 - 0.8 * 65 / 56)
  const Point body = figure->part(OfficerPart::Body)->getAnchorPoint();
  // Worked through: 0.8 * 22.5 = 18, and 18 / 36 = 0.5. For y, 0.8 * 65 = 52 is measured from the
  // top, so it is taken from 1: 1 - 52 / 56 is about 0.071.
  EXPECT_FLOAT_EQ(body.x, 0.5f);
  EXPECT_NEAR(body.y, 1 - 52.0 / 56, 1e-6);
  // the horse's body: 112 x 44, pivot (56, 22) in the frame: (2 - a - p) * 0.8 with p = {1,1}
  const Point horse = figure->part(OfficerPart::HorseBody)->getAnchorPoint();
  // The pivot divided by the frame's size: 56 / 112 and 22 / 44 are both 0.5.
  EXPECT_NEAR(horse.x, 0.5, 1e-6);
  EXPECT_NEAR(horse.y, 0.5, 1e-6);
  // With a = {-69,-26.5} and p = {1,1}: x is (2 + 69 - 1) * 0.8 = 56 and y is (2 + 26.5 - 1) * 0.8
  // = 22. The result is in pixels and still has to be divided by the frame's size.
  const Point pivot = DVOfficerSprite::anchorPointWithContainer("{-69,-26.5}", "{1,1}");
  EXPECT_FLOAT_EQ(pivot.x, 56);
  EXPECT_FLOAT_EQ(pivot.y, 22);
  EXPECT_EQ(DVOfficerSprite::anchorPointWithContainer("{1,0.5}", ""), Point(0.8f, 1.2f));
}

// Horse 2201 has no bell, so that slot is null while the other horse parts are built. Code that
// walks the slots must expect such a gap even with sound assets.
TEST_F(OfficerSpriteTest, HorseWithoutBellHasNoBellPart) {
  DVOfficerSprite* figure = build(officerWith(101, {{2201, 0}}));
  EXPECT_EQ(figure->part(OfficerPart::HorseBell), nullptr);
  EXPECT_EQ(frame(figure, OfficerPart::HorseBody), "white_body.png");
  // the rest pose has a "horse_bell" entry; the layout passes over it
  EXPECT_NE(figure->currentPose()->objectForKey("horse_bell"), nullptr);
  // One fewer than the 29 children of a figure out of battle on a horse with a bell.
  EXPECT_EQ(figure->getChildrenCount(), 28u);
}

// The left arm, left leg and body are drawn before the horse, the right leg, head, weapon and
// right arm after it, so the rider sits astride. The effect layers enclose the whole, which makes
// 29 parts and 2 layers.
TEST_F(OfficerSpriteTest, PartsStackInCreationOrder) {
  DVOfficerSprite* figure = build(officerWith(101), true);
  const std::vector<std::string> expected = {
      "lower", "arm_bottomleft", "arm_topleft", "leg_left", "body", "shadow", "horse_tail", "horse_lb_leg_t",
      "horse_lb_leg_b", "horse_lb_foot", "horse_lf_leg_t", "horse_lf_leg_b", "horse_lf_foot", "horse_mane",
      "horse_rb_leg_t", "horse_rb_leg_b", "horse_rb_foot", "horse_rf_leg_t", "horse_rf_leg_b", "horse_rf_foot",
      "horse_neck", "horse_body", "horse_bell", "horse_head", "leg_right", "head", "helmet", "weapon",
      "arm_bottomright", "arm_topright", "upper"};
  EXPECT_EQ(childNames(figure), expected);
  // The cast gives both elements of the braced list one type, without which the range could not be
  // deduced.
  for (engine::Sprite* layer : {static_cast<engine::Sprite*>(figure->lowerEffectLayer()), figure->upperEffectLayer()}) {
    EXPECT_EQ(layer->getContentSize(), engine::Size(980, 660));
    EXPECT_EQ(layer->getAnchorPoint(), Point(0, 1));
    EXPECT_EQ(layer->getPosition(), Point(-444.64f, 352.72f));
  }
  // The largest int, so a child added later with a lower z order is still drawn below this layer.
  EXPECT_EQ(figure->upperEffectLayer()->getZOrder(), 2147483647);
}

TEST_F(OfficerSpriteTest, RestPoseIsTheFirstStandPose) {
  DVOfficerSprite* figure = build(officerWith(101));
  engine::Array* stand = DVPlistFileCache::sharedPlistFileCache()->arrayFromPlistFile("officeranim/stand.plist");
  ASSERT_NE(figure->restPose(), nullptr);
  // Compares pointers: the rest pose is the very dictionary held by the cached list, not a copy.
  // Changing it through one figure would change the pose for others that use the same list.
  EXPECT_EQ(figure->restPose(), stand->objectAtIndex(0));
  // the body stands where the first pose puts it
  engine::Dictionary* body = entryOf(figure->restPose(), "body");
  const float tx = static_cast<engine::String*>(body->objectForKey("tx"))->floatValue();
  const float ty = static_cast<engine::String*>(body->objectForKey("ty"))->floatValue();
  // The list stores positions as text, in unscaled pixels with y growing downwards. The figure
  // applies the picture scale of 0.8 and turns y round.
  EXPECT_FLOAT_EQ(figure->part(OfficerPart::Body)->getPosition().x, static_cast<float>(0.8 * tx));
  EXPECT_FLOAT_EQ(figure->part(OfficerPart::Body)->getPosition().y, static_cast<float>(-0.8 * ty));
}

// An attack can leave the weapon hidden and the parts displaced; restoreOriginalFrame must undo
// both.
TEST_F(OfficerSpriteTest, RestoringShowsTheWeaponAndTheRestPose) {
  DVOfficerSprite* figure = build(officerWith(101));
  const Point rest = figure->part(OfficerPart::Body)->getPosition();
  figure->part(OfficerPart::Weapon)->setIsVisible(false);
  engine::Array* attack = DVPlistFileCache::sharedPlistFileCache()->arrayFromPlistFile("officeranim/attack.plist");
  figure->layoutWithDictoinary(static_cast<engine::Dictionary*>(attack->objectAtIndex(8)));
  // Makes sure this pose really moves the body; otherwise the comparison after restoring would
  // hold even if nothing were restored.
  EXPECT_NE(figure->part(OfficerPart::Body)->getPosition(), rest);
  figure->restoreOriginalFrame();
  EXPECT_TRUE(figure->part(OfficerPart::Weapon)->isVisible());
  EXPECT_EQ(figure->part(OfficerPart::Body)->getPosition(), rest);
}

// What mirroring may change in a child. u0 and u1 are the texture coordinates of the bottom left
// and bottom right corners, so they show whether the drawn quad is mirrored and not just the flag.
struct ChildState {
  Point position, anchor;
  bool flipped;
  float u0, u1;
};

// Mirroring an anchor twice may leave it one float step away: 1 - (1 - x).
void expectSameStates(const std::vector<ChildState>& actual, const std::vector<ChildState>& expected) {
  // Stops this helper before it indexes past the shorter list. The calling test itself goes on.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_EQ(actual[i].position, expected[i].position) << i;
    EXPECT_NEAR(actual[i].anchor.x, expected[i].anchor.x, 1e-6) << i;
    EXPECT_EQ(actual[i].anchor.y, expected[i].anchor.y) << i;
    EXPECT_EQ(actual[i].flipped, expected[i].flipped) << i;
    EXPECT_EQ(actual[i].u0, expected[i].u0) << i;
    EXPECT_EQ(actual[i].u1, expected[i].u1) << i;
  }
}

// The cast is unchecked and relies on each child of the figure being a sprite, as the parts and
// both effect layers are. The states come in drawing order.
std::vector<ChildState> stateOf(DVOfficerSprite* figure) {
  std::vector<ChildState> states;
  for (engine::Node* child : figure->getChildren()) {
    engine::Sprite* sprite = static_cast<engine::Sprite*>(child);
    states.push_back({child->getPosition(), child->getAnchorPoint(), sprite->isFlipX(), sprite->getQuad().bl.u,
                      sprite->getQuad().br.u});
  }
  return states;
}

TEST_F(OfficerSpriteTest, FlippingTwiceRestoresEverything) {
  DVOfficerSprite* figure = build(officerWith(101, {{2202, 5}, {2101, 3}}), true);
  // Takes the lower layer's frame away before the first snapshot, so mirroring is also tried on a
  // layer that has no picture set.
  figure->lowerEffectLayer()->setDisplayFrame(nullptr);
  const std::vector<ChildState> before = stateOf(figure);
  figure->setFlipX(true);
  EXPECT_TRUE(figure->isFlipX());
  const std::vector<ChildState> flipped = stateOf(figure);
  for (size_t i = 0; i < flipped.size(); ++i) {
    EXPECT_TRUE(flipped[i].flipped);
    // Positions are relative to the figure, so mirroring about its origin negates x and leaves y
    // alone. The lists can be compared by index because flipping does not reorder the children.
    EXPECT_FLOAT_EQ(flipped[i].position.x, -before[i].position.x) << i;
    EXPECT_FLOAT_EQ(flipped[i].position.y, before[i].position.y) << i;
  }
  // The layer's anchor was (0, 1); x becomes 1 - 0.
  EXPECT_EQ(figure->lowerEffectLayer()->getAnchorPoint(), Point(1, 1));
  EXPECT_EQ(figure->upperEffectLayer()->getPosition(), Point(444.64f, 352.72f));
  // Index 4 is the body: for a battle figure the lower layer, the two left arm parts and the left
  // leg come before it.
  EXPECT_FLOAT_EQ(figure->part(OfficerPart::Body)->getAnchorPoint().x, 1 - before[4].anchor.x);
  figure->setFlipX(false);
  expectSameStates(stateOf(figure), before);
}

// Out of battle both layers are null. Flipping has to pass over them and must not create them, so
// the count stays at 29.
TEST_F(OfficerSpriteTest, FlippingAFigureWithoutEffectLayers) {
  DVOfficerSprite* figure = build(officerWith(101));
  const Point body = figure->part(OfficerPart::Body)->getPosition();
  figure->setFlipX(true);
  EXPECT_FLOAT_EQ(figure->part(OfficerPart::Body)->getPosition().x, -body.x);
  EXPECT_EQ(figure->lowerEffectLayer(), nullptr);
  EXPECT_EQ(figure->getChildrenCount(), 29u);
}

// Each malformed asset leaves its part (or its equipment) out, logged by name; the figure is still built.
TEST_F(OfficerSpriteTest, MalformedAssetsLeaveTheirPartsOut) {
  // One broken asset and its outcome: edit changes a list as it is read, absent names the slots
  // that must be null, logged is a piece of the expected message, and check looks at what must
  // survive. A null edit leaves the assets as they are.
  struct Case {
    const char* what;
    std::function<void(const std::string&, engine::Dictionary*)> edit;
    dorva_model::Officer officer;
    std::vector<OfficerPart> absent;
    std::string logged;
    std::function<void(DVOfficerSprite*)> check;
  };
  // Limits an edit to one list. The reader calls the edit for each dictionary read, with its name
  // relative to the asset root, and the others must pass unchanged.
  auto inFile = [](const char* file, std::function<void(engine::Dictionary*)> edit) {
    return [file, edit](const std::string& name, engine::Dictionary* read) {
      if (name == file) edit(read);
    };
  };
  const std::vector<Case> cases = {
      {"equipment without an entry", nullptr, officerWith(101, {{2999, 4}}), {}, "no equipment 2999 in equips.plist",
       [](DVOfficerSprite* f) { EXPECT_EQ(picture(f, OfficerPart::Body), "equips/80/a2100_body_80.png"); }},
      {"entry without actor", inFile("equips.plist", [](engine::Dictionary* d) { entryOf(d, "2301")->removeObjectForKey("actor"); }),
       officerWith(101, {{2301, 0}}), {}, "equipment 2301 has no actor",
       [](DVOfficerSprite* f) { EXPECT_EQ(picture(f, OfficerPart::Helmet), "equips/80/h2300_80.png"); }},
      {"horse without img1", inFile("equips.plist", [](engine::Dictionary* d) { entryOf(d, "2202")->removeObjectForKey("img1"); }),
       officerWith(101, {{2202, 3}}), {}, "horse 2202 has no img1",
       [](DVOfficerSprite* f) { EXPECT_EQ(f->horseImagePrefix(), "horse_brown"); }},
      {"default horse without img1", inFile("equips.plist", [](engine::Dictionary* d) { entryOf(d, "2200")->removeObjectForKey("img1"); }),
       officerWith(101), {}, "horse 2200 has no img1",
       [](DVOfficerSprite* f) {
         // the parts stay, empty: no sheet gave their frames
         EXPECT_EQ(f->part(OfficerPart::HorseBody)->getContentSize(), engine::Size());
         // A part without a picture has size zero and nothing to divide by, so it keeps the centre
         // as its anchor.
         EXPECT_EQ(f->part(OfficerPart::HorseBody)->getAnchorPoint(), Point(0.5f, 0.5f));
       }},
      {"short armour lists",
       inFile("equip4animation.plist", [](engine::Dictionary* d) {
         // Items count from 0, so four names leave item 4, the lower left arm, without a picture.
         // Both legs are lost too, while the upper left arm still finds its own.
         setText(entryOf(d, "2100"), "image", "a2100_body|a2100_nearup|a2100_nearlow|a2100_farup");
       }),
       officerWith(101), {OfficerPart::ArmBottomLeft, OfficerPart::LegLeft, OfficerPart::LegRight},
       "no item 4 of \"image\" for arm_bottomleft",
       [](DVOfficerSprite* f) { EXPECT_NE(f->part(OfficerPart::ArmTopLeft), nullptr); }},
      {"short horse anchors",
       inFile("equip4animation.plist", [](engine::Dictionary* d) { setText(entryOf(d, "2200"), "anchor", "{1,1}|{1,1}"); }),
       officerWith(101), {OfficerPart::HorseNeck, OfficerPart::HorseTail, OfficerPart::HorseBody}, "for horse_tail",
       [](DVOfficerSprite* f) { EXPECT_NE(f->part(OfficerPart::HorseHead), nullptr); }},
      {"weapon missing from equip4animation", inFile("equip4animation.plist", [](engine::Dictionary* d) { d->removeObjectForKey("2001"); }),
       officerWith(101, {{2001, 0}}), {OfficerPart::Weapon}, "no entry 2001 in equip4animation.plist", nullptr},
      {"head missing from equip4animation", inFile("equip4animation.plist", [](engine::Dictionary* d) { d->removeObjectForKey("head101"); }),
       officerWith(101), {OfficerPart::Head}, "no entry head101", nullptr},
      {"kind without imgHead", inFile("officerdata.plist", [](engine::Dictionary* d) { entryOf(d, "107")->removeObjectForKey("imgHead"); }),
       officerWith(107), {OfficerPart::Head}, "has no imgHead", nullptr},
      {"unknown kind", nullptr, officerWith(999), {}, "no officer kind 999: 501 is used",
       [](DVOfficerSprite* f) { EXPECT_EQ(picture(f, OfficerPart::Head), "equips/80/head501_80.png"); }},
      {"unknown kind and no 501", inFile("officerdata.plist", [](engine::Dictionary* d) { d->removeObjectForKey("501"); }),
       officerWith(999, {{2102, 0}}), {OfficerPart::Head}, "no officer kind 501",
       [](DVOfficerSprite* f) { EXPECT_EQ(picture(f, OfficerPart::Body), "equips/80/a2102_body_80.png"); }},
      {"missing picture",
       inFile("equip4animation.plist", [](engine::Dictionary* d) { setText(entryOf(d, "2000"), "image", "nosuchblade"); }),
       officerWith(101), {}, "nosuchblade",
       [](DVOfficerSprite* f) {
         // Unlike a missing entry, a missing picture does not remove the part: the weapon exists,
         // but empty.
         EXPECT_EQ(f->part(OfficerPart::Weapon)->getContentSize(), engine::Size());
         EXPECT_EQ(f->part(OfficerPart::Weapon)->getAnchorPoint(), Point(0.5f, 0.5f));
       }},
      {"armour lists longer than 140 bytes",
       inFile("equip4animation.plist", [](engine::Dictionary* d) {
         // The last real anchor is padded with zeros after the decimal point and further items
         // follow, which lengthens the text without changing the values the parts use.
         std::string anchors;
         for (const char* a : {"{22.5,65}", "{8.75,3.75}", "{7.5,3.75}", "{8.75,3.75}", "{7.5,3.75}", "{10.0000000000,5.00000000000}"}) {
           anchors += (anchors.empty() ? "" : "|") + std::string(a);
         }
         anchors += "|{0,0}|{0,0}|{0,0}|{0,0}|{0,0}|{0,0}|{0,0}|{0,0}|{0,0}|{0,0}|{0,0}";
         ASSERT_GT(anchors.size(), 140u);
         setText(entryOf(d, "2100"), "anchor", anchors);
       }),
       officerWith(101), {}, "",
       [](DVOfficerSprite* f) {
         EXPECT_EQ(picture(f, OfficerPart::LegRight), "equips/80/a2100_leg_80.png");
         EXPECT_FLOAT_EQ(f->part(OfficerPart::LegRight)->getAnchorPoint().x, 0.5f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Dictionaries edited for the previous case would otherwise still be served from the cache,
    // and this case's edit would not run.
    DVPlistFileCache::purgeSharedPlistFileCache();
    // Frames loaded by an earlier case would hide a missing sheet: the default horse without img1
    // must find no brown frames.
    engine::SpriteFrameCache::purgeSharedSpriteFrameCache();
    // Builds on the default reader each time, so the edits of successive cases do not add up.
    figure_test::installListEdits({c.edit, nullptr});
    // Read again after the edits are in place, because some cases change the officer table itself.
    setOfficerDictionary(DVPlistFileCache::sharedPlistFileCache()->dictionaryFromPlistFile("officerdata.plist"));
    android_host::startLogCapture();
    DVOfficerSprite* figure = build(c.officer, true);
    ASSERT_NE(figure, nullptr);
    for (OfficerPart slot : c.absent) EXPECT_EQ(figure->part(slot), nullptr) << officerPartKey(slot);
    if (!c.logged.empty()) {
      // The message may come from the figure or from the sprite that failed to load its picture,
      // so either log tag will do.
      EXPECT_TRUE(android_host::logContains("officersprite", c.logged) || android_host::logContains("sprite", c.logged))
          << c.logged;
    }
    expectNoBadAnchor(figure);
    ASSERT_NE(figure->restPose(), nullptr);
    // Mirroring computes new anchors from the old ones, so they are examined a second time.
    figure->setFlipX(true);
    expectNoBadAnchor(figure);
    // Runs on the mirrored figure. The anchors that the checks compare have x = 0.5, which
    // mirroring leaves as it is.
    if (c.check) c.check(figure);
    figure->removeFromParentAndCleanup(true);
  }
}

TEST_F(OfficerSpriteTest, WithoutStandPosesThereIsNoRestPose) {
  // Swaps the stand list alone for an empty array, so there is no first pose to rest in; other
  // arrays are passed on as read.
  figure_test::installListEdits({nullptr, [](const std::string& name, engine::Array* read) {
                                   return name == "officeranim/stand.plist" ? engine::Array::create() : read;
                                 }});
  DVOfficerSprite* figure = build(officerWith(101), true);
  EXPECT_EQ(figure->restPose(), nullptr);
  EXPECT_EQ(figure->currentPose(), nullptr);
  EXPECT_TRUE(android_host::logContains("officersprite", "no rest pose"));
  figure->part(OfficerPart::Weapon)->setIsVisible(false);
  // With no pose to lay out, restoring must still make the weapon visible.
  figure->restoreOriginalFrame();
  EXPECT_TRUE(figure->part(OfficerPart::Weapon)->isVisible());
  figure->setFlipX(true);
  expectNoBadAnchor(figure);
}

// Numbers on both sides of the range are tried too, which fixes its limits: 162 to 179 without a
// gap, then the odd numbers from 181 to 189. 180 is not a disc.
TEST_F(OfficerSpriteTest, DiscNumbers) {
  std::vector<int> discs;
  for (int n = 150; n < 200; ++n) {
    if (DVEffectSprite::isDiscNumber(n)) discs.push_back(n);
  }
  std::vector<int> expected;
  for (int n = 162; n <= 179; ++n) expected.push_back(n);
  for (int n : {181, 183, 185, 187, 189}) expected.push_back(n);
  EXPECT_EQ(discs, expected);
}

// The lower effect layer drawn over a white background: its picture, or the dark disc.
class EffectLayerGLTest : public figure_test::FigureGLTest {};

TEST_F(EffectLayerGLTest, FlashNumbersDrawTheDiscOrThePicture) {
  engine::Sprite* background = engine::Sprite::spriteWithFile("engine/quadrants.png");
  background->setAnchorPoint(Point(0, 0));
  // 128 / 32 = 4, which makes a picture 32 pixels wide fill the window.
  background->setScale(kWidth / 32.0f);
  scene->addChild(background);
  // The sheet has to be loaded before a frame can be looked up by name.
  frames()->addSpriteFramesWithFile("battle/effect/Effect_Attack.plist");
  DVEffectSprite* layer = DVEffectSprite::create();
  layer->setDisplayFrame(frames()->spriteFrameByName("TeXiaoXia0040.png"));
  layer->setAnchorPoint(Point(0, 0));
  // the disc's centre (500, 230) of the layer at the window's (100, 100): the white quarter
  layer->setPosition(Point(-400, -130));
  scene->addChild(layer);
  struct Case {
    int flash;
    bool dark;
  };
  // One layer goes through all the numbers, so 190 after 181 also shows that the disc gives way to
  // the picture again. 180 and 181 lie on either side of the choice.
  for (const Case& c : {Case{180, false}, Case{181, true}, Case{190, false}, Case{0, false}}) {
    layer->setFlashNumber(c.flash);
    drawFrame();
    EXPECT_EQ(figure_test::near(at(100, 100), 0, 0, 0, 20), c.dark) << c.flash << " " << at(100, 100);
  }
  // flipped, the disc's centre is (-500, 230) of the layer
  layer->setFlashNumber(181);
  layer->setFlipX(true);
  // 600 - 500 = 100 brings the mirrored centre back to the sampled point. At the old position it
  // would lie at -900, outside the window.
  layer->setPosition(Point(600, -130));
  drawFrame();
  EXPECT_TRUE(figure_test::near(at(100, 100), 0, 0, 0, 20)) << at(100, 100);
}

}  // namespace
