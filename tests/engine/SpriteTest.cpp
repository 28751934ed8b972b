/*
 * Checks how pictures travel from files and sprite sheets into sprites, digit labels, menu items
 * and batch nodes. A picture is loaded once into the shared texture cache, sheets add named frames
 * that point into such a texture, and a sprite turns a texture rectangle or a frame into its size,
 * offset and four textured corners. Most tests load a sheet first, since frame names resolve only
 * after that, and then compare those results with numbers worked out from the sheet's layout. The
 * caches and the director are shared state, so textures, frames and the scale factor set by one
 * step are seen by the next.
 */
#include <string>
#include <vector>

#include "tests/engine/AssetFixture.h"

using namespace engine;

namespace {

using SpriteTest = AssetTest;

// Compares a corner's position, with y up, and its texture coordinates, with v running down the
// picture. A whole 32 x 32 picture therefore has v 1 at its bottom left and v 0 at its top right.
// The name tells which corner failed.
void expectCorner(const TexturedVertex& corner, float x, float y, float u, float v, const char* name) {
  EXPECT_FLOAT_EQ(corner.x, x) << name;
  EXPECT_FLOAT_EQ(corner.y, y) << name;
  EXPECT_FLOAT_EQ(corner.u, u) << name;
  EXPECT_FLOAT_EQ(corner.v, v) << name;
}

TEST_F(SpriteTest, SpriteFromFileShowsTheWholePicture) {
  Sprite* sprite = Sprite::spriteWithFile("engine/quadrants.png");
  ASSERT_NE(sprite->getTexture(), nullptr);
  EXPECT_EQ(sprite->getTextureFileName(), "engine/quadrants.png");
  // A frame name comes only from a sheet frame, so a sprite made from a file has none.
  EXPECT_EQ(sprite->getDisplayFrameName(), "");
  EXPECT_EQ(sprite->getContentSize(), Size(32, 32));
  EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 32, 32));
  EXPECT_EQ(sprite->getAnchorPoint(), Point(0.5f, 0.5f));
  expectCorner(sprite->getQuad().bl, 0, 0, 0, 1, "bl");
  expectCorner(sprite->getQuad().tr, 32, 32, 1, 0, "tr");

  // one texture per file, however many sprites show it
  EXPECT_EQ(Sprite::spriteWithFile("engine/quadrants.png")->getTexture(), sprite->getTexture());
  EXPECT_EQ(textures()->count(), 1u);
  EXPECT_EQ(textures()->textureForKey("engine/quadrants.png"), sprite->getTexture());
}

TEST_F(SpriteTest, PicturesArePaddedToPowersOfTwo) {
  Texture2D* texture = textures()->addImage("number/white.png");  // 154 x 16
  ASSERT_NE(texture, nullptr);
  // 154 is rounded up to 256, while 16 is a power of two already. The content size stays 154 x 16,
  // so the picture ends at s = 154 / 256, about 0.6, and texture coordinates must be divided by
  // the padded width.
  EXPECT_EQ(texture->getPixelsWide(), 256u);
  EXPECT_EQ(texture->getPixelsHigh(), 16u);
  EXPECT_EQ(texture->getContentSizeInPixels(), Size(154, 16));
  EXPECT_FLOAT_EQ(texture->getMaxS(), 154.0f / 256);
  EXPECT_EQ(texture->getName(), 0u);  // no GL context here
}

TEST_F(SpriteTest, MissingPicturesGiveEmptySprites) {
  // With a sheet loaded, the missing frame is looked up among real ones and not just in an empty
  // cache.
  frames()->addSpriteFramesWithFile("engine/sheet.plist");
  struct Case {
    const char* what;
    Sprite* sprite;
  };
  const std::vector<Case> cases = {
      {"missing file", Sprite::spriteWithFile("engine/missing.png")},
      {"missing file with a rectangle", Sprite::spriteWithFile("engine/missing.png", Rect(0, 0, 4, 4))},
      {"missing frame", Sprite::spriteWithSpriteFrameName("missing.png")},
      {"no frame", Sprite::spriteWithSpriteFrame(nullptr)},
      {"no texture", Sprite::spriteWithTexture(nullptr)},
      {"plain", Sprite::sprite()},
  };
  for (const Case& c : cases) {
    // Each factory still returns a sprite when its picture can't be had, so callers get an empty
    // one to place and never a null.
    ASSERT_NE(c.sprite, nullptr) << c.what;
    EXPECT_EQ(c.sprite->getTexture(), nullptr) << c.what;
    EXPECT_EQ(c.sprite->getContentSize(), Size()) << c.what;
    EXPECT_EQ(c.sprite->getTextureFileName(), "") << c.what;
  }
  EXPECT_TRUE(android_host::logContains("sprite", "no file engine/missing.png: the sprite is empty"));
  EXPECT_TRUE(android_host::logContains("sprite", "no frame missing.png: the sprite is empty"));
  // The failed lookup above must not have left an entry under that name.
  EXPECT_EQ(frames()->spriteFrameByName("missing.png"), nullptr);
}

TEST_F(SpriteTest, SheetFramesKeepRectRotationOffsetAndSize) {
  frames()->addSpriteFramesWithFile("engine/sheet.plist");
  ASSERT_EQ(frames()->count(), 4u);
  struct Case {
    const char* name;
    // The size is that of the upright picture, even for a rotated frame: rotated.png is listed as
    // 8 x 16 but covers 16 x 8 pixels of the sheet.
    Rect rect;
    bool rotated;
    // Distance from the centre of the untrimmed picture to the centre of the trimmed one, with y
    // up.
    Point offset;
    Size original;
  };
  const std::vector<Case> cases = {
      {"red.png", Rect(0, 0, 16, 16), false, Point(), Size(16, 16)},
      {"green.png", Rect(16, 0, 16, 16), false, Point(), Size(16, 16)},
      {"rotated.png", Rect(32, 0, 8, 16), true, Point(), Size(8, 16)},
      {"trimmed.png", Rect(48, 0, 8, 8), false, Point(4, -4), Size(16, 16)},
  };
  for (const Case& c : cases) {
    SpriteFrame* frame = frames()->spriteFrameByName(c.name);
    ASSERT_NE(frame, nullptr) << c.name;
    EXPECT_EQ(frame->getRectInPixels(), c.rect) << c.name;
    EXPECT_EQ(frame->isRotated(), c.rotated) << c.name;
    EXPECT_EQ(frame->getOffsetInPixels(), c.offset) << c.name;
    EXPECT_EQ(frame->getOriginalSizeInPixels(), c.original) << c.name;
    EXPECT_EQ(frame->getTexture()->getFileName(), "engine/sheet.png") << c.name;
    EXPECT_EQ(frame->getName(), c.name);
  }
}

TEST_F(SpriteTest, FormatThreeSheetsAndAliases) {
  frames()->addSpriteFramesWithFile("engine/sheet3.plist");
  SpriteFrame* frame = frames()->spriteFrameByName("three_rotated.png");
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->isRotated());
  EXPECT_EQ(frame->getRectInPixels(), Rect(32, 0, 8, 16));
  // An alias gives the same frame object, not an equal copy.
  EXPECT_EQ(frames()->spriteFrameByName("alias_rotated.png"), frame);
  EXPECT_EQ(frames()->spriteFrameByName("three_trimmed.png")->getOffsetInPixels(), Point(4, -4));
}

// Numbers past int read the same on every target: a 64-bit atoi would read
// format 2^32 + 2 as 2 and "rotated" 2^32 as 0.
TEST_F(SpriteTest, SheetNumbersPastIntAreClamped) {
  // Builds a one-frame sheet in memory with its numbers as strings, so that the cache has to parse
  // them itself.
  auto sheetOf = [](const char* format, const char* rotated) {
    Dictionary* frame = Dictionary::create();
    frame->setObject(String::create("{{0,0},{8,16}}"), "frame");
    frame->setObject(String::create("{0,0}"), "offset");
    frame->setObject(String::create(rotated), "rotated");
    frame->setObject(String::create("{8,16}"), "sourceSize");
    Dictionary* frames = Dictionary::create();
    frames->setObject(frame, "wide.png");
    Dictionary* metadata = Dictionary::create();
    metadata->setObject(String::create(format), "format");
    Dictionary* sheet = Dictionary::create();
    sheet->setObject(frames, "frames");
    sheet->setObject(metadata, "metadata");
    return sheet;
  };
  Texture2D* texture = textures()->addImage("engine/sheet.png");
  ASSERT_NE(texture, nullptr);

  // 4294967298 is clamped to 2147483647, a format that is refused and logged, so no frame is
  // added. This has to run before the next sheet, which does add wide.png.
  frames()->addSpriteFramesWithDictionary(sheetOf("4294967298", "1"), texture);
  EXPECT_EQ(frames()->spriteFrameByName("wide.png"), nullptr);
  EXPECT_TRUE(android_host::logContains("spriteframecache", "sprite sheets of format 2147483647 are not read"));

  // 4294967296 has only zeros in its low 32 bits, so cutting it to an int would give 0 and an
  // unrotated frame. Clamped, it stays nonzero and counts as rotated.
  frames()->addSpriteFramesWithDictionary(sheetOf("2", "4294967296"), texture);
  ASSERT_NE(frames()->spriteFrameByName("wide.png"), nullptr);
  EXPECT_TRUE(frames()->spriteFrameByName("wide.png")->isRotated());
}

TEST_F(SpriteTest, RemovingASheetDropsOnlyItsFrames) {
  frames()->addSpriteFramesWithFile("engine/sheet.plist");
  frames()->addSpriteFramesWithFile("engine/sheet3.plist");
  // This frame is added by hand and belongs to no sheet file, so removing a sheet must leave it.
  frames()->addSpriteFrame(SpriteFrame::frameWithTexture(textures()->addImage("engine/quadrants.png"),
                                                         Rect(0, 0, 8, 8)),
                           "own.png");
  // Counted with both sheets and the extra frame in place; engine/sheet.plist accounts for 4 of
  // them.
  const unsigned before = frames()->count();
  frames()->removeSpriteFramesFromFile("engine/sheet.plist");
  EXPECT_EQ(frames()->count(), before - 4);
  for (const char* name : {"red.png", "green.png", "rotated.png", "trimmed.png"}) {
    EXPECT_EQ(frames()->spriteFrameByName(name), nullptr) << name;
  }
  EXPECT_NE(frames()->spriteFrameByName("three_red.png"), nullptr);
  EXPECT_NE(frames()->spriteFrameByName("own.png"), nullptr);

  // a sheet that is missing adds nothing and removes nothing
  frames()->addSpriteFramesWithFile("engine/missing.plist");
  frames()->removeSpriteFramesFromFile("engine/missing.plist");
  EXPECT_EQ(frames()->count(), before - 4);
}

TEST_F(SpriteTest, SpriteTellsItsFrameAndPlacesATrimmedOne) {
  frames()->addSpriteFramesWithFile("engine/sheet.plist");
  Sprite* sprite = Sprite::spriteWithSpriteFrameName("trimmed.png");
  EXPECT_EQ(sprite->getDisplayFrameName(), "trimmed.png");
  EXPECT_EQ(sprite->getTextureFileName(), "engine/sheet.png");
  // the untrimmed size, the 8 x 8 square offset (4, -4) from its centre
  EXPECT_EQ(sprite->getContentSize(), Size(16, 16));
  EXPECT_EQ(sprite->getTextureRect(), Rect(48, 0, 8, 8));
  // Centring 8 in 16 leaves a margin of 4 on each side, then the frame's offset is added: x is 4 +
  // 4 = 8 and y is 4 - 4 = 0.
  EXPECT_EQ(sprite->getOffsetPositionInPixels(), Point(8, 0));
  // The sheet is 64 x 16, so the region from 48 to 56 across and 0 to 8 down gives u 48/64 to
  // 56/64 and v 8/16 at the bottom, 0 at the top.
  expectCorner(sprite->getQuad().bl, 8, 0, 48.0f / 64, 8.0f / 16, "bl");
  expectCorner(sprite->getQuad().tr, 16, 8, 56.0f / 64, 0, "tr");

  SpriteFrame* red = frames()->spriteFrameByName("red.png");
  sprite->setDisplayFrame(red);
  EXPECT_EQ(sprite->getDisplayFrameName(), "red.png");
  EXPECT_TRUE(sprite->isFrameDisplayed(red));
  EXPECT_FALSE(sprite->isFrameDisplayed(frames()->spriteFrameByName("green.png")));
  // The new frame is untrimmed, so nothing of the old offset may remain.
  EXPECT_EQ(sprite->getOffsetPositionInPixels(), Point());
}

TEST_F(SpriteTest, RotatedFrameTurnsItsTextureCoordinates) {
  frames()->addSpriteFramesWithFile("engine/sheet.plist");
  Sprite* sprite = Sprite::spriteWithSpriteFrameName("rotated.png");
  EXPECT_EQ(sprite->getContentSize(), Size(8, 16));
  EXPECT_TRUE(sprite->isTextureRectRotated());
  // the 16 x 8 region at (32, 0) of the 64 x 16 sheet, its x running down the picture
  expectCorner(sprite->getQuad().bl, 0, 0, 0.5f, 0, "bl");
  // Going right along the picture raises v from 0 to 8/16, and going up raises u from 32/64 to
  // 48/64. The two axes trade places, which undoes the turn the picture was given in the sheet.
  expectCorner(sprite->getQuad().br, 8, 0, 0.5f, 0.5f, "br");
  expectCorner(sprite->getQuad().tl, 0, 16, 0.75f, 0, "tl");
  expectCorner(sprite->getQuad().tr, 8, 16, 0.75f, 0.5f, "tr");
}

TEST_F(SpriteTest, FlipXMirrorsTextureCoordinatesAndOffset) {
  frames()->addSpriteFramesWithFile("engine/sheet.plist");
  Sprite* sprite = Sprite::spriteWithSpriteFrameName("trimmed.png");
  sprite->setFlipX(true);
  EXPECT_TRUE(sprite->isFlipX());
  // Mirroring negates the frame's x offset: 4 - 4 = 0 in place of 4 + 4 = 8. The trimmed square
  // moves to the other side of the 16-wide picture, and y is untouched.
  EXPECT_EQ(sprite->getOffsetPositionInPixels(), Point(0, 0));
  // The left corners now take the region's right edge, 56/64, and the right corners its left edge,
  // 48/64.
  expectCorner(sprite->getQuad().bl, 0, 0, 56.0f / 64, 8.0f / 16, "bl");
  expectCorner(sprite->getQuad().br, 8, 0, 48.0f / 64, 8.0f / 16, "br");
  // Flipping back has to give the first values again, which shows that the frame's own offset was
  // not overwritten.
  sprite->setFlipX(false);
  EXPECT_EQ(sprite->getOffsetPositionInPixels(), Point(8, 0));
  expectCorner(sprite->getQuad().bl, 8, 0, 48.0f / 64, 8.0f / 16, "bl");
}

TEST_F(SpriteTest, ContentSizeFollowsTheTextureRect) {
  Sprite* sprite = Sprite::spriteWithFile("engine/quadrants.png");
  sprite->setTextureRect(Rect(0, 0, 10, 20));
  EXPECT_EQ(sprite->getContentSize(), Size(10, 20));
  // The texture is 32 wide, so a 10-wide rectangle ends at u 10/32, and its top edge lies at v 0.
  expectCorner(sprite->getQuad().tr, 10, 20, 10.0f / 32, 0, "tr");

  // in pixels with an untrimmed size: centred in it
  sprite->setTextureRectInPixels(Rect(0, 0, 8, 8), false, Size(16, 16));
  EXPECT_EQ(sprite->getContentSize(), Size(16, 16));
  // No frame offset applies here, so only the margin counts: (16 - 8) / 2 = 4 on both axes.
  EXPECT_EQ(sprite->getOffsetPositionInPixels(), Point(4, 4));

  // points are pixels over the content scale factor
  director()->setContentScaleFactor(2);
  Sprite* doubled = Sprite::spriteWithFile("engine/quadrants.png");
  // The 32 pixels become 32 / 2 = 16 points, while the rectangle in pixels keeps its 32.
  EXPECT_EQ(doubled->getContentSize(), Size(16, 16));
  EXPECT_EQ(doubled->getTextureRectInPixels(), Rect(0, 0, 32, 32));
  // The factor lives in the shared director, so it is put back for the code that runs next.
  director()->setContentScaleFactor(1);
}

TEST_F(SpriteTest, InitialisingALiveSpriteAgainKeepsItsPlaceInTheTree) {
  frames()->addSpriteFramesWithFile("engine/sheet.plist");
  Node* parent = Node::node();
  Sprite* sprite = Sprite::spriteWithSpriteFrameName("red.png");
  // The z order, tag and the values set below all differ from the defaults, so a value that was
  // kept can be told from one that was reset.
  parent->addChild(sprite, 3, 77);
  Node* child = Node::node();
  sprite->addChild(child);
  sprite->setPosition(Point(12, 34));
  sprite->setScale(1.5f);
  sprite->setRotation(30);
  sprite->setAnchorPoint(Point(0, 0));
  sprite->setOpacity(100);
  sprite->setFlipX(true);

  // Initialises the same object a second time. What belongs to the node (parent, children, tag,
  // order, position, scale, rotation) has to survive, while the picture, anchor, opacity and flip
  // start afresh.
  sprite->initWithFile("engine/quadrants.png");
  EXPECT_EQ(sprite->getTextureFileName(), "engine/quadrants.png");
  EXPECT_EQ(sprite->getDisplayFrameName(), "");
  EXPECT_EQ(sprite->getContentSize(), Size(32, 32));
  EXPECT_EQ(sprite->getParent(), parent);
  EXPECT_EQ(sprite->getTag(), 77);
  EXPECT_EQ(sprite->getZOrder(), 3);
  ASSERT_EQ(sprite->getChildrenCount(), 1u);
  EXPECT_EQ(sprite->getChildren()[0], child);
  EXPECT_EQ(sprite->getPosition(), Point(12, 34));
  EXPECT_FLOAT_EQ(sprite->getScale(), 1.5f);
  EXPECT_FLOAT_EQ(sprite->getRotation(), 30);
  // the look starts over
  EXPECT_EQ(sprite->getAnchorPoint(), Point(0.5f, 0.5f));
  EXPECT_EQ(sprite->getOpacity(), 255);
  EXPECT_FALSE(sprite->isFlipX());
}

TEST_F(SpriteTest, OpacityAndColourArePremultipliedIntoTheQuad) {
  Sprite* sprite = Sprite::spriteWithFile("engine/quadrants.png");
  Color3B orange;
  orange.r = 255, orange.g = 128, orange.b = 0;
  sprite->setColor(orange);
  sprite->setOpacity(128);
  const TexturedVertex& corner = sprite->getQuad().tl;
  // Each channel is multiplied by opacity / 255: red 255 gives 128, green 128 * 128 / 255 = 64.25
  // gives 64, and blue stays 0. Alpha is the opacity itself.
  EXPECT_EQ(corner.r, 128);
  EXPECT_EQ(corner.g, 64);
  EXPECT_EQ(corner.b, 0);
  EXPECT_EQ(corner.a, 128);
}

TEST_F(SpriteTest, AnimateShowsEachFrameAndComesBack) {
  frames()->addSpriteFramesWithFile("engine/sheet.plist");
  Scene* scene = runScene();
  struct Case {
    bool restore;
    std::string last;
  };
  for (const Case& c : {Case{true, "trimmed.png"}, Case{false, "rotated.png"}}) {
    // The starting frame is not one of the animation's three, so going back to it is visible.
    Sprite* sprite = Sprite::spriteWithSpriteFrameName("trimmed.png");
    scene->addChild(sprite);
    Animation* animation = Animation::animation();
    for (const char* name : {"red.png", "green.png", "rotated.png"}) animation->addFrame(frames()->spriteFrameByName(name));
    // Three frames in 0.3 s show for 0.1 s each. The 12 steps of 0.05 s below make 0.6 s, twice
    // the length, so the action has ended before the checks.
    sprite->runAction(Animate::create(0.3f, animation, c.restore));

    std::vector<std::string> shown = {sprite->getDisplayFrameName()};
    for (int i = 0; i < 12; ++i) {
      director()->step(0.05f);
      // Only changes are noted, so the list doesn't depend on how many steps a frame stays up.
      if (shown.back() != sprite->getDisplayFrameName()) shown.push_back(sprite->getDisplayFrameName());
    }
    const std::vector<std::string> expected =
        c.restore ? std::vector<std::string>{"trimmed.png", "red.png", "green.png", "rotated.png", "trimmed.png"}
                  : std::vector<std::string>{"trimmed.png", "red.png", "green.png", "rotated.png"};
    EXPECT_EQ(shown, expected) << c.restore;
    EXPECT_EQ(sprite->getDisplayFrameName(), c.last);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
  }

  // no frames, no change, no division by zero
  Sprite* still = Sprite::spriteWithSpriteFrameName("green.png");
  scene->addChild(still);
  still->runAction(Animate::create(Animation::animation()));
  still->runAction(Animate::create(1.0f, Animation::animation(), true));
  // 1.5 s in all, enough to outlast the 1 s action.
  steps(3, 0.5f);
  EXPECT_EQ(still->getDisplayFrameName(), "green.png");
}

TEST_F(SpriteTest, DigitAtlasCutsCellsFromItsFirstCharacter) {
  LabelAtlas* white = LabelAtlas::labelWithString("/09", "number/white.png", 14, 16, '/');
  // Every character takes one 14-wide place, so three make 42.
  EXPECT_EQ(white->getContentSize(), Size(42, 16));
  ASSERT_EQ(white->getQuads().size(), 3u);
  const float wide = 256;  // 154 pixels padded
  struct Cell {
    size_t quad;
    int cell;
  };
  // Cells count from '/', the character just before '0': '/' is cell 0, '0' is 1 and '9' is 10.
  // Eleven cells of 14 fill the 154 pixels.
  for (const Cell& c : {Cell{0, 0}, Cell{1, 1}, Cell{2, 10}}) {
    const TexturedQuad& quad = white->getQuads()[c.quad];
    EXPECT_FLOAT_EQ(quad.bl.x, 14.0f * c.quad);
    // The place in the string sets x and the cell sets u. For '9' that is x 28 and u from 140/256
    // to 154/256, divided by the padded width and not by 154.
    EXPECT_FLOAT_EQ(quad.bl.u, 14.0f * c.cell / wide);
    EXPECT_FLOAT_EQ(quad.tr.u, 14.0f * (c.cell + 1) / wide);
    EXPECT_FLOAT_EQ(quad.tr.y, 16);
  }

  // from '0', a character before it or past the cells leaves its place blank
  LabelAtlas* yellow = LabelAtlas::labelWithString("1/2", "number/yellow.png", 14, 16, '0');
  EXPECT_EQ(yellow->getContentSize(), Size(42, 16));
  // '/' comes before '0' and gets no quad, yet it still takes up its place: the second quad, for
  // '2', stands at 2 * 14 = 28. Quad indexes are therefore not string indexes.
  ASSERT_EQ(yellow->getQuads().size(), 2u);
  EXPECT_FLOAT_EQ(yellow->getQuads()[1].bl.x, 28);

  LabelAtlas* pink = LabelAtlas::labelWithString("2:63/", "number/pink.png", 18, 20, '/');
  EXPECT_EQ(pink->getContentSize(), Size(90, 20));
  // ':' follows '9' and is cell 11 when counting from '/', so all five characters have a cell.
  EXPECT_EQ(pink->getQuads().size(), 5u);
  pink->setString("7");
  EXPECT_EQ(pink->getString(), "7");
  EXPECT_EQ(pink->getContentSize(), Size(18, 20));

  LabelAtlas* missing = LabelAtlas::labelWithString("12", "number/missing.png", 14, 16, '0');
  // Without a picture the label draws nothing but keeps its string.
  EXPECT_EQ(missing->getTexture(), nullptr);
  EXPECT_TRUE(missing->getQuads().empty());
  EXPECT_EQ(missing->getString(), "12");
}

TEST_F(SpriteTest, TextureCacheDropsOnlyWhatNobodyHolds) {
  frames()->addSpriteFramesWithFile("engine/sheet.plist");
  Sprite* shown = Sprite::spriteWithFile("engine/quadrants.png");
  // Holds the sprite, and through it the quadrants texture, until the release at the end.
  shown->retain();
  textures()->addImage("number/blue.png");
  EXPECT_EQ(textures()->count(), 3u);

  // the director's purge keeps textures in use, sprite frames and their pictures
  director()->purgeCachedData();
  // Only number/blue.png goes: the sprite holds one of the other two textures and the cached
  // frames hold the sheet's.
  EXPECT_EQ(textures()->count(), 2u);
  EXPECT_EQ(textures()->textureForKey("number/blue.png"), nullptr);
  EXPECT_NE(frames()->spriteFrameByName("red.png"), nullptr);
  EXPECT_NE(textures()->textureForKey("engine/sheet.png"), nullptr);

  // a destroyed cache comes back empty; what still shows a texture keeps it
  Texture2D* held = shown->getTexture();
  TextureCache::purgeSharedTextureCache();
  EXPECT_EQ(textures()->count(), 0u);
  EXPECT_EQ(shown->getTexture(), held);
  EXPECT_EQ(held->getContentSizeInPixels(), Size(32, 32));
  // The old texture is still alive, so the new one can't reuse its address and the comparison
  // proves that the file was loaded again.
  EXPECT_NE(textures()->addImage("engine/quadrants.png"), held);
  shown->release();
}

TEST_F(SpriteTest, ImageItemsAndBatchNodesTakeTheirPictures) {
  MenuItemImage* item = MenuItemImage::create("engine/quadrants.png", "engine/quadrants.png", nullptr, nullptr);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->getContentSize(), Size(32, 32));
  MenuItemImage* blank = MenuItemImage::create("menu/missing.png", "", nullptr, nullptr);
  ASSERT_NE(blank, nullptr);
  EXPECT_EQ(blank->getContentSize(), Size());
  // An empty file name leaves the selected image null, while the item itself is still made.
  EXPECT_EQ(blank->getSelectedImage(), nullptr);

  SpriteBatchNode* batch = SpriteBatchNode::batchNodeWithFile("engine/sheet.png");
  ASSERT_NE(batch->getTexture(), nullptr);
  // The batch node shares the cached texture and doesn't load its own.
  EXPECT_EQ(batch->getTexture(), textures()->textureForKey("engine/sheet.png"));
  EXPECT_EQ(SpriteBatchNode::batchNodeWithFile("engine/missing.png")->getTexture(), nullptr);
}

}  // namespace
