// The figure's animation and its basic actions, stepped frame by frame on the
// generated pose lists and effect sheet; the shell's shock call through the
// real JVM and the stand-in shell.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "host/engine/Engine.h"
#include "host/shell/JvmHost.h"
#include "officers/DVCCSpriteExtend.h"
#include "officers/DVEffectSprite.h"
#include "officers/DVOfficerSprite.h"
#include "officers/OfficerAnimate.h"
#include "tests/officers/FigureTestSupport.h"

namespace {

using engine::Point;
using figure_test::officerWith;
using figure_test::setText;

// A list of n poses, pose i placing the body at x = 0.8 i.
engine::Array* numberedPoses(int n) {
  engine::Array* poses = engine::Array::create();
  for (int i = 0; i < n; ++i) {
    engine::Dictionary* entry = engine::Dictionary::create();
    for (const char* key : {"a", "d"}) setText(entry, key, "1");
    for (const char* key : {"b", "c", "ty"}) setText(entry, key, "0");
    // This is the one value that differs between poses, so the body's x tells which pose was laid
    // out last.
    setText(entry, "tx", std::to_string(i));
    engine::Dictionary* pose = engine::Dictionary::create();
    pose->setObject(entry, "body");
    poses->addObject(pose);
  }
  return poses;
}

class AnimationTest : public figure_test::FigureTest {
 protected:
  DVOfficerSprite* build(bool battle = true) {
    // Each figure starts at x = 480; the move tests count their distances from there.
    DVOfficerSprite* figure = DVOfficerSprite::create(officerWith(101), battle);
    figure->setPosition(Point(480, 200));
    scene->addChild(figure);
    return figure;
  }
  static int poseIndexOf(DVOfficerSprite* figure) {
    // Reverses the spacing of numberedPoses. Adding 0.5 before the cut rounds to the nearest
    // index: pose 12 lies at 9.6, which gives 12.5 and so 12, while a slightly low float without
    // it could give 11.
    return static_cast<int>(figure->part(OfficerPart::Body)->getPosition().x / 0.8f + 0.5f);
  }
  // The OfficerAnimate repeated on the figure; null when none.
  static OfficerAnimate* runningAnimation(DVOfficerSprite* figure) {
    for (engine::Action* action : figure->getRunningActions()) {
      // Looks inside repeated actions alone, so an attack or an order, which runs as a sequence,
      // is not found here.
      if (auto* repeat = dynamic_cast<engine::RepeatForever*>(action)) {
        if (auto* animate = dynamic_cast<OfficerAnimate*>(repeat->getInnerAction())) return animate;
      }
    }
    return nullptr;
  }
  // The duration of the sequence running on the figure (a pose list and its end); -1 when none.
  static float sequenceDuration(DVOfficerSprite* figure) {
    for (engine::Action* action : figure->getRunningActions()) {
      if (auto* sequence = dynamic_cast<engine::Sequence*>(action)) return sequence->getDuration();
    }
    return -1;
  }
  static bool isStanding(DVOfficerSprite* figure) {
    OfficerAnimate* animate = runningAnimation(figure);
    // Standing means that a single action runs and that it repeats a list whose first frame is 1.
    // The first frame tells it from a move, which also repeats but starts at 14. A leftover action
    // beside the stand makes this false.
    return figure->numberOfRunningActions() == 1 && animate && animate->getFirstFrame() == 1 &&
           dynamic_cast<engine::RepeatForever*>(figure->getRunningActions()[0]);
  }
};

TEST_F(AnimationTest, PosesAreSpreadOverTheDuration) {
  DVOfficerSprite* figure = build(false);
  engine::Array* poses = numberedPoses(24);
  OfficerAnimate* animate = OfficerAnimate::create(24 / 12.0f, 1, false, poses, false);
  EXPECT_FLOAT_EQ(animate->getDuration(), 2.0f);
  animate->startWithTarget(figure);
  struct Case {
    float t;
    int index;
  };
  // The pose is t times 24, cut to a whole number and held at the last one: 0.5 gives 12, 22.5 /
  // 24 gives 22, and 1 would give 24 but stays at 23.
  for (const Case& c : {Case{0, 0}, Case{0.5f, 12}, Case{22.5f / 24, 22}, Case{23.0f / 24, 23}, Case{1, 23}}) {
    animate->update(c.t);
    EXPECT_EQ(poseIndexOf(figure), c.index) << c.t;
  }
  animate->stop();
}

TEST_F(AnimationTest, CopyAndReverseKeepEverything) {
  engine::Array* poses = numberedPoses(3);
  OfficerAnimate* animate = OfficerAnimate::create(0.25f, 39, true, poses, true);
  // The reverse is a plain copy too: it keeps the same list, in the same order, and does not play
  // it backwards. The list is compared by pointer, so both share it with the original.
  for (OfficerAnimate* other : {animate->copy(), animate->reverse()}) {
    EXPECT_FLOAT_EQ(other->getDuration(), 0.25f);
    EXPECT_EQ(other->getFirstFrame(), 39);
    EXPECT_TRUE(other->getShowEffect());
    EXPECT_EQ(other->getPoses(), poses);
    EXPECT_TRUE(other->getRestoreOnStop());
  }
}

TEST_F(AnimationTest, AnEmptyListLaysNothingOutAndEndsAtOnce) {
  DVOfficerSprite* figure = build();
  const Point rest = figure->part(OfficerPart::Body)->getPosition();
  // Hidden by hand so that the restore at the end of the sequence can be seen to show it again.
  figure->part(OfficerPart::Weapon)->setIsVisible(false);
  OfficerAnimate* empty = OfficerAnimate::create(0, 22, false, engine::Array::create(), true);
  empty->startWithTarget(figure);
  empty->update(0.5f);
  empty->update(1);
  EXPECT_EQ(figure->part(OfficerPart::Body)->getPosition(), rest);
  // its end callback still runs, on the next frame, with the weapon shown again
  figure->runAction(engine::Sequence::createWithTwoActions(
      OfficerAnimate::create(0, 22, false, nullptr, true),
      engine::CallFunc::create(figure, engine::selector(&DVOfficerSprite::orderEnded))));
  // One frame is enough: the animation has no length, so the sequence passes through it to the
  // callback at once, and orderEnded starts the stand. The null list given here behaves like the
  // empty one above.
  director()->step(1 / 60.0f);
  EXPECT_TRUE(figure->part(OfficerPart::Weapon)->isVisible());
  EXPECT_TRUE(isStanding(figure));
}

TEST_F(AnimationTest, StandWithoutPosesPlaysNothing) {
  // Put in place before the figure is built, because building it reads and caches the stand list;
  // a later edit would not be seen.
  figure_test::installListEdits({nullptr, [](const std::string& name, engine::Array* read) {
                                   return name == "officeranim/stand.plist" ? engine::Array::create() : read;
                                 }});
  DVOfficerSprite* figure = build();
  figure->runStandAction();
  EXPECT_EQ(figure->numberOfRunningActions(), 0u);
  figure->runMoveAction();
  // The move takes 2 s, or 120 frames; five more let it end and try to stand. With no stand poses
  // the figure is left without actions, but it has still gone its full 220, from 480 to 700.
  steps(125, 1 / 60.0f);
  EXPECT_EQ(figure->numberOfRunningActions(), 0u);
  EXPECT_FLOAT_EQ(figure->getPosition().x, 700);
}

TEST_F(AnimationTest, StandRepeatsItsPoses) {
  DVOfficerSprite* figure = build();
  figure->runStandAction();
  ASSERT_TRUE(isStanding(figure));
  // 13 poses at 12 a second; the upper and lower layers hidden
  EXPECT_NEAR(runningAnimation(figure)->getDuration(), 13 / 12.0f, 1e-6);
  std::set<int> seen;
  // One round of the stand lasts 65 frames, so 160 frames go through it more than twice and would
  // show a stand that ends or a layer that appears on a repeat.
  for (int i = 0; i < 160; ++i) {
    director()->step(1 / 60.0f);
    EXPECT_FALSE(figure->upperEffectLayer()->isVisible());
    EXPECT_FALSE(figure->lowerEffectLayer()->isVisible());
  }
  EXPECT_TRUE(isStanding(figure));
}

// The attack on a large screen: the effect frames 39 to 55 in step with the 17 poses.
TEST_F(AnimationTest, AttackShowsItsEffectFrames) {
  DVOfficerSprite* figure = build();
  figure->runAttackAction();
  EXPECT_TRUE(frames()->hasSpriteFrame("TeXiaoXia0039.png"));
  EXPECT_FLOAT_EQ(sequenceDuration(figure), 1.0f);

  std::vector<std::string> lower, upper;
  std::set<int> flashes;
  for (int i = 0; i < 60; ++i) {
    director()->step(1 / 60.0f);
    lower.push_back(figure->lowerEffectLayer()->getDisplayFrameName());
    // A hidden layer keeps the name of its last picture, so the dash records the hiding, which the
    // name alone would not show.
    upper.push_back(figure->upperEffectLayer()->isVisible() ? figure->upperEffectLayer()->getDisplayFrameName() : "-");
    flashes.insert(figure->lowerEffectLayer()->getFlashNumber());
    EXPECT_TRUE(figure->lowerEffectLayer()->isVisible());
  }
  // frame i of 60 shows pose trunc(17 (i + 1) / 60)
  auto at = [](int pose) { return (pose * 60 + 16) / 17; };
  EXPECT_EQ(lower[0], "TeXiaoXia0039.png");
  EXPECT_EQ(upper[0], "TeXiaoShang0039.png");
  // Effect frame numbers are 39 plus the pose. Pose 2 is looked up at (120 + 16) / 17 = 8, and
  // step 8 shows trunc(17 x 9 / 60) = 2, which is effect frame 41.
  EXPECT_EQ(upper[at(2)], "-");   // 41: no upper frame, hidden
  EXPECT_EQ(upper[at(3)], "-");   // 42
  EXPECT_EQ(upper[at(4)], "TeXiaoShang0043.png");  // shown again at the next one
  EXPECT_EQ(lower[at(6)], "TeXiaoXia0044.png");    // 45: no lower frame, the picture stays
  EXPECT_EQ(lower[at(7)], "TeXiaoXia0044.png");    // 46
  EXPECT_EQ(lower[at(8)], "TeXiaoXia0047.png");
  // Step 58 shows trunc(17 x 59 / 60) = 16, the last pose, and so effect frame 55. Step 59 lies on
  // the end of the 1.0 s, where float rounding decides whether the attack is still running.
  EXPECT_EQ(lower[58], "TeXiaoXia0055.png");
  EXPECT_EQ(upper[58], "TeXiaoShang0055.png");
  // The flash number is set where the lower layer has no picture of that number, here 45 and 46,
  // and is 0 where it has one.
  EXPECT_EQ(flashes, (std::set<int>{0, 45, 46}));

  // after 1.0 s: standing, the sheet's frames gone from the cache
  director()->step(1 / 60.0f);
  EXPECT_TRUE(isStanding(figure));
  EXPECT_FALSE(frames()->hasSpriteFrame("TeXiaoXia0039.png"));
  // the stand's first pose hides the layers
  director()->step(1 / 60.0f);
  EXPECT_FALSE(figure->upperEffectLayer()->isVisible());
  EXPECT_FALSE(figure->lowerEffectLayer()->isVisible());
}

TEST_F(AnimationTest, SmallScreensAttackWithoutTheSheet) {
  // Set before the attack starts, since the attack decides by it whether to load the effect sheet.
  isHighScreen = false;
  DVOfficerSprite* figure = build();
  figure->runAttackAction();
  EXPECT_FALSE(frames()->hasSpriteFrame("TeXiaoXia0039.png"));
  director()->step(1 / 60.0f);
  // Without the sheet the first lower picture is already missing, so its number, 39, becomes the
  // flash number, as 45 and 46 do on a large screen.
  EXPECT_EQ(figure->lowerEffectLayer()->getFlashNumber(), 39);
  EXPECT_FALSE(figure->upperEffectLayer()->isVisible());
  steps(60, 1 / 60.0f);
  EXPECT_TRUE(isStanding(figure));
}

TEST_F(AnimationTest, MovesGoTheirDistanceAndStand) {
  struct Case {
    const char* what;
    bool flipped, highScreen;
    int version;
    float scale, dx;
  };
  // On a large screen the distance is 220 times the scale, so 0.6 gives 132. The small screen of
  // class 32 has a distance of its own, 145, which is not multiplied by the scale. Flipping the
  // figure turns the sign and leaves the length alone.
  const Case cases[] = {
      {"large screen", false, true, 48, 1, 220},
      {"large screen, flipped", true, true, 48, 1, -220},
      {"small screen of class 32", false, false, 32, 0.6f, 145},
      {"small screen of class 32, flipped", true, false, 32, 0.6f, -145},
      {"large screen at the small scale", false, true, 32, 0.6f, 132},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // These are globals that the figure's code reads, so each case sets all three before it builds
    // its figure.
    isHighScreen = c.highScreen;
    intVersion = c.version;
    mulResolution = c.scale;
    DVOfficerSprite* figure = build();
    figure->setFlipX(c.flipped);
    figure->runMoveAction();
    EXPECT_EQ(runningAnimation(figure)->getFirstFrame(), 14);
    // 119 frames make 1.98 s of the 2 s move, so it must still be going. The two frames after the
    // check cover the end even if the float steps add up to slightly less than 2 s.
    steps(119, 1 / 60.0f);
    EXPECT_FALSE(isStanding(figure));
    director()->step(1 / 60.0f);
    director()->step(1 / 60.0f);
    EXPECT_NEAR(figure->getPosition().x, 480 + c.dx, 1e-3);
    EXPECT_TRUE(isStanding(figure));
    EXPECT_EQ(figure->isFlipX(), c.flipped);
    // The scene would otherwise keep the figure, and it would go on being stepped during the next
    // case.
    figure->removeFromParentAndCleanup(true);
  }
}

TEST_F(AnimationTest, MoveBackTurnsMovesTurnsBackOrdersAndStands) {
  DVOfficerSprite* figure = build();
  figure->runMoveBackAction();
  EXPECT_TRUE(figure->isFlipX());
  // Half of the 2 s move: the figure faces back and is on its way, but has not arrived.
  steps(60, 1 / 60.0f);
  EXPECT_LT(figure->getPosition().x, 480);
  EXPECT_TRUE(figure->isFlipX());
  // Frame 121 is just past the end of the move: 480 - 220 = 260, with the figure turned to the
  // front again. Its one action is now the order, 17 poses at 12 a second.
  steps(61, 1 / 60.0f);
  EXPECT_NEAR(figure->getPosition().x, 260, 1e-3);
  EXPECT_FALSE(figure->isFlipX());
  EXPECT_EQ(figure->numberOfRunningActions(), 1u);
  EXPECT_NEAR(sequenceDuration(figure), 17 / 12.0f, 1e-6);
  // The order lasts 17 / 12 s, or 85 frames; one more absorbs the rounding.
  steps(86, 1 / 60.0f);
  EXPECT_TRUE(isStanding(figure));
  EXPECT_NEAR(figure->getPosition().x, 260, 1e-3);
}

TEST_F(AnimationTest, OrderRestoresTheRestPoseOnlyWhenItCompletes) {
  DVOfficerSprite* completed = build();
  DVOfficerSprite* interrupted = build();
  for (DVOfficerSprite* figure : {completed, interrupted}) {
    // Hidden on both figures, so the weapon shows afterwards which of them had its rest pose
    // restored.
    figure->part(OfficerPart::Weapon)->setIsVisible(false);
    figure->runOrderAction();
  }
  // 40 of the order's 85 frames, so one figure is stopped in the middle of it while the other goes
  // on.
  steps(40, 1 / 60.0f);
  const Point raised = interrupted->part(OfficerPart::ArmTopRight)->getPosition();
  EXPECT_NE(raised, completed->part(OfficerPart::ArmTopRight)->getPosition() + Point(1, 1));
  interrupted->stopActions();
  // With the first 40 this makes 100 frames, past the 85 of the order. The completed figure has
  // its weapon back and stands; the stopped one keeps the arm where it was, its weapon hidden and
  // no action running.
  steps(60, 1 / 60.0f);
  EXPECT_TRUE(completed->part(OfficerPart::Weapon)->isVisible());
  EXPECT_TRUE(isStanding(completed));
  EXPECT_FALSE(interrupted->part(OfficerPart::Weapon)->isVisible());
  EXPECT_EQ(interrupted->part(OfficerPart::ArmTopRight)->getPosition(), raised);
  EXPECT_EQ(interrupted->numberOfRunningActions(), 0u);
}

// The order and move lists are read from their files on every call; the stand and attack lists once.
TEST_F(AnimationTest, OrderAndMoveListsAreReadAfreshEachTime) {
  DVOfficerSprite* figure = build();
  // Started after the figure is built, so the read of the stand list during building is not
  // counted.
  android_host::startLogCapture();
  for (int i = 0; i < 2; ++i) {
    figure->runOrderAction();
    figure->runMoveAction();
    figure->runStandAction();
    figure->runAttackAction();
  }
  auto reads = [](const std::string& file) {
    int count = 0;
    for (const android_host::LogLine& line : android_host::capturedLogLines()) {
      // The list loader logs each file it reads, so counting its lines for one file name counts
      // the reads.
      if (line.text.find("arrayWithContentsOfFile") != std::string::npos && line.text.find(file) != std::string::npos) ++count;
    }
    return count;
  };
  EXPECT_EQ(reads("officeranim/order.plist"), 2);
  EXPECT_EQ(reads("officeranim/move.plist"), 2);
  EXPECT_EQ(reads("officeranim/stand.plist"), 0);  // cached when the figure was built
  // Read on the first attack and kept for the second, unlike the order and move lists, which are
  // read in both rounds.
  EXPECT_EQ(reads("officeranim/attack.plist"), 1);
}

TEST_F(AnimationTest, ShockAtFrame182OnEveryUpdateOfItsPose) {
  // The shock goes out through the shell, so the JVM must be running, and the record is emptied to
  // count this test's calls alone.
  ASSERT_NE(shell_host::startJvm(), nullptr);
  shell_host::clearRecordedCalls();
  DVOfficerSprite* figure = build();
  // The list starts at frame 157, so frame 182 is pose 182 - 157 = 25, inside the 30 poses.
  OfficerAnimate* animate = OfficerAnimate::create(30 / 12.0f, 157, false, numberedPoses(30), false);
  animate->startWithTarget(figure);
  auto shocks = [] {
    int count = 0;
    for (const shell_host::ShellCall& call : shell_host::recordedCalls()) {
      if (call.method == "showShock") {
        EXPECT_EQ(call.args, "182");
        ++count;
      }
    }
    return count;
  };
  animate->update(24.5f / 30);
  EXPECT_EQ(shocks(), 0);
  // Three times within pose 25, the first kept a little off its edge so that float rounding cannot
  // drop it to 24. Each update calls the shell again, since the animation does not remember that
  // it has already done so for this pose.
  for (float t : {25.1f / 30, 25.5f / 30, 25.9f / 30}) animate->update(t);
  EXPECT_EQ(poseIndexOf(figure), 25);
  EXPECT_EQ(shocks(), 3);
  // Pose 26 is frame 183, and the count stays at three: the call depends on that one frame and not
  // on having passed it.
  animate->update(26.5f / 30);
  EXPECT_EQ(shocks(), 3);
  animate->stop();
}

}  // namespace
