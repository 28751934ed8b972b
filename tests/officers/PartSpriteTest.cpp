// The part sprite and the pose format: the pose matrix between the anchor and
// the scale step, mirroring, and the layout of a pose entry on a part.
#include <gtest/gtest.h>

#include <cmath>

#include "host/engine/Engine.h"
#include "officers/DVCCSpriteExtend.h"
#include "officers/DVOfficerPose.h"
#include "officers/DVOfficerSprite.h"
#include "tests/officers/FigureTestSupport.h"

namespace {

using engine::AffineTransform;
using engine::Point;
using figure_test::setText;

// Tests of a layout call addFigure first and hand the result to addPart; tests of a part's own
// matrix or flip build the part alone, without a figure or scene. Neither helper steps the
// director, so the checks see what the setters and layout calls store at once.
class PartSpriteTest : public figure_test::FigureTest {
 protected:
  // A part of the quadrants picture (32 x 32) in a figure, in the running scene.
  DVCCSpriteExtend* addPart(DVOfficerSprite* figure) {
    DVCCSpriteExtend* part = DVCCSpriteExtend::create();
    part->initWithFile("engine/quadrants.png");
    figure->addChild(part);
    return part;
  }
  DVOfficerSprite* addFigure() {
    DVOfficerSprite* figure = new DVOfficerSprite();
    figure->init();
    // The creating reference goes to the pool, so callers get a borrowed pointer and must not
    // release it.
    figure->autorelease();
    scene->addChild(figure);
    return figure;
  }
};

// Values go in as text, the form readPoseEntry parses, so a test can pass "  7abc" unchanged. All
// six keys are set; a test that needs an incomplete entry removes one afterwards.
engine::Dictionary* poseEntry(const char* a, const char* b, const char* c, const char* d, const char* tx,
                              const char* ty) {
  engine::Dictionary* entry = engine::Dictionary::create();
  setText(entry, "a", a);
  setText(entry, "b", b);
  setText(entry, "c", c);
  setText(entry, "d", d);
  setText(entry, "tx", tx);
  setText(entry, "ty", ty);
  return entry;
}

// The translation gets the wider tolerance because it sums products of pixel-sized values, where
// float rounding is larger.
void expectTransform(const AffineTransform& actual, const AffineTransform& expected) {
  EXPECT_NEAR(actual.a, expected.a, 1e-4);
  EXPECT_NEAR(actual.b, expected.b, 1e-4);
  EXPECT_NEAR(actual.c, expected.c, 1e-4);
  EXPECT_NEAR(actual.d, expected.d, 1e-4);
  EXPECT_NEAR(actual.tx, expected.tx, 1e-3);
  EXPECT_NEAR(actual.ty, expected.ty, 1e-3);
}

TEST_F(PartSpriteTest, FreshPartTransformsLikeAPlainSprite) {
  DVCCSpriteExtend* part = DVCCSpriteExtend::create();
  part->initWithFile("engine/quadrants.png");
  engine::Sprite* plain = engine::Sprite::spriteWithFile("engine/quadrants.png");
  // The cast gives the braced list a single element type; two different pointer types would not
  // compile.
  for (engine::Sprite* sprite : {static_cast<engine::Sprite*>(part), plain}) {
    sprite->setPosition(Point(30, -12));
    sprite->setAnchorPoint(Point(0.2f, 0.7f));
    sprite->setScaleX(1.5f);
    sprite->setRotation(33);
    sprite->setSkewX(10);
  }
  expectTransform(part->nodeToParentTransform(), plain->nodeToParentTransform());
  expectTransform(part->getTransformMatrix(), engine::affineTransformIdentity());
}

// The matrix against the product written out: minus the anchor, the pose, the
// scale, the skew, the rotation, plus the position.
TEST_F(PartSpriteTest, MatrixIsTheProductOfItsStepsInOrder) {
  DVCCSpriteExtend* part = DVCCSpriteExtend::create();
  part->initWithFile("engine/quadrants.png");  // 32 x 32
  part->setAnchorPoint(Point(0.25f, 0.5f));     // (8, 16) in pixels
  // Uneven scales do not commute with a rotation, so a pose or rotation applied on the wrong side
  // of the scale gives other numbers.
  part->setScaleX(2);
  part->setScaleY(0.5f);
  part->setSkewX(20);
  part->setRotation(30);
  part->setPosition(Point(100, 50));
  part->setTransformMatrix(0.8f, 0.6f, -0.6f, 0.8f, 3, 4);

  // Traced for (0, 0): the anchor gives (-8, -16), the pose (6.2, -13.6), the scale (12.4, -6.8),
  // the skew about (9.93, -6.8), the rotation about (5.20, -10.85), and the position about
  // (105.20, 39.15).
  auto apply = [](Point p) {
    p = Point(p.x - 8, p.y - 16);
    p = Point(0.8f * p.x - 0.6f * p.y + 3, 0.6f * p.x + 0.8f * p.y + 4);
    // The scale comes after the pose, so it also stretches the pose's own shift: (3, 4) ends up as
    // (6, 2).
    p = Point(2 * p.x, 0.5f * p.y);
    const float tanX = std::tan(20 * 0.017453292f);
    p = Point(p.x + tanX * p.y, p.y);
    // A positive sprite rotation turns clockwise, while the formula below turns counter-clockwise,
    // hence the minus.
    const float r = -30 * 0.017453292f;
    p = Point(std::cos(r) * p.x - std::sin(r) * p.y, std::sin(r) * p.x + std::cos(r) * p.y);
    return Point(p.x + 100, p.y + 50);
  };
  const AffineTransform t = part->nodeToParentTransform();
  // Three points off one line already fix an affine map; the fourth, inside the picture, is a
  // cross-check.
  for (const Point& p : {Point(0, 0), Point(32, 0), Point(0, 32), Point(13, 7)}) {
    const Point expected = apply(p);
    const Point actual = engine::pointApplyAffineTransform(p, t);
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << p.x << ", " << p.y;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << p.x << ", " << p.y;
  }
}

TEST_F(PartSpriteTest, NewMatrixIsNeverDrawnStale) {
  DVCCSpriteExtend* part = DVCCSpriteExtend::create();
  part->initWithFile("engine/quadrants.png");
  // Called for its side effect: a part that caches its matrix has now done so, and would return 1
  // for a below if setTransformMatrix did not invalidate it.
  part->nodeToParentTransform();
  part->setTransformMatrix(2, 0, 0, 2, 0, 0);
  EXPECT_FLOAT_EQ(part->nodeToParentTransform().a, 2);
}

// A pose entry laid out on a part: where it stands and what it stores, unflipped and flipped.
TEST_F(PartSpriteTest, PoseEntriesPlaceAndMirrorTheParts) {
  struct Case {
    const char* b;
    const char* c;
    bool flipped;
    Point position;
    float storedB, storedC;
  };
  // Each row lays out tx 10 and ty 20. The position is 0.8 times that with y negated, (8, -16),
  // and a flipped part gets x negated too. Unflipped, b and c are stored with the opposite sign;
  // flipped, they keep the entry's sign, as the mirror reverses them once more.
  const Case cases[] = {
      {"0", "0", false, Point(8, -16), 0, 0},
      {"0", "0", true, Point(-8, -16), 0, 0},
      {"0.5", "0", false, Point(8, -16), -0.5f, 0},
      {"0.5", "0", true, Point(-8, -16), 0.5f, 0},
      {"0", "0.5", false, Point(8, -16), 0, -0.5f},
      {"0", "0.5", true, Point(-8, -16), 0, 0.5f},
  };
  for (const Case& c : cases) {
    DVOfficerSprite* figure = addFigure();
    DVCCSpriteExtend* part = addPart(figure);
    // The flip is set before the layout, which reads it to choose the signs of x, b and c.
    part->setFlipX(c.flipped);
    figure->layoutSpriteWithDictoinary(part, poseEntry("1", c.b, c.c, "1", "10", "20"));
    EXPECT_FLOAT_EQ(part->getPosition().x, c.position.x) << c.b << c.c << c.flipped;
    EXPECT_FLOAT_EQ(part->getPosition().y, c.position.y);
    EXPECT_FLOAT_EQ(part->getTransformMatrix().b, c.storedB);
    EXPECT_FLOAT_EQ(part->getTransformMatrix().c, c.storedC);
    EXPECT_FLOAT_EQ(part->getTransformMatrix().a, 1);
    // The translation goes into the part's position, so the stored matrix must not carry it a
    // second time.
    EXPECT_FLOAT_EQ(part->getTransformMatrix().tx, 0);
  }
}

TEST_F(PartSpriteTest, FlipWithTheSameValueChangesNothing) {
  DVCCSpriteExtend* part = DVCCSpriteExtend::create();
  part->initWithFile("engine/quadrants.png");
  part->setAnchorPoint(Point(0.2f, 0.4f));
  part->setPosition(Point(5, 6));
  const engine::TexturedQuad quad = part->getQuad();
  part->setFlipX(false);
  EXPECT_EQ(part->getAnchorPoint(), Point(0.2f, 0.4f));
  EXPECT_EQ(part->getPosition(), Point(5, 6));
  EXPECT_EQ(part->getQuad().bl.u, quad.bl.u);
  part->setFlipX(true);
  // The repeat must be a no-op: mirroring twice would bring the anchor back to 0.2 and x back to
  // 5.
  part->setFlipX(true);
  EXPECT_FLOAT_EQ(part->getAnchorPoint().x, 0.8f);
  EXPECT_EQ(part->getPosition(), Point(-5, 6));
}

TEST_F(PartSpriteTest, FlipMirrorsAnchorPositionAndTexture) {
  DVOfficerSprite* figure = addFigure();
  DVCCSpriteExtend* part = addPart(figure);
  part->setAnchorPoint(Point(0.2f, 0.4f));
  figure->layoutSpriteWithDictoinary(part, poseEntry("1", "0", "0", "1", "10", "20"));
  // Taken before the flip, which exchanges the u coordinates of the left and right corners.
  const float left = part->getQuad().bl.u;
  const float right = part->getQuad().br.u;

  part->setFlipX(true);
  EXPECT_FLOAT_EQ(part->getAnchorPoint().x, 0.8f);
  EXPECT_FLOAT_EQ(part->getAnchorPoint().y, 0.4f);
  EXPECT_FLOAT_EQ(part->getPosition().x, -8);
  EXPECT_FLOAT_EQ(part->getQuad().bl.u, right);
  EXPECT_FLOAT_EQ(part->getQuad().br.u, left);

  // moved elsewhere, then laid out again: the mirrored placement
  part->setPosition(Point(40, 40));
  figure->layoutSpriteWithDictoinary(part, poseEntry("1", "0", "0", "1", "10", "20"));
  EXPECT_EQ(part->getPosition(), Point(-8, -16));

  // turning it off keeps the stored position until the next layout
  part->setFlipX(false);
  EXPECT_EQ(part->getPosition(), Point(-8, -16));
  // The anchor does turn back at once, 1 - 0.8 = 0.2. Code that unflips a part therefore has to
  // lay it out again before the position matches.
  EXPECT_FLOAT_EQ(part->getAnchorPoint().x, 0.2f);
}

TEST_F(PartSpriteTest, MalformedEntriesLeaveThePartAsItIs) {
  DVOfficerSprite* figure = addFigure();
  DVCCSpriteExtend* part = addPart(figure);
  part->setPosition(Point(3, 4));
  // Five good values are not enough: an entry is applied whole or not at all, so neither position
  // nor matrix may change.
  engine::Dictionary* missingTy = poseEntry("1", "0", "0", "1", "10", "20");
  missingTy->removeObjectForKey("ty");
  figure->layoutSpriteWithDictoinary(part, missingTy);
  figure->layoutSpriteWithDictoinary(part, engine::String::create("1"));
  figure->layoutSpriteWithDictoinary(part, nullptr);
  figure->layoutSpriteWithDictoinary(nullptr, poseEntry("1", "0", "0", "1", "10", "20"));
  EXPECT_EQ(part->getPosition(), Point(3, 4));
  expectTransform(part->getTransformMatrix(), engine::affineTransformIdentity());
}

TEST_F(PartSpriteTest, ValuesReadAsTheCLibraryReadsThem) {
  struct Case {
    const char* text;
    float value;
  };
  // Leading blanks are skipped, reading stops at the first character that does not fit, and text
  // without a number gives 0. Bad text thus still counts as a complete entry, unlike a missing
  // key.
  const Case cases[] = {{"12.5", 12.5f}, {"-0.25", -0.25f}, {"1e1", 10}, {"  7abc", 7}, {"abc", 0}, {"", 0}};
  for (const Case& c : cases) {
    PoseEntry read;
    engine::Dictionary* entry = poseEntry("1", "0", "0", "1", c.text, "0");
    ASSERT_TRUE(readPoseEntry(entry, &read));
    EXPECT_FLOAT_EQ(read.tx, c.value) << c.text;
  }
}

TEST_F(PartSpriteTest, PoseListLengthIsItsLeadingPoses) {
  auto pose = [] {
    engine::Dictionary* p = engine::Dictionary::create();
    p->setObject(poseEntry("1", "0", "0", "1", "0", "0"), "body");
    return p;
  };
  engine::Array* poses = engine::Array::create();
  EXPECT_EQ(poseCount(nullptr), 0u);
  EXPECT_EQ(poseCount(poses), 0u);
  poses->addObject(pose());
  poses->addObject(pose());
  EXPECT_EQ(poseCount(poses), 2u);
  poses->addObject(engine::Dictionary::create());  // an empty entry ends the list
  poses->addObject(pose());
  EXPECT_EQ(poseCount(poses), 2u);
  // Counting starts at index 0, so one object there that is not a dictionary hides the two poses
  // behind it.
  poses->insertObject(engine::String::create("x"), 0);
  EXPECT_EQ(poseCount(poses), 0u);
}

TEST_F(PartSpriteTest, LayoutKeepsACopyOfThePose) {
  DVOfficerSprite* figure = addFigure();
  engine::Dictionary* pose = engine::Dictionary::create();
  pose->setObject(poseEntry("1", "0", "0", "1", "10", "20"), "body");
  figure->layoutWithDictoinary(pose);
  engine::Dictionary* first = figure->currentPose();
  ASSERT_NE(first, nullptr);
  // The copy is shallow: the figure has its own dictionary, but the entries inside are the
  // caller's objects.
  EXPECT_NE(first, pose);
  EXPECT_EQ(first->objectForKey("body"), pose->objectForKey("body"));
  // the current pose laid out again
  figure->layoutWithDictoinary(figure->currentPose());
  // The argument was the figure's own stored pose, so its entries must survive while the figure
  // replaces that pose with the new copy.
  EXPECT_NE(figure->currentPose(), nullptr);
  EXPECT_EQ(figure->currentPose()->objectForKey("body"), pose->objectForKey("body"));
}

// The same part drawn unflipped and flipped about the figure's origin at the window's middle.
class PartSpriteGLTest : public figure_test::FigureGLTest {};

TEST_F(PartSpriteGLTest, FlippedPartDrawsTheMirrorImage) {
  DVOfficerSprite* figure = new DVOfficerSprite();
  figure->init();
  figure->autorelease();
  figure->setPosition(Point(kWidth / 2, kHeight / 2));
  scene->addChild(figure);
  DVCCSpriteExtend* part = DVCCSpriteExtend::create();
  part->initWithFile("engine/quadrants.png");
  part->setAnchorPoint(Point(0.25f, 0.3f));
  figure->addChild(part);
  // turned by 30 degrees and sheared, placed off the axis
  engine::Dictionary* entry = poseEntry("0.866025", "0.5", "-0.2", "0.866025", "20", "-10");
  entry->retain();  // past the frames' pool drains
  figure->layoutSpriteWithDictoinary(part, entry);
  drawFrame();
  // A copy, because the next drawFrame refills frame.
  const std::vector<uint8_t> unflipped = frame;

  part->setFlipX(true);
  figure->layoutSpriteWithDictoinary(part, entry);
  entry->release();
  drawFrame();
  int lit = 0, differ = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // The figure's origin is the mirror axis at half the width; for an even width, column x then
      // pairs with kWidth - 1 - x.
      const figure_test::Rgba mirrored = at(kWidth - 1 - x, y);
      // Four bytes a pixel, with y = 0 in the buffer's last row; this must agree with the row
      // order of at().
      const size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
      const figure_test::Rgba original{unflipped[i], unflipped[i + 1], unflipped[i + 2], unflipped[i + 3]};
      if (original.r + original.g + original.b > 0) ++lit;
      if (!figure_test::near(mirrored, original.r, original.g, original.b, 8)) ++differ;
    }
  }
  // Keeps the next limit meaningful: with 600 lit pixels, fewer than 30 may differ, counted over
  // the whole window.
  EXPECT_GT(lit, 500);
  // only the antialiased rim may differ
  EXPECT_LT(differ, lit / 20) << "of " << lit;
}

}  // namespace
