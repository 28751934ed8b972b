/*
 * Renders small scenes into a 64 x 64 window and judges them in two ways: by the pixels read back
 * and by the draw calls recorded on the way to GL. A test usually builds a scene, draws a frame,
 * then samples points well inside areas of flat colour, so that filtering at the edges does not
 * matter. Sprites cover transforms, sheet frames, opacity, culling and the loss of the context;
 * DrawingNode lets a test call the drawing primitives from within a frame. Sample coordinates
 * count from the window's lower left corner.
 */
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/engine/GLFixture.h"

using namespace engine;

namespace {

// Draws what a test hands it, in its own coordinates, as a screen's node would.
class DrawingNode : public Node {
 public:
  // The drawing runs in each frame that shows the node, so whatever it captures by reference must
  // outlive those frames. It must not be empty, as calling an empty std::function throws.
  static DrawingNode* create(std::function<void()> drawing) {
    DrawingNode* node = new DrawingNode();
    node->m_drawing = std::move(drawing);
    node->autorelease();
    return node;
  }
  void draw() override { m_drawing(); }

 private:
  std::function<void()> m_drawing;
};

struct Sample {
  int x, y;
  Pixel colour;
};

const Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255},
    kBlack{0, 0, 0, 255}, kYellow{255, 255, 0, 255}, kMagenta{255, 0, 255, 255};

using GLDrawTest = GLTest;

TEST_F(GLDrawTest, SpriteQuadStandsWhereItsTransformSays) {
  // quadrants.png: red and green above, blue and white below, 32 x 32
  struct Case {
    const char* what;
    float rotation;
    float scale;
    std::vector<Sample> samples;
  };
  // The centre ends up at 16 + 16 = 32, so the upright quad spans 16 to 48 and a point 8 pixels
  // off the centre on both axes lies in the middle of a quadrant. A clockwise quarter turn takes
  // red from the upper left to the upper right. At half scale the quad spans 24 to 40, which
  // leaves 22 and 42 outside.
  const std::vector<Case> cases = {
      {"upright", 0, 1, {{24, 40, kRed}, {40, 40, kGreen}, {24, 24, kBlue}, {40, 24, kWhite}, {4, 4, kBlack}}},
      {"turned clockwise", 90, 1, {{40, 40, kRed}, {40, 24, kGreen}, {24, 40, kBlue}, {24, 24, kWhite}}},
      {"halved", 0, 0.5f, {{28, 36, kRed}, {36, 28, kWhite}, {42, 42, kBlack}, {22, 22, kBlack}}},
  };
  Scene* scene = runScene();
  for (const Case& c : cases) {
    // the parent moves the sprite to the window's centre
    Node* parent = Node::node();
    parent->setPosition(Point(16, 16));
    Sprite* sprite = Sprite::spriteWithFile("engine/quadrants.png");
    sprite->setPosition(Point(16, 16));
    sprite->setRotation(c.rotation);
    sprite->setScale(c.scale);
    parent->addChild(sprite);
    scene->addChild(parent);
    drawFrame();
    for (const Sample& s : c.samples) {
      EXPECT_TRUE(near(at(s.x, s.y), s.colour.r, s.colour.g, s.colour.b)) << c.what << " at " << s.x << "," << s.y
                                                                          << ": " << at(s.x, s.y);
    }
    // Without this the quads of earlier cases would still be drawn in the later ones.
    scene->removeChild(parent, true);
  }
}

TEST_F(GLDrawTest, SheetFramesDrawTheirRegionsTurnedAndTrimmed) {
  frames()->addSpriteFramesWithFile("engine/sheet.plist");
  Scene* scene = runScene();
  Sprite* red = Sprite::spriteWithSpriteFrameName("red.png");
  red->setPosition(Point(12, 12));
  Sprite* rotated = Sprite::spriteWithSpriteFrameName("rotated.png");  // 8 x 16, blue above yellow
  rotated->setPosition(Point(40, 16));
  Sprite* trimmed = Sprite::spriteWithSpriteFrameName("trimmed.png");  // magenta in its lower right quarter
  trimmed->setPosition(Point(32, 48));
  for (Sprite* sprite : {red, rotated, trimmed}) scene->addChild(sprite);
  drawFrame();

  // The turned frame spans x 36 to 44 and y 8 to 24, blue above yellow. Drawn lying down it would
  // span x 32 to 48 and colour (46, 16). The trimmed sprite keeps its untrimmed size around (32,
  // 48), so only the point to the lower right of that centre is magenta and the other three
  // quarters stay black.
  const std::vector<Sample> samples = {
      {12, 12, kRed},     {40, 20, kBlue},    {40, 12, kYellow}, {46, 16, kBlack},
      {36, 44, kMagenta}, {28, 52, kBlack},   {28, 44, kBlack},  {36, 52, kBlack},
  };
  for (const Sample& s : samples) {
    EXPECT_TRUE(near(at(s.x, s.y), s.colour.r, s.colour.g, s.colour.b)) << s.x << "," << s.y << ": " << at(s.x, s.y);
  }
  // one textured strip a sprite
  ASSERT_EQ(recordedDraws().size(), 3u);
  // A sprite's quad takes four vertices as a strip, with texturing switched on.
  for (const RecordedDraw& draw : recordedDraws()) {
    EXPECT_EQ(draw.mode, static_cast<GLenum>(GL_TRIANGLE_STRIP));
    EXPECT_EQ(draw.count, 4);
    EXPECT_TRUE(draw.texturing);
  }
}

TEST_F(GLDrawTest, OpacityAndVisibility) {
  Scene* scene = runScene();
  Sprite* sprite = Sprite::spriteWithFile("engine/quadrants.png");
  sprite->setPosition(Point(32, 32));
  sprite->setOpacity(128);
  scene->addChild(sprite);
  drawFrame();
  // Opacity 128 of 255 over black brings a full channel down to about 128.
  EXPECT_TRUE(near(at(24, 40), 128, 0, 0)) << at(24, 40);
  EXPECT_TRUE(near(at(40, 24), 128, 128, 128)) << at(40, 24);

  sprite->setIsVisible(false);
  // Starts a new recording, or the draw of the visible frame would still be in the list.
  startRecordingDraws();
  drawFrame();
  EXPECT_TRUE(recordedDraws().empty());
  EXPECT_TRUE(near(at(24, 40), 0, 0, 0)) << at(24, 40);
}

TEST_F(GLDrawTest, QuadsWhollyOutsideTheWindowAreNotDrawn) {
  // quadrants.png is 32 x 32; the window 64 x 64. Its centre's place, its
  // rotation, and a window pixel that it must colour.
  struct Case {
    const char* what;
    Point centre;
    float rotation;
    bool drawn;
    int x, y;  // a pixel it covers, when drawn
  };
  // Upright, the quad reaches 16 from its centre. At x = -15 its right edge is at 1, so just
  // column 0 is covered; at y = 79 its lower edge is at 63, the top row. At -18 and 82 it ends 2
  // pixels outside. Turned, the corner gets to -20 + 22.6 = 2.6, inside the window, but from -24
  // only to -1.4.
  const Case cases[] = {
      {"inside", Point(32, 32), 0, true, 24, 40},
      {"a column in from the left", Point(-15, 32), 0, true, 0, 40},
      {"a row in from the top", Point(32, 79), 0, true, 24, 63},
      {"beyond the left", Point(-18, 32), 0, false, 0, 0},
      {"beyond the right", Point(82, 32), 0, false, 0, 0},
      {"beyond the top", Point(32, 82), 0, false, 0, 0},
      {"beyond the bottom", Point(32, -18), 0, false, 0, 0},
      // turned 45 degrees its corner reaches 22.6 from the centre
      {"turned, its corner in", Point(-20, 32), 45, true, 1, 32},
      {"turned, all out", Point(-24, 32), 45, false, 0, 0},
  };
  Scene* scene = runScene();
  for (const Case& c : cases) {
    Node* parent = Node::node();
    // The sprite sits at (16, 16) in its parent, so the parent takes the wanted centre less that
    // amount.
    parent->setPosition(c.centre - Point(16, 16));
    Sprite* sprite = Sprite::spriteWithFile("engine/quadrants.png");
    sprite->setPosition(Point(16, 16));
    sprite->setRotation(c.rotation);
    parent->addChild(sprite);
    scene->addChild(parent);
    startRecordingDraws();
    drawFrame();
    EXPECT_EQ(recordedDraws().size(), c.drawn ? 1u : 0u) << c.what;
    if (c.drawn) {
      const Pixel p = at(c.x, c.y);
      // Any colour will do, as none of the four quadrants is black.
      EXPECT_GT(p.r + p.g + p.b, 0) << c.what << ": " << p;
    }
    scene->removeChild(parent, true);
  }
}

TEST_F(GLDrawTest, NothingIsDrawnWithoutAContext) {
  Scene* scene = runScene();
  Sprite* sprite = Sprite::spriteWithFile("engine/quadrants.png");
  scene->addChild(sprite);
  scene->addChild(DrawingNode::create([] {
    ccDrawCircleGradient(Point(32, 32), 10, 0, 20);
    ccDrawLine(Point(0, 0), Point(10, 10));
  }));
  // The scene holds a sprite and both primitives, each of which would draw if there were a
  // context.
  view()->destroyContext();
  startRecordingDraws();
  director()->step(0);
  EXPECT_TRUE(recordedDraws().empty());
  EXPECT_TRUE(view()->readPixels().empty());
}

TEST_F(GLDrawTest, TexturesComeBackAfterALostContext) {
  Scene* scene = runScene();
  Sprite* cached = Sprite::spriteWithFile("engine/quadrants.png");
  cached->setPosition(Point(16, 32));
  scene->addChild(cached);
  // a texture outside the cache, as a label's
  const std::vector<uint8_t> green(8 * 8 * 4, 0);
  Image* image = new Image();
  std::vector<uint8_t> pixels(green);
  // Starts at the green byte of each pixel and also sets the byte two further on, its alpha; red
  // and blue stay 0.
  for (size_t i = 1; i < pixels.size(); i += 4) pixels[i] = pixels[i + 2] = 255;  // green, opaque
  ASSERT_TRUE(image->initWithRawData(pixels.data(), 8, 8, true));
  Texture2D* texture = new Texture2D();
  ASSERT_TRUE(texture->initWithImage(image));
  // The test gives up its image here, so the later reload cannot count on the caller to keep the
  // pixels.
  image->release();
  Sprite* uncached = Sprite::spriteWithTexture(texture);
  // The sprite holds its own reference to the texture from here on.
  texture->release();
  uncached->setPosition(Point(48, 32));
  scene->addChild(uncached);
  drawFrame();
  ASSERT_TRUE(near(at(8, 40), 255, 0, 0)) << at(8, 40);
  ASSERT_TRUE(near(at(48, 32), 0, 255, 0)) << at(48, 32);

  // the surface goes and comes back; the renderer's start reloads
  view()->destroyContext();
  // A frame may well fall between the loss and the return of the surface, and it has to pass
  // without harm.
  director()->step(0);
  ASSERT_TRUE(view()->createContext());
  // A new context has neither the old textures nor the old state, so both are set up again after
  // it exists and before the next frame is drawn.
  TextureCache::reloadAllTextures();
  director()->setGLDefaultValues();
  drawFrame();
  EXPECT_TRUE(near(at(8, 40), 255, 0, 0)) << at(8, 40);
  // The cached sprite spans x 0 to 32 and y 16 to 48, so this point lies in its white lower right
  // quadrant.
  EXPECT_TRUE(near(at(24, 24), 255, 255, 255)) << at(24, 24);
  EXPECT_TRUE(near(at(48, 32), 0, 255, 0)) << at(48, 32);
}

TEST_F(GLDrawTest, GradientCircleIsAFanOfSegmentsPlusTwoVertices) {
  struct Case {
    float scaleFactor;
    Point centre;
    float radius;
  };
  // Both cases must give the same picture: with a factor of 2, centre 16 and radius 14 become 32
  // and 28 pixels, the numbers that all checks below use.
  for (const Case& c : {Case{1, Point(32, 32), 28}, Case{2, Point(16, 16), 14}}) {
    director()->setContentScaleFactor(c.scaleFactor);
    // Ends the scene of the previous pass, so that each pass records a single circle.
    director()->end();
    director()->step(0);
    Scene* scene = runScene();
    // c is captured by reference and lives as long as the loop, so the node must not be drawn
    // after it.
    scene->addChild(DrawingNode::create([&c] { ccDrawCircleGradient(c.centre, c.radius, 0.5f, 20); }));
    // A white background makes the fade visible; on black, a black gradient could not be seen.
    glClearColor(1, 1, 1, 1);
    startRecordingDraws();
    drawFrame();

    // the arrays handed to GL
    const std::vector<RecordedDraw> draws = recordedDraws();
    ASSERT_EQ(draws.size(), 1u);
    const RecordedDraw& fan = draws[0];
    EXPECT_EQ(fan.mode, static_cast<GLenum>(GL_TRIANGLE_FAN));
    // The centre, 20 rim points and the closing point make 22 vertices, with two floats and four
    // colour bytes each: 44 and 88.
    ASSERT_EQ(fan.count, 22);
    ASSERT_EQ(fan.vertices.size(), 44u);
    ASSERT_EQ(fan.colors.size(), 88u);
    EXPECT_FALSE(fan.texturing);
    EXPECT_FALSE(fan.texCoordArray);
    EXPECT_FLOAT_EQ(fan.vertices[0], 32);
    EXPECT_FLOAT_EQ(fan.vertices[1], 32);
    // The centre is opaque black and the rim fully transparent black, so the fade comes from
    // interpolating alpha alone.
    EXPECT_EQ(std::vector<uint8_t>(fan.colors.begin(), fan.colors.begin() + 4), (std::vector<uint8_t>{0, 0, 0, 255}));
    for (int k = 1; k < 22; ++k) {
      EXPECT_EQ(std::vector<uint8_t>(fan.colors.begin() + 4 * k, fan.colors.begin() + 4 * k + 4),
                (std::vector<uint8_t>{0, 0, 0, 0}))
          << k;
      const float dx = fan.vertices[2 * k] - 32;
      const float dy = fan.vertices[2 * k + 1] - 32;
      EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 28, 1e-3) << k;
      // Vertex k lies at k twentieths of a turn plus the 0.5 start angle. remainder folds that
      // into the range of atan2: for k = 10, 3.64 becomes -2.64.
      EXPECT_NEAR(std::atan2(dy, dx), std::remainder(k * (6.2831855f / 20) + 0.5f, 6.2831855f), 1e-4) << k;
    }
    // the last rim point covers the first again
    EXPECT_NEAR(fan.vertices[42], fan.vertices[2], 1e-3);
    EXPECT_NEAR(fan.vertices[43], fan.vertices[3], 1e-3);
    // The circle draws without texture, so it has to switch both back on for the sprites that
    // follow.
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));

    // dark at the centre, clear at the rim, untouched outside
    EXPECT_TRUE(near(at(32, 32), 0, 0, 0, 12)) << at(32, 32);
    // At 26 of 28 pixels from the centre about 26/28 of the white shows through, near 237.
    EXPECT_GT(at(32 + 26, 32).r, 200) << at(58, 32);
    EXPECT_TRUE(near(at(1, 1), 255, 255, 255)) << at(1, 1);
    // Brightness must rise outwards: roughly 118 at 13 pixels and 182 at 20.
    EXPECT_LT(at(32 + 13, 32).r, at(32 + 20, 32).r);
  }
  // The factor belongs to the shared director and would carry over into later tests.
  director()->setContentScaleFactor(1);
}

TEST_F(GLDrawTest, GradientCircleWithoutSegmentsDrawsNothing) {
  Scene* scene = runScene();
  scene->addChild(DrawingNode::create([] {
    // A zero count would divide by zero in the angle step, and a negative one gives no valid
    // vertex count; neither may reach GL.
    ccDrawCircleGradient(Point(32, 32), 10, 0, 0);
    ccDrawCircleGradient(Point(32, 32), 10, 0, -5);
  }));
  drawFrame();
  EXPECT_TRUE(recordedDraws().empty());
}

TEST_F(GLDrawTest, LineTakesTheCurrentColourAndWidth) {
  Scene* scene = runScene();
  scene->addChild(DrawingNode::create([] {
    // The line passes no colour array of its own, so GL uses this current colour, which the empty
    // colours in the record confirm.
    glColor4f(1, 1, 0, 1);
    glLineWidth(3);
    ccDrawLine(Point(4, 20), Point(60, 20));
  }));
  drawFrame();
  EXPECT_TRUE(near(at(30, 20), 255, 255, 0)) << at(30, 20);
  EXPECT_TRUE(near(at(30, 19), 255, 255, 0)) << at(30, 19);  // three pixels wide
  EXPECT_TRUE(near(at(30, 26), 0, 0, 0)) << at(30, 26);
  ASSERT_EQ(recordedDraws().size(), 1u);
  EXPECT_EQ(recordedDraws()[0].mode, static_cast<GLenum>(GL_LINES));
  EXPECT_TRUE(recordedDraws()[0].colors.empty());
  // Texturing and the colour array are on again after the line, ready for the next sprite.
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_TRUE(glIsEnabled(GL_COLOR_ARRAY));
}

TEST_F(GLDrawTest, DigitAtlasDrawsItsCells) {
  Scene* scene = runScene();
  // Cells are 14 x 16 pixels and the atlas begins at '/', so a character's cell is its code less
  // that of '/': for '9', 57 - 47 = 10.
  LabelAtlas* digits = LabelAtlas::labelWithString("/09", "number/white.png", 14, 16, '/');
  digits->setPosition(Point(2, 10));
  scene->addChild(digits);
  drawFrame();

  // each place shows its character's cell of the atlas (premultiplied, over black)
  Image* atlas = new Image();
  ASSERT_TRUE(atlas->initWithImageFile("number/white.png"));
  const int cells[] = {0, 1, 10};  // '/', '0', '9' counted from '/'
  for (int place = 0; place < 3; ++place) {
    int differing = 0;
    int inked = 0;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 14; ++x) {
        // Image rows run from the top down and window rows from the bottom up, hence 15 - y below.
        // For place 2, x = 5 and y = 3, atlas column 10 * 14 + 5 = 145 in row 3 is compared with
        // window pixel (35, 22).
        const uint8_t* cell = &atlas->getData()[(static_cast<size_t>(y) * atlas->getWidth() + cells[place] * 14 + x) * 4];
        const Pixel drawn = at(2 + 14 * place + x, 10 + 15 - y);
        // Compares green alone, allowing a difference of 3 for rounding.
        differing += std::abs(drawn.g - cell[1]) > 3;
        inked += cell[3] > 128;
      }
    }
    EXPECT_EQ(differing, 0) << "place " << place;
    EXPECT_GT(inked, 10) << "place " << place;  // a drawn character, not an empty cell
  }
  atlas->release();
  // Three places of 14 pixels starting at x = 2 end at 44, so nothing may be drawn at 52.
  EXPECT_TRUE(near(at(2 + 50, 18), 0, 0, 0)) << at(52, 18);
}

}  // namespace
