// A soldier group drawn into a real GL ES 1.1 context and read back.
#include <gtest/gtest.h>

#include "battle/DVSoldierSprite.h"
#include "host/engine/Engine.h"
#include "tests/officers/FigureTestSupport.h"

namespace {

using engine::Point;

// Nine riders drawn and read back: each figure's body in the riders' red where the table puts it.
class SoldierSpriteGLTest : public figure_test::FigureGLTest {};

TEST_F(SoldierSpriteGLTest, FiguresAreDrawnWhereTheyStand) {
  frames()->addSpriteFramesWithFile("battle/SoldierAnim.plist");
  DVSoldierSprite* group = DVSoldierSprite::create(kSoldierRider, 100000);
  ASSERT_NE(group, nullptr);
  group->setPosition(Point(70, 30));
  scene->addChild(group);
  for (bool flipped : {false, true}) {
    group->setFlipX(flipped);
    drawFrame();
    for (engine::Object* object : *group->getFigures()) {
      const Point p = static_cast<engine::Node*>(object)->getPosition();
      // the upper body, left of the name (right of it when mirrored)
      const int x = 70 + static_cast<int>(p.x) + (flipped ? 5 : -6);
      const int y = 30 + static_cast<int>(p.y) + 5;
      EXPECT_TRUE(figure_test::near(at(x, y), 220, 50, 50, 6)) << at(x, y) << " at " << x << ", " << y;
    }
    EXPECT_TRUE(figure_test::near(at(120, 120), 0, 0, 0)) << at(120, 120);
  }
}

}  // namespace
